// Fixtures of the partner-mode tests: a request file and an output file in the test's folder,
// the sample fuels, and the two product systems and resistance-table rows the partner run takes
// its walls and fittings from.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "exchange/exchange_modes.h"
#include "foundation/fuel_list.h"
#include "platform/text/text.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/exchange_test_support.h"

namespace partnertest {

class Partnerlauf : public exchange_support::Umgebung {
 protected:
  void SetUp() override {
    Umgebung::SetUp();
    AustauschModus().partner = 1;
    AustauschModus().partnerEin = Pfad("anfrage.txt");
    AustauschModus().partnerAus = Pfad("antwort.txt");
  }
  void Anfrage(const std::string& name) {
    std::filesystem::copy_file(std::string(QK_TEST_DATA) + "/exchange/" + name, AustauschModus().partnerEin);
  }
};

class PartnerlaufBerechnet : public Partnerlauf {
 protected:
  void SetUp() override {
    Partnerlauf::SetUp();
    run_support::LadeBeispielBrennstoffe();
  }
  void TearDown() override {
    BrennstoffListe.Clear();
    Partnerlauf::TearDown();
  }
  run_support::MeldungsScope meldungsScope_;
  run_support::OberflaechenScope ui_;
};

// The whole partner run on the request files of tests/data, as the headless program runs it:
// the installation is built, checked and calculated, and judged. The two product systems the run
// takes its walls from stand in with the values of the sample table's rows (insulated double
// wall 51744: 31.1 mm wall, 1/Λ 0.55 m²K/W; steel sheet 51722: 2 mm), so the result does not
// depend on the tables of the build.
class PartnerlaufAnfrage : public PartnerlaufBerechnet {
 protected:
  void SetUp() override {
    PartnerlaufBerechnet::SetUp();
    CWdw::SetSystemQuelle([](SystemSuche art, long nr, const std::string&, CSystemDaten& d) {
      if (art != SystemSuche::Nummer || (nr != 51744 && nr != 51722)) return false;
      d = CSystemDaten();
      d.sysnr = static_cast<int>(nr);
      d.wa = nr == 51744 ? 0.0311 : 0.002;
      d.wdw = nr == 51744 ? 0.55 : 0.0;
      d.rauhigkeit = 0.001;
      return true;
    });
    // The rows of the sample resistance table the run takes its fittings from.
    CZeta::SetZetaTabellenQuelle([] {
      return std::vector<std::pair<std::string, std::string>>{{"Bogen 90°", ";203;23;0;0.4;90"},
                                                              {"Bogen 45°", ";203;19;0;0.25;45"},
                                                              {"Abzweig 45° (Einführung)", ";20;12;1;0;45"}};
    });
  }
  void TearDown() override {
    CZeta::SetZetaTabellenQuelle({});
    CWdw::SetSystemQuelle({});
    PartnerlaufBerechnet::TearDown();
  }
  // The entries of a resistance list as "type:count".
  static std::vector<std::string> Eintraege(const CZeta& z) {
    std::vector<std::string> e;
    for (const CEinzelWiderstand& w : z.m_Eintrag)
      if (w.m_Anzahl.m_nWert != 0) e.push_back(plat::Format("%d:%d", w.m_nTyp, static_cast<int>(w.m_Anzahl.m_nWert)));
    return e;
  }
};

}  // namespace partnertest
