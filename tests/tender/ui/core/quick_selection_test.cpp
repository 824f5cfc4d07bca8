// The quick selection's rows, search and take-over over a small catalogue written in the test's
// folder and a tender document in euro or DM.
#include "tender/ui/core/quick_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/helpers.h"
#include "tender/articledb/article_database.h"
#include "tender/model/line_slot.h"
#include "tests/tender/ui/core/catalogue_fixture.h"

namespace {

using namespace velkui;

using katalogtest::kBogen;
using katalogtest::kKlein;
using katalogtest::kNurZusatz;
using katalogtest::kRohr;
using QuickSelection = katalogtest::KatalogTest;

TEST_F(QuickSelection, DatabaseRowsListOnlyOfferedArticlesInTheOrderOfTheMode) {
  CDaBa& db = app_->Datenbank();
  // Not listed: ENABLE 0, no designation and no supplement, the version record, a system not
  // offered. The supplement text stands in for an empty designation.
  const auto nachNummer = ZeilenAusDatenbank(db, kModusArtikelnummer, true);
  EXPECT_EQ(Spalte0(nachNummer, kModusArtikelnummer), (std::vector<std::string>{kRohr, kBogen, kNurZusatz, kKlein}));
  EXPECT_EQ(nachNummer[2].bezeichnung, "Wandfutter");
  EXPECT_EQ(nachNummer[0].system, "DW");
  EXPECT_EQ(nachNummer[0].preis, "10,00");
  EXPECT_EQ(nachNummer[0].daten.nummer, 1.0);
  EXPECT_GT(nachNummer[0].daten.satz, 0);
  EXPECT_EQ(nachNummer[0].Spalte(1, kModusArtikelnummer), "ROHR5");

  // Match code: the whole table sorted by match code, the match code in the first column.
  const auto nachMatch = ZeilenAusDatenbank(db, kModusMatchcode, true);
  EXPECT_EQ(Spalte0(nachMatch, kModusMatchcode), (std::vector<std::string>{"AROHR", "BOGEN45", "ROHR5", "WANDF"}));
  EXPECT_EQ(nachMatch[0].Spalte(1, kModusMatchcode), kKlein);
}

TEST_F(QuickSelection, PricesFollowTheTendersCurrency) {
  CDaBa& db = app_->Datenbank();
  struct Fall {
    const char* waehrung;
    const char* preisText;
    double ep;
  } faelle[] = {{"Euro", "10,00", 10.00}, {"DM", "19,56", 19.56}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.waehrung);
    doc_->Waehrung.m_strWert = f.waehrung;
    const auto zeilen = ZeilenAusDatenbank(db, kModusArtikelnummer, doc_->InEuro());
    EXPECT_EQ(zeilen[0].preis, f.preisText);
    CVelkAbschnitt& s = LeererAbschnitt();
    const CUebernahme e = UebernahmeDatenbank(db, s, Satz(kRohr), 2.0, false);
    ASSERT_NE(e.zeile, nullptr);
    EXPECT_DOUBLE_EQ(e.zeile->EP.m_dWert, f.ep);
    EXPECT_DOUBLE_EQ(e.zeile->EPMwst.m_dWert, RoundTo(f.ep * 1.19, 100));
  }
}

TEST_F(QuickSelection, DatabaseTakeOverPositionsQuantitiesAndIndexes) {
  CDaBa& db = app_->Datenbank();
  CVelkAbschnitt& s = LeererAbschnitt();
  EXPECT_EQ(NaechstePosition(s), "000010");

  CUebernahme e = UebernahmeDatenbank(db, s, Satz(kRohr), 3.0, false);
  ASSERT_EQ(s.Artikel.size(), 1u);
  EXPECT_EQ(e.index, 0);
  EXPECT_TRUE(e.neu);
  EXPECT_EQ(e.zeile->LfdNr, 1);  // line indexes count from 1
  EXPECT_EQ(e.zeile->Sort.m_strWert, "000010");
  EXPECT_EQ(e.zeile->Menge.m_dWert, 3.0);
  EXPECT_EQ(e.zeile->SysNr.m_nWert, 80);  // the first assignment
  EXPECT_EQ(e.zeile->Durchm.m_nWert, 100);
  EXPECT_EQ(e.zeile->SysText.m_strWert, "DW");
  EXPECT_DOUBLE_EQ(e.zeile->Laenge.m_dWert, 0.5);  // "NL" 500 mm
  EXPECT_EQ(e.zeile->MaszGefunden, 7);
  EXPECT_DOUBLE_EQ(e.zeile->GP.m_dWert, 30.0);
  EXPECT_EQ(s.Art, 0);  // a section of undetermined kind becomes a system section

  // The same article again: its quantity is replaced, not added; no new line.
  e = UebernahmeDatenbank(db, s, Satz(kRohr), 5.0, false);
  ASSERT_EQ(s.Artikel.size(), 1u);
  EXPECT_EQ(e.index, 0);
  EXPECT_FALSE(e.neu);
  EXPECT_EQ(s.Artikel[0]->Menge.m_dWert, 5.0);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->GP.m_dWert, 50.0);

  // Always append: a new line, numbered count + 1, the next position.
  e = UebernahmeDatenbank(db, s, Satz(kRohr), 1.0, true);
  ASSERT_EQ(s.Artikel.size(), 2u);
  EXPECT_EQ(e.index, 1);
  EXPECT_EQ(e.zeile->LfdNr, 2);
  EXPECT_EQ(e.zeile->Sort.m_strWert, "000020");

  // An empty line (no number, no designation) is filled before one is appended.
  s.Artikel[0]->ArtNr.m_strWert.clear();
  s.Artikel[0]->Bezeichnung1.m_strWert.clear();
  s.Artikel[0]->Sort.m_strWert = "000120";
  e = UebernahmeDatenbank(db, s, Satz(kBogen), 4.0, true);
  ASSERT_EQ(s.Artikel.size(), 2u);
  EXPECT_EQ(e.index, 0);
  EXPECT_EQ(s.Artikel[0]->ArtNr.m_strWert, kBogen);
  EXPECT_EQ(s.Artikel[0]->Sort.m_strWert, "000130");  // the highest position was "000120"
  EXPECT_EQ(s.Artikel[0]->LfdNr, 1);
}

TEST_F(QuickSelection, DatabaseTakeOverOfARecordThatIsGoneAddsNothing) {
  CDaBa& db = app_->Datenbank();
  CVelkAbschnitt& s = LeererAbschnitt();
  for (long satz : {0L, -1L, db.m_pArtikel->RecCount() + 5}) {
    const CUebernahme e = UebernahmeDatenbank(db, s, satz, 1.0, false);
    EXPECT_EQ(e.index, -1);
    EXPECT_EQ(e.zeile, nullptr);
    EXPECT_FALSE(e.meldung.empty());
  }
  EXPECT_TRUE(s.Artikel.empty());
}

TEST_F(QuickSelection, SectionTakeOverByNumberOrMatchCode) {
  CDaBa& db = app_->Datenbank();
  CVelkAbschnitt& s = LeererAbschnitt();
  UebernahmeDatenbank(db, s, Satz(kRohr), 2.0, false);
  UebernahmeDatenbank(db, s, Satz(kBogen), 1.0, false);
  auto leer = s.NeueZeile();  // a line without number and match code
  leer->Bezeichnung1.m_strWert = "Montage";
  leer->Menge.m_dWert = 7.0;
  s.Anhaengen(std::move(leer));

  const auto zeilen = ZeilenAusAbschnitt(s);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].daten.nummer, 2.0);  // the quantity proposal is this + 1
  EXPECT_EQ(zeilen[0].Spalte(0, kModusMatchcode), "ROHR5");
  EXPECT_EQ(zeilen[0].daten.satz, 0);

  struct Fall {
    const char* name;
    std::string schluessel;
    bool immer;
    int index;
    std::size_t zeilenDanach;
  } faelle[] = {
      {"number, quantity replaced", kBogen, false, 1, 3},
      {"match code, always append", "ROHR5", true, 3, 4},
      {"empty key matches no empty line", "", false, -1, 4},
      {"unknown key", "NIX", true, -1, 4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const CUebernahme e = UebernahmeAbschnitt(s, f.schluessel, 6.0, f.immer);
    EXPECT_EQ(e.index, f.index);
    EXPECT_EQ(s.Artikel.size(), f.zeilenDanach);
    if (f.index >= 0) {
      EXPECT_EQ(e.zeile->Menge.m_dWert, 6.0);
      EXPECT_TRUE(e.meldung.empty());
    } else {
      EXPECT_FALSE(e.meldung.empty());
    }
  }
  const CVelkArtikel& kopie = *s.Artikel[3];
  EXPECT_EQ(kopie.ArtNr.m_strWert, kRohr);
  EXPECT_EQ(kopie.LfdNr, 4);
  EXPECT_EQ(kopie.Sort.m_strWert, "000030");
  EXPECT_EQ(s.Artikel[0]->Menge.m_dWert, 2.0);  // the source line keeps its quantity
  EXPECT_EQ(s.Artikel[2]->Menge.m_dWert, 7.0);  // the line without key is untouched
}

TEST_F(QuickSelection, QuantityTakesTheLinesLimits) {
  CVelkAbschnitt& s = LeererAbschnitt();
  struct Fall {
    double menge;
    bool gut;
  } faelle[] = {{0.0, true}, {1.0, true}, {999.0, true}, {1000.0, false}, {-1.0, false}};
  for (const Fall& f : faelle) {
    std::string meldung;
    EXPECT_EQ(MengePruefen(s, f.menge, meldung), f.gut) << f.menge;
    if (!f.gut) {
      EXPECT_NE(meldung.find("Anzahl"), std::string::npos) << meldung;
    }
  }
}

TEST_F(QuickSelection, SystemAndDiameterFillsListEachArticleOnce) {
  CDaBa& db = app_->Datenbank();
  const CSystemVector& sys = doc_->Systeme;
  ASSERT_EQ(sys.size(), 2u);  // the system not offered is not in the document's list
  const std::string dw = sys[0].Text(0), ew = sys[1].Text(0);
  EXPECT_EQ(dw, "Dolvex DW");
  // kKlein differs from kRohr only in letter case: it is never listed beside it.
  struct Fall {
    std::string system, durchm;
    std::vector<std::string> nummern;  // sorted by position
  } faelle[] = {
      {dw, "100", {kBogen, kRohr}},
      {dw, "alle", {kBogen, kRohr}},  // kBogen has two diameters: listed once
      {dw, "080", {kBogen}},
      {"alle", "100", {kBogen, kRohr}},  // system after system; kRohr of both systems once
      {"alle", "alle", {kBogen, kRohr, kNurZusatz}},
      {ew, "130", {kNurZusatz}},
      {ew, "080", {}},
      {"", "", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.system + " / " + f.durchm);
    const auto zeilen = ZeilenAusSystem(db, sys, f.system, f.durchm, true);
    EXPECT_EQ(Spalte0(zeilen, kModusArtikelnummer), f.nummern);
    for (const auto& z : zeilen) EXPECT_EQ(z.daten.nummer, 1.0);
  }
}

TEST_F(QuickSelection, SystemsAreWalkedInTheirOrderAndStartAgain) {
  CSystemFolge folge(doc_->Systeme);
  EXPECT_EQ(folge.NaechstesSystem(), 80);
  EXPECT_EQ(folge.NaechstesSystem(), 90);
  EXPECT_EQ(folge.NaechstesSystem(), -1);
  EXPECT_EQ(folge.NaechstesSystem(), 80);
}

TEST_F(QuickSelection, DiameterListsMergeInOrder) {
  CDaBa& db = app_->Datenbank();
  const CSystemVector& sys = doc_->Systeme;
  EXPECT_EQ(DurchmesserListe(db, sys, sys[0].Text(0)), (std::vector<std::string>{"alle", "080", "100"}));
  EXPECT_EQ(DurchmesserListe(db, sys, "alle"), (std::vector<std::string>{"alle", "080", "100", "130"}));
  EXPECT_TRUE(DurchmesserListe(db, sys, "").empty());
}

TEST(QuickSelectionRows, IncrementalSearchFindsWhatAWalkFromTheTopFinds) {
  std::vector<CAuswahlZeile> zeilen(4);
  const char* nummern[] = {"AB-10", "ab-12", "AB-2", "CD-1"};
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    zeilen[i].daten.text1 = nummern[i];
    zeilen[i].daten.text4 = std::string("M") + nummern[i];
  }
  const auto walk = [&](const std::string& text, int modus) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      std::string s = zeilen[i].Spalte(0, modus).substr(0, text.size());
      std::string t = text;
      for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (s == t) return static_cast<int>(i);
    }
    return -1;
  };
  for (const char* text : {"", "a", "AB-1", "ab-12", "AB-2", "cd", "x", "AB-100", "mab"})
    for (int modus : {kModusArtikelnummer, kModusMatchcode})
      EXPECT_EQ(SucheZeile(zeilen, text, modus), walk(text, modus)) << text << " " << modus;
  EXPECT_EQ(SucheZeile(zeilen, "ab-12", kModusArtikelnummer), 1);
  EXPECT_EQ(SucheZeile(zeilen, "x", kModusArtikelnummer), -1);
}

TEST(QuickSelectionRows, SortComparesBytesAndMissingDataIsEqual) {
  CItemData a, b;
  a.text1 = "AB";
  b.text1 = "Ab";
  a.text4 = "Z";
  b.text4 = "\xc3\x84";  // an umlaut sorts after ASCII, byte by byte
  a.text5 = b.text5 = "0010";
  EXPECT_EQ(CompareItemData(&a, &b, 0), -1);
  EXPECT_EQ(CompareItemData(&b, &a, 0), 1);
  EXPECT_EQ(CompareItemData(&a, &b, 1), -1);
  EXPECT_EQ(CompareItemData(&a, &b, 2), 0);
  EXPECT_EQ(CompareItemData(&a, &b, 3), 0);
  EXPECT_EQ(CompareItemData(nullptr, &b, 0), 0);
}

TEST(QuickSelectionRows, AtEntriesAreSteppedOverInTheDirectionOfTravel) {
  const std::vector<std::string> e = {"@Alt", "alle", "Dolvex DW", "@Gesperrt", "Dolvex EW", "@Ende"};
  struct Fall {
    int neu, vorher, erwartet;
  } faelle[] = {
      {2, 1, 2},  // no "@": stays
      {3, 2, 4},  // down onto "@": one further down
      {3, 4, 2},  // up onto "@": one further up
      {0, 1, 1},  // up onto the first entry: downwards
      {5, 4, 4},  // down onto the last entry: back up
  };
  for (const Fall& f : faelle) EXPECT_EQ(AtRegel(e, f.neu, f.vorher), f.erwartet) << f.neu << " from " << f.vorher;
}

TEST(QuickSelectionRows, PriceTextsUseACommaAndRoundTheDmPrice) {
  EXPECT_EQ(PreisText(10.0), "10,00");
  EXPECT_EQ(PreisText(1234.5), "1234,50");
  EXPECT_DOUBLE_EQ(AnzeigePreis(10.0, true), 10.0);
  EXPECT_DOUBLE_EQ(AnzeigePreis(10.0, false), 19.56);
  EXPECT_DOUBLE_EQ(AnzeigePreis(24.5, false), 47.92);
}

}  // namespace
