// Shared fixture of the article database tests: a program folder of its own, recorded message
// boxes, and tables written from rows given in the test with the tender schema of data/tender.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/foundation/database_test_support.h"
#include "tools/mkdata/table_source.h"
#include "tender/articledb/article_database.h"

namespace qktest {

inline const std::vector<mkdata::TableSchema>& TenderSchema() {
  static const std::vector<mkdata::TableSchema> schema =
      mkdata::ReadSchema(std::string(QK_SOURCE_DIR) + "/data/tender/tables/schema.txt");
  return schema;
}

inline const mkdata::TableSchema& TenderTable(const std::string& name) {
  for (const auto& t : TenderSchema())
    if (t.name == name) return t;
  throw std::runtime_error("no table " + name + " in the tender schema");
}

using Row = std::map<std::string, std::string>;

class ArticleDbTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    folder_ = (dir_ / "velkdaten").string();
    std::filesystem::create_directories(folder_);
    daba_.SetMessageHook([this](int, const std::string& m) { dbMessages_.push_back(m); });
  }

  // Writes `table` into the test's database folder with these rows (fields not named stay blank).
  void Write(const std::string& table, const std::vector<Row>& rows) {
    const mkdata::TableSchema& t = TenderTable(table);
    mkdata::CsvTable csv;
    csv.path = table + " (test rows)";
    for (const auto& f : t.fields) csv.header.push_back(f.name);
    int line = 2;
    for (const Row& row : rows) {
      std::vector<std::string> cells;
      for (const auto& f : t.fields) {
        auto it = row.find(f.name);
        cells.push_back(it == row.end() ? std::string() : it->second);
      }
      for (const auto& [name, value] : row) {
        bool known = false;
        for (const auto& f : t.fields) known = known || f.name == name;
        EXPECT_TRUE(known) << table << " has no field " << name;
      }
      csv.rows.push_back(cells);
      csv.lines.push_back(line++);
    }
    mkdata::WriteTable(t, csv, folder_ + "/" + table, folder_);
  }

  // Opens the article database on the test's folder.
  CDaBaOpenResult OpenDaBa() {
    daba_.SetDbPfad(folder_);
    return daba_.Open();
  }

  std::string folder_;
  CDaBa daba_;
};

}  // namespace qktest
