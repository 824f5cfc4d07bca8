// Shared fixture of the extension tests: a private folder with the sample catalogue, the tender
// program's application object with an empty tender, the database facade handed to the library
// with SetPointers, and the library's messages and questions recorded.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "extension/converter.h"
#include "extension/runtime.h"
#include "extension/velkqk.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/dll_database.h"
#include "tender/model/application.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tests/tender/model/tender_model_fixture.h"

namespace exttest {

// What the library told and asked.
struct Protokoll {
  std::vector<std::string> meldungen;
  std::vector<std::string> fragen;
};

class AufzeichnendeMeldungen : public CVelkqkMeldungen {
 public:
  AufzeichnendeMeldungen(Protokoll& p, bool antwort) : p_(p) { m_bAntwort = antwort; }
  void Meldung(const std::string& text) override { p_.meldungen.push_back(text); }
  bool Frage(const std::string& text) override {
    p_.fragen.push_back(text);
    return m_bAntwort;
  }
  // A user is there: the question that changes the order is answered like any other.
  bool BestellFrage(const std::string& text) override { return Frage(text); }

 private:
  Protokoll& p_;
};

// One line of a section as the tests compare it.
struct Zeile {
  std::string artNr;
  double menge = 0;
  int alternativ = 0;
  bool operator==(const Zeile& o) const { return artNr == o.artNr && menge == o.menge && alternativ == o.alternativ; }
};
inline std::ostream& operator<<(std::ostream& os, const Zeile& z) {
  return os << "{\"" << z.artNr << "\", " << z.menge << ", " << z.alternativ << "}";
}

class ExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = velktest::NewTempDir();
    plat::SetProgramFolder(dir_.string());
    plat::SetProfileFile((dir_ / "velk_qk.INI").string());
    plat::FlushProfileCache();
    SetDecimalSeparator(".");
    const std::filesystem::path quelle = std::filesystem::path(QK_BINARY_DIR) / "prog" / "velkdaten";
    ASSERT_TRUE(std::filesystem::exists(quelle / "ARTIKEL.DBF")) << "the sample catalogue is not built";
    std::filesystem::copy(quelle, dir_ / "velkdaten", std::filesystem::copy_options::recursive);
    app_ = std::make_unique<CVELKApp>();
    doc_ = std::make_unique<CVELKDoc>(app_.get());
    app_->Datenbank().SetDbPfad((dir_ / "velkdaten").string());
    ASSERT_TRUE(app_->Datenbank().Open().AlleOffen());
    facade_ = std::make_unique<CDLLDatabase>(&app_->Datenbank());
    SetPointers(facade_.get(), app_.get());
    Antwort(true);
  }
  void TearDown() override {
    SetPointers(nullptr, nullptr);
    CVelkqkApp::Get().SetMeldungen(nullptr);
    CVelkqkApp::Get().SetOptionenWahl(nullptr);
    doc_.reset();
    facade_.reset();
    app_.reset();
    plat::FlushProfileCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Questions are answered with `ja` from now on.
  void Antwort(bool ja) { CVelkqkApp::Get().SetMeldungen(std::make_unique<AufzeichnendeMeldungen>(protokoll_, ja)); }

  // A new section of the tender, empty; its number.
  double NeuerAbschnitt(int sysNr = 76, int durchm = 150) {
    const double n = nNewAbschnitt();
    CVelkAbschnitt* s = app_->GetAbschnZeiger(static_cast<int>(n));
    s->SysNr.m_nWert = sysNr;
    s->Durchm.m_nWert = durchm;
    return n;
  }

  // The lines of section n that carry a quantity or are empty gaps, in their order.
  std::vector<Zeile> Zeilen(double n, bool auchOhneMenge = false) {
    std::vector<Zeile> z;
    CVelkAbschnitt* s = app_->GetAbschnZeiger(static_cast<int>(n));
    if (!s) return z;
    for (const auto& a : s->Artikel)
      if (auchOhneMenge || a->Menge.m_dWert != 0 || a->ArtNr.m_strWert.empty())
        z.push_back({a->ArtNr.m_strWert, a->Menge.m_dWert, a->Alternativ});
    return z;
  }

  CVelkAbschnitt& Abschnitt(double n) { return *app_->GetAbschnZeiger(static_cast<int>(n)); }

  std::filesystem::path dir_;
  std::unique_ptr<CVELKApp> app_;
  std::unique_ptr<CVELKDoc> doc_;
  std::unique_ptr<CDLLDatabase> facade_;
  Protokoll protokoll_;
};

}  // namespace exttest
