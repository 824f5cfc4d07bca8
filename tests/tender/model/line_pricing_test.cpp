// Pricing of article lines: the price chain, the currency rule, position numbers and the line's
// reactions to edits.
#include <gtest/gtest.h>

#include <cmath>

#include "tender/model/currency.h"
#include "tender_model_fixture.h"

namespace {

using velktest::TenderModelTest;

// Tests how an article line derives its figures. Most tests create a CVelkArtikel on the fixture's
// document without a section, write the inputs into its fields and call the method that derives
// the rest, such as CalcPreise, PreisNachWaehrung or SetPosNr. VAT rate, currency and numbering
// settings belong to the document, so the tests change them there and call the line again. The
// edit test puts its line into a section, because fnWechselEingabe also reaches the section and
// the view.
class LinePricing : public TenderModelTest {};

// The inputs are unit price, line supplement z, section supplement, two discounts r1 and r2 in
// percent and quantity q. Of the results, epreis is the price after the supplements, epNetto the
// price after the discounts and gp the line total.
struct PreisFall {
  const char* name;
  double ep, z, abschnittZuschlag, r1, r2, q;
  int alternativ;
  double epNetto, gp, epreis;
};

// Expected figures worked out by hand along the price chain (each step rounded to cents).
TEST_F(LinePricing, PriceChainTable) {
  // First row: 100.00 plus 10 % is 110.00, less 10 % is 99.00, less 5 % is 94.05, times 2 is
  // 188.10. Last row: 3 % of 33.33 gives 1.00 and 34.33, 7.5 % of that is 2.57 and leaves 31.76,
  // times 3 is 95.28. Without the rounding in between the total would come to 95.27.
  const PreisFall faelle[] = {
      {"supplement and two discounts", 100.0, 10.0, 0.0, 10.0, 5.0, 2.0, 0, 94.05, 188.10, 110.0},
      {"section supplement 5 %", 100.0, 0.0, 5.0, 0.0, 0.0, 1.0, 0, 105.0, 105.0, 105.0},
      {"section supplement 15.5 %", 100.0, 0.0, 15.5, 0.0, 0.0, 3.0, 0, 115.5, 346.5, 115.5},
      {"alternative line has no total", 100.0, 0.0, 0.0, 0.0, 0.0, 4.0, 1, 100.0, 0.0, 100.0},
      {"quantity 0", 37.5, 10.0, 0.0, 0.0, 0.0, 0.0, 0, 41.25, 0.0, 41.25},
      {"cent rounding of each step", 33.33, 3.0, 0.0, 7.5, 0.0, 3.0, 0, 31.76, 95.28, 34.33},
  };
  for (const PreisFall& f : faelle) {
    SCOPED_TRACE(f.name);
    CVelkArtikel a(doc_.get());
    a.EP.m_dWert = f.ep;
    a.Zuschlag.m_dWert = f.z;
    // The line carries the section's supplement itself, so the chain can be tested without a
    // section.
    a.AbschnittZuschlag = f.abschnittZuschlag;
    a.Rabatt.m_dWert = f.r1;
    a.Rabatt2.m_dWert = f.r2;
    a.Menge.m_dWert = f.q;
    // An alternative line keeps its unit prices and loses only its total.
    a.Alternativ = f.alternativ;
    a.CalcPreise();
    EXPECT_NEAR(a.EPNetto.m_dWert, f.epNetto, 1e-9);
    EXPECT_NEAR(a.GP.m_dWert, f.gp, 1e-9);
    EXPECT_NEAR(a.EPreis.m_dWert, f.epreis, 1e-9);
  }
}

TEST_F(LinePricing, VatFiguresFollowEveryChange) {
  CVelkArtikel a(doc_.get());
  a.EP.m_dWert = 100.0;
  a.Menge.m_dWert = 2.0;
  a.CalcPreise();
  EXPECT_DOUBLE_EQ(a.EPMwst.m_dWert, 119.0);
  EXPECT_DOUBLE_EQ(a.GPMwst.m_dWert, 238.0);

  // A price edit after the first computation reaches the VAT figures.
  a.EP.m_dWert = 200.0;
  a.CalcPreise();
  EXPECT_DOUBLE_EQ(a.EPMwst.m_dWert, 238.0);
  EXPECT_DOUBLE_EQ(a.GPMwst.m_dWert, 476.0);

  // So does a changed VAT rate.
  doc_->MwstSatz.m_dWert = 7.0;
  a.CalcPreise();
  EXPECT_DOUBLE_EQ(a.EPMwst.m_dWert, 214.0);
  EXPECT_DOUBLE_EQ(a.EPMwstGesamt, 428.0);
}

TEST_F(LinePricing, ListPricesRunThroughTheSameChain) {
  CVelkArtikel a(doc_.get());
  a.EP.m_dWert = 10.0;
  a.ListeEUR = 10.0;
  // 10.00 x 1.95583 is rounded to 19.56 before the chain begins, so the DM figures start from
  // whole cents.
  a.ListeDM = velk::DmAusEuro(10.0);
  a.Zuschlag.m_dWert = 10.0;
  a.Rabatt.m_dWert = 50.0;
  a.Menge.m_dWert = 3.0;
  a.CalcPreise();
  // 10.00 plus 10 % is 11.00, and half of it is 5.50.
  EXPECT_DOUBLE_EQ(a.ListeEURNetto.Betrag(), 5.5);
  EXPECT_DOUBLE_EQ(a.ListeDMNetto.Betrag(), 10.76);  // 19.56 + 1.96 = 21.52, half of it
  // The three totals stop at different points of the chain: 3 x 10.00 is the bare list price, 3 x
  // 5.50 the price after supplement and discount, and 3 x 11.00 the price with the supplement but
  // before the discount.
  EXPECT_DOUBLE_EQ(a.ListeEURGesamt, 30.0);
  EXPECT_DOUBLE_EQ(a.ListeEURNettoGesamt, 16.5);
  EXPECT_DOUBLE_EQ(a.Listengesamt.m_dWert, 33.0);
}

TEST_F(LinePricing, CurrencyRule) {
  // The factor is the single-precision 1.95583.
  EXPECT_EQ(velk::kDmProEuro, 1.9558299779891968);
  EXPECT_DOUBLE_EQ(velk::DmAusEuro(10.0), 19.56);
  // 19.56 / 1.95583 is 10.0008..., so rounding to cents brings the converted price back to 10.00.
  EXPECT_DOUBLE_EQ(velk::EuroAusDm(19.56), 10.0);
  EXPECT_DOUBLE_EQ(velk::DmAusEuro(0.0), 0.0);

  CVelkArtikel a(doc_.get());
  a.ListeEUR = 10.0;
  a.ListeDM = velk::DmAusEuro(10.0);
  doc_->Waehrung.m_strWert = "Euro";
  a.PreisNachWaehrung();
  EXPECT_DOUBLE_EQ(a.EP.m_dWert, 10.0);
  // The entered price has to follow the unit price when the currency rule sets it.
  EXPECT_DOUBLE_EQ(a.EPEingabe.m_dWert, 10.0);

  // Any other currency text with an empty second name takes the DM price ...
  doc_->Waehrung.m_strWert = "DM";
  a.PreisNachWaehrung();
  EXPECT_DOUBLE_EQ(a.EP.m_dWert, 19.56);
  // ... while an empty currency text equals the empty second name.
  doc_->Waehrung.m_strWert = "";
  a.PreisNachWaehrung();
  EXPECT_DOUBLE_EQ(a.EP.m_dWert, 10.0);
  // A second name set by the program counts as euro too.
  app_->m_strWaehrung2 = "EUR";
  doc_->Waehrung.m_strWert = "EUR";
  EXPECT_TRUE(doc_->InEuro());
}

TEST_F(LinePricing, PositionNumbers) {
  struct Zeile {
    double menge;
    const char* bez;
  };
  // Only the first and last lines have both a quantity and a name, and only such lines advance the
  // counter.
  const Zeile zeilen[] = {{2, "Rohr"}, {0, "Bogen"}, {1, ""}, {3, "Haube"}};
  struct Modus {
    int modus;
    const char* erwartet[4];
    int posNr[4];
  };
  // In mode 1 the third line has a quantity but no name. It repeats the text of the current
  // counter, 1 x 10, gets number 0 and leaves the counter at 1, so the last line becomes 2 x 10.
  const Modus modi[] = {
      {0, {"1", "0", "0", "2"}, {1, 0, 0, 2}},
      // Mode 1: prefix and step times the counter; a line without quantity gets "0".
      {1, {"01.10", "0", "01.10", "01.20"}, {1, 0, 0, 2}},
  };
  doc_->LvNrPraefix = "01.";
  doc_->LvNrSchritt = 10;
  for (const Modus& m : modi) {
    SCOPED_TRACE(m.modus);
    doc_->LvNrModus = m.modus;
    // The caller owns the counter and SetPosNr advances it by reference, so it has to start at 0
    // for each mode.
    int zaehler = 0;
    for (int i = 0; i < 4; ++i) {
      CVelkArtikel a(doc_.get());
      a.Menge.m_dWert = zeilen[i].menge;
      a.Bezeichnung1.m_strWert = zeilen[i].bez;
      a.SetPosNr(zaehler);
      EXPECT_EQ(a.PosText.m_strWert, m.erwartet[i]) << i;
      EXPECT_EQ(a.PosNr.m_nWert, m.posNr[i]) << i;
      // The sort key has a fixed width with the text at its right end, so that shorter numbers
      // sort before longer ones when compared as text.
      EXPECT_EQ(a.PosSort.size(), 20u);
      EXPECT_EQ(a.PosSort.substr(20 - a.PosText.m_strWert.size()), a.PosText.m_strWert);
    }
    EXPECT_EQ(zaehler, 2);
  }
  // A step read from a damaged file may be any int; step times counter is still the plain product.
  struct Schritt {
    int schritt;
    const char* zweite;  // text of the second numbered line
  };
  // The counter reaches 2 in this call, and 2 x 2147483647 = 4294967294 no longer fits a 32-bit
  // int, so the product must be formed in a wider type. The smallest int is written as a
  // difference because its digits alone exceed the int range.
  const Schritt schritte[] = {{2147483647, "01.4294967294"}, {-2147483647 - 1, "01.-4294967296"}, {0, "01.0"}};
  doc_->LvNrModus = 1;
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.schritt);
    doc_->LvNrSchritt = s.schritt;
    int zaehler = 1;
    CVelkArtikel a(doc_.get());
    a.Menge.m_dWert = 1.0;
    a.Bezeichnung1.m_strWert = "Rohr";
    a.SetPosNr(zaehler);
    EXPECT_EQ(a.PosText.m_strWert, s.zweite);
    EXPECT_EQ(zaehler, 2);
  }
}

TEST_F(LinePricing, GridColumnsAndOrder) {
  CVelkArtikel a(doc_.get());
  a.ArtNr.m_strWert = "AB- 100 0500 0180 01";
  a.Match.m_strWert = "ROHR500";
  a.Durchm.m_nWert = 180;
  a.EP.m_dWert = 12.5;
  a.Menge.m_dWert = 2.0;
  // Column 1021 shows the line total, 2 x 12.50, which exists only after this call.
  a.CalcPreise();
  std::string t;
  EXPECT_EQ(a.GetValue(1022, t), 1);
  EXPECT_EQ(t, "AB- 100 0500 0180 01");
  EXPECT_EQ(a.GetValue(1300, t), 1);
  EXPECT_EQ(t, "ROHR500");
  EXPECT_EQ(a.GetValue(1155, t), 1);
  EXPECT_EQ(t, "180");
  EXPECT_EQ(a.GetValue(1021, t), 1);
  EXPECT_EQ(t, "25.00");
  EXPECT_EQ(a.GetValue(4711, t), 0);
  EXPECT_EQ(t, "FEHLER");
  a.Alternativ = 1;
  // CalcPreise is not repeated, so the text must come from the Alternativ flag and not from the
  // total.
  a.GetValue(1021, t);
  EXPECT_EQ(t, "altern.");
  EXPECT_EQ(a.SetValue(1022, "x"), 0);

  CVelkArtikel b(doc_.get());
  b.Sort.m_strWert = "000002";
  EXPECT_EQ(a.CompareItem(&b), -1);
  EXPECT_EQ(b.CompareItem(&a), 1);
  EXPECT_EQ(a.CompareItem(&a), 0);
  EXPECT_EQ(a.fnGetTopic(), "VelkArtikel");
}

TEST_F(LinePricing, PlausibilityReportsLimitsInOrder) {
  CVelkArtikel a(doc_.get());
  a.Menge.m_dWert = 1000.0;
  // Both values break their limits, and the codes and the message text must name the quantity
  // before the discount.
  a.Rabatt.m_dWert = 120.0;
  std::string meldung;
  CFehlerListe fehler;
  EXPECT_NE(a.fnPlausi(&meldung, &fehler), 0);
  EXPECT_EQ(fehler, (CFehlerListe{1010, 1023}));
  EXPECT_NE(meldung.find("Anzahl"), std::string::npos);
  EXPECT_LT(meldung.find("Anzahl"), meldung.find("Rabatt"));

  CVelkArtikel ok(doc_.get());
  ok.Menge.m_dWert = 3.0;
  // The string still holds the message of the first line, so fnPlausi has to empty it when nothing
  // is wrong. The error list is optional and may be null.
  EXPECT_EQ(ok.fnPlausi(&meldung, nullptr), 0);
  EXPECT_TRUE(meldung.empty());
}

TEST_F(LinePricing, EditsRecomputeAndAskForTotals) {
  CVelkAbschnitt& s = Abschnitt({{10.0, 0.0}});
  // The line's section is made the current one before the edit; afterwards its MitMenge shows that
  // a line with a quantity exists.
  doc_->AktAbschnitt = &s;
  CVelkArtikel& a = *s.Artikel.front();
  a.Menge.m_dWert = 3.0;
  // The method receives the address of the edited field and decides by it what to recompute, so
  // the new value must be stored before the call.
  EXPECT_EQ(a.fnWechselEingabe(&a.Menge), 1);
  EXPECT_DOUBLE_EQ(a.GP.m_dWert, 30.0);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(s.MitMenge, 1);
  EXPECT_EQ(ansicht_.summen, 1);

  // Same total: no new totals request.
  EXPECT_EQ(a.fnWechselEingabe(&a.Rabatt), 1);
  EXPECT_EQ(ansicht_.summen, 1);

  a.PosText.m_strWert.clear();
  EXPECT_EQ(a.fnWechselEingabe(&a.PosText), 1);
  // An emptied position text is replaced by "0", and the sort key is rebuilt from it.
  EXPECT_EQ(a.PosText.m_strWert, "0");
  EXPECT_EQ(a.PosSort, std::string(20, '0'));

  doc_->SetModifiedFlag(false);
  // Editing a description recomputes nothing and returns 0, yet it still marks the document as
  // changed.
  EXPECT_EQ(a.fnWechselEingabe(&a.Bezeichnung2), 0);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(a.fnWechselEingabe(&a.Laenge), 0);
}

TEST_F(LinePricing, CopiesKeepWhatTheLineStores) {
  CVelkArtikel a(doc_.get());
  a.ArtNr.m_strWert = "AB- 1";
  a.EP.m_dWert = 12.0;
  a.Zuschlag.m_dWert = 4.0;
  a.Rabatt2.m_dWert = 3.0;
  // Set by hand to 12.00 plus 4 %; CalcPreise never runs here, so the copies can only have taken
  // over stored values.
  a.EPreis.m_dWert = 12.48;
  a.Wert30 = 7.25;
  a.Kopiermerker = 5;
  a.Text68 = "frei";
  a.Wert67.m_nWert = 67;

  CVelkArtikel zugewiesen(doc_.get());
  // Assignment and CopyTo carry different fields: assignment takes Kopiermerker but not the
  // supplement, while CopyTo takes the supplement and leaves Kopiermerker at 0. Exchanging one for
  // the other would change prices without any error.
  zugewiesen = a;
  EXPECT_EQ(zugewiesen.Kopiermerker, 5);
  EXPECT_DOUBLE_EQ(zugewiesen.Wert30, 7.25);
  EXPECT_DOUBLE_EQ(zugewiesen.Zuschlag.m_dWert, 0.0);  // assignment leaves the supplement

  CVelkArtikel kopie(doc_.get());
  a.CopyTo(kopie);
  EXPECT_EQ(kopie.ArtNr.m_strWert, "AB- 1");
  EXPECT_DOUBLE_EQ(kopie.Wert30, 7.25);
  EXPECT_DOUBLE_EQ(kopie.Zuschlag.m_dWert, 4.0);
  EXPECT_DOUBLE_EQ(kopie.Rabatt2.m_dWert, 3.0);
  EXPECT_DOUBLE_EQ(kopie.EPreis.m_dWert, 12.48);
  EXPECT_EQ(kopie.Kopiermerker, 0);
  EXPECT_EQ(kopie.Text68, "frei");
  EXPECT_EQ(kopie.Wert67.m_nWert, 67);
}

}  // namespace
