// What the golden-listing tests share: reading an input, putting product systems into a
// calculation program's text, the listing of a tender (every section with its lines and what the
// user was told and asked), and comparing it with its golden file (renewed with
// QK_UPDATE_GOLDEN=1).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "extension_fixture.h"
#include "platform/text/text.h"

namespace exttest {

inline std::string Lesen(const std::filesystem::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The calculation program's text with its system numbers replaced, one after the other, and the
// first occurrence of each `ersetzen` text replaced.
inline std::string MitSystemen(std::string text, const std::vector<int>& systeme,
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

// Every section with its lines (article number, quantity, alternative flag; lines of quantity 0
// left out unless they are empty gaps), then the questions and messages.
inline std::string Liste(const CVELKDoc& doc, const Protokoll& protokoll) {
  std::string out;
  for (const auto& s : doc.Abschnitte) {
    if (s->Nummer.m_nWert < 1) continue;
    out += plat::Format("[%d] %s | %d | %d\n", s->Nummer.m_nWert, s->Bezeichnung.m_strWert.c_str(), s->SysNr.m_nWert,
                        s->Durchm.m_nWert);
    for (const auto& a : s->Artikel) {
      if (a->Menge.m_dWert == 0 && !a->ArtNr.m_strWert.empty()) continue;
      out += plat::Format("  %s;%g;%d\n", a->ArtNr.m_strWert.empty() ? "(leer)" : a->ArtNr.m_strWert.c_str(),
                          a->Menge.m_dWert, a->Alternativ);
    }
  }
  for (const std::string& f : protokoll.fragen) out += "? " + f + "\n";
  for (const std::string& m : protokoll.meldungen) out += "! " + m + "\n";
  return out;
}

// An installation text of the calculation program (tests/data/exchange) with the product systems
// to put in and texts to replace, and the golden file of its tender.
struct Installation {
  const char* eingabe;
  std::vector<int> systeme;
  std::vector<std::pair<std::string, std::string>> ersetzen;
  const char* golden;
};

// Derives the options of the installation and converts it into the tender; false when the option
// derivation stopped it.
inline bool Uebernehmen(const Installation& f) {
  std::string text =
      MitSystemen(Lesen(std::filesystem::path(QK_TEST_DATA) / "exchange" / f.eingabe), f.systeme, f.ersetzen);
  std::string optionen;
  int ergebnis = 1;
  GetOptionen(0, 0, 0, text, optionen, &ergebnis);
  if (ergebnis != 1) return false;
  CSP_Zenth2VELK k;
  k.vGetZenthString(text, optionen);
  return true;
}

// Compares `ist` with the golden file of that name under tests/data/extension, or renews it.
inline void VergleicheGolden(const std::string& ist, const std::string& name) {
  const std::filesystem::path golden = std::filesystem::path(QK_TEST_DATA) / "extension" / name;
  if (const char* u = std::getenv("QK_UPDATE_GOLDEN"); u != nullptr && std::string(u) == "1") {
    std::ofstream(golden, std::ios::binary) << ist;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << "golden file missing: " << golden;
  EXPECT_EQ(ist, Lesen(golden)) << "differs from " << golden;
}

}  // namespace exttest
