// Speed of the calculation report: the standard print of a multiple occupancy (two occupancies,
// three heat generators) exported to PDF with the shipped form, from opening the job to the
// written file. Goal: under 300 ms, so an unattended export of many documents stays quick.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/calc_document.h"
#include "exchange/report_export.h"
#include "platform/profile/profile.h"

namespace {

namespace fs = std::filesystem;

struct Umgebung {
  Umgebung() {
    ordner = (fs::temp_directory_path() / ("bench_report_calc_" + std::to_string(::getpid()))).string();
    fs::create_directories(ordner);
    fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::replace);
    plat::SetProgramFolder(ordner);
    plat::SetPrivateTempFolder(ordner);
    plat::SetProfileFile(ordner + "/qk13384.INI");
    for (const char* form : {"znt1.LST", "znt_MF2.LST"}) {
      fs::copy_file(std::string(QK_SOURCE_DIR) + "/resources/forms/" + form, ordner + "/" + form,
                    fs::copy_options::overwrite_existing);
    }
    plat::WriteProfileString("LuL", "Formular", "1");
  }
  ~Umgebung() {
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
  std::string ordner;
};

void BM_MehrfachbelegungAlsPdf(benchmark::State& state) {
  Umgebung u;
  CZenthorDoc doc;
  doc.m_nBelegungsArt = 1;
  doc.m_AufBau.m_Belegungen.m_nWert = 2;
  doc.m_AufBau.m_AnzWaerme.at(0).m_nWert = 2;
  doc.m_AufBau.m_AnzWaerme.at(1).m_nWert = 1;
  doc.BuildStructure();
  doc.m_Projekt.m_Nummer.m_strWert = "2026-017";
  doc.m_Bemerkung.m_strWert = "Berechnung der gemeinsamen Abgasanlage.";
  doc.m_bBerechnet = 1;
  const std::string datei = u.ordner + "/bericht.pdf";
  for (auto _ : state) {
    std::string fehler;
    if (ExportiereBericht(doc, "PDF", datei, &fehler) != 0) {
      state.SkipWithError(fehler.c_str());
      break;
    }
  }
}
BENCHMARK(BM_MehrfachbelegungAlsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
