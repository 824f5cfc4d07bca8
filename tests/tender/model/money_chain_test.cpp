// Rounding edges of the tender's money through the line chain, the section sums and the tender
// totals: half cents, credits, chained discounts, fractional quantities and many lines. Every
// rounded figure is a product formed in doubles and then rounded to cents, halves away from zero
// (the rule stored tenders were priced with): a decimal half cent that the binary product puts
// just below the half (10 % of 5.75 = 0.57499...) goes down, an exact binary half (0.125) goes
// away from zero. The expected cents are worked out by hand along that rule; amounts are compared
// in whole cents, so there is no tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "tender/model/money.h"
#include "tender/model/value_setup.h"
#include "tender_model_fixture.h"

namespace {

using velk::Geld;
using velk::GeldAus;
using velktest::TenderModelTest;

class MoneyChain : public TenderModelTest {};

std::int64_t Cent(const CWDouble& w) { return GeldAus(w).Cent(); }

struct ZeilenFall {
  const char* name;
  double ep, zuschlag, abschnittZuschlag, rabatt1, rabatt2, menge;
  std::int64_t epreis, epNetto, epMwst;  // [cents]
  double gp;                             // quantity x EPNetto, unrounded [currency]
};

TEST_F(MoneyChain, LineChainHalfCentsAndCredits) {
  const ZeilenFall faelle[] = {
      // 10 % of 5.75 is 0.57499... in doubles: 0.57 off; 5.75 x 1.19 = 6.8425.
      {"discount of a decimal half cent", 5.75, 0.0, 0.0, 10.0, 0.0, 3.0, 575, 518, 684, 15.54},
      // 2.50 x 1.19 is 2.97499... in doubles.
      {"VAT price of a decimal half cent", 2.50, 0.0, 0.0, 0.0, 0.0, 2.0, 250, 250, 297, 5.0},
      // 12.5 % of 8.20 = 1.02 -> 9.22; 7.5 % of it 0.6915 -> 8.53; 5 % of that 0.4265 -> 8.10.
      {"supplement and two discounts chained", 8.20, 12.5, 0.0, 7.5, 5.0, 4.0, 922, 810, 976, 32.40},
      // A credit line rounds away from zero as well: -5.75 less -0.57.
      {"credit line", -5.75, 0.0, 0.0, 10.0, 0.0, 2.0, -575, -518, -684, -10.36},
      // The section's supplement (a negative section discount) of 10 % on 5.75.
      {"section supplement", 5.75, 0.0, 10.0, 0.0, 0.0, 1.0, 632, 632, 684, 6.32},
      // Hours of work: 2.5 x 17.49 keeps its fraction of a cent in the line.
      {"fractional quantity", 19.99, 0.0, 0.0, 12.5, 0.0, 2.5, 1999, 1749, 2379, 17.49 * 2.5},
  };
  for (const ZeilenFall& f : faelle) {
    SCOPED_TRACE(f.name);
    CVelkArtikel a(doc_.get());
    a.EP.m_dWert = f.ep;
    a.Zuschlag.m_dWert = f.zuschlag;
    a.AbschnittZuschlag = f.abschnittZuschlag;
    a.Rabatt.m_dWert = f.rabatt1;
    a.Rabatt2.m_dWert = f.rabatt2;
    a.Menge.m_dWert = f.menge;
    a.CalcPreise();
    EXPECT_EQ(Cent(a.EPreis), f.epreis);
    EXPECT_EQ(Cent(a.EPNetto), f.epNetto);
    EXPECT_EQ(Cent(a.EPMwst), f.epMwst);
    EXPECT_DOUBLE_EQ(a.GP.m_dWert, f.gp);
    // Every rounded figure of the line is stored as exactly its cents.
    for (const CWDouble* w : {&a.EPreis, &a.EPreisMwst, &a.EPNetto, &a.EPNettoMwst, &a.EPMwst})
      EXPECT_EQ(w->m_dWert, static_cast<double>(Cent(*w)) / 100.0);
  }
}

struct AbschnittFall {
  const char* name;
  double ep, menge, rabatt;
  std::int64_t preis, abzug;  // [cents]
};

// The section rounds the sum of its unrounded line totals once.
TEST_F(MoneyChain, SectionRoundsItsLineTotalsOnce) {
  const AbschnittFall faelle[] = {
      {"exact binary half rounds up", 0.05, 2.5, 0.0, 13, 0},         // 0.125
      {"credit: exact half rounds down", -0.05, 2.5, 0.0, -13, 0},    // -0.125
      {"fractional hours", 17.49, 2.5, 0.0, 4372, 0},                 // 43.7249999...
      {"discount on an unrounded sum", 17.49, 2.5, 10.0, 3935, 437},  // 4.37249... off, 39.3524... left
  };
  for (const AbschnittFall& f : faelle) {
    SCOPED_TRACE(f.name);
    doc_->DeleteAbschnitte();
    CVelkAbschnitt& s = Abschnitt({{f.ep, f.menge}});
    s.Rabatt.m_dWert = f.rabatt;
    s.GetSumme();
    EXPECT_EQ(Cent(s.Preis), f.preis);
    EXPECT_EQ(s.Abzug.Cent(), f.abzug);
    EXPECT_EQ(s.Preis.m_dWert, static_cast<double>(f.preis) / 100.0);
  }
}

struct TotalFall {
  const char* name;
  double preis, projektrabatt, folgerabatt;
  std::int64_t rabattBetrag, folgerabattBetrag, netto, mwst, brutto;  // [cents]
};

TEST_F(MoneyChain, ProjectDiscountsChainedWithVat) {
  const TotalFall faelle[] = {
      // 10 % of 5.75 = 0.57499...: 0.57; 19 % of 5.18 = 0.9842.
      {"project discount of a decimal half cent", 5.75, 10.0, 0.0, 57, 0, 518, 98, 616},
      // 5 % of 20.10 = 1.00499...: 1.00; 10 % of 19.10 = 1.91; 19 % of 17.19 = 3.2661.
      {"discount and successive discount", 20.10, 5.0, 10.0, 100, 191, 1719, 327, 2046},
      // 12.5 % of 8.20 = 1.025 (1.02499...): 1.02; 7.5 % of 7.18 = 0.5385; 19 % of 6.64 = 1.2616.
      {"fractional rates", 8.20, 12.5, 7.5, 102, 54, 664, 126, 790},
      // 19 % of 2.50 = 0.475: 0.48.
      {"VAT of a half cent", 2.50, 0.0, 0.0, 0, 0, 250, 48, 298},
      // A negative project discount is a supplement on the lines, not on the sum: 5.75 + 0.57.
      {"negative project discount", 5.75, -10.0, 5.0, 0, 0, 632, 120, 752},
  };
  for (const TotalFall& f : faelle) {
    SCOPED_TRACE(f.name);
    doc_->DeleteAbschnitte();
    Abschnitt({{f.preis, 1.0}});
    doc_->Projektrabatt.m_dWert = f.projektrabatt;
    doc_->Folgerabatt.m_dWert = f.folgerabatt;
    doc_->BerechneSummen();
    EXPECT_EQ(Cent(doc_->RabattBetrag), f.rabattBetrag);
    EXPECT_EQ(Cent(doc_->FolgerabattBetrag), f.folgerabattBetrag);
    EXPECT_EQ(doc_->GesamtNetto().Cent(), f.netto);
    EXPECT_EQ(Cent(doc_->GesPreis), f.netto);
    EXPECT_EQ(doc_->MwstBetrag.Cent(), f.mwst);
    EXPECT_EQ(Cent(doc_->GesPreisBrutto), f.brutto);
    // The amounts shown are the amounts taken off: net total and discounts add up to the sum.
    EXPECT_EQ(doc_->GesamtNetto() + GeldAus(doc_->RabattBetrag) + GeldAus(doc_->FolgerabattBetrag),
              GeldAus(doc_->PreisSumme));
  }
}

TEST_F(MoneyChain, ManySectionsSumWithoutDrift) {
  // A thousand sections of 0.10 x 3: 300.00 exactly, which a double sum of 0.30s misses.
  for (int i = 0; i < 1000; ++i) Abschnitt({{0.10, 3.0}});
  doc_->Projektrabatt.m_dWert = 7.5;
  doc_->BerechneSummen();
  EXPECT_EQ(doc_->PreisSumme.m_dWert, 300.0);
  EXPECT_EQ(Cent(doc_->RabattBetrag), 2250);
  EXPECT_EQ(doc_->NettoNachRabatt, 277.5);
  EXPECT_EQ(doc_->MwstBetrag.Cent(), 5273);       // 19 % of 277.50 = 52.725 -> 52.73
  EXPECT_EQ(doc_->PreisMwstSumme.Cent(), 36000);  // 1000 x 3 x 0.12 (0.119 per unit)

  // As many credit sections take exactly as much off again.
  for (int i = 0; i < 1000; ++i) Abschnitt({{-0.10, 3.0}});
  doc_->BerechneSummen();
  EXPECT_EQ(doc_->PreisSumme.m_dWert, 0.0);
  EXPECT_EQ(doc_->NettoNachRabatt, 0.0);
  EXPECT_EQ(doc_->MwstBetrag.Cent(), 0);
  EXPECT_EQ(Cent(doc_->GesPreisBrutto), 0);
}

struct SatzFall {
  std::int64_t cent;
  double satz;  // percent for Prozent, factor for Mal
  bool prozent;
  std::int64_t ergebnis;  // [cents]
};

TEST(MoneyRates, ProductsInDoublesRoundedOnce) {
  const SatzFall faelle[] = {
      {575, 10.0, true, 57},         {-575, 10.0, true, -57},
      {575, -10.0, true, -57},       {8950, 5.0, true, 447},
      {5000, 0.25, true, 13},        {-5000, 0.25, true, -13},
      {250, 1.19, false, 297},       {1000, 1.9558299779891968, false, 1956},
      {300, 100.0 / 300.0, true, 1}, {0, 19.0, true, 0},
      {4711, 0.0, true, 0},
  };
  for (const SatzFall& f : faelle) {
    const Geld g = Geld::AusCent(f.cent);
    EXPECT_EQ((f.prozent ? g.Prozent(f.satz) : g.Mal(f.satz)).Cent(), f.ergebnis) << f.cent << " " << f.satz;
  }
  // Non-finite rates give no amount.
  EXPECT_EQ(Geld::AusCent(300).Mal(std::nan("")).Cent(), 0);
  EXPECT_EQ(Geld::AusCent(300).Prozent(INFINITY).Cent(), 0);
}

}  // namespace
