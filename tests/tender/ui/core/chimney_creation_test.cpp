// Building a tender from the chimney type and a chimney template, without a display: the device
// count's limits, the system and diameter lists with the heading rule, the template text, the
// accept checks and the conversion through the extension (options cancelled or confirmed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tender/articledb/article_records.h"
#include "tender/ui/core/chimney_creation.h"
#include "tests/tender/exchange/exchange_test_support.h"

namespace {

using velkui::CErstellenModell;
using velkui::CSchornVorlage;

CSystem System(int nr, const std::string& herst, const std::string& name, const std::string& durchm, bool verb,
               bool schorn) {
  CSystem s;
  s.m_SysNr = nr;
  s.m_Herst = herst;
  s.m_Bezeich = name;
  s.m_Durchm = durchm;
  s.m_bVerb = verb;
  s.m_bSchorn = schorn;
  return s;
}

// Three chimney systems and two connecting-piece systems, one of them both; a heading of the
// chimney list between them.
CSystemVector Systeme() {
  CSystemVector v;
  v.push_back(System(180, "Kamintec", "Duo 180", "150|180|200", true, true));
  v.push_back(System(999, "@Einwandig", "", "", false, true));
  v.push_back(System(185, "Kamintec", "Mono 185", " 180 | 200 ", false, true));
  v.push_back(System(60, "Kamintec", "Konzentrisch 60", "80|110", true, false));
  v.push_back(System(190, "Kamintec", "Iso 190", "130|160|180", false, true));
  return v;
}

TEST(ChimneyType, DeviceCountLimits) {
  struct Fall {
    int anzahl;
    bool gueltig;
  };
  for (const Fall& f : {Fall{0, false}, Fall{1, true}, Fall{20, true}, Fall{21, false}, Fall{-3, false}}) {
    const std::string text = velkui::PruefeGeraeteAnzahl(f.anzahl);
    EXPECT_EQ(f.gueltig, text.empty()) << f.anzahl << ": " << text;
    if (!f.gueltig) {
      EXPECT_NE(std::string::npos, text.find("1 bis  20")) << text;
    }
  }
}

TEST(ChimneyTemplate, TextOfAnUntouchedDialogAndOfChosenValues) {
  EXPECT_EQ(
      "<SCHORNTEMPLATE><VERBIND  SYSTEM=-1 DURCHM=0 LAENGE=0.000000><SCHORN SYSTEM=-1 DURCHM=0 "
      "LAENGE=0.000000></SCHORNTEMPLATE>",
      velkui::SchornTemplateText({}));
  CSchornVorlage v{60, 110, 1.25, 180, 200, 9.5};
  EXPECT_EQ(
      "<SCHORNTEMPLATE><VERBIND  SYSTEM=60 DURCHM=110 LAENGE=1.250000><SCHORN SYSTEM=180 DURCHM=200 "
      "LAENGE=9.500000></SCHORNTEMPLATE>",
      velkui::SchornTemplateText(v));
}

TEST(ChimneyCreation, ListsFollowTheFlagsAndEndWithTheLastSystemsDiameters) {
  const CSystemVector systeme = Systeme();
  CErstellenModell m(&systeme);
  m.Start();
  EXPECT_EQ((std::vector<std::string>{"Kamintec Duo 180", "Kamintec Konzentrisch 60"}), m.VerbSysteme.eintraege);
  EXPECT_EQ((std::vector<std::string>{"Kamintec Duo 180", "@Einwandig ", "Kamintec Mono 185", "Kamintec Iso 190"}),
            m.SchornSysteme.eintraege);
  EXPECT_EQ((std::vector<std::string>{"80", "110"}), m.VerbDurchmesser.eintraege);
  EXPECT_EQ((std::vector<std::string>{"130", "160", "180"}), m.SchornDurchmesser.eintraege);
  EXPECT_EQ(-1, m.VerbSysteme.auswahl);
  EXPECT_EQ(-1, m.SchornSysteme.auswahl);
  EXPECT_EQ(-1, m.SchornDurchmesser.auswahl);

  CErstellenModell leer(nullptr);
  leer.Start();
  EXPECT_TRUE(leer.VerbSysteme.eintraege.empty());
  EXPECT_TRUE(leer.SchornSysteme.eintraege.empty());
}

TEST(ChimneyCreation, HeadingRule) {
  const std::vector<std::string> liste{"@Gruppe A", "Alpha", "Beta", "@Gruppe B", "Gamma", "Delta", "@Ende"};
  struct Fall {
    int gewaehlt;
    std::string letzter;
    int erwartet;
  };
  for (const Fall& f : {
           Fall{3, "Gamma", 2},   // the heading just above the previous choice: the entry above it
           Fall{3, "gam", 2},     // compared at the start, letter case ignored
           Fall{3, "Alpha", 4},   // below the previous choice: the entry below it
           Fall{3, "", 4},        // no previous choice
           Fall{3, "Omega", 4},   // a previous choice the list does not hold
           Fall{0, "Gamma", 1},   // the heading at the top: the entry below it
           Fall{6, "Alpha", -1},  // the last entry: nothing below it
           Fall{2, "Gamma", 2},   // no heading: the choice stands
       })
    EXPECT_EQ(f.erwartet, velkui::UeberschriftRegel(liste, f.gewaehlt, f.letzter))
        << f.gewaehlt << " after " << f.letzter;
}

TEST(ChimneyCreation, ChoosingSystemsKeepsADiameterTheNewSystemOffers) {
  const CSystemVector systeme = Systeme();
  CErstellenModell m(&systeme);
  m.Start();
  m.WaehleSchornSystem(0);
  EXPECT_EQ("Kamintec Duo 180", m.SchornSystemText);
  EXPECT_EQ(180, m.Werte.SchornSysNr);
  EXPECT_EQ((std::vector<std::string>{"150", "180", "200"}), m.SchornDurchmesser.eintraege);
  m.WaehleSchornDurchm(1);
  EXPECT_EQ(180, m.Werte.SchornDurchm);
  // 180 mm is offered by the next system too (its list written with blanks).
  m.WaehleSchornSystem(2);
  EXPECT_EQ(185, m.Werte.SchornSysNr);
  EXPECT_EQ((std::vector<std::string>{"180", "200"}), m.SchornDurchmesser.eintraege);
  EXPECT_EQ(0, m.SchornDurchmesser.auswahl);
  EXPECT_EQ(180, m.Werte.SchornDurchm);
  // 150 mm is not: nothing is selected, the value stays.
  m.WaehleSchornSystem(0);
  m.WaehleSchornDurchm(0);
  EXPECT_EQ(150, m.Werte.SchornDurchm);
  m.WaehleSchornSystem(2);
  EXPECT_EQ(-1, m.SchornDurchmesser.auswahl);
  EXPECT_EQ(150, m.Werte.SchornDurchm);
  // The heading above the previous choice selects the system above it.
  m.WaehleSchornSystem(1);
  EXPECT_EQ(0, m.SchornSysteme.auswahl);
  EXPECT_EQ(180, m.Werte.SchornSysNr);
  // The connecting piece works on its own lists.
  m.WaehleVerbSystem(1);
  EXPECT_EQ(60, m.Werte.VerbSysNr);
  EXPECT_EQ((std::vector<std::string>{"80", "110"}), m.VerbDurchmesser.eintraege);
  m.WaehleVerbDurchm(1);
  EXPECT_EQ(110, m.Werte.VerbDurchm);
  EXPECT_EQ(180, m.Werte.SchornSysNr);
}

TEST(ChimneyCreation, AcceptChecks) {
  struct Fall {
    const char* name;
    CSchornVorlage werte;
    int feld;  // 0: accepted
  };
  const Fall faelle[] = {
      {"untouched", {}, velkui::kFeldSchornSystem},
      {"no chimney diameter", {-1, 0, 0.0, 180, 0, 8.0}, velkui::kFeldSchornDurchm},
      {"chimney length 0", {-1, 0, 0.0, 180, 200, 0.0}, velkui::kFeldSchornLaenge},
      {"chimney length above 100 m", {-1, 0, 0.0, 180, 200, 100.5}, velkui::kFeldSchornLaenge},
      {"without connecting piece", {-1, 0, 0.0, 180, 200, 8.0}, 0},
      {"connecting piece without diameter", {60, 0, 1.0, 180, 200, 8.0}, velkui::kFeldVerbDurchm},
      {"connecting piece length 0", {60, 110, 0.0, 180, 200, 8.0}, velkui::kFeldVerbLaenge},
      {"connecting piece above 40 m", {60, 110, 40.5, 180, 200, 8.0}, velkui::kFeldVerbLaenge},
      {"both at their limits", {60, 110, 0.1, 180, 200, 100.0}, 0},
  };
  for (const Fall& f : faelle) {
    CErstellenModell m(nullptr);
    m.Werte = f.werte;
    const auto fehler = m.Pruefe();
    EXPECT_EQ(f.feld, fehler ? fehler->feld : 0) << f.name;
    if (fehler) {
      EXPECT_FALSE(fehler->text.empty()) << f.name;
    }
  }
}

class VorlageTest : public velktest::VelkProgrammTest {};

TEST_F(VorlageTest, CancelledOptionsCreateNothingAndConfirmedOnesConvertTheTemplate) {
  ASSERT_TRUE(Starte());
  CVELKDoc& doc = app_->Dokument();
  const std::size_t vorher = doc.Abschnitte.size();
  const CSchornVorlage v{-1, 0, 0.0, 180, 200, 9.0};
  erw_.ergebnis = 2;
  EXPECT_EQ(velk::Uebernahme::Abgebrochen, velkui::ErstelleAusVorlage(*app_, v));
  EXPECT_EQ(2, erw_.modus);
  EXPECT_EQ(180, erw_.schornSystem);
  EXPECT_EQ(-1, erw_.verbSystem);
  EXPECT_EQ(velkui::SchornTemplateText(v), erw_.optionenText);
  EXPECT_EQ(0, erw_.konvertiert);
  EXPECT_EQ(vorher, doc.Abschnitte.size());
  EXPECT_FALSE(doc.IsModified());

  erw_.ergebnis = 1;
  EXPECT_EQ(velk::Uebernahme::Konvertiert, velkui::ErstelleAusVorlage(*app_, v));
  EXPECT_EQ(1, erw_.konvertiert);
  EXPECT_EQ(velkui::SchornTemplateText(v), erw_.letzterText);
  ASSERT_EQ(1u, doc.Abschnitte.size());
  EXPECT_EQ("Vorlage", doc.Abschnitte[0]->Bezeichnung.m_strWert);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(meldungen_.empty());
}

TEST_F(VorlageTest, WithoutExtensionNothingIsCreatedAndTheUserIsTold) {
  app_ = std::make_unique<CVelkProgramm>();
  ASSERT_TRUE(app_->InitInstance({}));
  meldungen_.clear();
  EXPECT_EQ(velk::Uebernahme::Verweigert, velkui::ErstelleAusVorlage(*app_, {-1, 0, 0.0, 180, 200, 9.0}));
  EXPECT_EQ(1u, meldungen_.size());
  EXPECT_FALSE(app_->Dokument().IsModified());
}

}  // namespace
