// The placeholders of the tender's texts: every name, letter case, repetition, the salutation
// cases, no second scan of a replacement, and no total without article prices.
#include <gtest/gtest.h>

#include "tender_output_fixture.h"

namespace velktest {
namespace {

// Puts known values on top of the sample tender, so that the tests can compare whole replaced
// texts.
class PlaceholdersTest : public TenderOutputTest {
 protected:
  // The base set-up has to run first, since the lines after it already work on doc_. The three
  // values assigned after the sample is filled reappear in the expected texts: 2.5 as "2.500000"
  // in @PRJRABATT@, then "30 Tage netto" and "14".
  void SetUp() override {
    TenderOutputTest::SetUp();
    BeispielAngebot();
    doc_->Projektrabatt.m_dWert = 2.5;
    doc_->Zahlungsbedingung = "30 Tage netto";
    doc_->Lieferzeit = 14;
  }
};

TEST_F(PlaceholdersTest, EveryPlaceholderIsReplaced) {
  // The unnamed stream is destroyed at the end of the statement, so the file is complete on disk
  // before GetFeldText needs it. WWW stands in the file but not in the block expected for
  // @Anwenderdat@, and TEL and FAX share one line there.
  std::ofstream(dir_ / "Anwender.dat")
      << "[Anwender]\nName1=Ofenbau Hellwig KG\nStrasse=Talweg 3\nPLZOrt=79100 Lindenau\n"
         "TEL=0761 44\nFAX=0761 45\neMail=info@hellwig.example\nWWW=www.x.example\n";
  struct Fall {
    std::string quelle, erwartet;
  };
  // The amounts are read from doc_ while this table is built, so the tender must be complete by
  // then. @MWST@ and @PRJRABATT@ each yield two numbers with a tab between them.
  const Fall faelle[] = {
      {"@PRJNR@", "P-2026-017"},
      {"@DATUM@", "17.12.2026"},
      {"@Begruessung@", "Sehr geehrter Herr Lindqvist"},
      {"@ANREDE@", "Herr"},
      {"@ANREDENAME@", "Lindqvist"},
      {"@BAUVORHABEN@", "Neubau EFH Am Mühlbach 4"},
      {"@MWST@", plat::Format("19.000000\t%f", doc_->MwstBetrag.Betrag())},
      {"@PRJRABATT@", "2.500000\t0.000000"},
      {"@GESPREISOMWSTEUR@", Geld(doc_->GesNettoEUR.m_dWert)},
      {"@GesPreisoMwSt@", Geld(doc_->NettoNachRabatt)},
      {"@Waehrung@", "Euro"},
      {"@Bearbeiter@", "K. Albers"},
      {"@Anwenderdat@",
       "Ofenbau Hellwig KG\r\nTalweg 3\r\n79100 Lindenau\r\nTel.: 0761 44    Fax: 0761 45\r\n"
       "E-Mail: info@hellwig.example\r\n"},
      {"@ZAHLUNGSBEDINGUNG@", "30 Tage netto"},
      {"@LIEFERZEIT@", "14"},
      // lower case, twice, embedded in text, unknown names and lone "@" stay
      {"Projekt @prjnr@ und @PrjNr@.", "Projekt P-2026-017 und P-2026-017."},
      {"info@firma.example @UNBEKANNT@ @", "info@firma.example @UNBEKANNT@ @"},
      {"Größe @waehrung@ ß", "Größe Euro ß"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(doc_->GetFeldText(f.quelle), f.erwartet) << f.quelle;
}

TEST_F(PlaceholdersTest, SalutationCases) {
  // name1 is used by the rows of kinds 2 and 3 alone; the project branch below ignores it.
  struct Fall {
    int druckArt;
    std::string anrede, ansprech, name1;
    std::string begruessung, anredeText;
  };
  const std::string damen = "Sehr geehrte Damen und Herren";
  // The greeting and @ANREDE@ fall back separately. "Herr" without a name gives the general form
  // for both, while "-" with "Meier" gives the general greeting but leaves @ANREDE@ as "-". For
  // kind 3 an empty name1 turns only @ANREDE@ into the general form.
  const Fall faelle[] = {
      {0, "Herr", "Meier", "", "Sehr geehrter Herr Meier", "Herr"},
      {0, "Frau", "Brandt", "", "Sehr geehrte Frau Brandt", "Frau"},
      {0, "Firma", "Kessler", "", " Firma Kessler", "Firma"},
      {0, "Herr", "", "", damen, damen},
      {0, "-", "Meier", "", damen, "-"},
      {0, "", "Meier", "", damen, ""},
      // orders and delivery notes take the addressee
      {2, "Frau", "Vogt", "Vogt Haustechnik", "Sehr geehrte Frau Vogt", "Frau"},
      {3, "Herr", "Kurz", "", "Sehr geehrter Herr Kurz", damen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anrede + "/" + f.ansprech + "/" + std::to_string(f.druckArt));
    doc_->DruckArt = f.druckArt;
    // All rows share one document. When kinds 2 and 3 run, the project still holds "" and "Meier"
    // from the row before, so reading the wrong source would give the general greeting instead of
    // "Sehr geehrte Frau Vogt".
    if (f.druckArt == 2 || f.druckArt == 3) {
      doc_->Adressat.Text[CVELKKunde::kAnrede].m_strWert = f.anrede;
      doc_->Adressat.Text[CVELKKunde::kAnsprech].m_strWert = f.ansprech;
      doc_->Adressat.Text[CVELKKunde::kName1].m_strWert = f.name1;
    } else {
      doc_->Projekt.EAnrede.m_strWert = f.anrede;
      doc_->Projekt.EAnsprech.m_strWert = f.ansprech;
    }
    EXPECT_EQ(doc_->GetFeldText("@Begruessung@"), f.begruessung);
    EXPECT_EQ(doc_->GetFeldText("@ANREDE@"), f.anredeText);
    EXPECT_EQ(doc_->GetFeldText("@ANREDENAME@"), f.ansprech);
  }
}

TEST_F(PlaceholdersTest, ReplacementsAreNotScannedAgain) {
  // A project number from outside that looks like a placeholder stays as it is.
  doc_->Projekt.ProjektNr.m_strWert = "@BEARBEITER@";
  // Only the first part of the building project is overwritten, so the sample's "Am Mühlbach 4"
  // still follows it after a blank. A second scan would show up as "K. Albers" in place of
  // "@BEARBEITER@".
  doc_->Bauvorhaben1.m_strWert = "@PRJNR@";
  EXPECT_EQ(doc_->GetFeldText("@PRJNR@ / @BAUVORHABEN@"), "@BEARBEITER@ / @PRJNR@ Am Mühlbach 4");
}

TEST_F(PlaceholdersTest, NoTotalWithoutArticlePrices) {
  // With article prices off the placeholder is replaced by nothing, and the label and its blank
  // stay.
  doc_->Artikelpreise = 0;
  EXPECT_EQ(doc_->GetFeldText("Summe: @GesPreisoMwSt@"), "Summe: ");
  EXPECT_EQ(doc_->GetFeldText(""), "");
}

}  // namespace
}  // namespace velktest
