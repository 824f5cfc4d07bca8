// A new tender: sections and lines from the settings, VAT by language, the project kept for a
// take-over, and the merge mode that keeps the used sections.
#include <fstream>

#include "tender_model_fixture.h"

namespace velktest {
namespace {

// Runs OnNewDocument against settings that each case writes to an INI file and checks the
// sections, lines and rates it creates. Fields of the application and the document steer the call:
// the language, the flag that keeps the project and the merge flag, so they are set beforehand.
// The last tests build their sections by hand and cover value changes, plausibility and the
// condition for the sketch.
class NewTender : public TenderModelTest {
 protected:
  // Replaces the whole file, so no key of an earlier case survives. The stream is a temporary that
  // closes at the end of its statement; the text is therefore on disk before the cache is flushed
  // and the settings are read again.
  void Profil(const std::string& text) {
    std::ofstream((dir_ / "velk_qk.INI").string()) << text;
    plat::FlushProfileCache();
  }
};

// The INI text and the language are the inputs, the other fields the expected result. An empty
// text stands for built-in defaults.
struct NeuFall {
  const char* name;
  std::string profil;
  std::string sprache;
  int abschnitte;
  int zeilen;
  double mwst;
  double faktor;
  std::string landeswaehrung;
};

TEST_F(NewTender, SectionsLinesAndRatesComeFromTheSettings) {
  // Without settings the VAT rate depends on the language, 19 % or 23 % for PL. In the third row
  // both rates are given and PLMwst=8 wins over Mwst=7 because the language is PL.
  const NeuFall faelle[] = {
      {"no profile", "", "", 10, 30, 19.0, 1.0, ""},
      {"PL without profile", "", "PL", 10, 30, 23.0, 1.0, ""},
      {"PL with its own rate", "[VELK]\nPLMwst=8\nMwst=7\n", "PL", 10, 30, 8.0, 1.0, ""},
      {"settings",
       "[Abschnitte]\nAnzahl=3\n[Elemente]\nMenge=4\n[VELK]\nMwst=7.5\nFaktor=2.5\nLandeswaehrung=Franken\n", "", 3, 4,
       7.5, 2.5, "Franken"},
  };
  for (const NeuFall& f : faelle) {
    SCOPED_TRACE(f.name);
    Profil(f.profil);
    app_->m_strSprachKZ = f.sprache;
    // Currency and discount are given values that a new tender must reset to Euro and 0.
    doc_->Waehrung.m_strWert = "DM";
    doc_->Projektrabatt.m_dWert = 12.0;
    ASSERT_EQ(doc_->OnNewDocument(), 1);
    ASSERT_EQ(doc_->Abschnitte.size(), static_cast<std::size_t>(f.abschnitte));
    for (std::size_t k = 0; k < doc_->Abschnitte.size(); ++k) {
      const CVelkAbschnitt& s = *doc_->Abschnitte[k];
      // Numbers shown to the user start at 1, the sort position at 0.
      EXPECT_EQ(s.Nummer.m_nWert, static_cast<int>(k) + 1);
      EXPECT_EQ(s.Sortierung, static_cast<int>(k));
      ASSERT_EQ(s.Artikel.size(), static_cast<std::size_t>(f.zeilen));
      EXPECT_EQ(s.Artikel.front()->Sort.m_strWert, "000001");
      // The sort text is padded to six digits, so that comparing it as text gives the numeric
      // order.
      EXPECT_EQ(s.Artikel.back()->Sort.m_strWert, f.zeilen == 30 ? "000030" : "000004");
      EXPECT_EQ(s.Artikel.back()->LfdNr, f.zeilen);
    }
    // The current section is a plain pointer into the list, which owns the sections, and points to
    // the last one created.
    EXPECT_EQ(doc_->AktAbschnitt, doc_->Abschnitte.back().get());
    EXPECT_DOUBLE_EQ(doc_->MwstSatz.m_dWert, f.mwst);
    EXPECT_DOUBLE_EQ(doc_->MwstSatzVorher, f.mwst);
    EXPECT_EQ(doc_->Waehrung.m_strWert, "Euro");
    EXPECT_EQ(doc_->Landeswaehrung.m_strWert, f.landeswaehrung);
    EXPECT_DOUBLE_EQ(doc_->Faktor, f.faktor);
    EXPECT_DOUBLE_EQ(doc_->Projektrabatt.m_dWert, 0.0);
    doc_->BerechneSummen();
    EXPECT_DOUBLE_EQ(doc_->PreisSumme.m_dWert, 0.0);
    EXPECT_DOUBLE_EQ(doc_->NettoNachRabatt, 0.0);
    EXPECT_DOUBLE_EQ(doc_->GesPreisBrutto.m_dWert, 0.0);
    EXPECT_EQ(doc_->GetPathName(), "");
    // The flag must be back at 0 once the call has returned.
    EXPECT_EQ(doc_->NeuInArbeit, 0);
  }
}

TEST_F(NewTender, ProjectIsResetUnlessATakeOverKeepsIt) {
  for (int behalten : {0, 1}) {
    SCOPED_TRACE(behalten);
    // Filled again in every round, because the round without a take-over empties these fields.
    doc_->Projekt.ProjektNr.m_strWert = "P-4711";
    doc_->Projekt.EName1.m_strWert = "Kaminbau Ostwald";
    doc_->Bemerkungen.m_strWert = "Bitte anrufen";
    doc_->Adressat.Text[CVELKKunde::kName1].m_strWert = "Ostwald";
    doc_->Mischkalkulation = 1;
    doc_->Geladen = 1;
    app_->m_bProjektBehalten = behalten;
    ASSERT_EQ(doc_->OnNewDocument(), 1);
    EXPECT_EQ(doc_->Geladen, 0);
    EXPECT_EQ(doc_->Abschnitte.size(), 10u);  // the sections are new either way
    if (behalten) {
      EXPECT_EQ(doc_->Projekt.ProjektNr.m_strWert, "P-4711");
      EXPECT_EQ(doc_->Projekt.EName1.m_strWert, "Kaminbau Ostwald");
      EXPECT_EQ(doc_->Adressat.Text[CVELKKunde::kName1].m_strWert, "Ostwald");
      // The mixed calculation flag belongs to what a take-over keeps, although the sections it
      // refers to are new.
      EXPECT_EQ(doc_->Mischkalkulation, 1);
      EXPECT_EQ(doc_->GetTitle(), "P-4711");
    } else {
      EXPECT_EQ(doc_->Projekt.ProjektNr.m_strWert, "");
      EXPECT_EQ(doc_->Projekt.EName1.m_strWert, "");
      EXPECT_EQ(doc_->Adressat.Text[CVELKKunde::kName1].m_strWert, "");
      EXPECT_EQ(doc_->Mischkalkulation, 0);
      // Today's date as day.month.year and the time as hours.minutes.seconds.
      EXPECT_EQ(doc_->Projekt.Datum.m_strWert.size(), 10u);
      EXPECT_EQ(doc_->Projekt.Datum.m_strWert[2], '.');
      EXPECT_EQ(doc_->Projekt.Datum2.m_strWert.size(), 8u);
    }
    EXPECT_EQ(doc_->Bemerkungen.m_strWert, "");  // a new tender empties the texts in any case
  }
}

TEST_F(NewTender, MergeModeKeepsTheUsedSectionsAndTheDiscount) {
  ASSERT_EQ(doc_->OnNewDocument(), 1);
  doc_->Abschnitte[0]->Bezeichnung.m_strWert = "Schornstein";
  // The second section stays unnamed, so the cut falls there and this third one is dropped
  // although it has a name.
  doc_->Abschnitte[2]->Bezeichnung.m_strWert = "Verbindungsstück";
  doc_->Projektrabatt.m_dWert = 5.0;
  doc_->Zusammenfassen = 1;
  ASSERT_EQ(doc_->OnNewDocument(), 1);
  // The first empty section and everything after it go.
  ASSERT_EQ(doc_->Abschnitte.size(), 1u);
  EXPECT_EQ(doc_->Abschnitte[0]->Bezeichnung.m_strWert, "Schornstein");
  // Without the merge flag the same call would reset the discount to 0.
  EXPECT_DOUBLE_EQ(doc_->Projektrabatt.m_dWert, 5.0);
}

TEST_F(NewTender, ValueChangesAndPlausibility) {
  Abschnitt({{100.0, 1.0}});
  doc_->Projektrabatt.m_dWert = 10.0;
  doc_->SetModifiedFlag(false);
  // No BerechneSummen is called here; the change itself must run the totals, so that 100.00 less
  // 10 % shows as 90.00.
  EXPECT_EQ(doc_->fnWechselEingabe(&doc_->Projektrabatt), 1);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_DOUBLE_EQ(doc_->NettoNachRabatt, 90.0);  // the totals ran
  EXPECT_EQ(doc_->fnWechselEingabe(&doc_->MwstSatz), 1);
  // A change of the currency text returns 0, unlike the two rates.
  EXPECT_EQ(doc_->fnWechselEingabe(&doc_->Waehrung), 0);

  // The old text must be gone after a check that finds nothing.
  std::string meldung = "alt";
  CFehlerListe fehler;
  EXPECT_EQ(doc_->fnPlausi(&meldung, &fehler), 0);
  EXPECT_EQ(meldung, "");
  // A rate above 100 % is refused with one code and a message.
  doc_->MwstSatz.m_dWert = 120.0;
  EXPECT_EQ(doc_->fnPlausi(&meldung, &fehler), 1);
  EXPECT_FALSE(meldung.empty());
  EXPECT_EQ(fehler, CFehlerListe{1081});
}

// With the list active, the sketch needs a section that has both a name and a system number, and
// SkizzeErlaubt must be set. The steps add one condition at a time, so each 0 shows what is still
// lacking.
TEST_F(NewTender, SketchIsPossibleWithANamedSystemSection) {
  CVelkAbschnitt& s = Abschnitt({});
  EXPECT_EQ(doc_->SkizzeMoeglich(), 0);
  s.Bezeichnung.m_strWert = "Schornstein";
  EXPECT_EQ(doc_->SkizzeMoeglich(), 0);  // no system number (-1)
  s.SysNr.m_nWert = 80;
  EXPECT_EQ(doc_->SkizzeMoeglich(), 1);
  // The section still qualifies, so this flag alone is enough to block the sketch.
  doc_->SkizzeErlaubt = 0;
  EXPECT_EQ(doc_->SkizzeMoeglich(), 0);
  doc_->ListeAktiv = 0;  // the sketch view itself asks the flag alone
  EXPECT_EQ(doc_->SkizzeMoeglich(), 0);
  doc_->SkizzeErlaubt = 1;
  EXPECT_EQ(doc_->SkizzeMoeglich(), 1);
}

}  // namespace
}  // namespace velktest
