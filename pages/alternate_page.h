// The page with navigation buttons: in the program's alternative operating mode ([Global]
// "Alternate") a dialog that the view owns grows a bar of buttons across its top, one per part of
// the calculation (seven main buttons, three section buttons each for the connecting piece and
// the chimney), with which the user leaves it towards another input. Outside that mode it is a
// plain page.
//
// The rules (button size and picture prefix, which button a target presses, what a click
// records) are free functions, so that they are checked without a screen of each size.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <string>
#include <vector>

#include "pages/page_base.h"

class wxButton;

namespace alternativ {

// Button width [px] and the prefix of the button pictures' names ("M_" the medium pictures).
struct CKnopfGroesse {
  int breite = 0;
  std::string praefix;
  bool operator==(const CKnopfGroesse&) const = default;
};
CKnopfGroesse KnopfGroesse(int bildschirmBreite, int textHoehe);

// The main button a navigation target presses (-1 none) and the target that remains.
struct CGedrueckt {
  int knopf = -1;
  int ziel = 0;
  bool operator==(const CGedrueckt&) const = default;
};
CGedrueckt GedrueckterKnopf(int ziel);

// What a click records: the result code, the target and the section index (-1: unchanged).
// `abschnitt` for the section group. Answers false for a button outside the groups.
struct CKlick {
  int ergebnis = 0;
  int ziel = -1;
  int abschnitt = -1;
  bool operator==(const CKlick&) const = default;
};
bool Klick(bool abschnittsGruppe, int index, CKlick& klick);

// Which of the three section buttons are enabled with `anzahl` (0 none, 1 the first two, 2 all).
std::vector<bool> AbschnittsKnoepfe(int anzahl);

// The pictures of a button: normal, pressed, focused and disabled (empty: the button has none of
// its own and shows the normal one). Main buttons 0 to 6 take the size prefix; the section
// buttons 1 to 3 (`abschnitt`) never do.
struct CKnopfBilder {
  std::string normal, gedrueckt, fokus, gesperrt;
  bool operator==(const CKnopfBilder&) const = default;
};
CKnopfBilder HauptknopfBilder(int index, const std::string& praefix);
CKnopfBilder AbschnittsknopfBilder(int nummer);

// How a dialog grows for the bar: `breite` × `hoehe` the client area, `refBreite` × `refHoehe`
// the reference in pixels. The window grows by the width and height it lacks of the reference,
// plus a margin and the room of the bar; its sizers put the content in the middle below the bar.
struct CWachstum {
  int breite = 0, hoehe = 0;  // the new client size [px]
  bool operator==(const CWachstum&) const = default;
};
CWachstum Wachstum(int breite, int hoehe, int refBreite, int refHoehe);

// The button picture of a name above, drawn by the program: the part's name on a face in the
// part's colour, darker and shifted when pressed, grey when disabled; 84 (prefix "M_") or 104
// pixels wide and 24 high, the section buttons 21 × 15. Unknown names give no picture.
wxBitmap KnopfBild(const std::string& name);

}  // namespace alternativ

class CDLGZntAlternate : public CZntDialog {
 public:
  CDLGZntAlternate(int vorlage, CQUARNBase* daten, int helpId = 0);

  bool m_bNebenluft = true;
  bool m_bKopf = false;
  bool m_bHeizraum = true;
  int m_nAbschnitteSchorn = 0;
  int m_nAbschnitteVerb = 0;

  // The navigation target and section index recorded by the last click (or set before Create).
  int m_nZiel = 0;
  int m_nAbschnitt = 0;
  int GedrueckterHauptknopf() const { return m_nGedrueckt; }
  // The alternative mode as read at construction.
  bool Alternativ() const { return m_bAlternativ; }
  // Handles a click of button `index` of the main (false) or section group (true).
  void KnopfGeklickt(bool abschnittsGruppe, int index);
  wxButton* Hauptknopf(int index) const;
  wxButton* Abschnittsknopf(int index) const;
  // The picture names the buttons were given (the pressed main button shows its pressed one).
  const std::vector<std::string>& HauptBildNamen() const { return m_HauptBilder; }
  // The reference size of the bar's dialogs [px], converted once per program run.
  static wxSize ReferenzGroesse(wxWindow& fenster);

 protected:
  void OnInitDialog() override;

 private:
  void OnPaint(wxPaintEvent& e);
  bool m_bAlternativ;
  int m_nGedrueckt = -1;
  std::vector<wxButton*> m_Haupt;
  std::vector<wxButton*> m_Abschnitte;
  std::vector<std::string> m_HauptBilder;
};
