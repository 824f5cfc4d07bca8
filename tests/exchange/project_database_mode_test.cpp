// The project-database mode of a new document: the exchange-file import with and without the
// project library, and the path it gives the document.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/exchange_modes.h"
#include "exchange/outside_libraries.h"
#include "exchange/project_database.h"
#include "platform/profile/profile.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

class ProjektDatenbankModus : public exchange_support::Umgebung {
 protected:
  void SetUp() override {
    Umgebung::SetUp();
    exchange_support::SchreibeDatei(Pfad("qk13384.INI"), "[Global]\nDatPfad=" + Pfad("daten") + "\n");
    plat::FlushProfileCache();
    AustauschModus().datenPfad = Pfad("");
  }
  void ZenthorTxt() {
    exchange_support::SchreibeDatei(Pfad("Zenthor.txt"),
                                    "[Liegenschaft]\nKd-Nr=K 17\nOrt=79100 Freiburg\n"
                                    "[Abgasanlage]\nBetriebsart=Überdruck\n");
  }
};

// The program folder with the library (the test libraries) and one without it: the exchange file
// is imported either way, and the document carries the path made from the project number.
TEST_F(ProjektDatenbankModus, ExchangeFileIsImportedWithAndWithoutTheLibraryAndNamesTheDocument) {
  for (const bool mitBibliothek : {true, false}) {
    BeendeAustauschModi();
    plat::SetProgramFolder(mitBibliothek ? std::string(QK_TESTLIB_DIR) : Pfad(""));
    ZenthorTxt();
    auto doc = exchange_support::NeuesDokument();
    std::string fehler;
    ASSERT_EQ(FuehreProjektDatenbankImportAus(*doc, &fehler), ProjektImport::Austauschdatei)
        << mitBibliothek << ": " << fehler;
    EXPECT_EQ(ProjektBibliothek().IstGeladen(), mitBibliothek);
    EXPECT_EQ(doc->m_Projekt.m_Nummer.m_strWert, "K 17") << mitBibliothek;
    EXPECT_EQ(doc->m_AufBau.m_Betriebsart.m_nWert, 1) << mitBibliothek;
    const std::filesystem::path pfad(doc->GetPathName());
    EXPECT_EQ(pfad.parent_path(), std::filesystem::path(Pfad("daten"))) << doc->GetPathName();
    EXPECT_EQ(pfad.extension(), ".JX1") << doc->GetPathName();
    EXPECT_NE(pfad.filename().string().find("17"), std::string::npos) << doc->GetPathName();
    EXPECT_FALSE(std::filesystem::exists(Pfad("Zenthor.txt")));
  }
}

TEST_F(ProjektDatenbankModus, ImportOfTheExchangeFileAloneNamesTheDocument) {
  ZenthorTxt();
  auto doc = exchange_support::NeuesDokument();
  std::string pfad;
  ImportiereAustauschdatei(*doc, Pfad(""), pfad);
  EXPECT_FALSE(pfad.empty());
  EXPECT_EQ(doc->GetPathName(), pfad);
}

}  // namespace
