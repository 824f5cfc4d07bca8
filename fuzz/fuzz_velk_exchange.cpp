// Arbitrary bytes as what outside programs hand the tender program. The first byte chooses the
// way in: a poke (0..5) or an execute (6..11) on one of the six topics, the command line (12,
// arguments separated by zero bytes), the portal file (13) or a companion file (14). Whatever
// arrives, the program refuses or takes it without fault, and the tender stays consistent.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/dde.h"
#include "foundation/ui_hooks.h"
#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "tender/exchange/command_line.h"
#include "tender/exchange/ordering_basket.h"
#include "tender/exchange/tender_program.h"
#include "tender/model/tender_document.h"
#include "tender/velk/extension_binding.h"

namespace {

const char* const kThemen[6] = {velk::kThemaZarvData,  velk::kThemaBerechnungen, velk::kThemaBerechnungenLas,
                                velk::kThemaFromKunde, velk::kThemaFromStart,    velk::kThemaFromZarvProjekt};

struct Umgebung {
  std::string ordner;
  CVelkProgramm* app = nullptr;
  Umgebung() {
    ordner = std::filesystem::temp_directory_path().string() + "/fuzz-velk-" + std::to_string(::getpid());
    std::filesystem::create_directories(ordner + "/config");
    ::setenv("XDG_CONFIG_HOME", (ordner + "/config").c_str(), 1);
    plat::dde::SetSocketFolder(ordner + "/dde");
    plat::SetProgramFolder(QK_PROGRAM_DIR);
    SetMessageBoxHandler(
        [](const std::string&, const std::string&, unsigned type) { return DefaultMessageBoxAnswer(type); });
    app = new CVelkProgramm(BindeErweiterung());  // lives to the end of the process
    app->InitInstance({});
  }
  ~Umgebung() {
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
  }
};

Umgebung& Env() {
  static Umgebung u;  // NOLINT: one environment for the fuzzing process
  return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Umgebung& u = Env();
  CVelkProgramm& app = *u.app;
  app.Dokument().SetModifiedFlag(false);
  const int weg = data[0] % 15;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (weg < 12) {
    CDDETopic& thema = CDDESrv::GetServer()->FindTopicByName(kThemen[weg % 6]);
    CDDEDataHandle h;
    h.bytes = text;
    try {
      if (weg < 6) {
        thema.Poke(&h);
      } else {
        h.bytes.push_back('\0');
        thema.Execute(&h);
      }
    } catch (const CDDEerr&) {
    }
    app.RunPostedCommands();
  } else if (weg == 12) {
    std::vector<std::string> args;
    std::string arg;
    for (char c : text) {
      if (c == '\0') {
        args.push_back(arg);
        arg.clear();
      } else {
        arg += c;
      }
    }
    args.push_back(arg);
    const CVelkKommandoZeile k = LiesVelkKommandoZeile(args);
    if (k.m_bUlmo && (k.m_bAuto || k.m_bCad || k.m_bPortal)) std::abort();  // ordering mode ignores the rest
  } else if (weg == 13) {
    std::filesystem::create_directories(u.ordner + "/config/quarn");
    std::ofstream(velk::PortalDatei(), std::ios::binary) << text;
    plat::FlushProfileCache();
    app.GetPortInfoData();
    app.GetPortAdressen();
  } else {
    const std::string datei = u.ordner + "/Anlage.QK";
    std::ofstream(datei, std::ios::binary) << text;
    app.OnDdeZenthor(datei);
  }
  // The tender stays consistent: every section totals, and the basket is valid text.
  app.Dokument().BerechneSummen();
  const std::string korb = velk::UlmoWarenkorb(app.Dokument());
  if (korb.rfind("<Warenkorb>", 0) != 0) std::abort();
  return 0;
}
