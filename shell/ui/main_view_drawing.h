// The schematic of the main view on the window's own paint surface (the cairo context wxGTK
// paints with), through the same drawing code that fills the report; and the element under a
// window point.
#pragma once

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <string>

#include "document/structure_building.h"

class CQUARNBase;
class CWndWerteInfo;
class CZenthorDoc;

// The element under a window point.
struct HauptansichtTreffer {
  int typ = 0;                  // element kind (CNavigate::Typ)
  std::intptr_t parameter = 0;  // single: index - 1; multiple: occupancy | position << 16
  bool sauger = false;          // the chimney top with a fitted fan: the fan opens
  std::string prompt;           // status-bar prompt
  CNavRect bereich;             // the element's area in navigator units
  CQUARNBase* modul = nullptr;  // module whose values the element shows, or null
};

// Draws the document's schematic into the window's client area of `groesse`; `modus` is the
// display mode of a single occupancy, `fenster` the window (no selection frame in it).
void ZeichneHauptansicht(wxDC& dc, CZenthorDoc& doc, const wxSize& groesse, int modus, const void* fenster);
// Draws the value balloon over the schematic, in the window's client pixels.
void ZeichneWerteInfo(wxDC& dc, const CWndWerteInfo& ballon, const wxSize& groesse);
// The element under `punkt` after the last drawing; false when there is none.
bool TreffeHauptansicht(CZenthorDoc& doc, const wxSize& groesse, const wxPoint& punkt, HauptansichtTreffer& treffer);
// Whether `punkt` still lies in the area `bereich` of the last hit.
bool ImBereich(CZenthorDoc& doc, const wxSize& groesse, const wxPoint& punkt, const CNavRect& bereich);
