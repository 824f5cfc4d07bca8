// The kind of installation to build (template 102, "Schornsteinart"): two picture buttons as a
// radio group, chimney ("Abgasanlagen") or air-flue system ("LAS-Systeme"); the air-flue choice
// shows the number of heat generators with the focus in it. The count is checked on every accept,
// whichever kind is chosen; a count outside its limits keeps the dialog open.
#pragma once

#include <wx/dialog.h>

#include <string>

#include "uilib/buttons.h"

class CDlgSchornart : public wxDialog {
 public:
  static constexpr int kAbgasanlage = 0, kLasSystem = 1;

  explicit CDlgSchornart(wxWindow* parent);

  // After OK: the kind (0 chimney, 1 air-flue system) and the number of heat generators.
  int Art() const { return m_nArt; }
  int AnzahlGeraete() const { return m_nAnzahl; }

  // The accept: true when the dialog ended with OK; otherwise the error box was shown and the
  // count field has the focus.
  bool Uebernehmen();
  CQUARNBitmapButtonGroup& Gruppe() { return m_Gruppe; }

 private:
  // A picture button was pressed: `index` 0 hides the count, 1 shows it with the focus.
  void OnKnopf(int index, CQUARNBitmapButton* knopf);
  bool LiesAnzahl();

  CQUARNBitmapButtonGroup m_Gruppe;
  int m_nArt = kAbgasanlage;
  int m_nAnzahl = 1;
};

// The pictures of the two kinds: stem "ABGANL_" (a chimney) or "LASM_" (an air-flue system with
// its heat generators), each with "U" (up) and "D" (pressed).
CKnopfBilder SchornartKnopfBilder(const std::string& stamm);
