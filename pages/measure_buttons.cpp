/*
 * Draws the toggle pictures in code and keeps one button group per bound measure value. Binde
 * turns a page control into a toggle, gives it its pictures and shows the current value;
 * Aktualisiere repeats that last step for the whole set. It passes no values, so each group reads
 * through the pointer given to Binde, which has to stay valid as long as the toggles.
 */
#include "pages/measure_buttons.h"

#include <wx/dcmemory.h>

#include <string>

namespace {

constexpr int kGroesse = 30;

// The picture's short sign: the first two letters of the name.
wxString Kuerzel(const char* name) {
  // The trailing underscore goes before the cut: "A_" gives "A", while "Ab_" and "Abc" both give
  // "Ab".
  std::string s(name);
  if (!s.empty() && s.back() == '_') s.pop_back();
  if (s.size() > 2) s.resize(2);
  return wxString::FromUTF8(s);
}

wxBitmap Bild(const char* name, const wxColour& grund, const wxColour& schrift, bool gedrueckt, bool rahmen) {
  wxBitmap bmp(kGroesse, kGroesse);
  wxMemoryDC dc(bmp);
  dc.SetBackground(wxBrush(grund));
  dc.Clear();
  // A raised face with light top-left edges; pressed it sinks (the dark edge comes first).
  const wxColour hell(255, 255, 255), dunkel(96, 96, 96);
  dc.SetPen(wxPen(gedrueckt ? dunkel : hell, 2));
  dc.DrawLine(1, kGroesse - 2, 1, 1);
  dc.DrawLine(1, 1, kGroesse - 2, 1);
  dc.SetPen(wxPen(gedrueckt ? hell : dunkel, 2));
  dc.DrawLine(kGroesse - 2, 1, kGroesse - 2, kGroesse - 2);
  dc.DrawLine(kGroesse - 2, kGroesse - 2, 1, kGroesse - 2);
  if (rahmen) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(0, 0, 200), 1));
    dc.DrawRectangle(4, 4, kGroesse - 8, kGroesse - 8);
  }
  wxFont f = wxFontInfo(9).Bold();
  dc.SetFont(f);
  dc.SetTextForeground(schrift);
  const wxString t = Kuerzel(name);
  const wxSize g = dc.GetTextExtent(t);
  const int versatz = gedrueckt ? 1 : 0;
  // Centred in the face: a text 14 pixels wide starts at (30 - 14) / 2 = 8, and at 9 when pressed,
  // so it sinks with the edges.
  dc.DrawText(t, (kGroesse - g.x) / 2 + versatz, (kGroesse - g.y) / 2 + versatz);
  // The bitmap has to leave the DC before it is used elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bmp;
}

}  // namespace

CKnopfBilder MassnahmeBilder(const char* name) {
  CKnopfBilder b;
  b.oben = Bild(name, wxColour(220, 220, 220), wxColour(0, 0, 128), false, false);
  b.unten = Bild(name, wxColour(120, 200, 120), wxColour(0, 64, 0), true, false);
  b.fokus = Bild(name, wxColour(220, 220, 220), wxColour(0, 0, 128), false, true);
  b.aus = Bild(name, wxColour(220, 220, 220), wxColour(160, 160, 160), false, false);
  return b;
}

bool CMassnahmeKnoepfe::Binde(wxWindow* seite, int id, const char* bild, std::int32_t* wert) {
  auto gruppe = std::make_unique<CQUARNBitmapButtonGroup>();
  // On failure the new group is dropped here and m_Knoepfe stays as it was.
  if (!gruppe->AddButton(seite, id, true, wert)) return false;
  if (CQUARNBitmapButton* k = gruppe->Button(0)) {
    k->SetBilder(MassnahmeBilder(bild));
    k->SetMinSize(wxSize(kGroesse + 4, kGroesse + 4));
  }
  gruppe->UpdateFromValue();
  m_Knoepfe.push_back({id, std::move(gruppe)});
  return true;
}

void CMassnahmeKnoepfe::Aktualisiere() {
  for (Eintrag& e : m_Knoepfe) e.gruppe->UpdateFromValue();
}

// Null when nothing was bound under `id`; of two entries with the same id the first wins.
CQUARNBitmapButton* CMassnahmeKnoepfe::Knopf(int id) const {
  for (const Eintrag& e : m_Knoepfe)
    if (e.id == id) return e.gruppe->Button(0);
  return nullptr;
}
