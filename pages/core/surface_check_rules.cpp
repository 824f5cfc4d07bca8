/*
 * Builds the texts of the section list, picks the index of the state a section is checked in and
 * formats a temperature with one decimal. The functions share no state and depend on their
 * arguments and the loaded text templates.
 */
#include "pages/core/surface_check_rules.h"

#include "pages/core/page_texts.h"
#include "platform/text/text.h"

namespace pages {

namespace {
constexpr Text kTxtVerbMehrfach{10701, "Verbindungsstück (%d.%d)"};
constexpr Text kTxtVerb{10702, "Verbindungsstück (%d)"};
constexpr Text kTxtSchornMehrfach{10703, "Schornstein (%d.%d)"};
constexpr Text kTxtSchorn{10704, "Schornstein (%d)"};
}  // namespace

std::vector<std::string> OftAbschnittTexte(const std::vector<OftAbschnitt>& abschnitte, bool mehrfach) {
  std::vector<std::string> texte;
  int verb = 0, schorn = 0;
  for (const OftAbschnitt& a : abschnitte) {
    if (mehrfach) {
      const Text& t = a.schornstein ? kTxtSchornMehrfach : kTxtVerbMehrfach;
      texte.push_back(plat::Format(t.Lade().c_str(), a.belegung, a.position));
    } else {
      const Text& t = a.schornstein ? kTxtSchorn : kTxtVerb;
      // Each kind has its own counter, so chimney, connecting piece, chimney are numbered 1, 1, 2.
      texte.push_back(plat::Format(t.Lade().c_str(), a.schornstein ? ++schorn : ++verb));
    }
  }
  return texte;
}

int OftBetriebszustand(bool nebenluft, bool mehrfach, int aktuell, const std::vector<int>& fallCodes) {
  const int anzahl = static_cast<int>(fallCodes.size());
  if (nebenluft) {
    // Runs backwards so that the last 9 wins: codes 9, 3, 9 give index 2.
    for (int i = anzahl - 1; i >= 0; --i)
      if (fallCodes[static_cast<std::size_t>(i)] == 9) return i;
    return 0;
  }
  // An index outside the list falls back to 0, which is also returned for an empty list.
  if (mehrfach && aktuell >= 0 && aktuell < anzahl) return aktuell;
  return 0;
}

std::string OftErgebnisText(double temperatur) { return plat::Format("%.1f", temperatur); }

}  // namespace pages
