// The price maintenance's searches and price store over the small catalogue of
// catalogue_fixture.h.
#include "tender/ui/core/price_maintenance.h"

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
using Preispflege = katalogtest::KatalogTest;

std::vector<std::string> Nummern(const CPreisZeilen& zeilen) {
  std::vector<std::string> n;
  for (const auto& z : zeilen) n.push_back(z->ArtNr.m_strWert);
  return n;
}

TEST_F(Preispflege, SearchByTheBeginningOfNumberOrMatchCode) {
  CDaBa& db = app_->Datenbank();
  struct Fall {
    std::string text;
    int modus;
    std::vector<std::string> nummern;
  } faelle[] = {
      // Typed character by character; lower case finds the stored upper case; no designation
      // (DX-400) is never listed, the supplement text stands in for DX-500's. Blocked articles
      // and those of systems not offered have prices too.
      {"d", kPreisNachNummer, {kRohr, kBogen, kGesperrt, kNurZusatz, kVerborgen}},
      {"dx-", kPreisNachNummer, {kRohr, kBogen, kGesperrt, kNurZusatz, kVerborgen}},
      {"DX-1", kPreisNachNummer, {kRohr}},
      {"dx-1", kPreisNachNummer, {kRohr}},  // the article numbered in lower case is not "DX-1..."
      {"DX-9", kPreisNachNummer, {}},
      {"", kPreisNachNummer, {}},
      {"ro", kPreisNachMatch, {kRohr}},
      {"A", kPreisNachMatch, {kGesperrt, kKlein}},
      {"bogen45", kPreisNachMatch, {kBogen}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Nummern(PreisSucheText(db, *doc_, f.text, f.modus)), f.nummern);
  }
}

TEST_F(Preispflege, SearchBySystemAndDiameter) {
  CDaBa& db = app_->Datenbank();
  const CSystemVector& sys = doc_->Systeme;
  const std::string dw = sys[0].Text(0), ew = sys[1].Text(0);
  struct Fall {
    std::string system, durchm;
    std::vector<std::string> nummern;
  } faelle[] = {
      // An article of two systems is listed once per system and assignment; by designation.
      {"alle", "alle", {kBogen, kBogen, kRohr, kKlein, kNurZusatz, kRohr}},
      {"alle", "100", {kBogen, kRohr, kKlein, kRohr}},
      {dw, "080", {kBogen}},
      {ew, "alle", {kNurZusatz, kRohr}},  // an empty designation sorts first
      {"alle", "", {}},
      {"", "100", {}},
      {"kein System", "100", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.system + " / " + f.durchm);
    const CPreisZeilen z = PreisSucheSystem(db, *doc_, sys, f.system, f.durchm);
    EXPECT_EQ(Nummern(z), f.nummern);
  }
  const CPreisZeilen ew100 = PreisSucheSystem(db, *doc_, sys, ew, "100");
  ASSERT_EQ(ew100.size(), 1u);
  EXPECT_EQ(ew100[0]->ArtNr.m_strWert, kRohr);
}

TEST_F(Preispflege, StoringWritesBothPricesOfEveryListedLine) {
  CDaBa& db = app_->Datenbank();
  struct Fall {
    const char* waehrung;
    double ep;
  } faelle[] = {{"Euro", 10.00}, {"DM", 19.56}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.waehrung);
    doc_->Waehrung.m_strWert = f.waehrung;
    CPreisZeilen zeilen = PreisSucheText(db, *doc_, "DX-", kPreisNachNummer);
    ASSERT_EQ(zeilen.size(), 5u);
    zeilen[0]->EP.m_dWert = f.ep;  // one row changed; the others are written as they are
    const double bogenVorher = zeilen[1]->EP.m_dWert;
    const CPreisSpeicherung e = SpeicherePreise(db, zeilen, doc_->InEuro());
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.gespeichert, 5);
    EXPECT_TRUE(e.meldung.empty());  // all stored: nothing to say
    ASSERT_EQ(db.m_pArtikel->SeekArtNr(kRohr), 0);
    EXPECT_DOUBLE_EQ(db.m_pArtikel->m_VKPREIS.Double(), 19.56);
    EXPECT_DOUBLE_EQ(db.m_pArtikel->m_EURO.Double(), 10.00);
    ASSERT_EQ(db.m_pArtikel->SeekArtNr(kBogen), 0);
    const double bogenEuro = db.m_pArtikel->m_EURO.Double();
    EXPECT_NEAR(doc_->InEuro() ? bogenEuro : db.m_pArtikel->m_VKPREIS.Double(), bogenVorher, 1e-9);
  }
  // A line whose article has gone is counted and named.
  doc_->Waehrung.m_strWert = "Euro";
  CPreisZeilen zeilen = PreisSucheText(db, *doc_, "DX-", kPreisNachNummer);
  ASSERT_TRUE(db.DeleteArtikel(kBogen));
  const CPreisSpeicherung e = SpeicherePreise(db, zeilen, true);
  EXPECT_EQ(e.gespeichert, 4);
  EXPECT_EQ(e.nichtGefunden, 1);
  EXPECT_NE(e.meldung.find("1 Artikel nicht gespeichert"), std::string::npos) << e.meldung;
  EXPECT_NE(db.m_pArtikel->SeekArtNr(kBogen), 0) << "no record made for the gone article";
}

}  // namespace
