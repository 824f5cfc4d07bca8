/*
 * Connects the main view's window to the navigator code, which works in its own units. Drawing
 * takes the cairo context of the wx device context and hands a canvas on it to the navigator or
 * the balloon. Hit testing goes the other way: a client position is searched in the navigator
 * tree, and the marker or node found is condensed into a HauptansichtTreffer. Single and multiple
 * occupancy use different layouts, so drawing and conversion branch on IsMehrfach.
 */
#include "shell/ui/main_view_drawing.h"

#include <optional>

#include "calc/module.h"
#include "document/calc_document.h"
#include "foundation/quarn_base.h"
#include "platform/report/raster.h"
#include "shell/core/navigator_drawing.h"
#include "shell/core/navigator_hit.h"
#include "shell/core/value_balloon.h"

namespace {

int Belegungen(const CZenthorDoc& doc) {
  const CNavigate* kopf = doc.m_pNavigator.get();
  return kopf != nullptr ? static_cast<int>(kopf->m_arrBelegungWrz.size()) : 0;
}

// The multiple layout widens with the number of occupancies, so its extent is worked out anew for
// each conversion. The result can be empty.
std::optional<nav::NavPunkt> NavPunkt(CZenthorDoc& doc, const wxSize& g, const wxPoint& p) {
  if (doc.IsMehrfach())
    return nav::ClientToNavPointMulti(nav::AusdehnungMehrfach(Belegungen(doc)), g.GetWidth(), g.GetHeight(), p.x, p.y);
  return nav::ClientToNavPoint(g.GetWidth(), g.GetHeight(), p.x, p.y);
}

}  // namespace

void ZeichneHauptansicht(wxDC& dc, CZenthorDoc& doc, const wxSize& groesse, int modus, const void* fenster) {
  CNavigate* wurzel = doc.m_pNavigator.get();
  if (wurzel == nullptr || groesse.GetWidth() <= 0 || groesse.GetHeight() <= 0) return;
  auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
  // A device context without a cairo context draws nothing.
  if (cr == nullptr) return;
  const int b = groesse.GetWidth(), h = groesse.GetHeight();
  plat::report::DrawOnCairo(
      [&](plat::report::Canvas& canvas, const plat::report::Rect&) {
        if (doc.IsMehrfach())
          nav::DrawOnViewMulti(*wurzel, doc, canvas, b, h, nav::Ort::Hauptansicht, fenster);
        else
          nav::DrawOnView(*wurzel, doc, canvas, b, h, nav::Ort::Hauptansicht, modus);
      },
      cr, plat::report::Rect{0, 0, double(b), double(h)});
}

void ZeichneWerteInfo(wxDC& dc, const CWndWerteInfo& ballon, const wxSize& groesse) {
  if (groesse.GetWidth() <= 0 || groesse.GetHeight() <= 0) return;
  auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
  if (cr == nullptr) return;
  plat::report::DrawOnCairo([&](plat::report::Canvas& canvas, const plat::report::Rect&) { ballon.Zeichne(canvas); },
                            cr, plat::report::Rect{0, 0, double(groesse.GetWidth()), double(groesse.GetHeight())});
}

// t is written after the last test that can fail, so it keeps its old content whenever false is
// returned.
bool TreffeHauptansicht(CZenthorDoc& doc, const wxSize& groesse, const wxPoint& punkt, HauptansichtTreffer& t) {
  CNavigate* wurzel = doc.m_pNavigator.get();
  if (wurzel == nullptr) return false;
  const auto s =
      nav::Suche(*wurzel, doc, groesse.GetWidth(), groesse.GetHeight(), punkt.x, punkt.y, nav::Ort::Hauptansicht);
  if (!s) return false;
  if (const CNavPosM* m = s->marker) {
    // A marker without a message does not react, and the search does not fall back to the node
    // beneath it.
    if (m->m_nNachricht == 0) return false;
    t.typ = m->m_nTyp;
    // Packs two numbers into one parameter: the occupancy in the low 16 bits, the position in the
    // next 16. Occupancy 2 at position 3 gives 3 * 65536 + 2 = 196610.
    t.parameter = (m->m_nBelegung & 0xFFFF) | (static_cast<std::intptr_t>(m->m_nPosition & 0xFFFF) << 16);
    t.sauger = false;
    t.prompt = nav::Prompt(*m);
    t.bereich = m->m_rc;
    // Both edges move by the same amount, so the area keeps its width.
    t.bereich.left -= s->versatz;
    t.bereich.right -= s->versatz;
    t.modul = doc.FindModul(m->m_nTyp, m->m_nBelegung, m->m_nPosition);
    return true;
  }
  const CNavigate* k = s->knoten;
  if (k == nullptr || k->m_nNachricht == 0) return false;
  const bool sauger = nav::SaugerEingebaut(doc);
  t.typ = nav::KlickTyp(*k, sauger);
  t.sauger = t.typ == CNavigate::TYP_SAUGER;
  // Nodes pass a zero-based number, unlike the packed pair of a marker: number 1 becomes 0.
  t.parameter = k->m_nNummer - 1;
  t.prompt = nav::Prompt(*k, sauger);
  t.bereich = k->m_rcHit;
  // Gives null when the node has no module of this base type; the view then shows no balloon for
  // it.
  t.modul = dynamic_cast<CQUARNBase*>(k->m_pModul);
  return true;
}

bool ImBereich(CZenthorDoc& doc, const wxSize& groesse, const wxPoint& punkt, const CNavRect& bereich) {
  // The view's hover area is empty until an element has been hit, and must not match then.
  if (bereich.IstLeer()) return false;
  const auto p = NavPunkt(doc, groesse, punkt);
  return p && bereich.Enthaelt(p->x, p->y);
}
