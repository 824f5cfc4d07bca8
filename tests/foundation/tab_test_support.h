// Shared pieces of the table-class tests: the sample tables built from data/tables into the test's
// own program folder (with the shipped settings file, so the data folders are the program's), and
// fixture tables built from tests/data/tables with the same schema.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database_test_support.h"
#include "foundation/helpers.h"
#include "platform/profile/profile.h"
#include "tools/mkdata/table_source.h"

namespace qktest {

inline const std::string& SampleDir() {
  static const std::string dir = std::string(QK_SOURCE_DIR) + "/data/tables";
  return dir;
}

inline const std::vector<mkdata::TableSchema>& SampleSchema() {
  static const std::vector<mkdata::TableSchema> schema = mkdata::ReadSchema(SampleDir() + "/schema.txt");
  return schema;
}

inline const mkdata::TableSchema& SchemaOf(const std::string& table) {
  for (const auto& t : SampleSchema())
    if (t.name == table) return t;
  throw std::runtime_error("no table " + table + " in the schema");
}

class TabTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // The shipped settings are the test's profile: the data folders below the program folder.
    std::filesystem::copy_file(std::string(QK_SOURCE_DIR) + "/data/qk13384.INI", ini_,
                               std::filesystem::copy_options::overwrite_existing);
    plat::FlushProfileCache();
    ResetDataPathCache();
  }

  // Folder of a table as the program finds it.
  std::string FolderOf(const std::string& table) { return mkdata::TableFolder(SchemaOf(table), ini_, dir_.string()); }
  std::string PathOf(const std::string& table) { return FolderOf(table) + "/" + table; }

  // Writes the sample table from data/tables; returns its path (without extension).
  std::string Sample(const std::string& table) {
    std::filesystem::create_directories(FolderOf(table));
    mkdata::WriteTable(SchemaOf(table), mkdata::ReadCsv(SampleDir() + "/" + table + ".csv"), PathOf(table),
                       SampleDir());
    return PathOf(table);
  }
  void AllSamples() {
    for (const auto& t : SampleSchema()) Sample(t.name);
  }
  // Writes the table from the fixture tests/data/tables/<file>.
  std::string Fixture(const std::string& table, const std::string& file) {
    const std::string dir = std::string(QK_TEST_DATA) + "/tables";
    std::filesystem::create_directories(FolderOf(table));
    mkdata::WriteTable(SchemaOf(table), mkdata::ReadCsv(dir + "/" + file), PathOf(table), dir);
    return PathOf(table);
  }
  // The sample records of a table as read from its CSV source.
  static mkdata::CsvTable SampleCsv(const std::string& table) {
    return mkdata::ReadCsv(SampleDir() + "/" + table + ".csv");
  }
};

}  // namespace qktest
