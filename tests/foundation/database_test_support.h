// Shared helpers of the database tests: a fixture with its own data and temporary folders, a
// dBASE context whose messages are recorded, a table class built from any layout, and helpers
// that write tables and read files byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/table_base.h"
#include "platform/dbase/dbase.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "test_support.h"

namespace qktest {

// A table class whose columns are the layout's fields, in file order.
class CTabGeneric : public CTabBase {
 public:
  CTabGeneric(plat::dbase::Context& ctx, const CTabLayout& layout, const std::string& path) : CTabBase(ctx, layout) {
    for (const auto& f : layout.fields) m_cols.push_back(std::make_unique<CTabColumn>(*this, f.name));
    Construct(path);
  }
  CTabColumn& Col(const std::string& name) {
    for (auto& c : m_cols)
      if (c->Name() == name) return *c;
    ADD_FAILURE() << "no column " << name;
    return *m_cols.front();
  }

 private:
  std::vector<std::unique_ptr<CTabColumn>> m_cols;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class DbTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    tmp_ = dir_ / "tmp";
    std::filesystem::create_directories(tmp_);
    std::filesystem::permissions(tmp_, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    plat::SetPrivateTempFolder(tmp_.string());
    ctx_.SetMessageHook([this](int, const std::string& m) { dbMessages_.push_back(m); });
  }
  void TearDown() override {
    plat::SetPrivateTempFolder({});
    FoundationTest::TearDown();
  }

  // Creates `path` with the fields and the rows (one text per field, assigned as text; empty
  // texts leave the field blank). Memo texts go through the same assignment.
  void MakeTable(const std::string& path, const std::vector<plat::dbase::FieldDef>& fields,
                 const std::vector<std::vector<std::string>>& rows) {
    plat::dbase::Context ctx;
    auto t = plat::dbase::Table::Create(ctx, path, fields);
    ASSERT_TRUE(t) << ctx.errorText;
    for (const auto& row : rows) {
      ASSERT_EQ(t->AppendBlank(), plat::dbase::kSuccess);
      for (std::size_t i = 0; i < row.size() && i < fields.size(); ++i)
        if (!row[i].empty()) t->FieldAt(static_cast<int>(i)).Assign(row[i]);
    }
    ASSERT_EQ(t->Flush(), plat::dbase::kSuccess);
    t->Close();
  }

  // Every record in record order (deleted ones too), each field as text without blanks around it.
  std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
    plat::dbase::Context ctx;
    ctx.errOpen = false;
    std::vector<std::vector<std::string>> rows;
    auto t = plat::dbase::Table::Open(ctx, path);
    if (!t) return rows;
    for (int rc = t->Top(); rc == plat::dbase::kSuccess; rc = t->Skip(1)) {
      std::vector<std::string> row;
      for (int i = 0; i < t->FieldCount(); ++i) {
        auto f = t->FieldAt(i);
        row.push_back(f.IsMemo() ? f.Memo() : plat::Trim(f.Str()));
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::filesystem::path tmp_;
  plat::dbase::Context ctx_;
  std::vector<std::string> dbMessages_;
};

}  // namespace qktest
