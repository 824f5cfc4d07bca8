// The section interface of the application object, as the extension library and the take-overs
// use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/profile/profile.h"
#include "tender_model_fixture.h"

namespace {

using velktest::TenderModelTest;

// Drives sections and their lines through the application object app_ and checks the outcome in
// the document doc_ behind it. Callers address sections by number counted from 1, while
// doc_->Abschnitte counts from 0, so in a freshly numbered document section 2 is Abschnitte[1].
// The tests fill an empty document with the two helpers or by hand, make one call and compare.
// Unknown numbers are part of the contract: some calls answer null, 0 or -1.0, others throw
// std::invalid_argument.
class SectionInterface : public TenderModelTest {
 protected:
  // Needs a document without sections, because the numbers 1 to 3 are expected. A failing
  // ASSERT_EQ leaves only this helper; the calling test carries on.
  void DreiAbschnitte() {
    for (int i = 1; i <= 3; ++i) {
      ASSERT_EQ(app_->AbschnittAnleg(-1), i);
      app_->GetAbschnZeiger(i)->Bezeichnung.m_strWert = "alt " + std::to_string(i);
    }
  }
  // Joins number and designation, as in "2:alt 2", so that one comparison covers order, numbering
  // and text.
  std::vector<std::string> Bezeichnungen() {
    std::vector<std::string> b;
    for (const auto& s : doc_->Abschnitte)
      b.push_back(std::to_string(s->Nummer.m_nWert) + ":" + s->Bezeichnung.m_strWert);
    return b;
  }
};

TEST_F(SectionInterface, CreatingSections) {
  DreiAbschnitte();
  // Inserting at 2 puts the new, unnamed section there and moves the old 2 and 3 to 3 and 4.
  EXPECT_EQ(app_->AbschnittAnleg(2), 2);
  EXPECT_EQ(Bezeichnungen(), (std::vector<std::string>{"1:alt 1", "2:", "3:alt 2", "4:alt 3"}));
  EXPECT_EQ(doc_->Abschnitte[1]->Art, 0);

  // The cases build on one another. Four sections exist before the loop, so the appended ones
  // become 5, 6 and 7.
  struct Fall {
    int n;
    int erwartet;
  };
  // An unknown, negative or zero number appends.
  for (Fall f : {Fall{7, 5}, Fall{-1, 6}, Fall{0, 7}}) {
    EXPECT_EQ(app_->AbschnittAnleg(f.n), f.erwartet) << f.n;
    EXPECT_EQ(doc_->Abschnitte.back()->Nummer.m_nWert, f.erwartet);
  }
  EXPECT_EQ(app_->GetAbschnAnzahl(), 7);
}

TEST_F(SectionInterface, UnknownSectionAnswersNone) {
  DreiAbschnitte();
  EXPECT_EQ(app_->GetAbschnZeiger(2), doc_->Abschnitte[1].get());
  EXPECT_EQ(app_->GetAbschnZeiger(9), nullptr);
  EXPECT_EQ(app_->GetArtikelZeiger(9, 1), nullptr);
  EXPECT_EQ(app_->ArtikelAnleg(9), 0);
  EXPECT_EQ(app_->GetArtikelAnzahl(9), 0);
  // -1.0 says that nothing was found, which a quantity of 0 could not express.
  EXPECT_EQ(app_->GetArtikelAnz(9, "AB- 1"), -1.0);
  EXPECT_EQ(app_->GetArtikelZeigerByArtNr(9, "AB- 1"), nullptr);
  // The failed ArtikelAnleg(9) must not have put its line into one of the existing sections.
  for (const auto& s : doc_->Abschnitte) EXPECT_TRUE(s->Artikel.empty());

  doc_->DeleteAbschnitte();
  EXPECT_EQ(app_->GetAbschnZeiger(1), nullptr);
  // The number has no spare value for "no such section" here, so the call throws where
  // GetAbschnZeiger answers null.
  EXPECT_THROW(app_->GetAbschnDurchm(1), std::invalid_argument);
}

TEST_F(SectionInterface, LinesOfASection) {
  DreiAbschnitte();
  EXPECT_EQ(app_->ArtikelAnleg(2), 1);
  EXPECT_EQ(app_->ArtikelAnleg(2), 2);
  EXPECT_EQ(app_->GetArtikelAnzahl(2), 2);
  CVelkArtikel* a1 = app_->GetArtikelZeiger(2, 1);
  CVelkArtikel* a2 = app_->GetArtikelZeiger(2, 2);
  ASSERT_TRUE(a1 && a2);
  EXPECT_EQ(a2->LfdNr, 2);
  // Within a known section a line number outside 1 to 2 throws, whereas an unknown section gave
  // null in the test above.
  EXPECT_THROW(app_->GetArtikelZeiger(2, 0), std::invalid_argument);
  EXPECT_THROW(app_->GetArtikelZeiger(2, 3), std::invalid_argument);

  a1->ArtNr.m_strWert = "AB- 100 0500 0180 01";
  a1->Menge.m_dWert = 2.0;
  a2->ArtNr.m_strWert = "AB- 100 0500 0180 01";
  a2->Menge.m_dWert = 5.0;
  // Both lines carry this number, with quantities 2.0 and 5.0. The answer is 5.0, neither the
  // first line's 2.0 nor the sum 7.0, although the pointer lookup below gives the first line.
  EXPECT_EQ(app_->GetArtikelAnz(2, "AB- 100 0500 0180 01"), 5.0);
  // The number has to match as a whole; a leading part of it finds nothing.
  EXPECT_EQ(app_->GetArtikelAnz(2, "AB- 100 0500 0180"), -1.0);
  // A line already in the section is found without the database.
  EXPECT_EQ(app_->GetArtikelZeigerByArtNr(2, "AB- 100 0500 0180 01"), a1);

  app_->GetAbschnZeiger(3)->Durchm.m_nWert = 180;
  EXPECT_EQ(app_->GetAbschnDurchm(3), 180);
  EXPECT_THROW(app_->GetAbschnDurchm(4), std::invalid_argument);
}

TEST_F(SectionInterface, SortingKeepsEveryStoredField) {
  // Created in the order 3, 1, 2, each section has to change its place. The field values below are
  // mostly derived from the key, for k = 2 for instance 102, 20 and 80, so a value left behind or
  // mixed up between sections shows.
  const int keys[] = {3, 1, 2};
  for (int k : keys) {
    const int n = app_->AbschnittAnleg(-1);
    CVelkAbschnitt& s = *app_->GetAbschnZeiger(n);
    s.Sortierung = k;
    s.Bezeichnung.m_strWert = "key " + std::to_string(k);
    s.Merker36 = 100 + k;
    s.Merker37[0] = 10 * k;
    s.Merker37[3] = 40 * k;
    s.Text45 = "text45 " + std::to_string(k);
    s.Schachtinnenmass.m_strWert = "20x20";
    s.Nebentext.m_strWert = "neben " + std::to_string(k);
    s.LZProzent.m_dWert = k;
    s.Folgerabatt[4].m_dWert = 2.0 * k;
    s.Anmerkung2.m_strWert = "a2";
    s.Merker83 = k;
    const int m = app_->ArtikelAnleg(n);
    CVelkArtikel& a = *app_->GetArtikelZeiger(n, m);
    a.ArtNr.m_strWert = "AB- " + std::to_string(k);
    a.Wert30 = 30.5 * k;
    a.Zuschlag.m_dWert = k;
  }
  app_->SortAbschnitte();
  ASSERT_EQ(doc_->Abschnitte.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const CVelkAbschnitt& s = *doc_->Abschnitte[i];
    // The sorted position gives the key back, so the expected values are worked out with the same
    // formulas as above.
    const int k = i + 1;
    // Position and sort key are equal here; the next test, with equal keys, shows that the number
    // follows the key.
    EXPECT_EQ(s.Nummer.m_nWert, k);
    EXPECT_EQ(s.Bezeichnung.m_strWert, "key " + std::to_string(k));
    EXPECT_EQ(s.Merker36, 100 + k);
    EXPECT_EQ(s.Merker37[0], 10 * k);
    EXPECT_EQ(s.Merker37[3], 40 * k);
    EXPECT_EQ(s.Text45, "text45 " + std::to_string(k));
    EXPECT_EQ(s.Schachtinnenmass.m_strWert, "20x20");
    EXPECT_EQ(s.Nebentext.m_strWert, "neben " + std::to_string(k));
    EXPECT_DOUBLE_EQ(s.LZProzent.m_dWert, k);
    EXPECT_DOUBLE_EQ(s.Folgerabatt[4].m_dWert, 2.0 * k);
    EXPECT_EQ(s.Anmerkung2.m_strWert, "a2");
    EXPECT_EQ(s.Merker83, k);
    ASSERT_EQ(s.Artikel.size(), 1u);
    EXPECT_EQ(s.Artikel[0]->ArtNr.m_strWert, "AB- " + std::to_string(k));
    EXPECT_DOUBLE_EQ(s.Artikel[0]->Wert30, 30.5 * k);
    EXPECT_DOUBLE_EQ(s.Artikel[0]->Zuschlag.m_dWert, k);
    EXPECT_EQ(s.Artikel[0]->LfdNr, 1);
  }
}

TEST_F(SectionInterface, EqualSortKeysComeOutReversed) {
  for (int i = 0; i < 3; ++i) {
    const int n = app_->AbschnittAnleg(-1);
    app_->GetAbschnZeiger(n)->Sortierung = 5;
    app_->GetAbschnZeiger(n)->Bezeichnung.m_strWert = std::to_string(n);
  }
  app_->SortAbschnitte();
  // All three come out with number 5, their sort key, and the section created last stands first.
  EXPECT_EQ(Bezeichnungen(), (std::vector<std::string>{"5:3", "5:2", "5:1"}));
}

TEST_F(SectionInterface, ProjectDataAndThePathOfTheDocument) {
  const std::string datPfad = (dir_ / "Daten").string();
  std::filesystem::create_directories(datPfad);
  // ProjektDaten builds the path of a document without one from this folder, which is entered
  // without a closing slash.
  plat::WriteProfileString("Global", "DatPfad", datPfad.c_str());
  struct Fall {
    const char* nummer;
    const char* datei;
  };
  // The project number becomes the file name without separators, line breaks and leading dots:
  // "../../etc/passwd" gives "etcpasswd". If nothing is left, as with "..", the name is
  // "unbenann.velk".
  const Fall faelle[] = {
      {"", "unbenann.velk"},   {"P-2024-17", "P-2024-17"}, {"2024/17", "202417"}, {"../../etc/passwd", "etcpasswd"},
      {"..", "unbenann.velk"}, {"a\\b\nc", "abc"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    // A document that has a path keeps it, so without clearing it each round would see the first
    // round's path.
    doc_->SetPathNameOnly("");
    app_->ProjektDaten(f.nummer, "Bearb", "01.02.2026", "Firma", "Zwei", "Weg 1", "12345", "Ort", "0123", "0124",
                       "0170", "a@b.example", "www.example", "Herr", "Kontakt", "Bau 1", "Bau 2", "Bauweg 2", "54321",
                       "Bauort", "K-77", "MATCH", "V-9");
    EXPECT_EQ(doc_->GetPathName(), datPfad + "/" + f.datei);
    EXPECT_EQ(std::filesystem::path(doc_->GetPathName()).parent_path().string(), datPfad);
  }
  const velk::CProjekt& p = doc_->Projekt;
  // These values come from the last round. The many text arguments differ only by position, so
  // telling values such as 12345 and 54321 show a swapped pair.
  EXPECT_EQ(p.Bearbeiter.m_strWert, "Bearb");
  EXPECT_EQ(p.EPlz.m_strWert, "12345");
  EXPECT_EQ(p.EAnsprech.m_strWert, "Kontakt");
  EXPECT_EQ(p.SPlz.m_strWert, "54321");
  EXPECT_EQ(p.EKdNr.m_strWert, "K-77");
  EXPECT_EQ(p.EMatchcode.m_strWert, "MATCH");
  EXPECT_EQ(p.VertNr.m_strWert, "V-9");

  // A document with a path keeps it.
  doc_->SetPathNameOnly("/somewhere/else.velk");
  app_->ProjektDaten("neu", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "");
  EXPECT_EQ(doc_->GetPathName(), "/somewhere/else.velk");
  // The project data is taken over even though the path stays.
  EXPECT_EQ(doc_->Projekt.ProjektNr.m_strWert, "neu");
}

TEST_F(SectionInterface, DrawingRecomputesEverything) {
  app_->Zeichnen(0);
  ASSERT_EQ(doc_->Abschnitte.size(), 1u);
  // On an empty document Zeichnen makes a first section, with number 0 and 30 lines numbered from
  // 1.
  EXPECT_EQ(doc_->Abschnitte[0]->Nummer.m_nWert, 0);
  ASSERT_EQ(doc_->Abschnitte[0]->Artikel.size(), 30u);
  EXPECT_EQ(doc_->Abschnitte[0]->Artikel[29]->LfdNr, 30);
  EXPECT_EQ(ansicht_.neuZeigen, 1);

  doc_->DeleteAbschnitte();
  // The reference stays valid when the next section is added, because the list holds pointers to
  // the sections.
  CVelkAbschnitt& s = Abschnitt({{10.0, 2.0}});
  Abschnitt({{5.0, 1.0}});
  app_->Zeichnen(1);
  EXPECT_DOUBLE_EQ(s.Preis.m_dWert, 20.0);
  EXPECT_DOUBLE_EQ(doc_->Abschnitte[1]->Preis.m_dWert, 5.0);
  EXPECT_EQ(app_->m_pAktAbschnitt, &s);
  EXPECT_EQ(ansicht_.neuZeigen, 2);

  // With the sketch view active, no first section is made and nothing is selected.
  doc_->DeleteAbschnitte();
  doc_->ListeAktiv = 0;
  // A marker value: it must still be there after Zeichnen, which shows that the view was left
  // alone.
  ansicht_.neuZeigen = -1;
  app_->Zeichnen(0);
  EXPECT_TRUE(doc_->Abschnitte.empty());
  EXPECT_EQ(ansicht_.neuZeigen, -1);
}

TEST_F(SectionInterface, ShowingTheSectionPage) {
  app_->Einblenden(0);
  app_->Einblenden(1);
  doc_->ListeAktiv = 0;
  app_->Einblenden(1);
  // Three calls leave two entries, since the last one, made with ListeAktiv at 0, does not reach
  // the view.
  EXPECT_EQ(ansicht_.seite, (std::vector<bool>{false, true}));
}

TEST_F(SectionInterface, DeletingAndBuildUp) {
  DreiAbschnitte();
  app_->Loeschen();
  EXPECT_TRUE(doc_->Abschnitte.empty());
  EXPECT_EQ(app_->m_bProjektBehalten, 1);
  EXPECT_TRUE(doc_->IsModified());

  // The arguments are told apart by position alone. The eighth, 0, goes to SkizzeErlaubt of the
  // document and not to Aufbau like the others.
  app_->Aufbaudaten(0, 1, 0, 1, 2, 1, 1, 0, 2.5, 3.5);
  const CAufbau& a = doc_->Aufbau;
  EXPECT_EQ(a.FussKasten, 0);
  EXPECT_EQ(a.Innen, 1);
  EXPECT_EQ(a.Schacht, 0);
  EXPECT_EQ(a.Aufsatz, 1);
  EXPECT_EQ(a.Anschlussart, 2);
  EXPECT_EQ(a.Versatz, 1);
  EXPECT_EQ(a.ZweiteOeffnung, 1);
  EXPECT_EQ(doc_->SkizzeErlaubt, 0);
  EXPECT_DOUBLE_EQ(a.Wert1.m_dWert, 2.5);
  EXPECT_DOUBLE_EQ(a.Wert2.m_dWert, 3.5);
}

TEST_F(SectionInterface, TemporaryFolderAndRtf) {
  plat::SetPrivateTempFolder((dir_ / "tmp").string());
  // The test does not create "tmp" itself; it has to exist once the path is answered. The closing
  // slash lets callers append a file name directly.
  const std::string tmp = app_->GetTempPathA();
  ASSERT_FALSE(tmp.empty());
  EXPECT_EQ(tmp.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(tmp));
  const auto perms = std::filesystem::status(tmp).permissions();
  // Masks out the owner's bits; none of the rights for group and others may be left.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  // \par becomes CR LF, and the other control words vanish together with the space that ends them.
  EXPECT_EQ(app_->RTFinText("{\\rtf1\\ansi Zeile eins\\par Zeile zwei}"), "Zeile eins\r\nZeile zwei");
  // The folder is a setting of the platform layer and not of app_, so it is taken back for the
  // tests that follow.
  plat::SetPrivateTempFolder("");
}

TEST_F(SectionInterface, SettingsFileBesideTheProgram) {
  const std::string pfad = app_->ChangeINI();
  EXPECT_EQ(pfad, (dir_ / "velk_qk.INI").string());
  EXPECT_EQ(plat::GetProfileFile(), pfad);
  EXPECT_EQ(app_->m_strWaehrung1, "Euro");
  EXPECT_TRUE(app_->m_strWaehrung2.empty());
  // A second application object stands beside the first with its own document.
  CVELKApp zweite;
  // The constructor enters the document in its application object. Declared after zweite, it is
  // also destroyed before it.
  CVELKDoc zweitesDokument(&zweite);
  EXPECT_EQ(zweite.m_pDoc, &zweitesDokument);
  EXPECT_EQ(app_->m_pDoc, doc_.get());
  EXPECT_EQ(zweitesDokument.App(), &zweite);
}

}  // namespace
