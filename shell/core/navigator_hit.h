// What a host window of the schematic does with the mouse, without the window: a click becomes
// the message the view posts to itself (and the input command of the element), a hover the
// status-bar prompt. The host keeps one CNavHover for the element under the mouse.
#pragma once

#include <optional>
#include <string>

#include "document/structure_building.h"
#include "shell/core/navigator_drawing.h"

class CZenthorDoc;

namespace nav {

// The message a click posts: number, first parameter (element kind) and second parameter (index
// − 1 in single occupancy; occupancy in the low word and position in the high word in multiple).
struct KlickNachricht {
  int nachricht = 0;
  long wParam = 0;
  long lParam = 0;
  int befehl = 0;  // a command posted instead of the message (the fan), else 0
  bool operator==(const KlickNachricht&) const = default;
};

// Host offset codes of the marker hit test.
inline constexpr int kVersatzHauptansicht = -200;
inline constexpr int kVersatzEingabeseite = -1;

// What lies under a client point of a host of `breite` × `hoehe` pixels: the node (single
// occupancy) or the marker (multiple occupancy) found there, if any, and the point in navigator
// units; none when the point lies outside the drawing.
struct Treffer {
  CNavigate* knoten = nullptr;
  const CNavPosM* marker = nullptr;
  int versatz = 0;  // shift that undid the drawing's (multiple occupancy)
  NavPunkt p;
};
std::optional<Treffer> Suche(CNavigate& wurzel, CZenthorDoc& doc, int breite, int hoehe, int x, int y, Ort ort);

// The click at a client point of a host of `breite` × `hoehe` pixels; none when nothing reacts.
// The input-page navigator (`ort` Eingabeseite) sends nothing for the element it already edits.
std::optional<KlickNachricht> Klick(CNavigate& wurzel, CZenthorDoc& doc, int breite, int hoehe, int x, int y, Ort ort);
// The input command that the view makes of an element kind (0: the kind opens nothing).
int EingabeBefehl(int typ);

// The element under the mouse of one host window.
class CNavHover {
 public:
  struct Ergebnis {
    bool geaendert = false;             // the element under the mouse changed
    std::string prompt;                 // status-bar text
    const CNavigate* knoten = nullptr;  // single occupancy: the node under the mouse
    const CNavPosM* marker = nullptr;   // multiple occupancy: the marker under the mouse
  };
  // The mouse at a client point; while it stays inside the element last found nothing changes.
  Ergebnis Bewege(CNavigate& wurzel, CZenthorDoc& doc, int breite, int hoehe, int x, int y, Ort ort);
  // The mouse left the window or the window lost the focus.
  void Verlassen() { m_rc.reset(); }
  const std::optional<CNavRect>& Rechteck() const { return m_rc; }

 private:
  std::optional<CNavRect> m_rc;  // where the element under the mouse is drawn [navigator units]
};

}  // namespace nav
