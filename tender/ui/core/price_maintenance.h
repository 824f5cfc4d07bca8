// The window-free half of the price maintenance: the searches that list catalogue articles as
// tender lines (by the beginning of the number or the match code, or by system and diameter), and
// the store of the lines' prices back into the catalogue.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CDaBa;
class CVELKDoc;
class CVelkArtikel;
class CSystemVector;

namespace velkui {

using CPreisZeilen = std::vector<std::unique_ptr<CVelkArtikel>>;

// Modes of the price maintenance's search (the radio group).
inline constexpr int kPreisNachNummer = 0;
inline constexpr int kPreisNachMatch = 1;

// The articles whose number (mode 0) or match code (mode 1) begins with `text` (compared in upper
// case), in that key's order, each as a line of `doc`; articles without designation are left
// out. Empty for an empty text.
CPreisZeilen PreisSucheText(CDaBa& db, CVELKDoc& doc, const std::string& text, int modus);
// The articles of system `systemText` and diameter `durchmText` ("alle" walks every system of
// `systeme` or takes every diameter), one line per system and assignment, in the order of the
// systems and by designation within one.
CPreisZeilen PreisSucheSystem(CDaBa& db, CVELKDoc& doc, const CSystemVector& systeme, const std::string& systemText,
                              const std::string& durchmText);

struct CPreisSpeicherung {
  bool ok = false;        // false: nothing was written (the catalogue cannot be written)
  int gespeichert = 0;    // lines whose article took the price
  int nichtGefunden = 0;  // lines whose number is no longer in the catalogue
  std::string meldung;    // what the user is told; empty when every line was stored
};

// Writes VKPREIS and EURO of every line's article from its unit price (in the document's currency
// `inEuro`, else DM).
CPreisSpeicherung SpeicherePreise(CDaBa& db, const CPreisZeilen& zeilen, bool inEuro);

}  // namespace velkui
