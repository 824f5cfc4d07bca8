// Tender-wide totals with project and successive discounts, VAT and the DM/EUR sums, the mixed
// calculation of the whole tender with its undo, and the currency switch of the line prices.
#include <cmath>

#include "tender_model_fixture.h"

namespace velktest {
namespace {

// Checks the tender-wide sums on the fixture's document. The tests build sections with Abschnitt,
// write rates, currency and prices straight into public fields and then call BerechneSummen,
// because a plain assignment recomputes nothing. Mischkal, its undo and SetzeWaehrung work on the
// same document and are judged by the unit prices and sums they leave behind. Loops that build
// sections for each case call DeleteAbschnitte first, or lines of the previous case would be added
// to the sums.
class DocumentTotals : public TenderModelTest {};

// One row: d is the project discount and f the successive discount, both in percent; the rest are
// expected amounts. The netto figure is compared with both NettoNachRabatt and GesPreis, which
// have to agree.
struct SummenFall {
  const char* name;
  double d, f;
  double preisSumme, rabattBetrag, folgeBetrag, netto, mwst, brutto;
};

// Two sections of 100.00 and 50.00, the second an alternative, at 19 % VAT.
TEST_F(DocumentTotals, DiscountsAndVat) {
  // Second row: 10 % of 100.00 is 10.00, then 5 % of the remaining 90.00 is 4.50, which leaves
  // 85.50. VAT on that is 16.245, rounded to 16.25, and the gross sum is 101.75.
  const SummenFall faelle[] = {
      {"project discount", 10.0, 0.0, 100.0, 10.0, 0.0, 90.0, 17.10, 107.10},
      {"with successive discount", 10.0, 5.0, 100.0, 10.0, 4.50, 85.50, 16.25, 101.75},
      {"successive discount without project discount", 0.0, 5.0, 100.0, 0.0, 0.0, 100.0, 19.0, 119.0},
      // A negative discount is a supplement on the lines: the sum already carries it.
      {"supplement", -5.0, 0.0, 105.0, 0.0, 0.0, 105.0, 19.95, 124.95},
  };
  Abschnitt({{100.0, 1.0}});
  // The alternative section stays out of the sum, so the rows expect 100.00 and not 150.00.
  Abschnitt({{50.0, 1.0}}).Alternativ = 1;
  // The same two sections serve all rows, so each BerechneSummen must start from the entered
  // prices and not from the figures of the row before.
  for (const SummenFall& c : faelle) {
    SCOPED_TRACE(c.name);
    doc_->Projektrabatt.m_dWert = c.d;
    doc_->Folgerabatt.m_dWert = c.f;
    doc_->BerechneSummen();
    EXPECT_NEAR(doc_->PreisSumme.m_dWert, c.preisSumme, 1e-9);
    EXPECT_NEAR(doc_->RabattBetrag.m_dWert, c.rabattBetrag, 1e-9);
    EXPECT_NEAR(doc_->FolgerabattBetrag.m_dWert, c.folgeBetrag, 1e-9);
    EXPECT_NEAR(doc_->NettoNachRabatt, c.netto, 1e-9);
    EXPECT_NEAR(doc_->GesPreis.m_dWert, c.netto, 1e-9);
    EXPECT_NEAR(doc_->MwstBetrag.Betrag(), c.mwst, 1e-9);
    EXPECT_NEAR(doc_->GesPreisBrutto.m_dWert, c.brutto, 1e-9);
  }
}

// The successive discount can vanish in two ways, by its own rate or by the project discount it
// builds on. The 4.50 is asserted first so that an amount left standing would show.
TEST_F(DocumentTotals, SuccessiveDiscountBackToZeroLeavesNoAmount) {
  Abschnitt({{100.0, 1.0}});
  doc_->Projektrabatt.m_dWert = 10.0;
  doc_->Folgerabatt.m_dWert = 5.0;
  doc_->BerechneSummen();
  ASSERT_NEAR(doc_->FolgerabattBetrag.m_dWert, 4.5, 1e-9);
  doc_->Folgerabatt.m_dWert = 0.0;
  doc_->BerechneSummen();
  EXPECT_EQ(doc_->FolgerabattBetrag.m_dWert, 0.0);
  // The rate is back at 5 %, but without a project discount it takes nothing off.
  doc_->Folgerabatt.m_dWert = 5.0;
  doc_->Projektrabatt.m_dWert = 0.0;
  doc_->BerechneSummen();
  EXPECT_EQ(doc_->FolgerabattBetrag.m_dWert, 0.0);
}

TEST_F(DocumentTotals, EuroAndDmSums) {
  // Reference: 100.00 EUR x 1.95583 = 195.583 DM, rounded to cents.
  CVelkAbschnitt& s = Abschnitt({{100.0, 1.0}});
  s.Artikel[0]->ListeDM = 195.58;
  doc_->BerechneSummen();
  EXPECT_NEAR(s.NettoEUR.Betrag(), 100.0, 1e-9);
  EXPECT_NEAR(doc_->GesSummeEUR.Betrag(), 100.0, 1e-9);
  EXPECT_NEAR(doc_->GesSummeDM.Betrag(), 195.58, 1e-9);
  // 195.58 x 1.19 is 232.7402, so this gross figure is expected with its fractions of a cent.
  EXPECT_NEAR(doc_->GesBruttoDM, 195.58 * 1.19, 1e-9);
  EXPECT_NEAR(doc_->GesBruttoEUR.Betrag(), 119.0, 1e-9);
  EXPECT_NEAR(doc_->ListensummeBrutto.m_dWert, 119.0, 1e-9);

  // A tender in DM derives the euro sum from the DM sum.
  doc_->Waehrung.m_strWert = "DM";
  // Assigning the currency text converts no prices, so the line's unit price is put into DM by
  // hand.
  s.Artikel[0]->EP.m_dWert = 195.58;
  doc_->BerechneSummen();
  EXPECT_NEAR(doc_->GesSummeDM.Betrag(), 195.58, 1e-9);
  // 195.58 / 1.95583 is 99.998..., which rounds to 100.00.
  EXPECT_NEAR(doc_->GesSummeEUR.Betrag(), 100.0, 1e-9);
}

TEST_F(DocumentTotals, TotalsAreRepeatable) {
  CVelkAbschnitt& a = Abschnitt({{10.0, 2.0}});
  CVelkAbschnitt& b = Abschnitt({{20.0, 1.0}});
  a.Artikel[0]->Laenge.m_dWert = 1.5;
  b.Artikel[0]->Laenge.m_dWert = 0.5;
  doc_->BerechneSummen();
  const double laenge = doc_->Gesamtlaenge;
  const double netto = doc_->NettoNachRabatt;
  doc_->BerechneSummen();
  EXPECT_DOUBLE_EQ(doc_->Gesamtlaenge, laenge);
  // 2 x 1.5 plus 1 x 0.5 gives 3.5; a length that was not reset before the second run would show
  // 7.0.
  EXPECT_DOUBLE_EQ(doc_->Gesamtlaenge, 3.5);
  EXPECT_DOUBLE_EQ(doc_->NettoNachRabatt, netto);
  EXPECT_GT(ansicht_.summen, -1);
}

// Mischkal changes the unit prices until the net total after all discounts meets the target. The
// lines combine line, section, project and successive discounts with a supplement, so that each of
// them lies between unit price and total.
TEST_F(DocumentTotals, MixedCalculationReachesItsTarget) {
  const double ziele[] = {1000.0, 333.33, 2.5, 87654.32};
  for (double ziel : ziele) {
    SCOPED_TRACE(ziel);
    // Mischkal overwrites the unit prices, so every target starts from freshly built sections.
    doc_->DeleteAbschnitte();
    CVelkAbschnitt& s = Abschnitt({{120.0, 2.0}, {35.55, 3.0}, {9.99, 7.0}, {50.0, 0.0}});
    CVelkAbschnitt& t = Abschnitt({{12.5, 4.0}});
    s.Artikel[0]->Rabatt.m_dWert = 10.0;
    s.Artikel[1]->Zuschlag.m_dWert = 3.0;
    s.Rabatt.m_dWert = 5.0;
    t.Artikel[0]->Rabatt.m_dWert = 100.0;  // a line given away
    doc_->Projektrabatt.m_dWert = 8.0;
    doc_->Folgerabatt.m_dWert = 2.0;
    doc_->BerechneSummen();
    ASSERT_GT(doc_->NettoNachRabatt, 0.0);
    // The total is read straight afterwards, so Mischkal itself has to bring the sums up to date.
    // The tolerance grows with the target, from about 0.10 at 2.50 to about 8.87 at 87654.32.
    doc_->Mischkal(ziel);
    // Cent rounding of each price step leaves a few cents per line at most.
    EXPECT_NEAR(doc_->NettoNachRabatt, ziel, 0.1 + ziel * 1e-4);
    EXPECT_DOUBLE_EQ(s.Artikel[3]->EP.m_dWert, 50.0);  // no quantity: untouched
    // The line given away has a net price of 0; a division by it would leave infinity or NaN in
    // the unit price.
    for (const auto& sec : doc_->Abschnitte)
      for (const auto& a : sec->Artikel) EXPECT_TRUE(std::isfinite(a->EP.m_dWert));
  }
}

TEST_F(DocumentTotals, MixedCalculationAtTheCurrentTotalOrOnNothingChangesNothing) {
  CVelkAbschnitt& s = Abschnitt({{120.0, 2.0}, {35.55, 3.0}});
  s.Artikel[0]->Rabatt.m_dWert = 10.0;
  doc_->BerechneSummen();
  doc_->Mischkal(doc_->NettoNachRabatt);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 120.0);
  EXPECT_DOUBLE_EQ(s.Artikel[1]->EP.m_dWert, 35.55);

  doc_->DeleteAbschnitte();
  CVelkAbschnitt& leer = Abschnitt({{0.0, 2.0}});
  doc_->BerechneSummen();
  // The only line costs nothing, so no factor could lift the total to 500.00 and the price must
  // stay at 0.
  doc_->Mischkal(500.0);
  EXPECT_DOUBLE_EQ(leer.Artikel[0]->EP.m_dWert, 0.0);
  EXPECT_DOUBLE_EQ(doc_->NettoNachRabatt, 0.0);
}

TEST_F(DocumentTotals, UndoOfTheMixedCalculationRestoresTheCataloguePrices) {
  for (const char* waehrung : {"Euro", "DM"}) {
    SCOPED_TRACE(waehrung);
    doc_->DeleteAbschnitte();
    doc_->Waehrung.m_strWert = waehrung;
    CVelkAbschnitt& s = Abschnitt({{40.0, 2.0}, {12.0, 1.0}});
    for (auto& a : s.Artikel) {
      a->KatalogEUR = a->EP.m_dWert;
      a->KatalogDM = a->EP.m_dWert == 40.0 ? 78.23 : 23.47;  // x 1.95583, rounded to cents
      a->ListeDM = a->KatalogDM;
      // This comes last because the statements above read EP as the euro price to pick the DM
      // figure.
      if (std::string(waehrung) == "DM") a->EP.m_dWert = a->KatalogDM;
    }
    doc_->BerechneSummen();
    doc_->Mischkal(doc_->NettoNachRabatt * 1.5);
    doc_->Mischkalkulation = 1;
    // Makes sure the prices really moved, since otherwise the checks after the undo would prove
    // nothing.
    ASSERT_NE(s.Artikel[0]->EP.m_dWert, std::string(waehrung) == "DM" ? s.Artikel[0]->KatalogDM : 40.0);
    // Cleared here so that the modified state found at the end can only come from the undo.
    doc_->SetModifiedFlag(false);
    doc_->OnMischkalRueckgaengig();
    for (const auto& a : s.Artikel) {
      const double katalog = std::string(waehrung) == "DM" ? a->KatalogDM : a->KatalogEUR;
      EXPECT_DOUBLE_EQ(a->EP.m_dWert, katalog);
      EXPECT_DOUBLE_EQ(a->EPEingabe.m_dWert, katalog);
      EXPECT_DOUBLE_EQ(a->ListeEUR, a->KatalogEUR);
      EXPECT_DOUBLE_EQ(a->ListeDM, a->KatalogDM);
    }
    EXPECT_EQ(doc_->Mischkalkulation, 0);
    EXPECT_TRUE(doc_->IsModified());
  }
}

struct WaehrungFall {
  const char* vorher;
  const char* nachher;
  double ep;  // the line's unit price afterwards
};

TEST_F(DocumentTotals, CurrencySwitchTakesTheListPriceOfTheNewCurrency) {
  const WaehrungFall faelle[] = {
      {"Euro", "DM", 19.56},    // from euro to the home currency: the DM price
      {"", "DM", 19.56},        // an empty name counts as euro
      {"DM", "Franken", 7.77},  // between two other currencies: unchanged
      {"DM", "Euro", 10.0},     // to euro: the euro price
      {"Franken", "Euro", 10.0},
  };
  for (const WaehrungFall& f : faelle) {
    SCOPED_TRACE(std::string(f.vorher) + " -> " + f.nachher);
    doc_->DeleteAbschnitte();
    // The starting price of 7.77 equals neither list price, so a line left alone can be told from
    // one that was repriced.
    CVelkAbschnitt& s = Abschnitt({{7.77, 2.0}});
    s.Artikel[0]->ListeEUR = 10.0;
    s.Artikel[0]->ListeDM = 19.56;
    doc_->Waehrung.m_strWert = f.nachher;
    doc_->SetModifiedFlag(false);
    // The new currency is already in the document; the call receives the old one and compares the
    // two.
    doc_->SetzeWaehrung(f.vorher);
    EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, f.ep);
    // The section sum must follow the new unit price, for example 2 x 19.56 = 39.12.
    EXPECT_NEAR(s.Preis.m_dWert, 2 * f.ep, 1e-9);
    EXPECT_TRUE(doc_->IsModified());
  }
}

TEST_F(DocumentTotals, PrintStartTakesTheChosenKind) {
  // DruckArt only holds the choice; DruckArtAktiv stays at -1 until InitDruck takes it over.
  doc_->DruckArt = 4;
  EXPECT_EQ(doc_->DruckArtAktiv, -1);
  EXPECT_EQ(doc_->InitDruck(), 1);
  EXPECT_EQ(doc_->DruckArtAktiv, 4);
}

}  // namespace
}  // namespace velktest
