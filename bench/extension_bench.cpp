// A calculation's tag text becomes a priced tender: options derived, the text converted into
// sections with the sample catalogue's articles, the totals computed. Goals: a single occupancy
// under 20 ms, a multiple occupancy of four heat generators on three chimney sections under 50 ms;
// a chimney template of any product system under 5 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "extension/converter.h"
#include "extension/velkqk.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/dll_database.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace {

class Still : public CVelkqkMeldungen {
 public:
  void Meldung(const std::string&) override {}
  bool Frage(const std::string&) override { return true; }
  bool BestellFrage(const std::string&) override { return true; }
};

// The tender program as a take-over finds it: application, empty tender, the sample catalogue in a
// private copy, the extension bound.
class Angebot {
 public:
  Angebot() {
    ordner_ = std::filesystem::temp_directory_path() / ("bench_extension_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner_);
    std::filesystem::create_directories(ordner_);
    std::filesystem::copy(std::filesystem::path(QK_BINARY_DIR) / "prog" / "velkdaten", ordner_ / "velkdaten",
                          std::filesystem::copy_options::recursive);
    app_ = std::make_unique<CVELKApp>();
    doc_ = std::make_unique<CVELKDoc>(app_.get());
    app_->Datenbank().SetDbPfad((ordner_ / "velkdaten").string());
    ok_ = app_->Datenbank().Open().AlleOffen();
    db_ = std::make_unique<CDLLDatabase>(&app_->Datenbank());
    SetPointers(db_.get(), app_.get());
    CVelkqkApp::Get().SetMeldungen(std::make_unique<Still>());
  }
  ~Angebot() {
    SetPointers(nullptr, nullptr);
    CVelkqkApp::Get().SetMeldungen(nullptr);
    doc_.reset();
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(ordner_, ec);
  }
  bool Bereit() const { return ok_; }

  // One chimney template with its options; the number of lines with a quantity.
  int VorlageUebernehmen(int sys, const std::string& vorlage) {
    std::string optionen;
    int ergebnis = 1;
    GetOptionen(sys, 0, 2, vorlage, optionen, &ergebnis);
    CSP_Zenth2VELK k;
    k.vGetTemplateString(vorlage, optionen);
    doc_->BerechneSummen();
    return Zeilen();
  }

  // One take-over; the number of lines with a quantity.
  int Uebernehmen(std::string text) {
    std::string optionen;
    int ergebnis = 1;
    GetOptionen(0, 0, 0, text, optionen, &ergebnis);
    CSP_Zenth2VELK k;
    k.vGetZenthString(text, optionen);
    doc_->BerechneSummen();
    return Zeilen();
  }

  int Zeilen() const {
    int zeilen = 0;
    for (const auto& s : doc_->Abschnitte)
      for (const auto& a : s->Artikel) zeilen += a->Menge.m_dWert != 0;
    return zeilen;
  }

 private:
  std::filesystem::path ordner_;
  std::unique_ptr<CVELKApp> app_;
  std::unique_ptr<CVELKDoc> doc_;
  std::unique_ptr<CDLLDatabase> db_;
  bool ok_ = false;
};

// The calculation program's text of a stove on a single chimney, as Dolvex.
std::string Einzelbelegung() {
  std::ifstream in(std::string(QK_SOURCE_DIR) + "/tests/data/exchange/calculated_stove.tag", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  for (auto p = text.find("SYSTEM=-1"); p != std::string::npos; p = text.find("SYSTEM=-1"))
    text.replace(p, 9, "SYSTEM=20");
  return text;
}

// Four heat generators on three chimney sections of Dolvex, with their connecting pieces.
std::string Mehrfachbelegung() {
  std::string t =
      "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Harlen 13384 Windows\"><PROJEKT NUMMER=\"B-4\"><AUFBAU BELEGUNGEN=4 "
      "ABSCHNITTE=3 TYP=\"KONV\" LAS=\"NEIN\" AUSSEN=0 SCHACHT=\"JA\" AUFSATZ=0 NLV=0 NLVORT=0 GEGV=0 GEGS=0 "
      "LUFT=-1><BELEGUNG POS=1 ANZAHL=2><BELEGUNG POS=2 ANZAHL=1><BELEGUNG POS=3 ANZAHL=1></AUFBAU>";
  int belegung = 1;
  for (int pos = 1; pos <= 3; ++pos) {
    t += "<ABSCHNITT POS=" + std::to_string(pos) +
         " KASKADE=0 SYSTEM=20 HGES=3.00 GESTRECKT=3.20 WIRKSAM=3.00 QFORM=\"RUND\" DURCHM=0.200 "
         "ISOLIERUNG=\"NEIN\"><WIDERSTAND ANZAHL=1 TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=87.0 DURCHM=0>";
    const int stuecke = pos == 1 ? 2 : 1;
    for (int i = 1; i <= stuecke; ++i, ++belegung) {
      t += "<VERBSTUECK BELEGUNG=" + std::to_string(belegung) + " POS=" + std::to_string(i) +
           " SYSTEM=20 GESTRECKT=1.50 WIRKSAM=0.50 QFORM=\"RUND\" DURCHM=0.150 ISOLIERUNG=\"JA\" PWU=\"NEIN\">"
           "<WIDERSTAND ANZAHL=2 TYP=\"BOGEN\" BEZEICHNUNG=\"Bogen B87°\" WINKEL=87.0 DURCHM=0></VERBSTUECK>"
           "<WRZ BELEGUNG=" +
           std::to_string(belegung) + " POS=1 DURCHM=0.150 BRENNSTOFF=\"Erdgas\" PWU=\"NEIN\" TW=160.0>";
    }
    t += "</ABSCHNITT>";
  }
  return t + "</ABGASANLAGE>";
}

void BM_UebernahmeEinzelbelegung(benchmark::State& state) {
  Angebot angebot;
  if (!angebot.Bereit()) {
    state.SkipWithError("the sample catalogue is not built");
    return;
  }
  const std::string text = Einzelbelegung();
  for (auto _ : state) benchmark::DoNotOptimize(angebot.Uebernehmen(text));
}
BENCHMARK(BM_UebernahmeEinzelbelegung)->Unit(benchmark::kMillisecond);

void BM_UebernahmeMehrfachbelegung(benchmark::State& state) {
  Angebot angebot;
  if (!angebot.Bereit()) {
    state.SkipWithError("the sample catalogue is not built");
    return;
  }
  const std::string text = Mehrfachbelegung();
  for (auto _ : state) benchmark::DoNotOptimize(angebot.Uebernehmen(text));
}
BENCHMARK(BM_UebernahmeMehrfachbelegung)->Unit(benchmark::kMillisecond);

// A chimney template of each product system (argument: the system) with its connecting piece.
void BM_Vorlage(benchmark::State& state) {
  Angebot angebot;
  if (!angebot.Bereit()) {
    state.SkipWithError("the sample catalogue is not built");
    return;
  }
  const int sys = static_cast<int>(state.range(0));
  const int durchm = sys == 60 || sys == 100 || sys == 300 || sys == 320 ? 80 : sys == 180 || sys == 310 ? 110 : 150;
  const std::string vorlage = "<SCHORNTEMPLATE><VERBIND SYSTEM=" + std::to_string(sys == 180 ? -1 : sys) +
                              " DURCHM=" + std::to_string(durchm) + " LAENGE=1><SCHORN SYSTEM=" + std::to_string(sys) +
                              " DURCHM=" + std::to_string(durchm) + " LAENGE=4></SCHORNTEMPLATE>";
  for (auto _ : state) benchmark::DoNotOptimize(angebot.VorlageUebernehmen(sys, vorlage));
}
BENCHMARK(BM_Vorlage)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("system")
    ->Arg(60)
    ->Arg(76)
    ->Arg(80)
    ->Arg(100)
    ->Arg(110)
    ->Arg(180)
    ->Arg(185)
    ->Arg(190)
    ->Arg(200)
    ->Arg(300)
    ->Arg(310)
    ->Arg(320);

}  // namespace
