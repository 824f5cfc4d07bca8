// The input check's corrections of the sections and the chimney top, the variant module's
// junction angle, the diagnosis of a single occupancy (restriction and heat-exchanger findings,
// the condensate wording), the fan pre-fill with its exhaust-air valve reserve, the common room's
// supply pressure, the state marks of the heat generators and the unattended run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_exception.h"
#include "calc/heat_exchanger.h"
#include "document/commands.h"
#include "foundation/database.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "platform/dbase/dbase.h"
#include "platform/profile/profile.h"
#include "run_test_support.h"

namespace {

using run_support::Einfach;
using run_support::OelStahl;

// Occurrences of `teil` in `text`.
int Anzahl(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size())) ++n;
  return n;
}

class CheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
    CZenthorDoc::SetEinschraenkung(1);
  }
  void TearDown() override {
    CZenthorDoc::SetEinschraenkung(einschraenkung_);
    CZenthorDoc::SetAutomatikLauf(false);
    BrennstoffListe.Clear();
  }
  // Adds a second chimney section of occupancy 2 above the first (the input check does not
  // need it linked).
  static CSchorn* ZweiterAbschnitt(CZenthorDoc& doc, int art) {
    auto* s = new CSchorn;
    run_support::Abschnitt(*s, doc.m_AufBau, 0.13, 2.0, 2.0, 0.22, 0.001, art);
    s->m_nBelegung = 2;
    doc.m_arrSchorn.Add(s);
    return s;
  }

  int einschraenkung_ = CZenthorDoc::GetEinschraenkung();
  testsupport::ProfilScope profil;
  run_support::MeldungsScope meldungen;
  run_support::OberflaechenScope ui;
};

// --- input check ------------------------------------------------------------------------------------

// Only a shaft section (kind not 0) of the highest occupancy keeps its build-up height; query 22
// then counts it with the lengths.
TEST_F(CheckTest, BuildUpHeightIsKeptOnlyOnTheTopShaftSection) {
  struct Fall {
    const char* name;
    int artUnten, artOben;
    double untenDanach, obenDanach;  // build-up heights after the check [m]
  };
  const Fall faelle[] = {
      {"Schacht oben", 0, 1, 0.0, 0.4},
      {"einschalig oben", 0, 0, 0.0, 0.0},
      {"Schacht nur unten", 2, 0, 0.0, 0.0},
      {"Schacht unten und oben", 2, 2, 0.0, 0.4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto doc = run_support::BaueEinfach(OelStahl());
    CSchorn* unten = doc->m_arrSchorn[0];
    unten->m_nArt = f.artUnten;
    CSchorn* oben = ZweiterAbschnitt(*doc, f.artOben);
    unten->m_Aufbauhoehe.m_dWert = 0.3;
    oben->m_Aufbauhoehe.m_dWert = 0.4;
    ASSERT_TRUE(doc->CheckInputComplete());
    EXPECT_DOUBLE_EQ(unten->m_Aufbauhoehe.m_dWert, f.untenDanach);
    EXPECT_DOUBLE_EQ(oben->m_Aufbauhoehe.m_dWert, f.obenDanach);
    const double laenge = unten->m_L.m_dWert + oben->m_L.m_dWert + f.obenDanach;
    EXPECT_EQ(doc->QueryFact(22, 0, 0), static_cast<std::intptr_t>(laenge * 1000.0));
  }
}

// The chimney top's page is asked for only while the top has a part in the open air: a chimney
// with length and without a top attachment.
TEST_F(CheckTest, ChimneyTopIsCheckedOnlyWithItsOutdoorPart) {
  struct Fall {
    const char* name;
    void (*mache)(CZenthorDoc&);
    bool geprueft;
  };
  const Fall faelle[] = {
      {"Schornstein mit Laenge", [](CZenthorDoc&) {}, true},
      {"Laenge 0", [](CZenthorDoc& d) { d.m_arrSchorn[0]->m_L.m_dWert = 0.0; }, false},
      {"Aufsatz", [](CZenthorDoc& d) { d.m_AufBau.m_Aufsatz.m_nWert = 1; }, false},
      {"ohne Schornstein",
       [](CZenthorDoc& d) {
         CSchorn* s = d.m_arrSchorn[0];
         d.m_SKopf.m_pVorgaenger = s->m_pVorgaenger;
         d.m_arrSchorn.RemoveAt(0);
         delete s;
       },
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ui.befehle.clear();
    meldungen.texte.clear();
    auto doc = run_support::BaueEinfach(OelStahl());
    doc->m_SKopf.m_nEingabeStatus = 2;
    f.mache(*doc);
    EXPECT_EQ(doc->CheckInputComplete(), !f.geprueft);
    if (f.geprueft) {
      EXPECT_EQ(ui.befehle, std::vector<int>{qkcmd::ID_SCHORNSTEINKOPF});
      ASSERT_EQ(meldungen.texte.size(), 1u);
      EXPECT_EQ(meldungen.texte[0], LoadString(186));
    } else {
      EXPECT_TRUE(ui.befehle.empty());
      EXPECT_TRUE(meldungen.texte.empty());
    }
  }
}

// The wall-limit check decides the stepwise integration of a concentric section anew at every
// check, whatever the section held before.
TEST_F(CheckTest, WallLimitSetsTheStepwiseFlag) {
  struct Fall {
    const char* name;
    const char* ringSpalt;  // [Global] "RingSpalt"
    const char* grenze;     // [WDW] "GrenzWDW" [m²·K/W]
    int vorher, danach;
  };
  const Fall faelle[] = {
      {"Ringspalt-Schalter an", "1", "0.0001", 1, 0},
      {"Wand ueber der Grenze", "0", "-1", 0, 1},
      {"Wand unter der Grenze", "0", "1000", 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    plat::WriteProfileString("Global", "RingSpalt", f.ringSpalt);
    plat::WriteProfileString("WDW", "GrenzWDW", f.grenze);
    plat::FlushProfileCache();
    Einfach e = OelStahl();
    e.konzentrisch = true;
    e.dSchorn = 0.08;
    e.dMantel = 0.125;
    e.zuluft = 1;
    auto doc = run_support::BaueEinfach(e);
    CSchorn* s = doc->m_arrSchorn[0];
    s->m_bStufenweise = static_cast<std::uint8_t>(f.vorher);
    ASSERT_TRUE(doc->CheckInputComplete());
    EXPECT_EQ(s->m_bStufenweise, f.danach);
    EXPECT_EQ(doc->m_arrVerb[0]->m_bStufenweise, 0);  // not concentric
  }
}

// Answering No to the mixed-burner question is an incomplete input like any other: message 186
// follows and the heat-generator page of the first differing appliance is posted.
TEST_F(CheckTest, MixedBurnerKindsRefusedPostTheHeatGeneratorPage) {
  run_support::MeldungsScope nein(IDNO);
  auto doc = run_support::BaueMehrfach(2);
  const int letzter = doc->m_arrWaerme.GetSize() - 1;
  ASSERT_GE(letzter, 1);
  doc->m_arrWaerme[letzter]->m_Brennstoff.m_nWert = static_cast<std::int16_t>(CTabBrst::FindBrennstoff(1));
  EXPECT_FALSE(doc->CheckInputComplete());
  // The check read the entered fuels (the working index follows them before the fuel tests).
  EXPECT_TRUE(doc->m_arrWaerme[letzter]->CheckBrennstoffArt());
  EXPECT_FALSE(doc->m_arrWaerme[0]->CheckBrennstoffArt());
  ASSERT_EQ(nein.texte.size(), 2u);
  EXPECT_EQ(nein.texte[0], LoadString(1065));
  EXPECT_EQ(nein.texte[1], LoadString(186));
  EXPECT_EQ(ui.befehle, std::vector<int>{qkcmd::ID_WAERMEERZEUGER});
  EXPECT_EQ(doc->m_nAktWaerme, 0);
}

// With sinks of its own the document asks and tells through them: the question reaches the
// question sink with its text and style, the message the message sink, and the message-box hook
// hears nothing. The answer decides: yes lets the check go on, no ends it with message 186.
TEST_F(CheckTest, MixedBurnerQuestionGoesToTheDocumentsQuestionSink) {
  for (const bool ja : {false, true}) {
    SCOPED_TRACE(ja ? "yes" : "no");
    run_support::MeldungsScope hook;
    ui.befehle.clear();
    auto doc = run_support::BaueMehrfach(2);
    const int letzter = doc->m_arrWaerme.GetSize() - 1;
    ASSERT_GE(letzter, 1);
    doc->m_arrWaerme[letzter]->m_Brennstoff.m_nWert = static_cast<std::int16_t>(CTabBrst::FindBrennstoff(1));
    std::vector<std::string> fragen, meldungenDesDokuments;
    std::vector<unsigned> stile;
    doc->SetQuestionSink([&](const std::string& t, unsigned typ) {
      fragen.push_back(t);
      stile.push_back(typ);
      return ja;
    });
    doc->SetMessageSink([&](const std::string& t, unsigned) { meldungenDesDokuments.push_back(t); });
    const bool vollstaendig = doc->CheckInputComplete();
    EXPECT_EQ(fragen, std::vector<std::string>{LoadString(1065)});
    ASSERT_EQ(stile.size(), 1u);
    EXPECT_EQ(stile[0] & MB_TYPEMASK, MB_YESNO);
    EXPECT_TRUE(hook.texte.empty());
    if (ja) {
      EXPECT_TRUE(vollstaendig);
      EXPECT_TRUE(meldungenDesDokuments.empty());
      EXPECT_TRUE(ui.befehle.empty());
    } else {
      EXPECT_FALSE(vollstaendig);
      EXPECT_EQ(meldungenDesDokuments, std::vector<std::string>{LoadString(186)});
      EXPECT_EQ(ui.befehle, std::vector<int>{qkcmd::ID_WAERMEERZEUGER});
    }
  }
}

// --- variant module -------------------------------------------------------------------------------

// The variant module mixes at the chimney's inlet angle (query 44): the secondary-air device,
// the exhaust-air admixture or the draught diverter of an atmospheric gas appliance.
TEST_F(CheckTest, VariantModuleTakesTheChimneyInletAngle) {
  struct Fall {
    const char* name;
    void (*mache)(CZenthorDoc&);
    CNebenLuft* (*modul)(CZenthorDoc&);
  };
  const Fall faelle[] = {
      {"Nebenluft", [](CZenthorDoc& d) { d.m_AufBau.m_Nebenluft.m_nWert = 1; },
       [](CZenthorDoc& d) -> CNebenLuft* { return &d.m_NebenLuft; }},
      {"Abgas/Abluft", [](CZenthorDoc& d) { d.m_AufBau.m_AbgasAbluft.m_nWert = 1; },
       [](CZenthorDoc& d) -> CNebenLuft* { return &d.m_AbgasAbluft; }},
      {"Stroemungssicherung",
       [](CZenthorDoc& d) {
         CWaerme& w = *d.m_arrWaerme[0];
         w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(CTabBrst::FindBrennstoff(1));
         w.m_CO2VL.m_dWert = w.m_CO2TL.m_dWert = 9.0;  // within the gas's maximum
       },
       [](CZenthorDoc& d) -> CNebenLuft* { return &d.m_arrWaerme[0]->m_StroemSicherung; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto doc = run_support::BaueEinfach(OelStahl());
    f.mache(*doc);
    doc->m_arrSchorn[0]->m_Winkel.m_dWert = 37.5;
    ASSERT_EQ(doc->QueryFact(44, 0, 0), reinterpret_cast<std::intptr_t>(&doc->m_arrSchorn[0]->m_Winkel.m_dWert));
    doc->CalculateSingleSystem();
    EXPECT_DOUBLE_EQ(f.modul(*doc)->m_dWinkel, 37.5);
    // The passes ran (the balancing never lets an exception out).
    EXPECT_GE(doc->m_SKopf.GetErgebnisAnzahl(), 1);
  }
}

// A module that diverges whenever the secondary-air variant is calculated.
class DivergiertImVariantenPass : public CNebenLuft {
 public:
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t, std::int16_t, const CAbgasZustand*, int) override {
    if ((GetBetriebszustandFlags() & 8) != 0) {
      ++wuerfe;
      throw CCalcExeption();
    }
    m_Z = ein != nullptr ? *ein : CAbgasZustand();
    return &m_Z;
  }
  int wuerfe = 0;
  CAbgasZustand m_Z;
};

// A divergence while the secondary-air device is balanced ends the balancing; the main passes
// keep their results and the command ends normally.
TEST_F(CheckTest, DivergingVariantPassEndsTheBalancing) {
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->m_AufBau.m_Nebenluft.m_nWert = 1;
  doc->m_NebenLuft.m_nEingabeStatus = 1;
  DivergiertImVariantenPass modul;
  modul.m_pVorgaenger = doc->m_SKopf.m_pVorgaenger;
  doc->m_SKopf.m_pVorgaenger = &modul;
  doc->OnBerechnung();
  doc->m_SKopf.m_pVorgaenger = modul.m_pVorgaenger;
  EXPECT_GE(modul.wuerfe, 1);
  EXPECT_EQ(doc->m_bBerechnet, 1);
  ASSERT_GE(doc->m_SKopf.GetErgebnisAnzahl(), 2);  // full and part load
  EXPECT_EQ(doc->m_SKopf.GetErgebnis(0).Modus, 1);
  EXPECT_TRUE(meldungen.texte.empty());
}

// --- diagnosis of a single occupancy --------------------------------------------------------------

// An info table whose entry n reads "[n]"; 11 and 12 carry the section number and the distance.
class InfoTabelle {
 public:
  explicit InfoTabelle(const std::string& pfad) {
    {
      plat::dbase::Context ctx;
      auto t = plat::dbase::Table::Create(ctx, pfad, CTabInfo::Layout().fields);
      EXPECT_TRUE(t);
      for (int n = 1; n <= 26; ++n) {
        EXPECT_EQ(t->AppendBlank(), plat::dbase::kSuccess);
        t->FieldAt(0).Assign(std::to_string(n));
        const std::string text =
            n == 11 || n == 12 ? "[" + std::to_string(n) + " %d %.1f]" : "[" + std::to_string(n) + "]";
        t->FieldAt(1).Assign(text);
      }
      EXPECT_EQ(t->Flush(), plat::dbase::kSuccess);
      t->Close();
    }
    info_ = std::make_unique<CTabInfo>(db_, pfad);
    EXPECT_TRUE(info_->IsOpen());
    db_.m_pInfo = info_.get();
    CZenthorDoc::SetDatenbank(&db_);
  }
  ~InfoTabelle() {
    CZenthorDoc::SetDatenbank(nullptr);
    db_.m_pInfo = nullptr;
  }
  InfoTabelle(const InfoTabelle&) = delete;
  InfoTabelle& operator=(const InfoTabelle&) = delete;

 private:
  CDatenbank db_{false};
  std::unique_ptr<CTabInfo> info_;
};

class DiagnoseTest : public CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    tabelle_ = std::make_unique<InfoTabelle>(profil.Datei("INFODB"));
  }
  void TearDown() override {
    tabelle_.reset();
    CheckTest::TearDown();
  }
  // The oil boiler, calculated.
  std::unique_ptr<CZenthorDoc> Berechnet() {
    auto doc = run_support::BaueEinfach(OelStahl());
    doc->OnBerechnung();
    EXPECT_EQ(doc->m_bBerechnet, 1);
    return doc;
  }
  std::unique_ptr<InfoTabelle> tabelle_;
};

// Info 10 appears under the restrictive presets: once for the first heat generator's capped
// firing value, otherwise once per kind of section (connecting pieces, chimney) that holds a
// rectangle beyond 1.5 : 1.
TEST_F(DiagnoseTest, RestrictionFindingsPerHeatGeneratorAndSectionKind) {
  enum Wrz { KEINE, ETA, CO2, CO2_MIT_O2, PW };
  struct Fall {
    const char* name;
    int vorgabe;          // restriction preset
    Wrz wrz;              // capped firing value of the first heat generator
    double verbSeiten;    // b1/b2 of the connecting piece, 0 round
    double schornSeiten;  // b1/b2 of the chimney section, 0 round
    int erwartet;         // occurrences of info 10
  };
  const Fall faelle[] = {
      {"nichts", 1, KEINE, 0, 0, 0},
      {"Wirkungsgrad gekappt", 1, ETA, 0, 0, 1},
      {"CO2 gekappt", 1, CO2, 0, 0, 1},
      {"CO2 bei O2-Eingabe", 1, CO2_MIT_O2, 0, 0, 0},
      {"Foerderdruck gekappt", 1, PW, 0, 0, 1},
      {"Verbindungsstueck 2:1", 1, KEINE, 2.0, 0, 1},
      {"Seiten genau 1,5", 1, KEINE, 1.5, 1.5, 0},
      {"beide Abschnittsarten", 1, KEINE, 2.0, 1.0 / 1.6, 2},
      {"Waermeerzeuger vor Abschnitten", 1, ETA, 2.0, 2.0, 1},
      {"keine Einschraenkungen", 0, ETA, 2.0, 2.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto doc = Berechnet();
    CZenthorDoc::SetEinschraenkung(f.vorgabe);
    CWaerme& w = *doc->m_arrWaerme[0];
    if (f.wrz == ETA) w.m_EtaVL.m_nStatus = 1;
    if (f.wrz == CO2 || f.wrz == CO2_MIT_O2) w.m_CO2VL.m_nStatus = 1;
    if (f.wrz == CO2_MIT_O2) w.m_O2Flag = 1;
    if (f.wrz == PW) w.m_PwVL.m_nStatus = 1;
    auto rechteck = [](CRohr& r, double verhaeltnis) {
      if (verhaeltnis == 0) return;
      r.m_QForm.m_nWert = QFORM_RECHTECK;
      r.m_a.m_dWert = 0.12 * verhaeltnis;
      r.m_b.m_dWert = 0.12;
    };
    rechteck(*doc->m_arrVerb[0], f.verbSeiten);
    rechteck(*doc->m_arrSchorn[0], f.schornSeiten);
    EXPECT_EQ(Anzahl(doc->RunOptimization(), "[10]"), f.erwartet);
  }
}

// The state flags of the sections count only under the restrictive presets (info 9, once).
TEST_F(DiagnoseTest, StateFlagFindingNeedsTheRestrictivePresets) {
  for (int vorgabe : {0, 1}) {
    SCOPED_TRACE(vorgabe);
    auto doc = Berechnet();
    CZenthorDoc::SetEinschraenkung(vorgabe);
    for (int e = 0; e < doc->m_SKopf.GetErgebnisAnzahl(); ++e) {
      CRechnen* r = doc->m_arrSchorn[0]->GetRecord(true, e);
      ASSERT_NE(r, nullptr);
      r->m_bReMin = 1;
    }
    EXPECT_EQ(Anzahl(doc->RunOptimization(), "[9]"), vorgabe);
  }
}

// A heat exchanger that reports one of its failure marks adds info 26; the marks of a module the
// structure does not hold are not read.
TEST_F(DiagnoseTest, HeatExchangerFailureMarks) {
  struct Fall {
    const char* name;
    int position;     // structure's heat-exchanger position
    bool voll, teil;  // the module's two marks
    int erwartet;
  };
  const Fall faelle[] = {
      {"ohne Marke", 1, false, false, 0},      {"Volllast", 1, true, false, 1},
      {"andere Zustaende", 2, false, true, 1}, {"beide", 2, true, true, 1},
      {"nicht im Aufbau", 0, true, true, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto doc = Berechnet();
    doc->m_pWTauscher = std::make_unique<CWTauscher>();
    doc->m_AufBau.m_WTauscher.m_nWert = static_cast<std::int16_t>(f.position);
    doc->m_pWTauscher->m_bWarnungVoll = f.voll ? 1 : 0;
    doc->m_pWTauscher->m_bWarnungTeil = f.teil ? 1 : 0;
    EXPECT_EQ(Anzahl(doc->RunOptimization(), "[26]"), f.erwartet);
  }
}

// The first section colder than the limit is reported once, with the wording the structure's
// value 1006 selects, its number and the distance (negative: below the limit).
TEST_F(DiagnoseTest, ColdSectionWordingFollowsValue1006) {
  struct Fall {
    const char* name;
    int wert1006;
    const char* erwartet;
    const char* nicht;
  };
  const Fall faelle[] = {
      {"Grenztemperatur", 0, "[11 1 -7.5]", "[12 "},
      {"Taupunkt", 2, "[12 1 -7.5]", "[11 "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto doc = Berechnet();
    doc->m_AufBau.m_Anordnung.m_nWert = static_cast<std::int16_t>(f.wert1006);
    doc->m_AufBau.m_AbsSchorn.m_nWert = 1;    // an upper index above 0
    doc->m_arrSchorn[0]->m_nSystem = 987654;  // a system the size table does not know
    for (int e = 0; e < doc->m_SKopf.GetErgebnisAnzahl(); ++e)
      doc->m_SKopf.GetErgebnis(e).Tg = doc->m_arrSchorn[0]->GetZustandsGroesse(e) + 7.5;
    const std::string text = doc->RunOptimization();
    EXPECT_EQ(Anzahl(text, "[15]"), 1);
    EXPECT_EQ(Anzahl(text, f.erwartet), 1);
    EXPECT_EQ(Anzahl(text, f.nicht), 0);
  }
}

// A section without a record for the state (added after the calculation) has no wall temperature
// to report; the first calculated section colder than the limit is named.
TEST_F(DiagnoseTest, ColdSectionSearchSkipsSectionsWithoutRecord) {
  auto doc = Berechnet();
  doc->m_AufBau.m_AbsSchorn.m_nWert = 1;
  doc->m_arrSchorn[0]->m_nSystem = 987654;
  for (int e = 0; e < doc->m_SKopf.GetErgebnisAnzahl(); ++e)
    doc->m_SKopf.GetErgebnis(e).Tg = doc->m_arrSchorn[0]->GetZustandsGroesse(e) + 7.5;
  doc->m_arrSchorn.InsertAt(0, new CSchorn);
  const std::string text = doc->RunOptimization();
  EXPECT_EQ(Anzahl(text, "[11 2 -7.5]"), 1);
  EXPECT_EQ(Anzahl(text, "[11 1 "), 0);
}

// The multiple-occupancy diagnosis adds one finding per failed check to what it found before:
// an overpressure appliance (info 24), then the all-appliance flow checks (16 and 17).
TEST_F(DiagnoseTest, MultipleOccupancyFindingsAddUp) {
  auto doc = run_support::BaueMehrfach(2);
  doc->m_arrWaerme[0]->m_PwVL.m_dWert = -20.0;  // pushes its gas: not a negative-pressure appliance
  auto e = std::make_unique<CErgebnis_MF>(doc->m_AufBau.GetBelegungen(), 1);
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < e->GetBelegungen(); ++i) {
      CErgebnisEintrag& x = e->Stufe[s].Eintrag(i, 0);
      x.Gueltig = 1;
      x.m = 0.0068;
      x.mtat = 0.005;  // less flow than needed in every stage
      x.Pz = 10.0;     // but draught to spare
    }
  doc->m_SKopf.m_pErgebnisMF = std::move(e);
  const std::string text = doc->RunOptimization();
  const std::size_t i24 = text.find("[24]"), i16 = text.find("[16]"), i17 = text.find("[17]");
  ASSERT_NE(i24, std::string::npos) << text;
  ASSERT_NE(i16, std::string::npos) << text;
  ASSERT_NE(i17, std::string::npos) << text;
  EXPECT_LT(i24, i16);
  EXPECT_LT(i16, i17);
  EXPECT_EQ(Anzahl(text, "[18]"), 0);
  EXPECT_EQ(Anzahl(text, "[19]"), 0);
}

// --- fan pre-fill --------------------------------------------------------------------------------

TEST_F(CheckTest, FanPrefillTakesReserveAndStateValues) {
  struct Fall {
    const char* name;
    int aktiv, status;   // the fan's calculation flag and completion state
    double gespeichert;  // stored reserve p_v [Pa]
    bool eigeneReserve;  // the stored reserve is the start value
  };
  const Fall faelle[] = {
      {"aktiver Vorschlag", 1, 0, 3.0, false},
      {"aktiv und vollstaendig", 1, 1, 3.0, false},
      {"abgeschaltet und vollstaendig", 0, 1, 3.0, true},
      {"abgeschaltet, unvollstaendig", 0, 0, 3.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto doc = run_support::BaueEinfach(OelStahl());
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    CSauger& s = doc->m_Sauger;
    s.m_bAktiv = f.aktiv;
    s.m_nEingabeStatus = f.status;
    s.m_dPv = f.gespeichert;
    s.m_T.m_nStatus = CWerte::STATUS_VORSCHLAG;
    doc->FuelleSaugerDaten();
    const CSKopf& k = doc->m_SKopf;
    const int vl = k.SucheErgebnis(1), tl = k.SucheErgebnis(2);
    ASSERT_GE(vl, 0);
    ASSERT_GE(tl, 0);  // the oil boiler has part load
    const double dVL = k.GetErgebnis(vl).Pz - k.GetErgebnis(vl).Pze;
    const double dTL = k.GetErgebnis(tl).Pz - k.GetErgebnis(tl).Pze;
    const double r = std::min(f.eigeneReserve ? f.gespeichert : dVL, dTL);
    EXPECT_NEAR(s.m_dPv, std::round(r * 100.0) / 100.0, 1e-9);
    // State values at the fan position (the connecting piece) for full load.
    const CVerb& v = *doc->m_arrVerb[0];
    double t = 0, m = 0, rho = 0, w = 0;
    ASSERT_TRUE(v.GetZustandsWert(true, vl, 1, t));
    ASSERT_TRUE(v.GetZustandsWert(true, vl, 4, m));
    EXPECT_DOUBLE_EQ(s.m_dT1, t);
    EXPECT_DOUBLE_EQ(s.m_T.m_dWert, t);  // a proposal follows the calculation
    EXPECT_DOUBLE_EQ(s.m_dM, m);
    ASSERT_TRUE(v.GetZustandsWert(true, vl, 7, rho));
    ASSERT_TRUE(v.GetZustandsWert(true, vl, 6, w));
    EXPECT_DOUBLE_EQ(s.m_dRho1, rho);
    EXPECT_DOUBLE_EQ(s.m_dW1, w);
    ASSERT_TRUE(v.GetZustandsWert(true, tl, 7, rho));
    EXPECT_DOUBLE_EQ(s.m_dRho2, rho);
    EXPECT_GT(s.m_dRho2, s.m_dRho1);  // the colder part-load gas is denser
    EXPECT_DOUBLE_EQ(s.m_dPL, doc->GetGrunddaten().GetLuftdruck());
    EXPECT_EQ(s.m_nKlasse, 2);  // oil, no open fireplace
  }
}

TEST_F(CheckTest, FanPrefillKeepsAnEnteredTemperatureAndCalculatesWhenNeeded) {
  auto doc = run_support::BaueEinfach(OelStahl());
  CSauger& s = doc->m_Sauger;
  s.m_T.m_dWert = 140.0;
  s.m_T.m_nStatus = CWerte::STATUS_BENUTZER;
  ASSERT_EQ(doc->m_SKopf.GetErgebnisAnzahl(), 0);
  doc->FuelleSaugerDaten();  // never calculated: one single-system pass first
  EXPECT_GE(doc->m_SKopf.SucheErgebnis(1), 0);
  EXPECT_DOUBLE_EQ(s.m_T.m_dWert, 140.0);
  EXPECT_GT(s.m_dT1, 0.0);
}

// The reserve at the exhaust-air valves: the chimney's draught gathered section by section (of
// the occupancies with a valve) minus each valve's larger result sum; the smallest counts.
TEST_F(CheckTest, ExhaustValveReserveWalksTheValveSections) {
  CZenthorDoc doc;
  doc.m_AufBau.SetzeAnzahlen(3, doc.m_AufBau.GetPlatzAnzahl());
  EXPECT_DOUBLE_EQ(doc.GetAbluftVentilReserve(0), 9999.0);  // no sections
  struct Abschnitt {
    int belegung;
    double zug;             // available draught minus losses of state 0 [Pa]
    double summe1, summe2;  // the valve's result sums [Pa]
  };
  const Abschnitt abschnitte[] = {{1, 10.0, 4.0, 6.0}, {2, 5.0, 12.0, 1.0}, {3, 20.0, 0.0, 0.0}};
  for (const Abschnitt& a : abschnitte) {
    auto* s = new CSchorn;
    s->m_nBelegung = a.belegung;
    CRohr::NeuerZustand(s->m_Beharrung, nullptr);
    CRohr::NeuerZustand(s->m_OhneBeharrung, nullptr);
    CRechnen* r = s->GetRecord(true, 0);
    r->m_PH.m_dWert = a.zug + 1.0;
    r->m_PR.m_dWert = 1.0;
    for (CObjektArray& l : s->m_AbluftVentil.m_Liste) AddNebWerte(l);
    NebWerteAt(s->m_AbluftVentil.m_Liste[0], 0)->m_dPE = a.summe1;
    NebWerteAt(s->m_AbluftVentil.m_Liste[2], 0)->m_dPE = a.summe2;
    doc.m_arrSchorn.Add(s);
  }
  // Valves of occupancies 1 and 2 only: min(10 − 6, 15 − 12) = 3.
  doc.m_AufBau.m_AbluftVentil[2].m_nWert = 0;
  EXPECT_DOUBLE_EQ(doc.GetAbluftVentilReserve(0), 3.0);
  // With occupancy 3 as well: 35 − 0 adds nothing smaller.
  doc.m_AufBau.m_AbluftVentil[2].m_nWert = 1;
  EXPECT_DOUBLE_EQ(doc.GetAbluftVentilReserve(0), 3.0);
  // Occupancy 1 without a valve: its draught is not gathered, 5 − 12 = −7.
  doc.m_AufBau.m_AbluftVentil[0].m_nWert = 0;
  EXPECT_DOUBLE_EQ(doc.GetAbluftVentilReserve(0), -7.0);
  // A state nobody has: no draught, only the valves' demand.
  EXPECT_DOUBLE_EQ(doc.GetAbluftVentilReserve(5), -12.0);
}

// --- cross-section series -----------------------------------------------------------------------

// A series changes the inner cross-section only: the shaft around a liner keeps its dimensions,
// in the single-occupancy series and in the next cross-section of a multiple occupancy.
TEST_F(CheckTest, SeriesKeepsTheShaftAroundTheLiner) {
  const std::string alt = plat::ProgramFolder();
  plat::SetProgramFolder(QK_SOURCE_DIR "/data");  // the sample size table
  CRohr::LeseStandardInnenmasse();
  {
    Einfach e = OelStahl();
    e.artSchorn = 1;  // liner in a shaft
    auto doc = run_support::BaueEinfach(e);
    CSchorn* s = doc->m_arrSchorn[0];
    s->m_MantelDh.m_dWert = 0.3;
    s->m_MantelQForm.m_nWert = QFORM_RUND;
    doc->OnQuerschnittOptimieren();
    EXPECT_FALSE(doc->m_arrQuerschnittErgebnisse.empty());
    EXPECT_DOUBLE_EQ(s->m_MantelDh.m_dWert, 0.3);
  }
  {
    auto doc = run_support::BaueMehrfach(2);
    for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i) {
      CSchorn* s = doc->m_arrSchorn[i];
      s->m_nArt = 1;
      s->m_MantelDh.m_dWert = 0.3;
      s->m_MantelQForm.m_nWert = QFORM_RUND;
    }
    double d = 0.15, a = 0.0, b = 0.0;
    const int weiter = doc->NaechsterQuerschnitt(&d, &a, &b);
    for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(doc->m_arrSchorn[i]->m_MantelDh.m_dWert, 0.3);
      if (weiter == 1) {
        EXPECT_DOUBLE_EQ(doc->m_arrSchorn[i]->m_Dh.m_dWert, d);
      }
    }
    EXPECT_EQ(weiter, 1);
    EXPECT_GT(d, 0.15);
  }
  plat::SetProgramFolder(alt);
  CRohr::LeseStandardInnenmasse();
}

// --- common room, state marks, unattended run ---------------------------------------------------

TEST_F(CheckTest, CommonRoomTakesTheInstallationRoomsSupplyPressure) {
  struct Fall {
    const char* name;
    int raumModus, zuluft, art;  // room mode, combustion air, installation room's supply kind
    double druck, exponent;      // the common room's supply pressure [Pa] and exponent after
  };
  const Fall faelle[] = {
      {"manuell", 1, 0, CAufRaum::ZULUFT_MANUELL, 4.0, 1.5},
      {"Verbund", 1, 0, CAufRaum::ZULUFT_VERBUND, 4.0, 1.5},
      {"Heizraum", 1, 0, CAufRaum::ZULUFT_HEIZRAUM, 4.0, 2.0},
      {"raumluftunabhaengig", 1, 1, CAufRaum::ZULUFT_MANUELL, 9.0, 1.7},
      {"eigene Raeume", 0, 0, CAufRaum::ZULUFT_MANUELL, 9.0, 1.7},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CZenthorDoc doc;
    doc.m_nRaumModusMF = f.raumModus;
    doc.m_AufBau.m_Zuluft.m_nWert = static_cast<std::int16_t>(f.zuluft);
    doc.m_AufRaum.m_ZuluftArt.m_nWert = static_cast<std::int16_t>(f.art);
    doc.m_AufRaum.m_Foerderdruck.m_dWert = 4.0;
    auto* raum = new CAufRaum_MF;
    raum->m_Foerderdruck.m_dWert = 9.0;
    raum->m_Exponent.m_dWert = 1.7;
    raum->m_dStrom1 = 0.02;
    raum->m_dStrom2 = 0.01;
    doc.m_arrAufRaumMF.Add(raum);
    const double p = doc.ErneuereGemeinsamenRaumdruck(CAbgasZustand());
    EXPECT_DOUBLE_EQ(raum->m_Foerderdruck.m_dWert, f.druck);
    EXPECT_DOUBLE_EQ(raum->m_Exponent.m_dWert, f.exponent);
    if (f.raumModus != 0) {
      EXPECT_NEAR(p, f.druck * std::pow(0.5, f.exponent), 1e-12);
      EXPECT_DOUBLE_EQ(raum->m_dRaumdruck, p);
    } else {
      EXPECT_DOUBLE_EQ(p, 0.0);
    }
  }
  CZenthorDoc leer;
  leer.m_nRaumModusMF = 1;
  EXPECT_DOUBLE_EQ(leer.ErneuereGemeinsamenRaumdruck(CAbgasZustand()), 0.0);  // no room at all
}

// A heat generator without a record for the state cannot hold that state's mark; the mark is
// per state and per record list.
TEST_F(CheckTest, StateMarksCountOnlyWithARecord) {
  auto doc = run_support::BaueMehrfach(2);
  ASSERT_EQ(doc->m_arrWaerme.GetSize(), 2);
  doc->SetZustandFlagAlle(1, 1);
  EXPECT_EQ(doc->AlleZustaendeFrei(1, 0), 1);  // nobody was calculated
  CWaerme& w = *doc->m_arrWaerme[1];
  w.m_ZustaendeOhne.resize(2);
  w.m_ZustaendeMit.resize(2);
  doc->SetZustandFlagAlle(1, 1);
  EXPECT_EQ(w.GetZustandFlag(1), 1);
  EXPECT_EQ(doc->AlleZustaendeFrei(1, 0), 0);
  EXPECT_EQ(doc->AlleZustaendeFrei(1, 1), 0);
  EXPECT_EQ(doc->AlleZustaendeFrei(0, 0), 1);  // the mark is per state
  EXPECT_EQ(doc->AlleZustaendeFrei(-1, 0), 1);
  w.m_ZustaendeMit[1].zustandFlag = 0;
  EXPECT_EQ(doc->AlleZustaendeFrei(1, 1), 1);  // the chosen list decides
  doc->SetZustandFlagAlle(0, 1);
  EXPECT_EQ(doc->AlleZustaendeFrei(1, 0), 1);
}

// Unattended, the calculate command hands the result over and ends the program, and a
// cross-section series stops at the first cross-section that meets every requirement.
TEST_F(CheckTest, UnattendedRunHandsOverAndEndsTheSeriesEarly) {
  auto doc = run_support::BaueEinfach(run_support::Kaminofen());
  CZenthorDoc::SetAutomatikLauf(true);
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  ASSERT_GE(ui.befehle.size(), 2u);
  EXPECT_EQ(ui.befehle[ui.befehle.size() - 2], 1065);
  EXPECT_EQ(ui.befehle.back(), qkid::ID_APP_EXIT);

  const std::string alt = plat::ProgramFolder();
  plat::SetProgramFolder(QK_SOURCE_DIR "/data");  // the sample size table
  CRohr::LeseStandardInnenmasse();
  auto erfuellt = [](const CObjektArray& satz) {
    for (int e = 0; e < satz.GetSize(); ++e)
      if (!static_cast<const CErgebnis*>(satz.GetAt(e))->Erfuellt) return false;
    return true;
  };
  CZenthorDoc::SetAutomatikLauf(false);
  auto voll = run_support::BaueEinfach(run_support::Kaminofen());
  voll->OnQuerschnittOptimieren();
  CZenthorDoc::SetAutomatikLauf(true);
  auto frueh = run_support::BaueEinfach(run_support::Kaminofen());
  frueh->OnQuerschnittOptimieren();
  plat::SetProgramFolder(alt);
  CRohr::LeseStandardInnenmasse();

  const auto& alle = voll->m_arrQuerschnittErgebnisse;
  const auto& kurz = frueh->m_arrQuerschnittErgebnisse;
  ASSERT_FALSE(kurz.empty());
  ASSERT_LE(kurz.size(), alle.size());
  // The series ran up to the first cross-section that meets everything and no further.
  std::size_t erster = alle.size();
  for (std::size_t i = 0; i < alle.size() && erster == alle.size(); ++i)
    if (erfuellt(*alle[i])) erster = i;
  ASSERT_LT(erster, alle.size());
  EXPECT_EQ(kurz.size(), erster + 1);
  EXPECT_TRUE(erfuellt(*kurz.back()));
  EXPECT_LT(kurz.size(), alle.size());
}

}  // namespace
