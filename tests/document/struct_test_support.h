// A fresh calculation document for the structure and editing tests: its own folder and an empty
// settings file, the current file version, and the document as the query target.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/document_query.h"
#include "document/calc_document.h"
#include "platform/profile/profile.h"

namespace structtest {

class DokumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("struct-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    plat::SetProfileFile((dir_ / "none.ini").string());
    plat::FlushProfileCache();
    doc_ = std::make_unique<CZenthorDoc>();
  }
  void TearDown() override {
    doc_.reset();
    std::filesystem::remove_all(dir_);
  }
  CSchorn* S(int i) { return doc_->m_arrSchorn.Get(i); }
  CVerb* V(int i) { return doc_->m_arrVerb.Get(i); }

  std::filesystem::path dir_;
  std::unique_ptr<CZenthorDoc> doc_;
};

}  // namespace structtest
