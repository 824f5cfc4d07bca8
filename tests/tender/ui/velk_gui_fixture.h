// The fixture of the tender windows' tests: a program folder of its own with the build's tender
// tables and report forms, its own settings, DDE, temporary and configuration folders, and a
// tender program with windows and the real extension.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "tender/model/tender_document.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/start_screen.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/velk/extension_binding.h"
#include "tests/support/gui/gui_test.h"
#include "tests/support/test_folder.h"

class VelkGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = qktest::NeuerTestordner("velkgui");
    fs::create_directories(dir_ / "config");
    fs::create_directories(dir_ / "angebote");
    fs::copy(std::string(QK_PROGRAM_DIR) + "/velkdaten", dir_ / "velkdaten", fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(QK_PROGRAM_DIR)) {
      const std::string ext = e.path().extension().string();
      if (ext == ".lst" || ext == ".LST") fs::copy_file(e.path(), dir_ / e.path().filename());
    }
    std::ofstream(dir_ / "velkD.ini") << "[Datenbank]\nPfad=" << (dir_ / "velkdaten").string() << "\n";
    std::ofstream(dir_ / "velk_qk.INI") << "[Global]\n1stemal=0\nDatPfad=" << (dir_ / "angebote").string() << "\n";
    plat::SetProgramFolder(dir_.string());
    plat::SetProfileFile((dir_ / "velk_qk.INI").string());
    plat::SetPrivateTempFolder((dir_ / "tmp").string());
    plat::dde::SetSocketFolder((dir_ / "dde").string());
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    plat::FlushProfileCache();
  }
  void TearDown() override {
    app_.reset();
    guitest::Verarbeite();
    plat::dde::SetSocketFolder("");
    plat::SetPrivateTempFolder("");
    ::unsetenv("XDG_CONFIG_HOME");
    plat::FlushProfileCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Starts the program with windows on `args`; the start screen is closed at once.
  bool Starte(const std::vector<std::string>& args) {
    app_ = std::make_unique<CVelkGuiProgramm>(BindeErweiterung());
    const bool ok = app_->Starte(args);
    if (CDlgStart* s = app_->StartScreen()) s->Destroy();
    guitest::Verarbeite();
    return ok;
  }

  // The second bundled sample taken over from its companion file.
  void UebernimmBeispiel() {
    ASSERT_EQ(velk::Uebernahme::Konvertiert, app_->OnDdeZenthor(std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK"));
    app_->Liste()->ShowAbschnitte(0);
    app_->Liste()->Summen();
    app_->Liste()->ZeigeProjekt();
  }

  CVelkMainFrame& Frame() { return *app_->Hauptfenster(); }

  std::filesystem::path dir_;
  std::unique_ptr<CVelkGuiProgramm> app_;
};
