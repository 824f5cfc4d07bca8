// A stored document whose heat generator burns a fuel the fuel list of the reading program does
// not hold: the document opens, the heat generator's input is incomplete with a message naming the
// fuel, nothing is calculated, and storing the document again keeps the fuel's number.
#include <gtest/gtest.h>

#include "run_test_support.h"

namespace {

class UnbekannterBrennstoffDokument : public run_support::LaufTest {
 protected:
  // The sample fuels without the one of number `ohne`.
  static void LadeOhne(int ohne) {
    ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
    CBrennstoffListe rest;
    for (int i = 0; i < BrennstoffListe.Anzahl(); ++i)
      if (BrennstoffListe.Get(i)->BRSTNR != ohne) rest.Add(*BrennstoffListe.Get(i));
    BrennstoffListe = rest;
  }
};

TEST_F(UnbekannterBrennstoffDokument, OpensIncompleteAndIsNotCalculatedWithAnotherFuel) {
  ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
  const run_support::Einfach e = run_support::OelStahl();
  auto quelle = run_support::BaueEinfach(e);
  const int nummer = BrennstoffListe.Get(quelle->m_arrWaerme[0]->m_Brennstoff.m_nWert)->BRSTNR;
  ASSERT_EQ(nummer, e.brennstoffNr);
  const std::string bytes = quelle->SpeichereBytes();
  CZenthorDoc::SetAktivesDokument(nullptr);
  quelle.reset();

  LadeOhne(nummer);
  ASSERT_LT(BrennstoffListe.Find(nummer), 0);
  auto doc = std::make_unique<CZenthorDoc>();
  CZenthorDoc::SetAktivesDokument(doc.get());
  doc->LadeBytes(bytes, "oel.jx1");
  CWaerme& w = *doc->m_arrWaerme[0];
  EXPECT_EQ(w.m_Brennstoff.m_nWert, -1);
  EXPECT_EQ(w.m_nFehlenderBrennstoff, nummer);
  std::string text;
  EXPECT_NE(w.fnPlausi(&text, nullptr), 0);
  EXPECT_NE(text.find("Brennstoff " + std::to_string(nummer) + " "), std::string::npos) << text;

  doc->OnBerechnung();
  EXPECT_EQ(doc->m_bBerechnet, 0);
  EXPECT_EQ(doc->m_SKopf.GetGesamtErgebnis(), 0);

  // The number survives another save, so the full list finds the fuel again.
  const std::string wieder = doc->SpeichereBytes();
  CZenthorDoc::SetAktivesDokument(nullptr);
  doc.reset();
  ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
  auto voll = std::make_unique<CZenthorDoc>();
  CZenthorDoc::SetAktivesDokument(voll.get());
  voll->LadeBytes(wieder, "oel.jx1");
  ASSERT_GE(voll->m_arrWaerme[0]->m_Brennstoff.m_nWert, 0);
  EXPECT_EQ(BrennstoffListe.Get(voll->m_arrWaerme[0]->m_Brennstoff.m_nWert)->BRSTNR, nummer);
}

}  // namespace
