// Lines and sections filled from the article database: small fixture tables made in the test's
// folder.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/helpers.h"
#include "platform/archive/archive.h"
#include "tender/articledb/article_database.h"
#include "tender/model/line_slot.h"
#include "tender/model/section_search.h"
#include "tender_model_fixture.h"

namespace {

using velktest::TenderModelTest;

constexpr const char* kRohr = "AB- 100 0500 0180 01";
constexpr const char* kBogen = "AB- 200 0045 0180 01";
constexpr const char* kGesperrt = "AB- 300 0000 0180 01";
constexpr const char* kOhneText = "AB- 400 0000 0180 01";
constexpr const char* kNurZusatz = "AB- 500 0000 0180 01";

class CatalogueFill : public TenderModelTest {
 protected:
  void SetUp() override {
    TenderModelTest::SetUp();
    CDaBa& db = app_->Datenbank();
    db.SetDbPfad((dir_ / "db").string());
    ASSERT_TRUE(db.Open().AlleOffen());

    ASSERT_EQ(db.m_pSystems->AppendBlank(), 0);
    db.m_pSystems->m_SYSNR.assignLong(80);
    db.m_pSystems->m_BEZEICH.Assign("Dolvex DW");
    db.m_pSystems->m_WG.Assign("D80");
    db.m_pSystems->m_ENABLE.assignLong(1);
    ASSERT_EQ(db.m_pSystems->Flush(), 0);

    Artikel(kRohr, "Rohr 500", 10.00, 1, "0020", "");
    Artikel(kBogen, "Bogen 45°", 24.50, 1, "0010", "");
    Artikel(kGesperrt, "Alter Bogen", 5.00, 0, "0005", "");
    Artikel(kOhneText, "", 3.00, 1, "0030", "");
    Artikel(kNurZusatz, "", 7.00, 1, "0040", "Wandfutter\nzweite Zeile");

    CMaszNamen namen;
    namen.m_M[0] = CQUARNString("NL");
    ASSERT_TRUE(db.SaveZuord(5, namen));
    CMaszWerte werte;
    werte.m_ZuordNr = 5;
    werte.m_M[0].m_dWert = 933.0;
    ASSERT_TRUE(db.SaveMasze(kRohr, werte));

    CZVArtikel sonder;
    sonder.m_ArtNr = CQUARNString("SO-1");
    sonder.m_Match = CQUARNString("SONDER");
    sonder.m_ArtBez1 = CQUARNString("Sonderanfertigung");
    sonder.m_PreisDM = 3912;
    sonder.m_PreisEuro = 2000;
    ASSERT_EQ(db.SaveSonderart(sonder, true), CDaBa::SaveResult::kAngelegt);
  }

  void Artikel(const char* nr, const char* bez, double euro, int enable, const char* sort, const char* zusatz) {
    CDaBa& db = app_->Datenbank();
    CZVArtikel art;
    art.m_ArtNr = CQUARNString(nr);
    art.m_ArtBez1 = CQUARNString(bez);
    art.m_Match = CQUARNString("M");
    art.m_SysNr = 80;
    art.m_Durchm = 180;
    art.m_PreisEuro = static_cast<int>(euro * 100 + 0.5);
    ASSERT_EQ(db.SaveArtikel(art, true), CDaBa::SaveResult::kAngelegt) << nr;
    ASSERT_EQ(db.m_pArtikel->SeekArtNr(nr), 0);
    db.m_pArtikel->m_ENABLE.assignLong(enable);
    db.m_pArtikel->m_GEWICHT.assignDouble(1.5);
    if (*zusatz) db.m_pArtikel->m_ZUSATZ = zusatz;
    ASSERT_EQ(db.m_pArtikel->Flush(), 0);
    ASSERT_TRUE(db.SaveSysArti(nr, 80, 180, "", true));
    ASSERT_EQ(db.m_pSysArti->SeekArtNr(nr), 0);
    db.m_pSysArti->m_SORT.Assign(sort);
    ASSERT_EQ(db.m_pSysArti->Flush(), 0);
  }
};

TEST_F(CatalogueFill, FromTheArticleTableInEitherCurrency) {
  CDaBa& db = app_->Datenbank();
  struct Fall {
    const char* waehrung;
    double ep;
  };
  for (Fall f : {Fall{"Euro", 10.0}, Fall{"DM", 19.56}}) {
    SCOPED_TRACE(f.waehrung);
    doc_->Waehrung.m_strWert = f.waehrung;
    ASSERT_EQ(db.m_pArtikel->SeekArtNr(kRohr), 0);
    CVelkArtikel a(doc_.get());
    a.Menge.m_dWert = 4.0;
    a.FillFromArtikel(80, true);
    EXPECT_EQ(a.ArtNr.m_strWert, kRohr);
    EXPECT_EQ(a.Bezeichnung1.m_strWert, "Rohr 500");
    EXPECT_DOUBLE_EQ(a.EP.m_dWert, f.ep);
    EXPECT_DOUBLE_EQ(a.EPEingabe.m_dWert, f.ep);
    EXPECT_DOUBLE_EQ(a.KatalogEUR, 10.0);
    EXPECT_DOUBLE_EQ(a.KatalogDM, 19.56);
    EXPECT_DOUBLE_EQ(a.EPMwst.m_dWert, RoundTo(f.ep * 1.19, 100));
    EXPECT_EQ(a.SysNr.m_nWert, 80);
    EXPECT_EQ(a.SysText.m_strWert, "Dolvex DW");
    EXPECT_EQ(a.Durchm.m_nWert, 180);
    EXPECT_DOUBLE_EQ(a.Gewicht.m_dWert, 1.5);
    EXPECT_EQ(a.Menge.m_dWert, 0.0);
    EXPECT_EQ(a.LfdNr, 1);
    EXPECT_EQ(a.MaszGefunden, 5);
    EXPECT_DOUBLE_EQ(a.Laenge.m_dWert, 0.933);
  }
  // Without the dimensions the length stays.
  ASSERT_EQ(db.m_pArtikel->SeekArtNr(kNurZusatz), 0);
  CVelkArtikel b(doc_.get());
  b.FillFromArtikel(80, false);
  EXPECT_EQ(b.Bezeichnung1.m_strWert, "Wandfutter\nzweite Zeile");  // the supplement memo stands in
  EXPECT_DOUBLE_EQ(b.Laenge.m_dWert, 0.0);
}

TEST_F(CatalogueFill, MeasuringBendOfSystem60SortsAfterTheBoilerConnection) {
  CDaBa& db = app_->Datenbank();
  Artikel("10081187", "Messrevisionsbogen 87°", 41.0, 1, "0100", "");
  Artikel("10081087", "Revisionsbogen 87°", 38.0, 1, "0101", "");
  struct Fall {
    const char* artNr;
    int sysNr;
    const char* sort;
  };
  for (Fall f : {Fall{"10081187", 60, "000053"}, Fall{"10081187", 80, ""}, Fall{"10081087", 60, ""}}) {
    SCOPED_TRACE(f.artNr);
    ASSERT_EQ(db.m_pArtikel->SeekArtNr(f.artNr), 0);
    CVelkArtikel a(doc_.get());
    a.FillFromArtikel(f.sysNr, false);
    EXPECT_EQ(a.Sort.m_strWert, f.sort);  // otherwise the article's own (empty) sort key
  }
}

TEST_F(CatalogueFill, FromTheSpecialArticleTable) {
  CDaBa& db = app_->Datenbank();
  ASSERT_EQ(db.m_pSonderart->SeekArtNr("SO-1"), 0);
  CVelkArtikel a(doc_.get());
  a.SysNr.m_nWert = 76;
  a.Menge.m_dWert = 2.0;
  a.FillFromSonderart();
  EXPECT_EQ(a.ArtNr.m_strWert, "SO-1");
  EXPECT_EQ(a.Bezeichnung1.m_strWert, "Sonderanfertigung");
  EXPECT_EQ(a.SysNr.m_nWert, 76);  // what the table does not hold stays
  EXPECT_DOUBLE_EQ(a.EP.m_dWert, 20.0);
  EXPECT_DOUBLE_EQ(a.KatalogDM, 39.12);
  EXPECT_DOUBLE_EQ(a.KatalogEUR, 20.0);
  EXPECT_DOUBLE_EQ(a.EPMwst.m_dWert, 23.8);
  EXPECT_EQ(a.Menge.m_dWert, 0.0);
  EXPECT_EQ(a.LfdNr, 1);
}

TEST_F(CatalogueFill, SectionSearch) {
  CVelkAbschnitt s(doc_.get());
  s.SysNr.m_nWert = 80;
  s.SysText.m_strWert = "Abgassystem";
  s.Durchm.m_nWert = 180;
  s.Search(80, 180);
  EXPECT_EQ(s.Warengruppe.m_strWert, "D80");
  // Enabled articles with a designation, in the order of their assignment's sort key.
  ASSERT_EQ(s.Artikel.size(), 3u);
  EXPECT_EQ(s.Artikel[0]->ArtNr.m_strWert, kBogen);
  EXPECT_EQ(s.Artikel[0]->Sort.m_strWert, "0010");
  EXPECT_EQ(s.Artikel[1]->ArtNr.m_strWert, kRohr);
  EXPECT_DOUBLE_EQ(s.Artikel[1]->Laenge.m_dWert, 0.933);
  EXPECT_EQ(s.Artikel[1]->SysText.m_strWert, "Abgassystem");
  EXPECT_EQ(s.Artikel[1]->SysText.m_nID, 1154);  // the line's own column
  EXPECT_EQ(s.Artikel[2]->ArtNr.m_strWert, kNurZusatz);

  CVelkAbschnitt andere(doc_.get());
  andere.Search(80, 150);
  EXPECT_TRUE(andere.Artikel.empty());
}

// A second section of the same system and diameter takes the lines the first search found, priced
// in the currency of then; a change of the tables (here by this program) makes the next search
// read them again.
TEST_F(CatalogueFill, SectionSearchKeepsWhatItReadWhileTheTablesStay) {
  CDaBa& db = app_->Datenbank();
  auto abschnitt = [&] {
    auto s = std::make_unique<CVelkAbschnitt>(doc_.get());
    s->SysNr.m_nWert = 80;
    s->SysText.m_strWert = "Abgassystem";
    s->Durchm.m_nWert = 180;
    s->Search(80, 180);
    return s;
  };
  const auto erster = abschnitt();
  const velk::AbschnittsSuchMerker::Schluessel schluessel{80, 180, 80, 180, "Abgassystem"};
  EXPECT_NE(doc_->SuchMerker().Finde(&db, velk::AbschnittsSuchMerker::StandVon(db), schluessel), nullptr);

  doc_->Waehrung.m_strWert = "DM";
  const auto zweiter = abschnitt();
  ASSERT_EQ(zweiter->Artikel.size(), erster->Artikel.size());
  for (std::size_t i = 0; i < erster->Artikel.size(); ++i) {
    SCOPED_TRACE(i);
    const CVelkArtikel& a = *erster->Artikel[i];
    const CVelkArtikel& b = *zweiter->Artikel[i];
    EXPECT_NE(&a, &b);
    EXPECT_EQ(b.Dokument(), doc_.get());
    EXPECT_EQ(a.ArtNr.m_strWert, b.ArtNr.m_strWert);
    EXPECT_EQ(a.Bezeichnung1.m_strWert, b.Bezeichnung1.m_strWert);
    EXPECT_EQ(a.Zusatz, b.Zusatz);
    EXPECT_EQ(a.Sort.m_strWert, b.Sort.m_strWert);
    EXPECT_EQ(a.SysText.m_strWert, b.SysText.m_strWert);
    EXPECT_EQ(a.SysText.m_nID, b.SysText.m_nID);
    EXPECT_DOUBLE_EQ(a.Laenge.m_dWert, b.Laenge.m_dWert);
    EXPECT_EQ(a.MaszGefunden, b.MaszGefunden);
    EXPECT_DOUBLE_EQ(a.Gewicht.m_dWert, b.Gewicht.m_dWert);
    // Priced as a fresh search would price them now: in DM, with the VAT of the document.
    EXPECT_DOUBLE_EQ(b.EP.m_dWert, a.ListeDM);
    EXPECT_DOUBLE_EQ(b.EPMwst.m_dWert, RoundTo(a.ListeDM * 1.19, 100));
  }
  EXPECT_EQ(zweiter->Artikel[1]->ArtNr.m_strWert, kRohr);
  EXPECT_DOUBLE_EQ(zweiter->Artikel[1]->EP.m_dWert, 19.56);

  // A changed price reaches the next section.
  ASSERT_EQ(db.m_pArtikel->SeekArtNr(kRohr), 0);
  db.m_pArtikel->m_ARTBEZ1.Assign("Rohr 500 neu");
  ASSERT_EQ(db.m_pArtikel->Flush(), 0);
  EXPECT_EQ(doc_->SuchMerker().Finde(&db, velk::AbschnittsSuchMerker::StandVon(db), schluessel), nullptr);
  const auto dritter = abschnitt();
  ASSERT_EQ(dritter->Artikel.size(), 3u);
  EXPECT_EQ(dritter->Artikel[1]->Bezeichnung1.m_strWert, "Rohr 500 neu");
  // A section of another system text is searched for itself.
  CVelkAbschnitt anders(doc_.get());
  anders.SysNr.m_nWert = 80;
  anders.Durchm.m_nWert = 180;
  anders.Search(80, 180);
  ASSERT_EQ(anders.Artikel.size(), 3u);
  EXPECT_EQ(anders.Artikel[1]->SysText.m_strWert, "Dolvex DW");
}

// Sections of the same search share the catalogue lines: a line is copied into a section only when
// that section changes it, and the sum run, the numbering and the stored record treat a shared
// line exactly as a line of the section's own.
TEST_F(CatalogueFill, SectionsOfOneSearchShareTheirLinesUntilOneChanges) {
  auto abschnitt = [&] {
    auto s = std::make_unique<CVelkAbschnitt>(doc_.get());
    s->SysNr.m_nWert = 80;
    s->SysText.m_strWert = "Dolvex DW";
    s->Durchm.m_nWert = 180;
    s->Search(80, 180);
    return s;
  };
  std::vector<std::unique_ptr<CVelkAbschnitt>> abschnitte;
  for (int i = 0; i < 3; ++i) abschnitte.push_back(abschnitt());
  const CVelkAbschnitt& erster = *abschnitte[0];
  ASSERT_EQ(erster.Artikel.size(), 3u);
  for (std::size_t i = 0; i < erster.Artikel.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(erster.Artikel[i].IstGeteilt());
    EXPECT_EQ(abschnitte[1]->Artikel[i].Gemeinsam(), erster.Artikel[i].Gemeinsam());
    EXPECT_EQ(abschnitte[2]->Artikel[i].Gemeinsam(), erster.Artikel[i].Gemeinsam());
  }

  // A change through the section's line (as the extension sets a quantity) reaches that section only.
  CVelkArtikel* rohr = abschnitte[1]->Artikel[1].get();
  ASSERT_EQ(rohr->ArtNr.m_strWert, kRohr);
  rohr->Menge.m_dWert = 4.0;
  rohr->Rabatt.m_dWert = 10.0;
  EXPECT_FALSE(abschnitte[1]->Artikel[1].IstGeteilt());
  EXPECT_EQ(abschnitte[1]->Artikel[1].get(), rohr);  // the copy stays where it was made
  EXPECT_NE(abschnitte[1]->Artikel[1].Gemeinsam(), erster.Artikel[1].Gemeinsam());
  EXPECT_DOUBLE_EQ(erster.Artikel[1]->Menge.m_dWert, 0.0);
  EXPECT_DOUBLE_EQ(abschnitte[2]->Artikel[1]->Rabatt.m_dWert, 0.0);
  EXPECT_EQ(abschnitte[1]->Artikel[0].Gemeinsam(), erster.Artikel[0].Gemeinsam());
  // The copy holds every value of the line it was made from.
  EXPECT_EQ(rohr->Zusatz, erster.Artikel[1]->Zusatz);
  EXPECT_DOUBLE_EQ(rohr->EPMwst.m_dWert, erster.Artikel[1]->EPMwst.m_dWert);
  EXPECT_DOUBLE_EQ(rohr->Laenge.m_dWert, erster.Artikel[1]->Laenge.m_dWert);
  EXPECT_EQ(rohr->Dokument(), doc_.get());

  // The same section built of lines of its own: sum run and stored record alike.
  auto eigener = std::make_unique<CVelkAbschnitt>(doc_.get());
  eigener->KopiereWerte(*abschnitte[1]);
  for (const auto& z : abschnitte[1]->Artikel) eigener->Artikel.push_back(velk::Zeilenplatz::Kopie(*z.Gemeinsam()));
  EXPECT_FALSE(eigener->Artikel[0].IstGeteilt());
  for (auto* s : {abschnitte[1].get(), eigener.get()}) {
    s->Rabatt.m_dWert = 5.0;
    s->GetSumme();
  }
  EXPECT_DOUBLE_EQ(abschnitte[1]->Preis.m_dWert, eigener->Preis.m_dWert);
  EXPECT_DOUBLE_EQ(abschnitte[1]->Preis.m_dWert, 4 * RoundTo(10.00 * 0.9, 100) * 0.95);
  EXPECT_TRUE(abschnitte[1]->Artikel[0].IstGeteilt());  // the sum run copied no line without quantity
  EXPECT_EQ(abschnitte[1]->Artikel[1]->PosNr.m_nWert, 1);
  EXPECT_EQ(abschnitte[1]->Artikel[0]->PosText.m_strWert, eigener->Artikel[0]->PosText.m_strWert);
  auto gespeichert = [](CVelkAbschnitt& s) {
    plat::Archive aus;
    s.Serialize(aus, velk::kFormatVersion);
    return aus.Bytes();
  };
  EXPECT_EQ(gespeichert(*abschnitte[1]), gespeichert(*eigener));

  // A change of the tables makes the next search read them again; the sections keep their lines.
  const CVelkArtikel* vorher = erster.Artikel[0].get();
  CDaBa& db = app_->Datenbank();
  ASSERT_EQ(db.m_pArtikel->SeekArtNr(kBogen), 0);
  db.m_pArtikel->m_ARTBEZ1.Assign("Bogen 45° neu");
  ASSERT_EQ(db.m_pArtikel->Flush(), 0);
  const auto neuer = abschnitt();
  EXPECT_EQ(neuer->Artikel[0]->Bezeichnung1.m_strWert, "Bogen 45° neu");
  EXPECT_EQ(erster.Artikel[0].get(), vorher);
  EXPECT_EQ(erster.Artikel[0]->Bezeichnung1.m_strWert, "Bogen 45°");
}

TEST_F(CatalogueFill, ArticleByNumberIsAppendedFromTheDatabase) {
  const int n = app_->AbschnittAnleg(-1);
  app_->ArtikelAnleg(n);
  doc_->Waehrung.m_strWert = "DM";
  CVelkArtikel* a = app_->GetArtikelZeigerByArtNr(n, kBogen);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->LfdNr, 2);
  EXPECT_DOUBLE_EQ(a->EP.m_dWert, 47.92);  // 24.50 x 1.95583 rounded to cents
  EXPECT_DOUBLE_EQ(a->Laenge.m_dWert, 0.0);
  EXPECT_EQ(app_->GetArtikelAnzahl(n), 2);
  EXPECT_EQ(app_->GetArtikelZeigerByArtNr(n, kBogen), a);  // found in the section now
  // Unknown numbers, also ones that look like query text, append nothing.
  EXPECT_EQ(app_->GetArtikelZeigerByArtNr(n, "AB- 999"), nullptr);
  EXPECT_EQ(app_->GetArtikelZeigerByArtNr(n, "x' .OR. .T. .OR. 'x"), nullptr);
  EXPECT_EQ(app_->GetArtikelZeigerByArtNr(n, "AB- 100"), nullptr);  // a prefix is no number
  EXPECT_EQ(app_->GetArtikelAnzahl(n), 2);
}

TEST_F(CatalogueFill, LoadedLineTakesSystemAndDiameterFromTheCatalogue) {
  struct Fall {
    int sysNr, durchm;
    const char* artNr;
    int erwSysNr, erwDurchm;
    const char* erwText;
  };
  const Fall faelle[] = {
      {0, 0, kRohr, 80, 180, "Dolvex DW"},
      {76, 0, kRohr, 76, 180, "alt"},
      {0, 0, "UNBEKANNT", 0, 0, "alt"},  // an unknown article keeps what it had
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.artNr);
    CVelkArtikel a(doc_.get());
    a.ArtNr.m_strWert = f.artNr;
    a.SysNr.m_nWert = f.sysNr;
    a.SysText.m_strWert = "alt";
    a.Durchm.m_nWert = f.durchm;
    plat::Archive aus;
    a.Serialize(aus);
    plat::Archive ein(aus.Bytes(), "zeile");
    CVelkArtikel b(doc_.get());
    b.Serialize(ein, velk::kFormatVersion);
    EXPECT_EQ(b.SysNr.m_nWert, f.erwSysNr);
    EXPECT_EQ(b.Durchm.m_nWert, f.erwDurchm);
    EXPECT_EQ(b.SysText.m_strWert, f.erwText);
  }
}

}  // namespace
