// The measure catalogues after a failed calculation: which toggle of which page binds which measure,
// the pressure page's choice of a heat generator with its four measures, the highlight in its
// sketch, and what the document does when the user accepts the chosen measures.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/installation_structure.h"
#include "calc/optimiser_measures.h"
#include "pages/core/page_texts.h"
#include "platform/report/canvas.h"

class CZenthorDoc;

namespace pages {

inline constexpr Text kTxtMassnahmenkatalog{10386, "Maßnahmenkatalog"};
inline constexpr Text kTxtLoesung{10387, "&Lösung"};
inline constexpr Text kTxtFeuerstaettenMassnahmen{10388, "feuerstättenpezifische Maßnahmen (%d.%d)"};

// One toggle of a catalogue: its control, its picture's name, the text beside it and where its
// measure lives (an index into the measure array of its page).
struct CMassnahmeKnopf {
  int id;
  const char* bild;
  const char* text;
  int massnahme;
};

// The single occupancy's twelve toggles in the order of the dialog (pressure group first); the
// index is the position in COpti_E::m_nMassnahme.
const std::vector<CMassnahmeKnopf>& MassnahmenEinzel();

// The pages of the multiple occupancy's sheet.
enum class MsnSeite { Druck, Temperatur, Geschwindigkeit };
// The page's general toggles; the index is the position in m_nDruck, m_nTemp or m_nGeschw.
const std::vector<CMassnahmeKnopf>& MassnahmenMehrfach(MsnSeite seite);
// The pressure page's four toggles of the selected heat generator; the index is the position in
// CDruckAuswahl::werte.
const std::vector<CMassnahmeKnopf>& MassnahmenJeFeuerstaette();
// The measure array of a page of `opti`.
std::int32_t* MassnahmenFeld(COpti_M& opti, MsnSeite seite);
// Whether a page offers no measure at all (every one -1).
bool NichtsAngeboten(const COpti_M& opti, MsnSeite seite);

// The pressure page's selected heat generator and working copies of its four measures ("AKLAP_",
// "VERBISO_", "VQUERAN_", "VHOEH_"); they reach the optimiser's matrices when another heat
// generator is selected and on accept.
class CDruckAuswahl {
 public:
  explicit CDruckAuswahl(COpti_M& opti);
  int Belegung() const { return m_nBelegung; }
  int Platz() const { return m_nPlatz; }
  // Selects another heat generator (both from 1): the copies go back, the new ones are read.
  void Waehle(int belegung, int platz);
  // Writes the copies back at the current selection.
  void Schreibe();
  std::int32_t werte[4];

 private:
  void Lies();
  COpti_M& m_Opti;
  int m_nBelegung = 1, m_nPlatz = 1;
};

// The pressure page's sketch: the structure's occupancy sketch with the selected heat generator
// filled red and hatched over with a black diagonal cross. Answers the highlighted rectangle
// (empty when the selection is not drawn).
CSkizzenRechteck DrawMassnahmeSkizze(CAufBauE& aufbau, plat::report::Canvas& canvas, int breite, int hoehe,
                                     int belegung, int platz);

// What the document does on accept with a changed copy: it takes the copy, carries out the chosen
// measures and is no longer calculated but modified. Answers the command the view posts next
// (optimise the cross-section or calculate), 0 when the copy equals the document's measures.
int UebernimmMassnahmen(CZenthorDoc& doc, const COpti_E& kopie);
int UebernimmMassnahmen(CZenthorDoc& doc, const COpti_M& kopie);

}  // namespace pages
