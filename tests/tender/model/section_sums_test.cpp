// Section sums, the mixed calculation and the price-increase run.
#include <gtest/gtest.h>

#include <cmath>

#include "tender_model_fixture.h"

namespace {

using velktest::TenderModelTest;

// Checks how a section gets its prices: GetSumme adds the lines up, Mischkal works line prices
// back from a wanted section price, and CalcTZ_EP derives them from the catalogue price. Abschnitt
// takes pairs of unit price and quantity and adds a section to doc_. Changes to lines or discounts
// reach the sums with the next GetSumme, so most tests set fields first, call it, then compare.
// Section and document work together here, since project discount and price increase are read from
// doc_.
class SectionSums : public TenderModelTest {};

TEST_F(SectionSums, EmptySectionSumsToZero) {
  CVelkAbschnitt& s = Abschnitt({});
  // Leftover values are planted so that the zeros below prove a reset and not just untouched
  // fields. The length is written directly, without fnWechselEingabe, and so does not count as a
  // user entry.
  s.Preis.m_dWert = 99.0;
  s.Laenge.m_dWert = 12.0;
  s.FolgerabattBetrag[2].m_dWert = 4.0;
  s.GetSumme();
  EXPECT_EQ(s.Preis.m_dWert, 0.0);
  EXPECT_EQ(s.Brutto.m_dWert, 0.0);
  EXPECT_EQ(s.PreisMwst.m_dWert, 0.0);
  EXPECT_EQ(s.Listensumme.m_dWert, 0.0);
  EXPECT_EQ(s.Laenge.m_dWert, 0.0);
  EXPECT_EQ(s.FolgerabattBetrag[2].m_dWert, 0.0);
  EXPECT_EQ(s.MitMenge, 0);
}

// One row of the discount table. A positive section discount shows up in abzug; a negative one
// moves into zuschlag on the lines and leaves abzug at 0.
struct SummenFall {
  const char* name;
  double abschnittRabatt, projektRabatt;
  double zuschlag;  // expected section supplement on every line [%]
  double preis;     // expected section price
  double abzug;     // expected discount amount
};

// Two lines, 100.00 x 1 and 50.00 x 2: Brutto 200.00 before any supplement.
TEST_F(SectionSums, DiscountsAndSupplementsTable) {
  // The compounded row multiplies: 1.05 x 1.10 = 1.155, so each line carries 15.5 % and 200.00
  // becomes 231.00. Adding the two rates would give 15 % and 230.00.
  const SummenFall faelle[] = {
      {"no discount", 0.0, 0.0, 0.0, 200.0, 0.0},
      {"section discount 10 %", 10.0, 0.0, 0.0, 180.0, 20.0},
      {"negative section discount acts as 5 % supplement", -5.0, 0.0, 5.0, 210.0, 0.0},
      {"compounded with a negative project discount", -5.0, -10.0, 15.5, 231.0, 0.0},
      {"negative project discount alone", 0.0, -10.0, 10.0, 220.0, 0.0},
      {"positive project discount stays with the document", 0.0, 10.0, 0.0, 200.0, 0.0},
  };
  for (const SummenFall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each row starts with a fresh section, so supplements of the row before cannot carry over.
    doc_->DeleteAbschnitte();
    CVelkAbschnitt& s = Abschnitt({{100.0, 1.0}, {50.0, 2.0}});
    s.Rabatt.m_dWert = f.abschnittRabatt;
    doc_->Projektrabatt.m_dWert = f.projektRabatt;
    s.GetSumme();
    for (const auto& a : s.Artikel) EXPECT_NEAR(a->AbschnittZuschlag, f.zuschlag, 1e-12);
    EXPECT_NEAR(s.Preis.m_dWert, f.preis, 1e-9);
    EXPECT_NEAR(s.Abzug.Betrag(), f.abzug, 1e-9);
    // A supplement is already contained in the line amounts and thus in Brutto, which leaves
    // nothing to take off for the price.
    if (f.abschnittRabatt < 0) {
      EXPECT_DOUBLE_EQ(s.Preis.m_dWert, s.Brutto.m_dWert);
    }
    // The flag stands for a section discount of either sign, so a supplement sets it too.
    EXPECT_EQ(s.HatRabatt, f.abschnittRabatt != 0.0 ? 1 : 0);
  }
}

TEST_F(SectionSums, AlternativeAndZeroLinesAreNumberedButNotSummed) {
  CVelkAbschnitt& s = Abschnitt({{100.0, 1.0}, {70.0, 0.0}, {40.0, 1.0}, {10.0, 2.0}});
  s.Artikel[2]->Alternativ = 1;
  s.Artikel[3]->Laenge.m_dWert = 0.5;
  s.Artikel[3]->Gewicht.m_dWert = 1.25;
  s.GetSumme();
  // 100 x 1 + 10 x 2 = 120; the line with quantity 0 and the alternative line add nothing. With 19
  // % tax that makes 142.80.
  EXPECT_DOUBLE_EQ(s.Brutto.m_dWert, 120.0);
  EXPECT_DOUBLE_EQ(s.BruttoMwst.m_dWert, 142.8);
  // Length and weight count per piece: 0.5 x 2 and 1.25 x 2.
  EXPECT_DOUBLE_EQ(s.Laenge.m_dWert, 1.0);
  EXPECT_DOUBLE_EQ(s.Gewicht.m_dWert, 2.5);
  EXPECT_EQ(s.Artikel[0]->PosNr.m_nWert, 1);
  // A line without quantity gets 0 and uses up no number, so the last line is 3 and not 4.
  EXPECT_EQ(s.Artikel[1]->PosNr.m_nWert, 0);
  EXPECT_EQ(s.Artikel[2]->PosNr.m_nWert, 2);  // an alternative line keeps its number
  EXPECT_EQ(s.Artikel[3]->PosNr.m_nWert, 3);

  // With numbering mode 1 and no renumbering, the loaded position texts stay.
  doc_->LvNrModus = 1;
  doc_->LvNrNeu = 0;
  s.Artikel[0]->PosText.m_strWert = "07.01";
  s.GetSumme();
  EXPECT_EQ(s.Artikel[0]->PosText.m_strWert, "07.01");
}

TEST_F(SectionSums, UserLengthIsKept) {
  CVelkAbschnitt& s = Abschnitt({{10.0, 4.0}});
  s.Artikel[0]->Laenge.m_dWert = 1.0;
  s.Laenge.m_dWert = 7.5;
  // Reports the length as typed in by the user. From then on GetSumme keeps 7.5 instead of the 1.0
  // x 4 = 4.0 from the lines.
  EXPECT_EQ(s.fnWechselEingabe(&s.Laenge), 1);
  s.GetSumme();
  EXPECT_DOUBLE_EQ(s.Laenge.m_dWert, 7.5);
  // Gives up the user's entry and goes back to the computed length, with the status to match.
  s.fnGetVorschlag(&s.Laenge);
  EXPECT_DOUBLE_EQ(s.Laenge.m_dWert, 4.0);
  EXPECT_EQ(s.Laenge.m_nStatus, CWerte::STATUS_VORSCHLAG);
}

TEST_F(SectionSums, MixedCalculationReachesItsTarget) {
  struct Fall {
    const char* name;
    double ziel;
    double abschnittRabatt;
  };
  const Fall faelle[] = {{"down", 400.0, 0.0},
                         {"up", 650.0, 0.0},
                         {"with section discount", 300.0, 12.0},
                         {"with section supplement", 520.0, -4.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    doc_->DeleteAbschnitte();
    // The lines mix supplement, both discounts, a full discount and a zero quantity, so that the
    // target has to be reached through unlike price steps.
    CVelkAbschnitt& s = Abschnitt({{120.0, 2.0}, {35.5, 3.0}, {80.0, 1.0}, {10.0, 0.0}});
    s.Rabatt.m_dWert = f.abschnittRabatt;
    s.Artikel[0]->Zuschlag.m_dWert = 8.0;
    s.Artikel[0]->Rabatt.m_dWert = 15.0;
    s.Artikel[1]->Rabatt.m_dWert = 100.0;  // a line given away keeps a base and stays at 0
    s.Artikel[1]->Rabatt2.m_dWert = 5.0;
    s.Artikel[2]->Rabatt2.m_dWert = 7.5;
    s.GetSumme();
    // The calculation scales an existing price, so the starting price must not be zero.
    ASSERT_GT(s.Preis.m_dWert, 0.0);
    s.Mischkal(f.ziel);
    // Cent rounding of each price step leaves a few cents per line at most.
    EXPECT_NEAR(s.Preis.m_dWert, f.ziel, 0.1);
    EXPECT_DOUBLE_EQ(s.Artikel[3]->EP.m_dWert, 10.0);  // no quantity: untouched
    // The line with 100 % discount leaves a factor of 0; dividing by it would give infinity or
    // NaN.
    for (const auto& a : s.Artikel) EXPECT_TRUE(std::isfinite(a->EP.m_dWert));
  }
}

TEST_F(SectionSums, MixedCalculationAtTheCurrentPriceChangesNothing) {
  CVelkAbschnitt& s = Abschnitt({{120.0, 2.0}, {35.55, 3.0}});
  s.Artikel[0]->Rabatt.m_dWert = 10.0;
  s.Artikel[1]->Zuschlag.m_dWert = 3.0;
  s.GetSumme();
  s.Mischkal(s.Preis.m_dWert);
  // Compared with the exact starting price: a target equal to the present price must not bring in
  // rounding.
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 120.0);
  EXPECT_DOUBLE_EQ(s.Artikel[1]->EP.m_dWert, 35.55);

  // With a price of 0 there is nothing to scale, so the target of 100 is not reached and the line
  // stays at 0.
  CVelkAbschnitt& leer = Abschnitt({{0.0, 2.0}});
  leer.GetSumme();
  leer.Mischkal(100.0);
  EXPECT_DOUBLE_EQ(leer.Preis.m_dWert, 0.0);
  EXPECT_DOUBLE_EQ(leer.Artikel[0]->EP.m_dWert, 0.0);
}

TEST_F(SectionSums, MixedCalculationSetsTheListPriceOfTheCurrency) {
  CVelkAbschnitt& s = Abschnitt({{100.0, 1.0}});
  s.Artikel[0]->ListeDM = 195.58;
  s.GetSumme();
  s.Mischkal(50.0);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 50.0);
  // The list price in the tender's currency follows the new unit price; the one in the other
  // currency stays.
  EXPECT_DOUBLE_EQ(s.Artikel[0]->ListeEUR, 50.0);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->ListeDM, 195.58);
}

TEST_F(SectionSums, PriceIncrease) {
  doc_->Teuerungszuschlag.m_dWert = 3.0;
  CVelkAbschnitt& s = Abschnitt({{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}});
  // Read together with systeme by index, each line tests one condition. A "-" at the third place
  // is enough, as "AB-" alone shows.
  const char* nummern[] = {"AB- 100 0500", "AB- 100 0500", "AB-", "ABC100", "A-"};
  const int systeme[] = {80, 55, 80, 80, 80};
  for (int i = 0; i < 5; ++i) {
    s.Artikel[i]->ArtNr.m_strWert = nummern[i];
    s.Artikel[i]->SysNr.m_nWert = systeme[i];
    // The catalogue price differs from the unit price of 1.0, so a result of 103 must come from
    // the catalogue and 1.0 marks a skipped line.
    s.Artikel[i]->KatalogEUR = 100.0;
  }
  s.Art = 0;
  s.CalcTZ_EP(1);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 103.0);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->ListeEUR, 103.0);
  EXPECT_DOUBLE_EQ(s.Artikel[1]->EP.m_dWert, 1.0);  // system 55 skipped
  EXPECT_DOUBLE_EQ(s.Artikel[2]->EP.m_dWert, 103.0);
  EXPECT_DOUBLE_EQ(s.Artikel[3]->EP.m_dWert, 1.0);  // no "-" at the third place
  EXPECT_DOUBLE_EQ(s.Artikel[4]->EP.m_dWert, 1.0);
  EXPECT_EQ(s.TZModus, 1);
  EXPECT_DOUBLE_EQ(s.Teuerungszuschlag.m_dWert, 3.0);

  s.CalcTZ_EP(2);
  // Mode 2 puts the plain catalogue price back, without the increase.
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 100.0);

  // 100.45 at 3 % is 103.4635; less 0.1 and rounded to a whole amount: 103.
  s.Artikel[0]->KatalogEUR = 100.45;
  s.CalcTZ_EP(1);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 103.0);

  CVelkAbschnitt& lieferung = Abschnitt({{5.0, 1.0}});
  lieferung.Art = 1;
  lieferung.Artikel[0]->ArtNr.m_strWert = "AB- 9";
  lieferung.Artikel[0]->KatalogEUR = 100.0;
  lieferung.CalcTZ_EP(1);
  // With Art at 1 the line keeps its 5.0, neither raised nor set to the catalogue price, and the
  // section notes mode 2 although 1 was asked for.
  EXPECT_DOUBLE_EQ(lieferung.Artikel[0]->EP.m_dWert, 5.0);
  EXPECT_EQ(lieferung.TZModus, 2);
}

TEST_F(SectionSums, EmptyLinesHighestSortAndGridColumns) {
  CVelkAbschnitt& s = Abschnitt({{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}});
  s.Artikel[1]->Bezeichnung1.m_strWert.clear();
  s.Artikel[2]->Bezeichnung1.m_strWert.clear();
  s.Artikel[2]->ArtNr.m_strWert = "AB- 7";
  s.Artikel[0]->Sort.m_strWert = "000010";
  s.Artikel[2]->Sort.m_strWert = "000009";
  // The keys are padded with zeros to one length, so comparing them as text gives the same order
  // as comparing the numbers.
  EXPECT_EQ(s.GetHighestSort(), "000010");
  s.LeereArtikelLoeschen();
  ASSERT_EQ(s.Artikel.size(), 2u);
  // The line at index 2 has no designation but an article number, so it stays and moves up; the
  // one at index 1 is removed.
  EXPECT_EQ(s.Artikel[1]->ArtNr.m_strWert, "AB- 7");
  // This call also adds the second section that is compared with s further down.
  EXPECT_EQ(Abschnitt({}).GetHighestSort(), "");

  std::string t;
  s.Alternativ = 1;
  EXPECT_EQ(s.GetValue(1026, t), 1);
  EXPECT_EQ(t, "///////");
  s.Durchm.m_nWert = 180;
  EXPECT_EQ(s.GetValue(1005, t), 1);
  EXPECT_EQ(t, "180");
  t = "vorher";
  // For an unknown column the answer is 0 and the caller's text is left as it was.
  EXPECT_EQ(s.GetValue(4711, t), 0);
  EXPECT_EQ(t, "vorher");

  CVelkAbschnitt& zweiter = *doc_->Abschnitte[1];
  EXPECT_EQ(s.CompareItem(&zweiter), -1);
  EXPECT_EQ(zweiter.CompareItem(&s), 1);
  s.DeleteArtList();
  EXPECT_TRUE(s.Artikel.empty());
}

TEST_F(SectionSums, PriceEditGivesTheSumBeforeDiscount) {
  struct Fall {
    double preis, rabatt, brutto;
  };
  // Brutto = Preis x 100 / (100 - Rabatt); a 100 % discount leaves Brutto as it was.
  const Fall faelle[] = {{90.0, 10.0, 100.0}, {105.0, -5.0, 100.0}, {50.0, 0.0, 50.0}, {0.0, 100.0, 77.0}};
  for (const Fall& f : faelle) {
    // Built directly and not entered in the document's list; the edit has to work on the section's
    // own fields.
    CVelkAbschnitt s(doc_.get());
    // A starting value that none of the other rows yields, so the row with 100 % discount, where
    // the divisor is 0, can show that Brutto was left alone.
    s.Brutto.m_dWert = 77.0;
    s.Preis.m_dWert = f.preis;
    s.Rabatt.m_dWert = f.rabatt;
    EXPECT_EQ(s.fnWechselEingabe(&s.Preis), 1);
    EXPECT_NEAR(s.Brutto.m_dWert, f.brutto, 1e-9) << f.rabatt;
  }
  // One refresh of the sums for each of the four edits.
  EXPECT_EQ(ansicht_.summen, 4);
}

TEST_F(SectionSums, DesignationGoesToTheTab) {
  CVelkAbschnitt& s = Abschnitt({});
  s.Nummer.m_nWert = 3;
  EXPECT_EQ(s.fnWechselEingabe(&s.Bezeichnung), 0);
  s.Bezeichnung.m_strWert = "Schornstein";
  s.fnWechselEingabe(&s.Bezeichnung);
  // Without a designation the tab shows "Abschnitt" and the number; once one is entered, it takes
  // that place.
  EXPECT_EQ(ansicht_.tabTexte, (std::vector<std::string>{"Abschnitt 3", "Schornstein"}));
  doc_->ListeAktiv = 0;
  s.AbschnBezInTab();
  // With ListeAktiv at 0 no third text is sent to the tab.
  EXPECT_EQ(ansicht_.tabTexte.size(), 2u);

  std::string meldung;
  CFehlerListe fehler;
  s.Rabatt.m_dWert = 101.0;
  EXPECT_NE(s.fnPlausi(&meldung, &fehler), 0);
  // The list holds exactly one entry, so the other fields of this section pass the check.
  EXPECT_EQ(fehler, CFehlerListe{1025});
  EXPECT_EQ(s.fnGetTopic(), "VelkAbschnitt");
}

}  // namespace
