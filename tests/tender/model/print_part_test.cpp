// The print part libvelkdruck.so is loaded from the program folder only when a tender is exported;
// this test program links libvelkcore.so alone, as velk does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dynlib/dynlib.h"
#include "tender/exchange/print_part.h"
#include "tender_model_fixture.h"

namespace {

using velktest::TenderModelTest;

std::string Anfang(const std::filesystem::path& datei, std::size_t n) {
  std::ifstream in(datei, std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return s.substr(0, n);
}

using PrintPart = TenderModelTest;

// One test, in this order: once loaded, the part stays in the process.
TEST_F(PrintPart, IsLoadedFromTheProgramFolderOnlyWhenATenderIsExported) {
  ASSERT_EQ(plat::LoadedSymbol(velk::kDruckExportEinstieg), nullptr) << "the print part is in the process already";
  const std::filesystem::path aus = dir_ / "aus";
  std::filesystem::create_directories(aus);
  Abschnitt({{10.0, 2.0}});

  // Without the part in the program folder the export fails and says why.
  std::string fehler;
  EXPECT_EQ(velk::DruckExport(*doc_, "PDF", "Angebot.pdf", aus.string(), fehler), -1);
  EXPECT_NE(fehler.find(velk::kDruckBibliothek), std::string::npos) << fehler;
  EXPECT_FALSE(std::filesystem::exists(aus / "Angebot.pdf"));
  EXPECT_EQ(plat::LoadedSymbol(velk::kDruckExportEinstieg), nullptr);

  // With it (and the tender forms) beside the program, the tender is exported through it, also a
  // second time.
  for (const auto& e : std::filesystem::directory_iterator(QK_PROGRAM_DIR)) {
    const std::string name = e.path().filename().string();
    if (name == velk::kDruckBibliothek || e.path().extension() == ".lst" || e.path().extension() == ".LST")
      std::filesystem::copy_file(e.path(), dir_ / name);
  }
  for (const char* datei : {"Angebot.pdf", "Zweites.pdf"}) {
    SCOPED_TRACE(datei);
    fehler.clear();
    EXPECT_EQ(velk::DruckExport(*doc_, "PDF", datei, aus.string(), fehler), 0) << fehler;
    EXPECT_TRUE(fehler.empty()) << fehler;
    EXPECT_EQ(Anfang(aus / datei, 5), "%PDF-");
  }
}

}  // namespace
