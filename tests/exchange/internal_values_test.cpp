// The internal values of a multiple occupancy: one column per calculated operating case, in
// blocks of five, each column showing the chain's records of that case's operating state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "exchange/internal_values.h"
#include "exchange/rtf_table_export.h"
#include "foundation/output_line.h"
#include "platform/text/text.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

// Stage indices of the chimney top, in the order the run calculates the stages.
enum { ALLE_VL, ALLE_TL, EINZELN_VL, EINZELN_TL, MAXU_VL, MAXU_TL, TEMPERATUR };

class InterneWerte : public exchange_support::Umgebung {
 protected:
  void SetUp() override {
    Umgebung::SetUp();
    run_support::LadeBeispielBrennstoffe();
  }
  void TearDown() override {
    BrennstoffListe.Clear();
    Umgebung::TearDown();
  }

  // Three storeys of one heat generator each, marked calculated by hand: the second is switched
  // off in the full-load single stage, the first and the third run at part load, the third may
  // take a maximum negative pressure, and the installation works with positive pressure. The
  // stage indices are those the run gives such an installation; every heat generator holds one
  // record per state whose actual mass flow tells the state it belongs to.
  std::unique_ptr<CZenthorDoc> VonHandBerechnet() {
    auto doc = run_support::BaueMehrfach(3);
    doc->m_AufBau.m_Betriebsart.m_nWert = 1;
    EXPECT_TRUE(doc->m_AufBau.m_Einstellung[1].Gueltig(1, 0));
    doc->m_AufBau.m_Einstellung[1].At(1, 0).m_nWert = 1;
    for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
      CWaerme& w = *doc->m_arrWaerme[i];
      w.m_Teillast.m_nWert = w.m_nBelegung != 2 ? 1 : 0;
      w.m_MitPfMax.m_nWert = w.m_nBelegung == 3 ? 1 : 0;
      w.m_ZustaendeOhne.clear();
      for (int k = 0; k < kZustaende; ++k) {
        CWaerme::CZustand z;
        z.mNenn = 0.001 * w.m_nBelegung;
        z.rechnen.m_dMassenstrom = 0.001 * w.m_nBelegung + 0.0001 * k;
        z.pz = 10.0 + k;
        z.pGesamt = 12.0 + k;
        w.m_ZustaendeOhne.push_back(z);
      }
    }
    const std::int32_t stufen[7] = {0, 1, 2, 4, 6, 7, 8};
    std::copy(std::begin(stufen), std::end(stufen), doc->m_SKopf.m_nStufenIndex);
    doc->m_bBerechnet = 1;
    return doc;
  }
  static constexpr int kZustaende = 9;
  const std::string vorlage_ = std::string(QK_SOURCE_DIR) + "/resources/tabelle.rtf";
  run_support::MeldungsScope meldungsScope_;
};

std::vector<const CAusgabeZeile*> Zeilen(const CObjektArray& liste) {
  std::vector<const CAusgabeZeile*> z;
  for (int i = 0; i < liste.GetSize(); ++i) z.push_back(static_cast<const CAusgabeZeile*>(liste.GetAt(i)));
  return z;
}

// The value texts of every line labelled `label` (one entry per block of columns).
std::vector<std::vector<std::string>> Werte(const CObjektArray& liste, const std::string& label) {
  std::vector<std::vector<std::string>> werte;
  for (const CAusgabeZeile* z : Zeilen(liste)) {
    if (z->m_strText != label) continue;
    std::vector<std::string> w;
    for (int k = 1; k <= 5 && !z->Text(k).empty(); ++k) w.push_back(z->Text(k));
    werte.push_back(w);
  }
  return werte;
}

TEST_F(InterneWerte, CasesFollowTheStagesTheRunCalculated) {
  auto doc = VonHandBerechnet();
  std::vector<std::string> faelle;
  for (const CInternerFall& f : InterneWerteFaelle(*doc))
    faelle.push_back(plat::Format("%d ", f.index) + f.beschreibung);
  EXPECT_EQ(faelle, (std::vector<std::string>{
                        "0 Alle Feuerstätten bei max. Leistung",
                        "1 Alle Feuerstätten bei min. Leistung",
                        // In the document's order of heat generators (the top storey first);
                        // 2.1 is switched off in this stage.
                        "2 Feuerstätte 3.1 bei max. Leistung",
                        "3 Feuerstätte 1.1 bei max. Leistung",
                        "4 Feuerstätte 3.1 bei min. Leistung",  // 2.1 has no part load
                        "5 Feuerstätte 1.1 bei min. Leistung",
                        "6 Druckbedingung : min. Überdruck, Volllast",
                        "7 Druckbedingung : min. Überdruck, Teillast",
                        "8 Betrieb für Temperaturbedingung",
                    }));

  // Negative pressure names the other pressure condition; stages not run list nothing; without a
  // heat generator that takes a maximum negative pressure its stages are not listed.
  doc->m_AufBau.m_Betriebsart.m_nWert = 0;
  doc->m_SKopf.m_nStufenIndex[ALLE_TL] = -1;
  doc->m_SKopf.m_nStufenIndex[EINZELN_TL] = -1;
  faelle.clear();
  for (const CInternerFall& f : InterneWerteFaelle(*doc)) faelle.push_back(f.beschreibung);
  ASSERT_EQ(faelle.size(), 6u);
  EXPECT_EQ(faelle[3], "Druckbedingung : max. Unterdruck, Volllast");
  EXPECT_EQ(faelle[4], "Druckbedingung : max. Unterdruck, Teillast");
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) doc->m_arrWaerme[i]->m_MitPfMax.m_nWert = 0;
  EXPECT_EQ(InterneWerteFaelle(*doc).size(), 4u);
}

TEST_F(InterneWerte, EveryCaseIsAColumnInBlocksOfFive) {
  auto doc = VonHandBerechnet();
  CObjektArray liste;
  int gruppe = 4;
  ErzeugeInterneWerte(*doc, liste, gruppe);
  EXPECT_EQ(gruppe, 5);
  const auto z = Zeilen(liste);
  ASSERT_GE(z.size(), 11u);
  EXPECT_EQ(z[0]->m_strText, "Interne Werte der Berechnung");
  EXPECT_EQ(z[0]->m_nLevel, CAusgabeZeile::LEVEL_WERT);
  for (std::size_t i = 1; i <= 9; ++i) {
    EXPECT_EQ(z[i]->m_nLevel, CAusgabeZeile::LEVEL_MODUL);
    EXPECT_EQ(z[i]->m_strText, plat::Format("Spalte %d", static_cast<int>(i)));
  }
  for (const CAusgabeZeile* l : z) EXPECT_EQ(l->m_strNummer.substr(0, 2), "05") << l->m_strText;
  // Two blocks: columns 1 to 5, then 6 to 9.
  const auto kopf = Werte(liste, "");
  ASSERT_GE(kopf.size(), 2u);
  EXPECT_EQ(kopf[0], (std::vector<std::string>{"Spalte 1", "Spalte 2", "Spalte 3", "Spalte 4", "Spalte 5"}));
  EXPECT_EQ(kopf[1], (std::vector<std::string>{"Spalte 6", "Spalte 7", "Spalte 8", "Spalte 9"}));
  // Each column shows the records of its own state: the mass flow of heat generator b.1 in
  // state k is b g/s + k * 0.1 g/s.
  auto massen = Werte(liste, "tats. Massenstrom");
  ASSERT_EQ(massen.size(), 6u);  // three heat generators in each of two blocks
  std::sort(massen.begin(), massen.end());
  EXPECT_EQ(massen[0], (std::vector<std::string>{"0.0010", "0.0011", "0.0012", "0.0013", "0.0014"}));
  EXPECT_EQ(massen[1], (std::vector<std::string>{"0.0015", "0.0016", "0.0017", "0.0018"}));
  EXPECT_EQ(massen[5], (std::vector<std::string>{"0.0035", "0.0036", "0.0037", "0.0038"}));
}

TEST_F(InterneWerte, WithoutAnActiveFanOnlyTheFirstCaseIsAColumn) {
  auto doc = VonHandBerechnet();
  doc->m_Sauger.m_bAktiv = 0;
  CObjektArray liste;
  int gruppe = 0;
  ErzeugeInterneWerte(*doc, liste, gruppe);
  // The legend still names every case.
  EXPECT_EQ(Werte(liste, "Spalte 9").size(), 1u);
  const auto kopf = Werte(liste, "");
  ASSERT_EQ(kopf.size(), 1u);
  EXPECT_EQ(kopf[0], (std::vector<std::string>{"Spalte 1"}));
  // The one column is state 0 (all heat generators at full load).
  auto massen = Werte(liste, "tats. Massenstrom");
  std::sort(massen.begin(), massen.end());
  EXPECT_EQ(massen, (std::vector<std::vector<std::string>>{{"0.0010"}, {"0.0020"}, {"0.0030"}}));
}

TEST_F(InterneWerte, RtfTableOfAMultipleOccupancyMatchesGolden) {
  auto doc = VonHandBerechnet();
  const auto rtf = ExportRtfTable(*doc, vorlage_);
  ASSERT_TRUE(rtf.has_value());
  exchange_support::VergleicheGolden("multiple_occupancy_internal_values.rtf", *rtf);
}

// A calculated installation: every column holds the chain's record of its case's state.
TEST_F(InterneWerte, ColumnsOfACalculationShowTheirStates) {
  exchange_support::SchreibeDatei(Pfad("qk13384.INI"), "[Global]\nMaxIteration=40\n");
  plat::FlushProfileCache();
  auto doc = run_support::BaueMehrfach(3);
  doc->OnBerechnung();
  ASSERT_TRUE(doc->m_bBerechnet);
  ASSERT_NE(doc->m_Sauger.m_bAktiv, 0);
  const std::vector<CInternerFall> faelle = InterneWerteFaelle(*doc);
  ASSERT_GE(faelle.size(), 5u);  // all at full load, each alone, temperature condition
  CObjektArray liste;
  int gruppe = 0;
  ErzeugeInterneWerte(*doc, liste, gruppe);
  // The lines of each heat generator, block by block, against its own records.
  std::vector<std::string> erwartet, ist;
  for (std::size_t erste = 0; erste < faelle.size(); erste += kSpaltenJeBlock) {
    for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
      const CWaerme& w = *doc->m_arrWaerme[i];
      CAusgabeZeile z;
      int spalte = 0;
      for (std::size_t k = erste; k < std::min(faelle.size(), erste + kSpaltenJeBlock); ++k)
        SetzeAusgabeWert(spalte, &z,
                         w.m_ZustaendeOhne.at(static_cast<std::size_t>(faelle[k].index)).rechnen.m_dMassenstrom);
      erwartet.push_back(z.m_strWert1 + "|" + z.m_strWert2 + "|" + z.m_strWert3 + "|" + z.m_strWert4 + "|" +
                         z.m_strWert5);
    }
  }
  for (const auto& werte : Werte(liste, "tats. Massenstrom")) {
    std::string t;
    for (std::size_t k = 0; k < 5; ++k) t += (k ? "|" : "") + (k < werte.size() ? werte[k] : std::string());
    ist.push_back(t);
  }
  // The chain walks the heat generators in its own order.
  std::sort(ist.begin(), ist.end());
  std::sort(erwartet.begin(), erwartet.end());
  EXPECT_EQ(ist, erwartet);
}

}  // namespace
