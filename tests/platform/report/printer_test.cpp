// Printing without a print server fails with a clear message; printer definition files.
#include <gtest/gtest.h>

#include "report_job_support.h"

namespace {

using namespace plat::report;
using report_test::ReportTest;

// The fixture points the jobs at a print server socket that does not exist.
TEST_F(ReportTest, PrintingWithoutAPrintServerFailsCleanly) {
  Job job;
  report_test::DefineExampleValues(job);
  EXPECT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Printer), kErrPrinter);
  EXPECT_NE(job.LastError().find("Kein Druckserver erreichbar"), std::string::npos) << job.LastError();

  // chosen after the start (print-options dialog): refused when the pages go out
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.SetTarget("PRN"), kOk);
  ASSERT_EQ(job.Print(), kOk);
  EXPECT_EQ(job.PrintEnd(), kErrPrinter);
  EXPECT_NE(job.LastError().find("Kein Druckserver erreichbar"), std::string::npos) << job.LastError();
  EXPECT_EQ(job.PageCount(), 1);  // the pages are still there, e.g. for the preview

  std::string error;
  EXPECT_TRUE(ListPrinters(&error).empty());
  EXPECT_FALSE(error.empty());
  Write(Path("seite.pdf"), "%PDF-1.4\n");
  error.clear();
  EXPECT_FALSE(PrintPdfFile(Path("seite.pdf"), PrinterSettings{}, 1, "Test", &error));
  EXPECT_NE(error.find("Kein Druckserver"), std::string::npos) << error;

  // a printer the server cannot confirm is not taken
  job.SetPrinterSettings(PrinterSettings{"Buero", {}});
  EXPECT_FALSE(job.SetPrinter("Unbekannt"));
  EXPECT_EQ(job.Printer().name, "Buero");
  EXPECT_TRUE(job.SetPrinter(""));  // the default needs no server
  EXPECT_EQ(job.Printer().name, "");
}

// With the machine's own print set-up: skipped where a print server answers, so the test never
// sends anything to a real printer.
TEST_F(ReportTest, PrintingWithTheDefaultServerFailsCleanlyWhenThereIsNone) {
  SetPrintServer("");
  std::string error;
  ListPrinters(&error);
  if (error.empty()) GTEST_SKIP() << "a print server is configured on this machine";
  Job job;
  EXPECT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Printer), kErrPrinter);
  EXPECT_NE(job.LastError().find("Kein Druckserver erreichbar"), std::string::npos) << job.LastError();
}

TEST_F(ReportTest, PrinterDefinitionFilesKeepPrinterOptionsAndCopies) {
  const std::string file = Path("qk13384_PRT_1.prt");
  {
    Job job;
    PrinterSettings s;
    s.name = "Laser_2.OG";
    s.options = {{"media", "A4"}, {"sides", "two-sided-long-edge"}};
    job.SetPrinterSettings(s);
    job.Options().copies = 3;
    ASSERT_TRUE(job.SavePrinterConfiguration(file));
  }
  const std::string text = Read(file);
  EXPECT_NE(text.find("[Printer]\r\nName=Laser_2.OG\r\nCopies=3\r\n"), std::string::npos) << text;

  Job job;
  ASSERT_TRUE(job.RestorePrinterConfiguration(file));
  EXPECT_EQ(job.Printer().name, "Laser_2.OG");
  EXPECT_EQ(job.Printer().options.at("sides"), "two-sided-long-edge");
  EXPECT_EQ(job.Options().copies, 3);

  // a missing or foreign file leaves the printer as it was
  job.SetPrinterToDefault();
  EXPECT_FALSE(job.RestorePrinterConfiguration(Path("fehlt.prt")));
  Write(Path("fremd.prt"), "\x01\x02binary");
  EXPECT_FALSE(job.RestorePrinterConfiguration(Path("fremd.prt")));
  EXPECT_EQ(job.Printer(), PrinterSettings{});
}

}  // namespace
