// The calculation program's sample product systems carry numbers that the extension translates to
// the tender product line they name, so a sample calculation converts into its own product line.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/mkdata/table_source.h"

namespace {

// The extension's translation of calculation system numbers into tender systems (-1: none).
int TenderSystem(long n) {
  const std::map<int, std::vector<long>> table{{76, {20, 52401}},  {80, {21, 52402}},
                                               {60, {22, 23, 24}}, {100, {25, 52403}},
                                               {110, {26, 52404}}, {180, {27, 52405, 28, 52409}},
                                               {200, {29, 52406}}, {185, {53, 52407, 52410}},
                                               {190, {54, 52408}}, {310, {52411}},
                                               {300, {52412}},     {320, {52413}}};
  for (const auto& [tender, numbers] : table)
    for (long m : numbers)
      if (m == n) return tender;
  return -1;
}

TEST(SampleSystemNumbers, LinesTranslateToTheTenderSystemTheyName) {
  // Designation beginning -> tender system of that product line (the lines the tender program sells).
  const std::vector<std::pair<std::string, int>> lines = {{"DOLVEX", 76},
                                                          {"PASMIR", 80},
                                                          {"TORVEL Dreischalen", 60},
                                                          {"TORVEL LAS", 60},
                                                          {"QK-KELDRIX PRO", 100},
                                                          {"KELDRIX", 110},
                                                          {"ZIRO-Plus", 180},
                                                          {"ZIRO Unterdruck", 185},
                                                          {"ZIRO Überdruck", 190},
                                                          {"DORVIK", 200},
                                                          {"SELVO starr", 310},
                                                          {"SELVO flex", 300},
                                                          {"SELVO konzentrisch", 320}};
  const mkdata::CsvTable csv = mkdata::ReadCsv(std::string(QK_SOURCE_DIR) + "/data/tables/BAUART.csv");
  std::size_t name = 0, sysnr = 0;
  for (std::size_t i = 0; i < csv.header.size(); ++i) {
    if (csv.header[i] == "BEZEICHNUN") name = i;
    if (csv.header[i] == "SYSNR") sysnr = i;
  }
  int named = 0;
  std::set<int> calculated;  // the tender systems a calculation can be made of
  for (const auto& row : csv.rows) {
    const int tenderSystem = TenderSystem(std::stol(row[sysnr]));
    if (tenderSystem != -1) calculated.insert(tenderSystem);
    for (const auto& [prefix, tender] : lines) {
      if (row[name].rfind(prefix, 0) != 0) continue;
      ++named;
      EXPECT_EQ(TenderSystem(std::stol(row[sysnr])), tender) << row[name] << " (" << row[sysnr] << ")";
      break;
    }
    // A line the tender program does not sell never lands in another line's catalogue.
    if (row[name].rfind("EDELROHR", 0) == 0 && row[name].find("LAS") == std::string::npos) {
      const long n = std::stol(row[sysnr]);
      EXPECT_TRUE(TenderSystem(n) == -1 || n == 20 || n == 21) << row[name] << " (" << n << ")";
    }
  }
  EXPECT_GE(named, 9);
  // Every line the tender program sells can be calculated, saved and taken over.
  EXPECT_EQ(calculated, (std::set<int>{60, 76, 80, 100, 110, 180, 185, 190, 200, 300, 310, 320}));
}

}  // namespace
