// The article choice's searches over the small catalogue of catalogue_fixture.h: by the
// beginning of the number (a walk on the number index, never a query built from the text) and by
// system and diameter, and the unit length of a chosen line.
#include "tender/ui/core/article_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tender/model/article_line.h"
#include "tests/tender/ui/core/catalogue_fixture.h"

namespace {

using katalogtest::kBogen;
using katalogtest::kGesperrt;
using katalogtest::kKlein;
using katalogtest::kNurZusatz;
using katalogtest::kRohr;
using katalogtest::kVerborgen;
using namespace velkui;
using Artikelwahl = katalogtest::KatalogTest;

std::vector<std::string> Nummern(const CWahlZeilen& zeilen) {
  std::vector<std::string> n;
  for (const auto& z : zeilen) n.push_back(z->ArtNr.m_strWert);
  return n;
}

TEST_F(Artikelwahl, ANumberPrefixListsItsRangeAsTyped) {
  CDaBa& db = app_->Datenbank();
  // Numbers holding the characters of a query expression are plain text to the walk.
  Artikel("DX-7'A", "Rohr mit Hochkomma", "QUOTE", 4.00, 1, 80, "0070", "");
  Artikel("DX-8\") .OR. (", "Rohr mit Klammer", "KLAMMER", 4.00, 1, 80, "0080", "");
  const long vorher = db.m_pArtikel->RecCount();
  struct Fall {
    std::string text;
    std::vector<std::string> nummern;
  } faelle[] = {
      // No designation (DX-400) is never listed; the number is compared as typed.
      {"D", {kRohr, kBogen, kGesperrt, kNurZusatz, kVerborgen, "DX-7'A", "DX-8\") .OR. ("}},
      {"DX-1", {kRohr}},
      {"dx", {kKlein}},
      {"DX-100", {kRohr}},
      {"DX-1000", {}},
      {"X", {}},  // the version record "XXX"
      {"XXX", {}},
      {"DX-7'", {"DX-7'A"}},
      {"DX-8\")", {"DX-8\") .OR. ("}},
      {"' .OR. ARTNR>='", {}},
      {"DX-1' .OR. 'A'='A", {}},
      {"", {}},
      {std::string(60, 'D'), {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const CWahlZeilen z = ArtikelwahlNachNummer(db, *doc_, f.text);
    EXPECT_EQ(Nummern(z), f.nummern);
    for (std::size_t i = 0; i < z.size(); ++i) {
      EXPECT_EQ(z[i]->PosNr.m_nWert, static_cast<short>(i + 1));
      EXPECT_DOUBLE_EQ(z[i]->Menge.m_dWert, 1.0);
      EXPECT_EQ(z[i]->Sort.m_strWert, "999998");
    }
  }
  EXPECT_EQ(db.m_pArtikel->RecCount(), vorher);

  // The line: the euro list price of a euro tender, system and diameter of the first assignment.
  const CWahlZeilen rohr = ArtikelwahlNachNummer(db, *doc_, kRohr);
  ASSERT_EQ(rohr.size(), 1u);
  EXPECT_DOUBLE_EQ(rohr[0]->EP.m_dWert, 10.00);
  EXPECT_EQ(rohr[0]->SysNr.m_nWert, 80);
  EXPECT_EQ(rohr[0]->Durchm.m_nWert, 100);
  EXPECT_EQ(rohr[0]->SysText.m_strWert, "DW");  // the system's designation in the system table
}

TEST_F(Artikelwahl, SystemAndDiameterGoSystemAfterSystemAndStartAgain) {
  CDaBa& db = app_->Datenbank();
  const CSystemVector& sys = doc_->Systeme;
  const std::string dw = sys[0].Text(0), ew = sys[1].Text(0);
  struct Fall {
    std::string system, durchm;
    std::vector<std::string> nummern;
  } faelle[] = {
      {"alle", "100", {kBogen, kRohr, kKlein, kRohr}},
      {"alle", "alle", {kBogen, kBogen, kRohr, kKlein, kNurZusatz, kRohr}},
      {dw, "080", {kBogen}},
      {ew, "alle", {kNurZusatz, kRohr}},
      {"", "", {}},
      {"kein System", "100", {}},
  };
  for (int lauf = 0; lauf < 2; ++lauf) {
    // A second search starts again at the first system.
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.system + " / " + f.durchm);
      const CWahlZeilen z = ArtikelwahlNachSystem(db, *doc_, sys, f.system, f.durchm);
      EXPECT_EQ(Nummern(z), f.nummern);
      for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(z[i]->PosNr.m_nWert, static_cast<short>(i + 1));
        EXPECT_DOUBLE_EQ(z[i]->Menge.m_dWert, 1.0);
      }
    }
  }
}

TEST_F(Artikelwahl, TheChosenLineTakesItsLengthFromTheDimensionNL) {
  CDaBa& db = app_->Datenbank();
  const struct {
    const char* nummer;
    double laenge;  // [m]
    int zuordnung;
  } faelle[] = {{kRohr, 0.5, 7}, {kBogen, 0.0, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nummer);
    CWahlZeilen z = ArtikelwahlNachNummer(db, *doc_, f.nummer);
    ASSERT_EQ(z.size(), 1u);
    z[0]->Laenge.m_dWert = 9.0;
    ArtikelwahlLaenge(db, *z[0]);
    EXPECT_DOUBLE_EQ(z[0]->Laenge.m_dWert, f.laenge);
    EXPECT_EQ(z[0]->MaszGefunden, f.zuordnung);
  }
}

}  // namespace
