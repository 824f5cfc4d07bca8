// A small catalogue written into the test's folder for the catalogue dialogs' window-free tests:
// three systems (one not offered), articles with and without designation, a blocked one, the
// version record and an article numbered like another but in lower case.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tender/articledb/article_database.h"
#include "tender/ui/core/quick_selection.h"
#include "tests/tender/model/tender_model_fixture.h"

namespace katalogtest {

using namespace velkui;

// Builds the catalogue the dialog tests share by writing records straight into the database
// tables. KatalogTest::SetUp opens a database in the test's own folder, then adds systems,
// articles, assignments, a label set with dimensions and a special article through the helpers
// System, Artikel and Zuordnung. Only then does it load the systems into the document, because
// that list is read from the table. A derived test that adds systems has to load them again. The
// remaining helpers read list rows back for comparison.
constexpr const char* kRohr = "DX-100";
constexpr const char* kBogen = "DX-200";
constexpr const char* kGesperrt = "DX-300";
constexpr const char* kOhneText = "DX-400";
constexpr const char* kNurZusatz = "DX-500";
constexpr const char* kVerborgen = "DX-600";  // of a system that is not offered
constexpr const char* kKlein = "dx-100";      // the number of kRohr in lower case

class KatalogTest : public velktest::TenderModelTest {
 protected:
  // Runs after the base class's SetUp, which has to come first because app_, doc_ and dir_ are
  // used here.
  void SetUp() override {
    velktest::TenderModelTest::SetUp();
    CDaBa& db = app_->Datenbank();
    db.SetDbPfad((dir_ / "db").string());
    ASSERT_TRUE(db.Open().AlleOffen());
    System(80, "Dolvex", "DW", "080|100", 1, 1);
    System(90, "Dolvex", "EW", "100|130", 1, 2);
    // The 0 is the enable flag, which keeps this system out of the offered ones.
    System(95, "Dolvex", "Alt", "100", 0, 3);
    //        number      designation  match    euro   enable  system  sort    supplement
    Artikel(kRohr, "Rohr 500", "ROHR5", 10.00, 1, 80, "0020", "");
    // The sort keys deliberately disagree with the article numbers: DX-200 has "0010" and comes
    // before DX-100 with "0020", so ordering by key and by number give different lists.
    Artikel(kBogen, "Bogen 45", "BOGEN45", 24.50, 1, 80, "0010", "");
    Artikel(kGesperrt, "Alter Bogen", "ALT", 5.00, 0, 80, "0005", "");
    Artikel(kOhneText, "", "LEER", 3.00, 1, 80, "0030", "");
    Artikel(kNurZusatz, "", "WANDF", 7.00, 1, 90, "0040", "Wandfutter");
    Artikel(kVerborgen, "Haube", "HAUBE", 9.00, 1, 95, "0050", "");
    Artikel(kKlein, "Rohr 500 klein", "AROHR", 11.00, 1, 80, "0060", "");
    Artikel("XXX", "Katalog 2026", "", 0.0, 1, 80, "", "");
    // Only four articles get assignments. kOhneText, kGesperrt and kVerborgen have none, although
    // their own records name a system and a diameter.
    Zuordnung(kRohr, 80, 100, "0020");
    Zuordnung(kRohr, 90, 100, "0020");  // one article of two systems
    Zuordnung(kBogen, 80, 100, "0010");
    Zuordnung(kBogen, 80, 80, "0010");
    Zuordnung(kNurZusatz, 90, 130, "0040");
    Zuordnung(kKlein, 80, 100, "0060");

    CMaszNamen namen;
    // Only the first label is given; the set's designation and its other labels are left as
    // CMaszNamen creates them.
    namen.m_M[0] = CQUARNString("NL");
    ASSERT_TRUE(db.SaveZuord(7, namen));
    CMaszWerte werte;
    werte.m_ZuordNr = 7;
    werte.m_M[0].m_dWert = 500.0;
    ASSERT_TRUE(db.SaveMasze(kRohr, werte));
    CZVArtikel sonder;
    sonder.m_ArtNr = CQUARNString("SO-1");
    sonder.m_Match = CQUARNString("SONDER");
    sonder.m_ArtBez1 = CQUARNString("Sonderanfertigung");
    // 20.00 euro x 1.95583 = 39.1166 DM, stored as 3912 hundredths.
    sonder.m_PreisDM = 3912;
    sonder.m_PreisEuro = 2000;
    ASSERT_EQ(db.SaveSonderart(sonder, true), CDaBa::SaveResult::kAngelegt);
    db.LoadSysteme(doc_->Systeme, true);
    doc_->Waehrung.m_strWert = "Euro";
  }

  // Appends a blank record, fills its fields and flushes it. A failed ASSERT leaves just this
  // helper, not the SetUp that called it.
  void System(int nr, const char* herst, const char* bez, const char* durchm, int enable, int pos) {
    CDaBa& db = app_->Datenbank();
    ASSERT_EQ(db.m_pSystems->AppendBlank(), 0);
    db.m_pSystems->m_SYSNR.assignLong(nr);
    db.m_pSystems->m_HERST.Assign(herst);
    db.m_pSystems->m_BEZEICH.Assign(bez);
    db.m_pSystems->m_DURCHM = durchm;
    db.m_pSystems->m_ENABLE.assignLong(enable);
    db.m_pSystems->m_POS.assignLong(pos);
    ASSERT_EQ(db.m_pSystems->Flush(), 0);
  }

  void Artikel(const char* nr, const char* bez, const char* match, double euro, int enable, int sys, const char* sort,
               const char* zusatz) {
    CDaBa& db = app_->Datenbank();
    CZVArtikel art;
    art.m_ArtNr = CQUARNString(nr);
    art.m_ArtBez1 = CQUARNString(bez);
    art.m_Match = CQUARNString(match);
    art.m_SysNr = sys;
    art.m_Durchm = 100;
    // Rounds to whole cents, as the cast alone would cut off: 24.50 gives 2450.5 and then 2450.
    art.m_PreisEuro = static_cast<int>(euro * 100 + 0.5);
    // Expecting kAngelegt makes a number that is used twice fail here instead of overwriting the
    // earlier article.
    ASSERT_EQ(db.SaveArtikel(art, true), CDaBa::SaveResult::kAngelegt) << nr;
    // CZVArtikel is not used for the enable flag, sort key and supplement, so the new record is
    // looked up again and these fields are set in the table itself.
    ASSERT_EQ(db.m_pArtikel->SeekArtNr(nr), 0);
    db.m_pArtikel->m_ENABLE.assignLong(enable);
    db.m_pArtikel->m_SORT.Assign(sort);
    if (*zusatz) db.m_pArtikel->m_ZUSATZ = zusatz;
    ASSERT_EQ(db.m_pArtikel->Flush(), 0);
  }

  void Zuordnung(const char* nr, int sys, int durchm, const char* sort) {
    CDaBa& db = app_->Datenbank();
    ASSERT_EQ(db.m_pSysArti->AppendBlank(), 0);
    db.m_pSysArti->m_SYSNR.assignLong(sys);
    db.m_pSysArti->m_ARTNR.Assign(nr);
    db.m_pSysArti->m_DURCHM.assignLong(durchm);
    db.m_pSysArti->m_SORT.Assign(sort);
    ASSERT_EQ(db.m_pSysArti->Flush(), 0);
  }

  // The record number of a database row, as the list hands it back.
  long Satz(const char* nr) {
    for (const CAuswahlZeile& z : ZeilenAusDatenbank(app_->Datenbank(), kModusArtikelnummer, true))
      if (z.daten.text1 == nr) return z.daten.satz;
    ADD_FAILURE() << nr << " not listed";
    return -1;
  }

  static std::vector<std::string> Spalte0(const std::vector<CAuswahlZeile>& zeilen, int modus) {
    std::vector<std::string> s;
    for (const auto& z : zeilen) s.push_back(z.Spalte(0, modus));
    return s;
  }

  CVelkAbschnitt& LeererAbschnitt() { return Abschnitt({}); }
};

}  // namespace katalogtest
