// Shared fixture of the tender program's exchange tests: a program folder of its own with the
// settings file, velkD.ini pointing at a copy of the sample tables, its own DDE socket folder and
// configuration folder, recorded message boxes, and a program object with a recording extension.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_hooks.h"
#include "foundation/value_context.h"
#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"
#include "tender/exchange/tender_program.h"
#include "tender/model/tender_document.h"

namespace velktest {

// Stands in for the manufacturer extension: records the calls, answers the options with a result
// the test sets, and converts a text into one section per ABSCHNITT tag, whose designation is the
// tag's BEZ, with one line per ARTIKEL tag (its ARTNR, ANZAHL and PREIS).
struct ErweiterungsProtokoll {
  int setPointers = 0;
  CVELKApp* app = nullptr;  // handed in by SetPointers, as the extension receives it
  int optionen = 0;
  int konvertiert = 0;
  int ergebnis = 1;
  int keinHinweis = -1;
  int modus = -1;  // of the last GetOptionen
  int schornSystem = 0, verbSystem = 0;
  std::string letzterText;
  std::string optionenText;  // the text the options were derived from, last call
};

class TestErweiterung : public CVelkErweiterung {
 public:
  explicit TestErweiterung(ErweiterungsProtokoll& p) : p_(p) {}
  class TestKonverter : public Konverter {
   public:
    explicit TestKonverter(ErweiterungsProtokoll& p) : p_(p) {}
    void SetKeinHinweis(int k) override { p_.keinHinweis = k; }
    void vGetZenthString(std::string& text, std::string&) override {
      ++p_.konvertiert;
      p_.letzterText = text;
      CVELKApp* app = p_.app;
      app->Loeschen();  // as the extension does: the take-over replaces the sections
      CTagParser tag;
      int pos = 0, nummer = 0;
      while (tag.ReadTag(text, pos)) {
        if (tag.IsEndTag()) continue;
        if (tag.GetName() == "ABSCHNITT") {
          nummer = app->AbschnittAnleg(-1);
          tag.GetOption("BEZ", app->GetAbschnZeiger(nummer)->Bezeichnung.m_strWert);
        } else if (tag.GetName() == "ARTIKEL" && nummer > 0) {
          const int m = app->ArtikelAnleg(nummer);
          CVelkArtikel* a = app->GetArtikelZeiger(nummer, m);
          tag.GetOption("ARTNR", a->ArtNr.m_strWert);
          tag.GetOption("BEZ", a->Bezeichnung1.m_strWert);
          a->Menge.m_dWert = tag.GetNumOption("ANZAHL", 0.0);
          a->EP.m_dWert = tag.GetNumOption("PREIS", 0.0);
          a->CalcPreise();
        }
      }
    }

    // A template becomes one section named after it, so that a test sees what arrived.
    void vGetTemplateString(std::string vorlage, std::string) override {
      ++p_.konvertiert;
      p_.letzterText = vorlage;
      CVELKApp* app = p_.app;
      app->Loeschen();
      const int nummer = app->AbschnittAnleg(-1);
      app->GetAbschnZeiger(nummer)->Bezeichnung.m_strWert = "Vorlage";
    }

   private:
    ErweiterungsProtokoll& p_;
  };
  void SetPointers(CDLLDatabase*, CVELKApp* app) override {
    ++p_.setPointers;
    p_.app = app;
  }
  void GetOptionen(int schorn, int verb, int modus, const std::string& text, std::string& optionen,
                   int* result) override {
    ++p_.optionen;
    p_.modus = modus;
    p_.schornSystem = schorn;
    p_.verbSystem = verb;
    p_.optionenText = text;
    optionen = "OPT";
    *result = p_.ergebnis;
  }
  std::unique_ptr<Konverter> NeuerKonverter() override { return std::make_unique<TestKonverter>(p_); }

 private:
  ErweiterungsProtokoll& p_;
};

// A folder of its own per test. The name is short: the DDE sockets lie inside, and a socket path
// may not exceed 107 bytes.
inline std::filesystem::path NeuerTestOrdner() {
  static int zaehler = 0;
  const char* base = std::getenv("QK_TEST_TMP");
  std::filesystem::path root = base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
  std::filesystem::path dir = root / ("vx" + std::to_string(++zaehler) + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void SchreibeDatei(const std::filesystem::path& p, const std::string& inhalt) {
  std::ofstream(p, std::ios::binary) << inhalt;
}

inline std::string LiesDatei(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class VelkProgrammTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = NeuerTestOrdner();
    prog_ = dir_ / "prog";
    std::filesystem::create_directories(prog_ / "config");
    std::filesystem::copy(std::string(QK_BINARY_DIR) + "/prog/velkdaten", prog_ / "velkdaten",
                          std::filesystem::copy_options::recursive);
    SchreibeDatei(prog_ / "velkD.ini", "[Datenbank]\nPfad=" + (prog_ / "velkdaten").string() + "\n");
    SchreibeDatei(prog_ / "velk_qk.INI", "[Global]\n1stemal=0\n");
    plat::SetProgramFolder(prog_.string());
    plat::SetPrivateTempFolder((dir_ / "tmp").string());
    plat::dde::SetSocketFolder((dir_ / "dde").string());
    ::setenv("XDG_CONFIG_HOME", (prog_ / "config").c_str(), 1);
    plat::FlushProfileCache();
    ResetDecimalSeparator();
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) cwd_ = buf;
    alteBox_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      meldungen_.push_back(text);
      return DefaultMessageBoxAnswer(type);
    });
  }
  void TearDown() override {
    app_.reset();
    SetMessageBoxHandler(alteBox_);
    plat::dde::SetSocketFolder("");
    plat::SetPrivateTempFolder("");
    plat::FlushProfileCache();
    ::unsetenv("XDG_CONFIG_HOME");
    if (!cwd_.empty() && ::chdir(cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << cwd_;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Starts the program with these arguments and a recording extension.
  bool Starte(const std::vector<std::string>& args = {}) {
    app_ = std::make_unique<CVelkProgramm>(std::make_unique<TestErweiterung>(erw_));
    return app_->InitInstance(args);
  }

  // Sections that a conversion made (the new tender's empty sections have no designation).
  std::size_t Benannt() const {
    std::size_t n = 0;
    for (const auto& a : app_->Dokument().Abschnitte) n += !a->Bezeichnung.m_strWert.empty();
    return n;
  }

  // True when a recorded message starts with `anfang`.
  bool HatMeldung(const std::string& anfang) const {
    for (const auto& m : meldungen_)
      if (m.compare(0, anfang.size(), anfang) == 0) return true;
    return false;
  }

  std::filesystem::path dir_, prog_;
  std::string cwd_;
  ErweiterungsProtokoll erw_;
  std::unique_ptr<CVelkProgramm> app_;
  std::vector<std::string> meldungen_;
  MessageBoxHandler alteBox_;
};

}  // namespace velktest
