// The cross-section table without its window: rows of an optimisation, the chosen row, taking a
// row over and closing the table.
#include "shell/core/cross_section_table.h"

#include <gtest/gtest.h>

#include "calc/module.h"
#include "exchange/exchange_modes.h"
#include "tests/exchange/report_tests/report_fixture.h"

namespace {

// A candidate group: one result record per operating state.
struct Eintrag {
  // Bits of the operating state: 1 prints as VL, 2 as TL, and 8 on top of 2 adds the NLV mark, so
  // 2 | 8 reads "TL NLV".
  int modus;
  bool erfuellt;
};
// The records of a group share one shape and its sizes in metres and differ in state and verdict.
// Round groups pass d and leave a and b at 0; the rectangular ones do the reverse.
std::unique_ptr<CObjektArray> Gruppe(int form, double d, double a, double b, std::vector<Eintrag> eintraege) {
  auto g = std::make_unique<CObjektArray>();
  for (const Eintrag& e : eintraege) {
    auto* r = new CErgebnis;
    r->Modus = e.modus;
    r->Erfuellt = e.erfuellt ? 1 : 0;
    r->QForm = static_cast<std::int16_t>(form);
    r->QMasse[0] = d;
    r->QMasse[1] = a;
    r->QMasse[2] = b;
    // Slot 3 ends up in m_A of the sections. 0.02 matches none of the shapes used (0.14 x 0.2
    // would give 0.028), so a copied area can be told from a computed one.
    r->QMasse[3] = 0.02;
    r->QMasse[4] = 0.5;
    r->Pz = d * 100;  // tells the groups apart
    g->Add(r);
  }
  return g;
}

class QTab : public report_test_cases::BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    // The exchange mode is shared state that outlives a test, so it goes back to its defaults both
    // before and after each one.
    AustauschModus() = CAustauschModus();
    doc_ = report_test_cases::EinfacheAnlage();
    doc_->m_AufBau.m_Nebenluft.m_nWert = 1;
    doc_->m_arrQuerschnittErgebnisse.push_back(Gruppe(QFORM_RUND, 0.13, 0, 0, {{1, false}, {2 | 8, true}}));
    doc_->m_arrQuerschnittErgebnisse.push_back(Gruppe(QFORM_RUND, 0.15, 0, 0, {{1, true}, {2, true}}));
    doc_->m_arrQuerschnittErgebnisse.push_back(Gruppe(QFORM_RECHTECK, 0, 0.14, 0.2, {{1, true}, {2, true}}));
    // The cross-section from before the optimisation, which closing without keeping the row puts
    // back into the sections.
    doc_->m_nStartForm = QFORM_RUND;
    doc_->m_dStartDurchmesser = 0.18;
  }
  void TearDown() override {
    AustauschModus() = CAustauschModus();
    BerichtTest::TearDown();
  }
  std::unique_ptr<CZenthorDoc> doc_;
};

TEST_F(QTab, RowsListTheCrossSectionAndEachStateWithItsVerdict) {
  const std::vector<CQTabZeile> z = qtab::Zeilen(*doc_);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0].text, "Dh = 0.130 m\tVL -\tTL NLV +");
  EXPECT_FALSE(z[0].erfuellt);
  EXPECT_EQ(z[1].text, "Dh = 0.150 m\tVL +\tTL +");
  EXPECT_EQ(z[2].text, "0.140 x 0.200 m\tVL +\tTL +");
  // the first row that meets everything is chosen
  EXPECT_EQ(qtab::GewaehlteZeile(z), 1);
  EXPECT_TRUE(qtab::ZeileVerfehlt(z[0].text));
  EXPECT_FALSE(qtab::ZeileVerfehlt(z[1].text));
  // none meets everything: row 0; no rows: none
  std::vector<CQTabZeile> keine{{"a -", false}, {"b -", false}};
  EXPECT_EQ(qtab::GewaehlteZeile(keine), 0);
  EXPECT_EQ(qtab::GewaehlteZeile({}), -1);
  // without a secondary-air device the mark is left out
  doc_->m_AufBau.m_Nebenluft.m_nWert = 0;
  // The record still holds 2 | 8; Zeilen reads the device setting at each call, so the same
  // results give a different text.
  EXPECT_EQ(qtab::Zeilen(*doc_)[0].text, "Dh = 0.130 m\tVL -\tTL +");
}

TEST_F(QTab, NoTableInPortalOrPartnerMode) {
  EXPECT_TRUE(qtab::TabelleErlaubt());
  AustauschModus().portal = true;
  EXPECT_FALSE(qtab::TabelleErlaubt());
  // Without this reset the portal flag would still forbid the table and the partner check would
  // prove nothing.
  AustauschModus() = CAustauschModus();
  AustauschModus().partner = 1;
  EXPECT_FALSE(qtab::TabelleErlaubt());
}

TEST_F(QTab, TakingARowOverShowsItsResultsAndCrossSection) {
  ASSERT_TRUE(qtab::TakeOverRow(*doc_, 2));
  ASSERT_EQ(doc_->m_SKopf.GetErgebnisAnzahl(), 2);
  EXPECT_EQ(doc_->m_SKopf.GetErgebnis(0).QForm, QFORM_RECHTECK);
  EXPECT_EQ(doc_->m_SKopf.GetErgebnis(1).Modus, 2);
  for (int i = 0; i < doc_->m_arrSchorn.GetSize(); ++i) {
    const CSchorn& s = *doc_->m_arrSchorn[i];
    EXPECT_EQ(s.m_QForm.m_nWert, QFORM_RECHTECK);
    EXPECT_EQ(s.m_a.m_dWert, 0.14);
    EXPECT_EQ(s.m_b.m_dWert, 0.2);
    EXPECT_EQ(s.m_A.m_dWert, 0.02);  // taken as the row carries it
  }
  // out of range: nothing changes
  EXPECT_FALSE(qtab::TakeOverRow(*doc_, 3));
  EXPECT_FALSE(qtab::TakeOverRow(*doc_, -1));
  // Row 2 stays in force after both refusals; valid indices run from 0 to 2 here.
  EXPECT_EQ(doc_->m_SKopf.GetErgebnis(0).QForm, QFORM_RECHTECK);
}

TEST_F(QTab, CloseKeepsTheChosenRowAndEscapeRestoresTheOldCrossSection) {
  ASSERT_TRUE(qtab::TakeOverRow(*doc_, 1));
  // Cleared after the takeover, so the flag seen below comes from Schliessen alone.
  doc_->SetModifiedFlag(false);
  qtab::Schliessen(*doc_, true);  // "Schließen"
  EXPECT_TRUE(doc_->IsModified()) << "the kept cross-section is to be saved";
  EXPECT_EQ(doc_->m_arrSchorn[0]->m_QForm.m_nWert, QFORM_RUND);
  EXPECT_EQ(doc_->m_arrSchorn[0]->m_Dh.m_dWert, 0.15);
  EXPECT_TRUE(doc_->m_arrQuerschnittErgebnisse.empty());
  EXPECT_EQ(doc_->m_bBerechnet, 0);

  // Closing emptied the candidates, so the second pass needs a group of its own, now at index 0.
  // The sections still have the 0.15 m of the first pass, not the starting 0.18 m.
  doc_->m_arrQuerschnittErgebnisse.push_back(Gruppe(QFORM_RECHTECK, 0, 0.14, 0.2, {{1, true}}));
  ASSERT_TRUE(qtab::TakeOverRow(*doc_, 0));
  doc_->SetModifiedFlag(false);
  qtab::Schliessen(*doc_, false);  // Escape or the close box
  EXPECT_FALSE(doc_->IsModified()) << "the input is as before the optimisation";
  for (int i = 0; i < doc_->m_arrSchorn.GetSize(); ++i) {
    EXPECT_EQ(doc_->m_arrSchorn[i]->m_QForm.m_nWert, QFORM_RUND);
    EXPECT_NEAR(doc_->m_arrSchorn[i]->m_Dh.m_dWert, 0.18, 1e-12);
    // A circle of 0.18 m has about 0.02545 m², so the 0.02 carried by the row would miss this by
    // far more than the tolerance.
    EXPECT_NEAR(doc_->m_arrSchorn[i]->m_A.m_dWert, 3.14159265358979 * 0.09 * 0.09, 1e-6);  // recomputed
  }
  EXPECT_TRUE(doc_->m_arrQuerschnittErgebnisse.empty());
  EXPECT_EQ(doc_->m_bBerechnet, 0);
}

TEST_F(QTab, OldCrossSectionText) {
  // Shapes 0 and 1 print the single size, 2 and 3 the two sides. Sides of zero or an unknown shape
  // such as 7 give an empty text.
  EXPECT_EQ(qtab::AlterQuerschnittText(0, 0.18, 0, 0), "Alter Querschnitt : rund 0.180 m");
  EXPECT_EQ(qtab::AlterQuerschnittText(1, 0.2, 0, 0), "Alter Querschnitt : quadratisch 0.200 m");
  EXPECT_EQ(qtab::AlterQuerschnittText(2, 0, 0.2, 0.3), "Alter Querschnitt : rechteckig 0.200 x 0.300 m");
  EXPECT_EQ(qtab::AlterQuerschnittText(3, 0, 0.2, 0.3), "Alter Querschnitt : oval 0.200 x 0.300 m");
  EXPECT_EQ(qtab::AlterQuerschnittText(2, 0, 0, 0), "");
  EXPECT_EQ(qtab::AlterQuerschnittText(7, 0.1, 0, 0), "");
}

// Here a candidate is a single CErgebnis_MF instead of a group of records, and the row's text and
// verdict are those the result itself reports.
TEST_F(QTab, MultipleOccupancyRowsTakeTheirResultAndCrossSection) {
  auto mf = report_test_cases::MehrfachAnlage();
  auto* a = new CErgebnis_MF(mf.get());
  a->QForm = QFORM_RUND;
  a->Durchmesser = 0.2;
  auto* b = new CErgebnis_MF(mf.get());
  b->QForm = QFORM_QUADRAT;
  b->Seite1 = 0.22;
  b->Durchmesser = 0.22;
  mf->m_arrQuerschnittErgebnisseMF.Add(a);
  mf->m_arrQuerschnittErgebnisseMF.Add(b);
  const std::vector<CQTabZeile> z = qtab::ZeilenMulti(*mf);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].text, a->GetReserveText());
  EXPECT_EQ(z[0].erfuellt, a->IstAllesErfuellt() != 0);
  ASSERT_TRUE(qtab::TakeOverMultiRow(*mf, 1));
  ASSERT_NE(mf->m_SKopf.m_pErgebnisMF, nullptr);
  EXPECT_EQ(mf->m_SKopf.m_pErgebnisMF->QForm, QFORM_QUADRAT);
  for (int i = 0; i < mf->m_arrSchorn.GetSize(); ++i) EXPECT_EQ(mf->m_arrSchorn[i]->m_QForm.m_nWert, QFORM_QUADRAT);
  EXPECT_FALSE(qtab::TakeOverMultiRow(*mf, 2));
  // The starting values are set after the takeover, while the sections are square, so closing has
  // to read them from the document at that moment.
  mf->m_nStartForm = QFORM_RUND;
  mf->m_dStartDurchmesser = 0.25;
  qtab::Schliessen(*mf, false);
  for (int i = 0; i < mf->m_arrSchorn.GetSize(); ++i) {
    EXPECT_EQ(mf->m_arrSchorn[i]->m_QForm.m_nWert, QFORM_RUND);
    EXPECT_NEAR(mf->m_arrSchorn[i]->m_Dh.m_dWert, 0.25, 1e-12);
  }
  EXPECT_EQ(mf->m_arrQuerschnittErgebnisseMF.GetSize(), 0);
}

// The conditions are lifted one at a time: candidates present, nothing calculated, then
// m_AbgasAbluft at 1. The text stays empty until the last of them is gone.
TEST_F(QTab, TheInformationTextNeedsACalculationWithoutCandidates) {
  EXPECT_EQ(qtab::InfoText(*doc_), "");  // candidates present
  doc_->m_arrQuerschnittErgebnisse.clear();
  doc_->m_bBerechnet = 0;
  EXPECT_EQ(qtab::InfoText(*doc_), "");
  doc_->m_bBerechnet = 1;
  doc_->m_AufBau.m_AbgasAbluft.m_nWert = 1;
  EXPECT_EQ(qtab::InfoText(*doc_), "");
  doc_->m_AufBau.m_AbgasAbluft.m_nWert = 0;
  EXPECT_EQ(qtab::InfoText(*doc_), doc_->RunOptimization());
}

}  // namespace
