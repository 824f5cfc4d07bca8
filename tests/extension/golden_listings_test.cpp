// Tender listings of installations that the calculation program wrote (tests/data/exchange), with
// the product systems of the manufacturer put in: every section with its lines (article number,
// quantity, alternative flag), and what the user was told and asked. The listings change as the
// article rules grow; renew them with QK_UPDATE_GOLDEN=1 and read the difference.
#include <fstream>
#include <sstream>

#include "extension_fixture.h"
#include "platform/text/text.h"

namespace exttest {
namespace {

std::string Lesen(const std::filesystem::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The calculation program's text with its system numbers replaced, one after the other.
std::string MitSystemen(std::string text, const std::vector<int>& systeme,
                        const std::vector<std::pair<std::string, std::string>>& ersetzen) {
  std::size_t ab = 0;
  for (int s : systeme) {
    ab = text.find("SYSTEM=-1", ab);
    if (ab == std::string::npos) break;
    text.replace(ab, 9, "SYSTEM=" + std::to_string(s));
  }
  for (const auto& [alt, neu] : ersetzen) {
    const auto p = text.find(alt);
    if (p != std::string::npos) text.replace(p, alt.size(), neu);
  }
  return text;
}

class GoldenListings : public ExtensionTest {
 protected:
  std::string Liste() {
    std::string out;
    for (const auto& s : doc_->Abschnitte) {
      if (s->Nummer.m_nWert < 1) continue;
      out += plat::Format("[%d] %s | %d | %d\n", s->Nummer.m_nWert, s->Bezeichnung.m_strWert.c_str(), s->SysNr.m_nWert,
                          s->Durchm.m_nWert);
      for (const auto& a : s->Artikel) {
        if (a->Menge.m_dWert == 0 && !a->ArtNr.m_strWert.empty()) continue;
        out += plat::Format("  %s;%g;%d\n", a->ArtNr.m_strWert.empty() ? "(leer)" : a->ArtNr.m_strWert.c_str(),
                            a->Menge.m_dWert, a->Alternativ);
      }
    }
    for (const std::string& f : protokoll_.fragen) out += "? " + f + "\n";
    for (const std::string& m : protokoll_.meldungen) out += "! " + m + "\n";
    return out;
  }
};

TEST_F(GoldenListings, CalculatedInstallationsBecomeTenders) {
  struct Fall {
    const char* eingabe;
    std::vector<int> systeme;
    std::vector<std::pair<std::string, std::string>> ersetzen;
    const char* golden;
  };
  const Fall faelle[] = {
      {"calculated_stove.tag", {20, 20}, {}, "stove_dolvex.txt"},
      {"calculated_stove.tag", {21, 21}, {}, "stove_pasmir.txt"},
      {"single_occupancy.tag", {20, 20, 20}, {}, "single_occupancy_dolvex.txt"},
      {"multiple_occupancy.tag", {20, 20, 20, 20, 20, 20}, {}, "multiple_occupancy_dolvex.txt"},
      {"calculated_stove.tag",
       {21, 22},
       {{"TYP=\"KONV\" LAS=\"NEIN\"", "TYP=\"AL\" LAS=\"JA\""}},
       "air_flue_pasmir_torvel.txt"},
  };
  for (const Fall& f : faelle) {
    vClearVELK();
    protokoll_ = Protokoll();
    std::string text =
        MitSystemen(Lesen(std::filesystem::path(QK_TEST_DATA) / "exchange" / f.eingabe), f.systeme, f.ersetzen);
    std::string optionen;
    int ergebnis = 1;
    GetOptionen(0, 0, 0, text, optionen, &ergebnis);
    ASSERT_EQ(ergebnis, 1) << f.eingabe;
    CSP_Zenth2VELK k;
    k.vGetZenthString(text, optionen);
    const std::string ist = Liste();
    const std::filesystem::path golden = std::filesystem::path(QK_TEST_DATA) / "extension" / f.golden;
    if (const char* u = std::getenv("QK_UPDATE_GOLDEN"); u != nullptr && std::string(u) == "1") {
      std::ofstream(golden, std::ios::binary) << ist;
      continue;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "golden file missing: " << golden;
    EXPECT_EQ(ist, Lesen(golden)) << "differs from " << golden;
  }
}

}  // namespace
}  // namespace exttest
