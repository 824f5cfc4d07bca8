// The measure toggles of the catalogues: our own pictures for their picture names, and a toggle
// bound to one measure value (-1 disables it, 0 and 1 are its released and pressed states).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "uilib/buttons.h"

// The four pictures of a measure's toggle (up, pressed, focused, disabled).
CKnopfBilder MassnahmeBilder(const char* name);

// Toggles of one page, each its own group bound to its measure value.
class CMassnahmeKnoepfe {
 public:
  // Takes over the placeholder `id` of `seite` as the toggle of `*wert` with the picture `bild`;
  // false when the page has no such control.
  bool Binde(wxWindow* seite, int id, const char* bild, std::int32_t* wert);
  // Sets every toggle from its value again.
  void Aktualisiere();
  CQUARNBitmapButton* Knopf(int id) const;

 private:
  struct Eintrag {
    int id;
    std::unique_ptr<CQUARNBitmapButtonGroup> gruppe;
  };
  std::vector<Eintrag> m_Knoepfe;
};
