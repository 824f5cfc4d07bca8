// Shared fixture of the tender model tests: a private temporary folder with its settings file,
// an application object and an empty tender document in euro at 19 % VAT.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_hooks.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace velktest {

// The folder is named after the running test and the process, for instance
// tender_TenderRecords_BuildUpRecord_4711, so tests run side by side in separate processes keep
// apart. QK_TEST_TMP picks the parent folder; when it is unset or empty, the system's temporary
// folder serves.
inline std::filesystem::path NewTempDir() {
  const char* base = std::getenv("QK_TEST_TMP");
  std::filesystem::path root = base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "tender";
  if (info) name += std::string("_") + info->test_suite_name() + "_" + info->name();
  // Names of parameterised tests contain slashes, which would turn the one folder into a nested
  // path.
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path dir = root / (name + "_" + std::to_string(::getpid()));
  // A process id can come round again, so leftovers under the same name are cleared before the
  // folder is made.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Records what the model asks of the views.
struct AnsichtProtokoll : CVelkAnsicht {
  struct Zaehler {
    int summen = 0;
    // Stays -1 until the model asks for a redisplay, which keeps "not asked" apart from a request
    // for tab 0.
    int neuZeigen = -1;
    std::vector<std::string> tabTexte;
    std::vector<bool> seite;
  };
  explicit AnsichtProtokoll(Zaehler& z) : z_(z) {}
  void AbschnitteNeuZeigen(int tab) override { z_.neuZeigen = tab; }
  void AbschnittSeiteZeigen(bool zeigen) override { z_.seite.push_back(zeigen); }
  void TabText(int, const std::string& text) override { z_.tabTexte.push_back(text); }
  void SummenAnzeigen() override { ++z_.summen; }
  // A reference into the fixture: the application owns this object, while the counts stay readable
  // from the test.
  Zaehler& z_;
};

class TenderModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = NewTempDir();
    plat::SetProgramFolder(dir_.string());
    plat::SetProfileFile((dir_ / "velk_qk.INI").string());
    plat::FlushProfileCache();
    SetDecimalSeparator(".");
    SetInputLimitMode(GRENZEN_STANDARD);
    // The handler captures the fixture, so TearDown has to put the old one back before the fixture
    // goes.
    alteBox_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      meldungen_.push_back(text);
      return DefaultMessageBoxAnswer(type);
    });
    app_ = std::make_unique<CVELKApp>();
    app_->SetAnsicht(std::make_unique<AnsichtProtokoll>(ansicht_));
    doc_ = std::make_unique<CVELKDoc>(app_.get());
    doc_->MwstSatz.m_dWert = 19.0;
  }
  void TearDown() override {
    // The document was given a plain pointer to the application and therefore goes first.
    doc_.reset();
    app_.reset();
    SetMessageBoxHandler(alteBox_);
    plat::FlushProfileCache();
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, so it does not fail the test.
    std::filesystem::remove_all(dir_, ec);
  }

  // A section appended to the document with the given lines (EP, quantity).
  CVelkAbschnitt& Abschnitt(const std::vector<std::pair<double, double>>& zeilen) {
    auto s = doc_->NeuerAbschnitt();
    // Taken before the append, so the first section gets number 1 and the second number 2.
    s->Nummer.m_nWert = static_cast<int>(doc_->Abschnitte.size()) + 1;
    for (const auto& [ep, menge] : zeilen) {
      auto a = s->NeueZeile();
      a->Bezeichnung1.m_strWert = "Rohr";
      a->EP.m_dWert = ep;
      a->ListeEUR = ep;
      a->Menge.m_dWert = menge;
      s->Artikel.push_back(std::move(a));
    }
    doc_->Abschnitte.push_back(std::move(s));
    return *doc_->Abschnitte.back();
  }

  std::filesystem::path dir_;
  AnsichtProtokoll::Zaehler ansicht_;
  std::unique_ptr<CVELKApp> app_;
  std::unique_ptr<CVELKDoc> doc_;
  std::vector<std::string> meldungen_;
  MessageBoxHandler alteBox_;
};

}  // namespace velktest
