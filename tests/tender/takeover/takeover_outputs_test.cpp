// The bundled second sample taken over from its companion file through libvelkqk.so, then stored
// as a tender file, exported as GAEB 90 and printed to PDF: every output holds the tender, and the
// stored file reads back to the same tender.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_hooks.h"
#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender/exchange/print/velk_print.h"
#include "tender/exchange/tender_program.h"
#include "tender/model/tender_document.h"
#include "tender/velk/extension_binding.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The priced lines of a tender: article number, quantity and line total.
std::vector<std::string> Zeilen(CVELKDoc& doc) {
  std::vector<std::string> z;
  for (const auto& s : doc.Abschnitte)
    for (const auto& a : s->Artikel)
      if (a->Menge.m_dWert > 0.0)
        z.push_back(a->ArtNr.m_strWert + plat::Format(" %g %.2f", a->Menge.m_dWert, a->GP.m_dWert));
  return z;
}

class UebernahmeAusgaben : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    dir_ = fs::path(base && *base ? base : fs::temp_directory_path().string()) / ("tk" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    fs::copy(std::string(QK_PROGRAM_DIR) + "/velkdaten", dir_ / "velkdaten", fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(QK_PROGRAM_DIR)) {
      const std::string ext = e.path().extension().string();
      if (ext == ".lst" || ext == ".LST") fs::copy_file(e.path(), dir_ / e.path().filename());
    }
    std::ofstream(dir_ / "velkD.ini") << "[Datenbank]\nPfad=" << (dir_ / "velkdaten").string() << "\n";
    std::ofstream(dir_ / "velk_qk.INI") << "[Global]\n1stemal=0\n";
    plat::SetProgramFolder(dir_.string());
    plat::SetPrivateTempFolder((dir_ / "tmp").string());
    plat::dde::SetSocketFolder((dir_ / "dde").string());
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    plat::FlushProfileCache();
    alt_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      meldungen_.push_back(text);
      return DefaultMessageBoxAnswer(type);
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(alt_);
    plat::dde::SetSocketFolder("");
    plat::SetPrivateTempFolder("");
    ::unsetenv("XDG_CONFIG_HOME");
    plat::FlushProfileCache();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  std::vector<std::string> meldungen_;
  MessageBoxHandler alt_;
};

TEST_F(UebernahmeAusgaben, AngebotsdateiGaebUndPdf) {
  CVelkProgramm app(BindeErweiterung());
  ASSERT_TRUE(app.InitInstance({}));
  ASSERT_EQ(velk::Uebernahme::Konvertiert, app.OnDdeZenthor(std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK"))
      << (meldungen_.empty() ? "" : meldungen_.front());
  CVELKDoc& doc = app.Dokument();
  const std::vector<std::string> zeilen = Zeilen(doc);
  ASSERT_FALSE(zeilen.empty());
  const double netto = doc.NettoNachRabatt;
  EXPECT_GT(netto, 0.0);

  // The tender file reads back to the same tender. The first save after the take-over writes the
  // bytes that the next save of the unchanged tender writes, and so does a save after reopening.
  const std::string datei = (dir_ / "Angebot Dolvex.velk").string();
  ASSERT_TRUE(doc.OnSaveDocument(datei));
  const std::string erste = Lies(datei);
  ASSERT_TRUE(doc.OnSaveDocument(datei));
  EXPECT_TRUE(erste == Lies(datei)) << "the second save changed the file";
  ASSERT_TRUE(app.OpenDocumentFile(datei));
  ASSERT_TRUE(doc.OnSaveDocument(datei));
  EXPECT_TRUE(erste == Lies(datei)) << "a save after reopening changed the file";
  doc.BerechneSummen();
  EXPECT_EQ(zeilen, Zeilen(doc));
  EXPECT_NEAR(netto, doc.NettoNachRabatt, 0.005);

  // GAEB 90, phase 83: one record of quantity and unit per position, in code page 437.
  ASSERT_TRUE(CGaebExport().Export(1, (dir_ / "Angebot.d83").string(), doc));
  const std::string gaeb = plat::Cp437ToUtf8(Lies(dir_ / "Angebot.d83"));
  EXPECT_NE(std::string::npos, gaeb.find("Rohrelement")) << gaeb.substr(0, 400);

  // The tender printed to PDF.
  CVelkPrint druck(nullptr, "");
  EXPECT_EQ(0, druck.Drucken(CVelkPrint::kExport, doc, "PDF", "Angebot.pdf", dir_.string()))
      << (meldungen_.empty() ? "" : meldungen_.back());
  EXPECT_EQ("%PDF", Lies(dir_ / "Angebot.pdf").substr(0, 4));
  app.ExitInstance();
}

}  // namespace
