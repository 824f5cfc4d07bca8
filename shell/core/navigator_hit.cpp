/*
 * Maps a mouse position to the schematic element drawn there and derives a click message or hover
 * result from it. Klick and CNavHover::Bewege both start with Suche, which looks for a marker in
 * multiple occupancy and for a node otherwise. Markers are recorded while the schematic is drawn,
 * so drawing has to come first.
 */
#include "shell/core/navigator_hit.h"

#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/strings.h"
#include "shell/core/help_book.h"

namespace nav {

std::optional<Treffer> Suche(CNavigate& wurzel, CZenthorDoc& doc, int breite, int hoehe, int x, int y, Ort ort) {
  Treffer t;
  if (doc.IsMehrfach()) {
    // DrawOnViewMulti scales by the same extent; with another one the point would miss the element
    // seen under the mouse.
    const auto p = ClientToNavPointMulti(AusdehnungMehrfach(int(wurzel.m_arrBelegungWrz.size())), breite, hoehe, x, y);
    if (!p) return std::nullopt;
    t.p = *p;
    t.versatz = ort == Ort::Hauptansicht ? kVersatzHauptansicht : kVersatzEingabeseite;
    t.marker = wurzel.HitTestList(p->x, p->y, t.versatz);
  } else {
    const auto p = ClientToNavPoint(breite, hoehe, x, y);
    if (!p) return std::nullopt;
    t.p = *p;
    t.knoten = wurzel.HitTest(p->x, p->y);
  }
  return t;
}

int EingabeBefehl(int typ) {
  switch (typ) {
    case CNavigate::TYP_WRZ: return qkcmd::ID_WAERMEERZEUGER;
    case CNavigate::TYP_NEBENLUFT: return qkcmd::ID_NEBENLUFT;
    case CNavigate::TYP_SCHORN: return qkcmd::ID_SCHORNSTEIN;
    case CNavigate::TYP_ROHR:
    case CNavigate::TYP_SAMMLER: return qkcmd::ID_VERBINDUNGSSTUECK;
    case CNavigate::TYP_KOPF: return qkcmd::ID_SCHORNSTEINKOPF;
    case CNavigate::TYP_WTAUSCHER: return qkcmd::ID_WAERMETAUSCHER;
    case CNavigate::TYP_SAUGER: return qkcmd::ID_SAUGER;
    default: return 0;
  }
}

std::optional<KlickNachricht> Klick(CNavigate& wurzel, CZenthorDoc& doc, int breite, int hoehe, int x, int y, Ort ort) {
  const auto t = Suche(wurzel, doc, breite, hoehe, x, y, ort);
  if (!t) return std::nullopt;
  if (t->knoten != nullptr) {
    const CNavigate& k = *t->knoten;
    if (k.m_nNachricht == 0) return std::nullopt;
    if (ort == Ort::Eingabeseite && k.m_bSelektiert) return std::nullopt;
    // Has to precede the general return, which would post the node's own message instead.
    if (ort == Ort::Hauptansicht && KlickTyp(k, SaugerEingebaut(doc)) == CNavigate::TYP_SAUGER)
      return KlickNachricht{0, 0, 0, EingabeBefehl(CNavigate::TYP_SAUGER)};
    return KlickNachricht{k.m_nNachricht, k.m_nTyp, k.m_nNummer - 1, 0};
  }
  if (t->marker != nullptr) {
    const CNavPosM& m = *t->marker;
    if (ort == Ort::Eingabeseite && wurzel.GetSelectionIf(m.m_nTyp, m.m_nBelegung, m.m_nPosition) != 0)
      return std::nullopt;
    // Occupancy 2 and position 3 give 2 + 3 * 65536 = 196610; the masks keep either value out of
    // the other's half.
    const long lp = long(m.m_nBelegung & 0xFFFF) | (long(m.m_nPosition & 0xFFFF) << 16);
    return KlickNachricht{m.m_nNachricht, m.m_nTyp, lp, 0};
  }
  return std::nullopt;
}

CNavHover::Ergebnis CNavHover::Bewege(CNavigate& wurzel, CZenthorDoc& doc, int breite, int hoehe, int x, int y,
                                      Ort ort) {
  Ergebnis e;
  const auto t = Suche(wurzel, doc, breite, hoehe, x, y, ort);
  // The prompt stays empty here, so a caller has to check geaendert before showing it.
  if (t && m_rc && m_rc->Enthaelt(t->p.x, t->p.y)) return e;  // still over the same element
  if (t && t->knoten != nullptr) {
    m_rc = t->knoten->m_rcHit;
    e.knoten = t->knoten;
    e.prompt = Prompt(*t->knoten, SaugerEingebaut(doc));
  } else if (t && t->marker != nullptr) {
    // Where the marker is drawn: its rectangle moved by the drawing's shift.
    CNavRect r = t->marker->m_rc;
    // Markers are recorded without the shift: with versatz -200 a left edge of 400 becomes 600.
    r.left -= t->versatz;
    r.right -= t->versatz;
    m_rc = r;
    e.marker = t->marker;
    e.prompt = Prompt(*t->marker);
  } else {
    // Read before the reset, so that leaving an element reports a change once and further moves
    // over empty ground do not.
    const bool warDa = m_rc.has_value();
    m_rc.reset();
    e.prompt = hilfe::LeerlaufPrompt();
    e.geaendert = warDa;
    return e;
  }
  e.geaendert = true;
  return e;
}

}  // namespace nav
