// The order form of a database update: exported to PDF with the user's and the supplier's data,
// the designer followed by the preview, and cancelled print options that print nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pages/core/heat_generator_order.h"
#include "platform/report/report.h"
#include "tests/support/test_folder.h"

namespace {

namespace rep = plat::report;
using namespace waerme;

// Records what the order form asks of the windows and answers as told.
class Fenster : public rep::UiHooks {
 public:
  int optionen = 0;  // answer of the print options
  // Log of the windows in the order they were asked for. The tests compare the whole vector, so an
  // extra window fails as surely as a missing one.
  std::vector<std::string> aufrufe;
  int PrintOptionsDialog(rep::PrintOptionsRequest& r) override {
    // The ending is " mit" as soon as the request offers copies or a first page, and " ohne" when
    // it offers neither.
    aufrufe.push_back("Druckoptionen " + r.title +
                      (r.options.offerCopies || r.options.offerFirstPage ? " mit" : " ohne"));
    return optionen;
  }
  int ShowPreview(const rep::PreviewRequest& r) override {
    // A page count of -1 marks a request without a document, which keeps it apart from a document
    // with no pages.
    aufrufe.push_back("Vorschau " + std::to_string(r.document != nullptr ? r.document->PageCount() : -1));
    return 0;
  }
  int Designer(const rep::DesignerRequest& r) override {
    aufrufe.push_back("Designer " + std::filesystem::path(r.formPath).filename().string());
    return 0;
  }
};

class Bestellformular : public qktest::TestOrdner {
 protected:
  void SetUp() override {
    // The base class goes first here and last in TearDown, so its folder outlasts the hooks set
    // below.
    TestOrdner::SetUp();
    daten_.formular = std::string(QK_SOURCE_DIR) + "/resources/forms/bestwdb.lst";
    daten_.anwender = {
        "Schornsteintechnik Albrecht", "Inh. Jana Albrecht", "Mühlweg 12", "79100 Feldstadt", "0761 123", "0761 124"};
    daten_.version = "6.27";
    daten_.dbVersion = 41;
    daten_.programm = "QK13384";
    // The hooks are passed as a plain pointer to a member of this fixture. TearDown has to set
    // them back to null, or the pointer would outlive the object.
    rep::SetUiHooks(&fenster_);
  }
  void TearDown() override {
    rep::SetUiHooks(nullptr);
    TestOrdner::TearDown();
  }
  // Returns what pdftotext writes to standard output, or an empty string if the process cannot be
  // started. The buffer has no terminating zero, hence the append with the byte count.
  static std::string Text(const std::string& pdf) {
    std::string text;
    if (FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
      char puffer[4096];
      std::size_t n;
      while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) text.append(puffer, n);
      ::pclose(p);
    }
    return text;
  }
  Fenster fenster_;
  BestellDaten daten_;
};

TEST_F(Bestellformular, ThePdfCarriesUserAndSupplier) {
  const std::string pdf = Pfad("bestellung.pdf");
  std::string meldung;
  ASSERT_EQ(DruckeBestellformular(daten_, BestellWeg::Pdf, pdf, &meldung), 0) << meldung;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The PDF route must run without print options, designer or preview.
  EXPECT_TRUE(fenster_.aufrufe.empty());
  // The export itself has been checked by now; a machine without pdftotext skips just the look at
  // the text.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
  const std::string text = Text(pdf);
  for (const char* teil :
       {"Schornsteintechnik Albrecht", "Mühlweg 12", "79100 Feldstadt", "0761 124", DatenbankLieferant().name1.c_str(),
        DatenbankLieferant().plzOrt.c_str(), "Version 41", "QK13384"})
    EXPECT_NE(text.find(teil), std::string::npos) << teil;
}

TEST_F(Bestellformular, DesignerThenPreviewWithoutPrintOptions) {
  ASSERT_EQ(DruckeBestellformular(daten_, BestellWeg::Designer), 0);
  EXPECT_EQ(fenster_.aufrufe, (std::vector<std::string>{"Designer bestwdb.lst", "Vorschau 1"}));
}

TEST_F(Bestellformular, CancelledPrintOptionsPrintNothing) {
  fenster_.optionen = rep::kErrCancelled;
  EXPECT_EQ(DruckeBestellformular(daten_, BestellWeg::Drucken), rep::kErrCancelled);
  // One entry means that the cancel code ended the run before any preview, and " ohne" that
  // neither copies nor a first page were offered.
  EXPECT_EQ(fenster_.aufrufe, (std::vector<std::string>{"Druckoptionen Bestellformular drucken ohne"}));
}

TEST_F(Bestellformular, AMissingFormIsReported) {
  daten_.formular = Pfad("fehlt.lst");
  std::string meldung;
  EXPECT_LT(DruckeBestellformular(daten_, BestellWeg::Pdf, Pfad("x.pdf"), &meldung), 0);
  // rfind with position 0 tests for a prefix, so the error number that follows "nRet=" is left
  // open.
  EXPECT_EQ(meldung.rfind("Fehler bei LlPrintStart: (nRet=", 0), 0u) << meldung;
  EXPECT_FALSE(std::filesystem::exists(Pfad("x.pdf")));
}

}  // namespace
