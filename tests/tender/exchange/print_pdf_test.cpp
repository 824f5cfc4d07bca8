// The tender printed to PDF headless in every document kind, read back with pdftotext; the
// variables and fields the forms see for each print option.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "platform/profile/profile.h"
#include "platform/report/canvas.h"
#include "platform/text/text.h"
#include "tender/exchange/print/velk_print.h"
#include "tender/model/currency.h"
#include "tender_output_fixture.h"

namespace velktest {
namespace {

bool HatPdftotext() { return std::system("command -v pdftotext > /dev/null 2>&1") == 0; }

std::string Ausgabe(const std::string& befehl) {
  std::string text;
  if (FILE* p = ::popen(befehl.c_str(), "r")) {
    char puffer[4096];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) text.append(puffer, n);
    ::pclose(p);
  }
  return text;
}

class PrintPdfTest : public TenderOutputTest {
 protected:
  void SetUp() override {
    TenderOutputTest::SetUp();
    // The forms of the program folder, and the user's own data.
    FormulareKopieren();
    std::ofstream(dir_ / "Anwender.dat") << "[Anwender]\nName1=Ofenbau Hellwig KG\nName2=Schornsteintechnik\n"
                                            "Strasse=Talweg 3\nPLZOrt=79100 Lindenau\nTEL=0761 44 55 66\n"
                                            "eMail=info@hellwig-ofenbau.example\n";
    BeispielAngebot();
  }

  // Prints the document to PDF and answers the text of the file ("" when pdftotext is missing).
  std::string DruckePdf(const std::string& name = "druck.pdf") {
    CVelkPrint druck(nullptr, "");
    meldungen_.clear();
    const int r = druck.Drucken(CVelkPrint::kExport, *doc_, "PDF", name, dir_.string());
    EXPECT_EQ(r, 0) << (meldungen_.empty() ? "" : meldungen_[0]);
    EXPECT_TRUE(std::filesystem::exists(dir_ / name));
    letzteFelder_.clear();
    if (const plat::report::Job* job = druck.LetzterJob()) {
      for (const auto& d : job->Fields()) letzteFelder_[d.name] = d.sample;
      for (const auto& d : job->Variables()) letzteVariablen_[d.name] = d.sample;
      seiten_ = job->PageCount();
      // Every name the forms use is one the print declares.
      EXPECT_TRUE(job->UnknownNames().empty()) << ::testing::PrintToString(job->UnknownNames());
    }
    if (!HatPdftotext()) return "";
    return Ausgabe("pdftotext -layout '" + (dir_ / name).string() + "' -");
  }

  std::map<std::string, std::string> letzteFelder_, letzteVariablen_;
  int seiten_ = 0;
};

TEST_F(PrintPdfTest, EveryDocumentKindPrintsToPdf) {
  struct Fall {
    int art;
    const char* titel;
    std::vector<std::string> texte;
  };
  const Fall faelle[] = {
      {0,
       "Angebot",
       {"Rohrelement 1000 mm", "KD-130-10", "Summe Abschnitt 1", "Gesamtbetrag", Geld(doc_->GesPreisBrutto.m_dWert)}},
      {1, "Leistungsverzeichnis", {"Rohrelement 1000 mm", "Nettobetrag", Geld(doc_->NettoNachRabatt)}},
      {2, "Bestellung", {"Rohrelement 1000 mm", "Nettobetrag"}},
      {3, "Lieferschein", {"Rohrelement 1000 mm"}},
      {4, "Rechnung", {"Rohrelement 1000 mm", "Gesamtbetrag"}},
      {5, "Materialschein", {"Rohrelement 1000 mm", "Materialwert netto :"}},
      {20, "Aufbauskizze", {"Aufbauskizze", "Bauteile", "3x Rohrelement 1000 mm"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.titel);
    doc_->DruckArt = f.art;
    doc_->Artikeldruck = f.art == 20 ? 0 : 1;
    const std::string text = DruckePdf(std::string(f.titel) + ".pdf");
    if (text.empty()) continue;
    EXPECT_NE(text.find(f.titel), std::string::npos) << text;
    for (const std::string& t : f.texte) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    // Letterhead, address and footer line on every kind.
    EXPECT_NE(text.find("Ofenbau Hellwig KG"), std::string::npos);
    EXPECT_NE(text.find("Projekt: P-2026-017 / Bauvorhaben: Neubau EFH Am Mühlbach 4"), std::string::npos) << text;
    // Orders and delivery notes go to the addressee, the others to the project's recipient.
    const bool anAdressat = f.art == 2 || f.art == 3;
    EXPECT_EQ(text.find("Abgastechnik Sonnberg Vertrieb") != std::string::npos, anAdressat);
    EXPECT_EQ(text.find("Heizungsbau Lindqvist GmbH") != std::string::npos, !anAdressat);
  }
}

TEST_F(PrintPdfTest, OfferShowsSectionsPositionsAndTotals) {
  doc_->PrintDEM = 1;
  const std::string text = DruckePdf();
  if (text.empty()) GTEST_SKIP() << "pdftotext missing";
  // Positions in order, the alternative line priced as "altern.", the section without name.
  const std::size_t p1 = text.find(" 1.1"), p3 = text.find(" 1.2"), s2 = text.find("Abschnitt 2");
  ASSERT_NE(p1, std::string::npos) << text;
  ASSERT_NE(p3, std::string::npos);
  ASSERT_NE(s2, std::string::npos);
  EXPECT_LT(p1, p3);
  EXPECT_LT(p3, s2);
  EXPECT_NE(text.find("altern."), std::string::npos);
  EXPECT_EQ(text.find("Bogen 45"), std::string::npos);                       // quantity 0: not printed
  EXPECT_EQ(text.find("Wandhalter"), std::string::npos);                     // section without quantities
  EXPECT_NE(text.find("Angebot zu Projekt P-2026-017"), std::string::npos);  // remark with placeholder
  EXPECT_NE(text.find("Nettobetrag in DM"), std::string::npos);
  EXPECT_NE(text.find("Zahlbar innerhalb 14 Tagen"), std::string::npos);
  EXPECT_EQ(seiten_, 1);
}

TEST_F(PrintPdfTest, LongTenderBreaksPagesAndKeepsEveryPosition) {
  auto& s = NeuerAbschnitt("Lange Liste", "Kervo", 150);
  for (int i = 1; i <= 120; ++i) Zeile(s, i, plat::Format("L-%03d", i), plat::Format("Teil Nummer %d", i), 1, 2.0);
  const std::string text = DruckePdf();
  EXPECT_GE(seiten_, 3);
  if (text.empty()) return;
  for (int i = 1; i <= 120; ++i) {
    const std::string nr = plat::Format("L-%03d", i);
    const std::size_t a = text.find(nr);
    EXPECT_NE(a, std::string::npos) << nr;
    EXPECT_EQ(text.find(nr, a + 1), std::string::npos) << nr << " twice";
  }
  EXPECT_NE(text.find("Seite 3"), std::string::npos);
  // The totals come once, at the end.
  EXPECT_GT(text.find("Gesamtbetrag"), text.find("L-120"));
}

// The position table's head row (filled in the form's dark blue) starts under the address block
// on the first page and right under the narrow head on every following page.
TEST_F(PrintPdfTest, FollowingPagesStartTheTableAtTheTop) {
  auto& s = NeuerAbschnitt("Lange Liste", "Kervo", 150);
  for (int i = 1; i <= 120; ++i) Zeile(s, i, plat::Format("L-%03d", i), plat::Format("Teil Nummer %d", i), 1, 2.0);
  CVelkPrint druck(nullptr, "");
  ASSERT_EQ(druck.Drucken(CVelkPrint::kExport, *doc_, "PDF", "lang.pdf", dir_.string()), 0);
  const plat::report::Job* job = druck.LetzterJob();
  ASSERT_NE(job, nullptr);
  ASSERT_NE(job->Pages(), nullptr);
  ASSERT_GE(job->Pages()->PageCount(), 3);
  // The first row from the top, below `ab` [mm], whose middle third is the head row's blue
  // (at 2 pixels per mm, within a few steps of colour for the antialiasing).
  auto kopfzeile = [&](int seite, int ab) {
    const plat::report::Image bild = job->Pages()->RenderPage(seite, 2.0);
    for (int y = ab * 2; y < bild.height; ++y) {
      int blau = 0;
      for (int x = bild.width / 3; x < 2 * bild.width / 3; ++x) {
        const std::uint8_t* p = &bild.rgba[(std::size_t(y) * bild.width + x) * 4];
        if (std::abs(p[0] - 0x1f) < 12 && std::abs(p[1] - 0x3a) < 12 && std::abs(p[2] - 0x5f) < 12) ++blau;
      }
      if (blau > bild.width / 3 - 4) return y / 2.0;
    }
    return -1.0;
  };
  EXPECT_NEAR(kopfzeile(0, 100), 112, 1.0);  // [mm]
  // below the narrow head and its rule at 21 mm
  EXPECT_NEAR(kopfzeile(1, 22), 26, 1.0);
  EXPECT_NEAR(kopfzeile(2, 22), 26, 1.0);
}

TEST_F(PrintPdfTest, FieldsOfAPrintWithAndWithoutPrices) {
  DruckePdf();
  EXPECT_EQ(letzteFelder_["ListAbschnPos"], "1\n2\n");
  EXPECT_EQ(letzteFelder_["ListAbschnBez"], "Abgasanlage Ölkessel in Euro\nAbschnitt 2\n");
  const CVelkAbschnitt &a1 = *doc_->Abschnitte[0], &a2 = *doc_->Abschnitte[1];
  EXPECT_EQ(letzteFelder_["ListAbschnPreis"], GeldKomma(a1.Preis.m_dWert) + "\n" + GeldKomma(a2.Preis.m_dWert) + "\n");
  EXPECT_EQ(letzteFelder_["ListAbschnWaehrung"], "Euro\nEuro\n");
  EXPECT_EQ(letzteFelder_["SummeGes"], Geld(a1.Preis.m_dWert + a2.Preis.m_dWert));
  EXPECT_EQ(letzteFelder_["GesMaterialpreis"], Geld(a1.Preis.m_dWert + a2.Preis.m_dWert));
  EXPECT_EQ(letzteFelder_["NettoGesPreisEuro"], "");  // a tender in euro shows the DM figure
  EXPECT_EQ(letzteFelder_["NettoGesPreisDM"], Geld(doc_->GesPreis.m_dWert * velk::kDmProEuro));
  EXPECT_EQ(letzteFelder_["Endbetrag"], Geld(doc_->GesPreisBrutto.m_dWert));
  EXPECT_EQ(letzteFelder_["TabEnde"], "1");
  EXPECT_EQ(letzteFelder_["MaterialSumme"], "Print");
  // Names the print does not set are empty, never their own names.
  EXPECT_EQ(letzteFelder_["ZWSUMME_MIT_FRACHTKOSTEN"], "0.00");
  EXPECT_EQ(letzteFelder_["LIEFERN"], "");
  EXPECT_EQ(letzteVariablen_["AnwName1"], "Ofenbau Hellwig KG");
  EXPECT_EQ(letzteVariablen_["SkizzDrawn"], "0");
  for (const char* n : {"LIEFER_UND_MONTIEREN", "LIEFER_UND_MONTIEREN_PRO_ARTIKEL", "AUSSCHREIB_OHNE_ART_GESPREIS"})
    EXPECT_EQ(letzteVariablen_[n], "0") << n;
  EXPECT_EQ(letzteFelder_["VORSCHUB_VORJEDER_SEITE"], "0");

  // A tender without prices blanks and empties the totals.
  doc_->DruckArt = 1;
  doc_->AusschreibungsOption = 1;
  DruckePdf("ohne.pdf");
  const std::pair<const char*, const char*> ohnePreise[] = {
      {"OhnePreise", "1"},        {"SummeGes", "__________"}, {"Endbetrag", "__________"},
      {"NettoGesPreis", ""},      {"NettoGesPreisDM", ""},    {"ListAbschnPreis", "__________\n__________\n"},
      {"SummeAbs", "__________"}, {"GPreis", "__________"},   {"Rabatt", "0.00"},
      {"RabattAbs", ""},          {"BruttoAbs", "__________"}};
  for (const auto& [name, wert] : ohnePreise) EXPECT_EQ(letzteFelder_[name], wert) << name;

  // Without discounts the section list shows list sums and the project discount is 0.00.
  doc_->AusschreibungsOption = 0;
  doc_->Projektrabatt.m_dWert = 3;
  plat::WriteProfileInt("LUL", "RabatteDruck", 0);
  DruckePdf("ohneRabatt.pdf");
  EXPECT_EQ(letzteFelder_["ListAbschnPreis"],
            GeldKomma(a1.Listensumme.m_dWert) + "\n" + GeldKomma(a2.Listensumme.m_dWert) + "\n");
  EXPECT_NE(a1.Listensumme.m_dWert, a1.Preis.m_dWert);  // the section has a discounted line
  EXPECT_EQ(letzteFelder_["GesRabattProz"], "0.00");
  EXPECT_EQ(letzteFelder_["GesMaterialRabatt"], "0.00");
  EXPECT_EQ(letzteFelder_["AbsFolgerabatt"], "");
  EXPECT_EQ(letzteFelder_["GesFolgeRabattWert"], "0.00");
}

TEST_F(PrintPdfTest, BlankFormPrintsEveryLineWithUnderscores) {
  doc_->DruckArt = 1;
  doc_->AusschreibungsOption = 2;
  doc_->Abschnitte.resize(1);
  doc_->Abschnitte[0]->Artikel.resize(2);  // the second line has quantity 0
  const std::string text = DruckePdf();
  EXPECT_EQ(letzteFelder_["Anz"], "_____");
  EXPECT_EQ(letzteFelder_["Position"], " 1.2");  // numbered by the print's line counter
  EXPECT_EQ(letzteFelder_["EPreis"], "__________");
  if (text.empty()) return;
  EXPECT_NE(text.find("Bogen 45"), std::string::npos) << text;
}

TEST_F(PrintPdfTest, PurchasePricesFollowTheTenderCurrencyAndTheSystemPercentage) {
  struct Fall {
    const char* waehrung;
    const char* prozent;
    double erwartet;  // purchase sum of the one-line tender [currency]
  };
  // One line, quantity 2, catalogue 100.00 EUR / 195.58 DM; system 7.
  const Fall faelle[] = {{"Euro", nullptr, 200.0}, {"Euro", "25", 150.0}, {"DM", "25", 293.38}, {"DM", "0", 391.16}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.waehrung) + " " + (f.prozent ? f.prozent : "-"));
    doc_->DeleteAbschnitte();
    auto& s = NeuerAbschnitt("Einkauf", "Kervo", 130);
    s.SysNr.m_nWert = 7;
    auto& z = Zeile(s, 1, "KD-1", "Rohr", 2, 100.0);
    z.KatalogDM = 195.58;
    doc_->Waehrung.m_strWert = f.waehrung;
    plat::WriteProfileString("BM", "R7", f.prozent);
    DruckePdf();
    EXPECT_EQ(letzteFelder_["VHT_END_PREIS"], plat::Format("%.2f", f.erwartet));
    std::string liste = plat::Format("%.2f\n", f.erwartet);
    liste[liste.find('.')] = ',';
    EXPECT_EQ(letzteFelder_["ListVHTAbschnPreis"], liste);
  }
}

TEST_F(PrintPdfTest, CompositeArticleListsItsComponents) {
  doc_->Abschnitte.resize(1);
  doc_->Abschnitte[0]->Artikel.resize(1);
  // Not a composite article: the designation alone.
  DruckePdf();
  EXPECT_EQ(letzteFelder_["Bezeichnung"], "Rohrelement 1000 mm\nmit Klemmband");
  // The catalogue's list file in the program folder names its components.
  std::ofstream(dir_ / "composite_articles.ini") << "[QK_7_ROHR1000]\n1=1 Klemmband DN 130\n2=1 Dichtring\n";
  std::string text = DruckePdf();
  EXPECT_EQ(letzteFelder_["Bezeichnung"],
            "Rohrelement 1000 mm\nmit Klemmband\nbestehend aus:\n1 Klemmband DN 130\n1 Dichtring");
  if (!text.empty()) {
    EXPECT_NE(text.find("1 Dichtring"), std::string::npos);
  }
  // A section in the program's settings comes first.
  plat::WriteProfileString("QK_7_ROHR1000", "1", "1 Sonderdichtung");
  DruckePdf();
  EXPECT_EQ(letzteFelder_["Bezeichnung"], "Rohrelement 1000 mm\nmit Klemmband\nbestehend aus:\n1 Sonderdichtung");
}

TEST_F(PrintPdfTest, SketchIsDrawnOncePerPrint) {
  doc_->DruckArt = 20;
  doc_->Artikeldruck = 0;
  for (int i = 0; i < 30; ++i) NeuerAbschnitt(plat::Format("Zusatz %d", i), "Kervo", 130);  // several pages
  DruckePdf();
  EXPECT_GE(seiten_, 2);
  EXPECT_EQ(letzteVariablen_["SkizzDrawn"], "1");
}

TEST_F(PrintPdfTest, BrokenFormGivesTheErrorMessageAndNoFile) {
  std::ofstream(dir_ / "velk.LST") << "[Unsinn\n";
  CVelkPrint druck(nullptr, "");
  meldungen_.clear();
  EXPECT_LT(druck.Drucken(CVelkPrint::kExport, *doc_, "PDF", "x.pdf", dir_.string()), 0);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_NE(meldungen_[0].find("LlPrintStart"), std::string::npos) << meldungen_[0];
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.pdf"));
  EXPECT_LT(druck.Drucken(CVelkPrint::kExport, *doc_, "DOCX", "x.docx", dir_.string()), 0);
}

}  // namespace
}  // namespace velktest

namespace velktest {
namespace {

TEST_F(PrintPdfTest, OtherExportFormats) {
  struct Fall {
    const char* format;
    const char* datei;
    std::string beginn;
  };
  const Fall faelle[] = {{"RTF", "angebot.rtf", "{\\rtf"}, {"HTML", "angebot.html", "<!DOCTYPE html>"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.format);
    CVelkPrint druck(nullptr, "");
    ASSERT_EQ(druck.Drucken(CVelkPrint::kExport, *doc_, f.format, f.datei, dir_.string()), 0);
    const std::string text = LiesDatei(dir_ / f.datei);
    EXPECT_EQ(text.substr(0, f.beginn.size()), f.beginn);
    EXPECT_NE(text.find("Rohrelement 1000 mm"), std::string::npos);
  }
  CVelkPrint druck(nullptr, "");
  ASSERT_EQ(druck.Drucken(CVelkPrint::kExport, *doc_, "JPEG", "angebot.jpg", dir_.string()), 0);
  ASSERT_FALSE(druck.LetzterJob()->OutputFiles().empty());
  for (const std::string& datei : druck.LetzterJob()->OutputFiles()) {
    EXPECT_EQ(LiesDatei(datei).substr(0, 3), "\xff\xd8\xff") << datei;  // JPEG start of image
  }
}

TEST_F(PrintPdfTest, PrinterAndPreviewWithoutServerOrWindowFailCleanly) {
  plat::report::SetPrintServer((dir_ / "kein-cups.sock").string());
  CVelkPrint druck(nullptr, "");
  meldungen_.clear();
  EXPECT_LT(druck.Drucken(CVelkPrint::kDrucker1, *doc_), 0);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_NE(meldungen_[0].find("LlPrintStart"), std::string::npos) << meldungen_[0];
  plat::report::SetPrintServer("");
  // The preview needs the GUI: headless it reports that, and nothing is left behind.
  meldungen_.clear();
  CVelkPrint vorschau(nullptr, "");
  EXPECT_EQ(vorschau.Drucken(CVelkPrint::kVorschau, *doc_), 0);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_NE(meldungen_[0].find("LlPreviewDisplay"), std::string::npos) << meldungen_[0];
  EXPECT_EQ(vorschau.LetzterJob()->Pages(), nullptr);
}

}  // namespace
}  // namespace velktest

namespace velktest {
namespace {

TEST_F(PrintPdfTest, SectionListWithAlternativesAndUnnamedSections) {
  struct Fall {
    int druckArt;
    int alternativ;  // the second section is an alternative
    std::string pos, bez, preis, waehrung;
    int summierte;  // sections in SummeGes
  };
  // Three listed sections; the middle one has no name.
  CVelkAbschnitt& s3 = *doc_->Abschnitte[2];
  s3.MitMenge = 1;
  s3.Artikel[0]->Menge.m_dWert = 4;
  doc_->BerechneSummen();
  const CVelkAbschnitt &a1 = *doc_->Abschnitte[0], &a2 = *doc_->Abschnitte[1], &a3 = s3;
  const std::string p1 = GeldKomma(a1.Preis.m_dWert), p2 = GeldKomma(a2.Preis.m_dWert),
                    p3 = GeldKomma(a3.Preis.m_dWert);
  const Fall faelle[] = {
      {0, 0, "1\n2\n3\n", "Abgasanlage Ölkessel in Euro\nAbschnitt 2\nZubehör in Euro\n",
       p1 + "\n" + p2 + "\n" + p3 + "\n", "Euro\nEuro\nEuro\n", 3},
      {0, 1, "1\n2\n3\n", "Abgasanlage Ölkessel in Euro\nAbschnitt 2\nZubehör in Euro\n",
       p1 + "\naltern.\n" + p3 + "\n", "Euro\n\nEuro\n", 2},
      // an order leaves the alternative section out
      {2, 1, "1\n3\n", "Abgasanlage Ölkessel in Euro\nZubehör in Euro\n", p1 + "\n" + p3 + "\n", "Euro\nEuro\n", 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.druckArt) + "/" + std::to_string(f.alternativ));
    doc_->DruckArt = f.druckArt;
    doc_->Abschnitte[1]->Alternativ = f.alternativ;
    const std::string text = DruckePdf();
    EXPECT_EQ(letzteFelder_["ListAbschnPos"], f.pos);
    EXPECT_EQ(letzteFelder_["ListAbschnBez"], f.bez);
    EXPECT_EQ(letzteFelder_["ListAbschnPreis"], f.preis);
    EXPECT_EQ(letzteFelder_["ListAbschnWaehrung"], f.waehrung);
    const double summe = a1.Preis.m_dWert + a3.Preis.m_dWert + (f.summierte == 3 ? a2.Preis.m_dWert : 0.0);
    EXPECT_EQ(letzteFelder_["SummeGes"], Geld(summe));
    if (text.empty()) continue;
    EXPECT_EQ(text.find("Montage je Stunde") != std::string::npos, f.druckArt != 2 || !f.alternativ);
  }
}

TEST_F(PrintPdfTest, NetTotalsInEuroAndDm) {
  DruckePdf();
  EXPECT_EQ(letzteFelder_["NettoGesPreisEuro"], "");
  EXPECT_EQ(letzteFelder_["NettoGesPreisDM"], Geld(doc_->GesPreis.m_dWert * velk::kDmProEuro));
  doc_->Waehrung.m_strWert = "DM";
  DruckePdf();
  EXPECT_EQ(letzteFelder_["NettoGesPreisEuro"], Geld(doc_->GesNettoEUR.m_dWert));
  EXPECT_EQ(letzteFelder_["NettoGesPreisDM"], "");
  EXPECT_EQ(letzteFelder_["Waehrung"], "DM");
}

TEST_F(PrintPdfTest, AlternativeLinePricesShowAltern) {
  doc_->Abschnitte.resize(1);
  doc_->Abschnitte[0]->Artikel.resize(3);  // the last printed line is the alternative one
  DruckePdf();
  EXPECT_EQ(letzteFelder_["ArtikelAlternativ"], "1");
  EXPECT_EQ(letzteFelder_["GPreis"], "altern.");
  EXPECT_EQ(letzteFelder_["GPreisMwst"], "altern.");
  EXPECT_EQ(letzteFelder_["Position"], " 1.2");
  doc_->Abschnitte[0]->Alternativ = 1;
  DruckePdf();
  EXPECT_EQ(letzteFelder_["SummeAbs"], "altern.");
  EXPECT_EQ(letzteFelder_["TXT_ALTERNATIV"], "altern.");
}

}  // namespace
}  // namespace velktest

namespace velktest {
namespace {

// Every form the build lays out prints the fixture tender, with every name it uses declared.
TEST_F(PrintPdfTest, EveryFormOfTheProgramFolderPrints) {
  int formulare = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".lst" && ext != ".LST") continue;
    const std::string name = e.path().filename().string();
    if (name.rfind("velk", 0) != 0 && name.rfind("matschei", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++formulare;
    plat::WriteProfileString("LuL", "Formular1", name.c_str());
    const std::string text = DruckePdf();
    EXPECT_GE(seiten_, 1);
    if (!text.empty()) {
      EXPECT_NE(text.find("P-2026-017"), std::string::npos);
    }
  }
  EXPECT_EQ(formulare, 28);
}

}  // namespace
}  // namespace velktest

namespace velktest {
namespace {

// A form of its own with two sketch objects: the sketch is drawn into the first one only.
TEST_F(PrintPdfTest, SketchIsDrawnOnceEvenWithTwoSketchObjects) {
  std::ofstream(dir_ / "zwei_skizzen.lst")
      << "[Layout]\nPaper=A4\n\n[Font Default]\nFace=Arial\nSize=9\n\n"
         "[Drawing Skizze]\nRect=20,20,80,80\n\n[Drawing Skizze]\nRect=110,20,80,80\n\n"
         "[Rectangle Huf]\nRect=20,200,170,20\nWidth=0.2\n\n"
         "[Table]\nRect=20,110,170,80\n\n[TableRow Zeile]\nCell=*,Left,{PosBez}\n";
  plat::WriteProfileString("LuL", "FormularSkiz", "zwei_skizzen.lst");
  doc_->DruckArt = 20;
  doc_->Artikeldruck = 0;
  const std::string text = DruckePdf();
  EXPECT_EQ(letzteVariablen_["SkizzDrawn"], "1");
  if (text.empty()) return;
  const std::size_t erstes = text.find("Aufbauskizze");
  ASSERT_NE(erstes, std::string::npos);
  EXPECT_EQ(text.find("Aufbauskizze", erstes + 1), std::string::npos) << text;
}

}  // namespace
}  // namespace velktest
