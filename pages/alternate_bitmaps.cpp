// The pictures of the navigation buttons of the page with navigation buttons, drawn on demand.
#include <wx/dcmemory.h>

#include <string>
#include <string_view>

#include "pages/alternate_page.h"

namespace alternativ {
namespace {

struct CTeil {
  const char* stamm;
  const char* text;
  unsigned char r, g, b;  // the face's colour
};

// Each part of the calculation has a colour of its own, so the bar reads at a glance.
const CTeil kTeile[] = {
    {"GRUND", "Grunddaten", 200, 220, 250},
    {"HEIZ", "Heizraum", 250, 225, 190},
    {"WRZ", "Feuerstätte", 250, 200, 190},
    {"VERB", "Verbindung", 215, 235, 200},
    {"SCHORN", "Schornstein", 230, 210, 200},
    {"KOPF", "Kopf", 220, 220, 235},
    {"NLV", "Nebenluft", 200, 235, 235},
    {"EINS", "1", 235, 235, 235},
    {"ZWEI", "2", 235, 235, 235},
    {"DREI", "3", 235, 235, 235},
};

}  // namespace

wxBitmap KnopfBild(const std::string& name) {
  std::string_view rest = name;
  const bool mittel = rest.substr(0, 2) == "M_";
  if (mittel) rest.remove_prefix(2);
  const std::size_t trenner = rest.rfind("_B_");
  if (trenner == std::string_view::npos || trenner + 4 != rest.size()) return wxNullBitmap;
  const std::string_view stamm = rest.substr(0, trenner);
  const char art = rest.back();
  if (art != 'N' && art != 'D' && art != 'U') return wxNullBitmap;
  const CTeil* teil = nullptr;
  for (const CTeil& t : kTeile)
    if (stamm == t.stamm) teil = &t;
  if (teil == nullptr) return wxNullBitmap;
  const bool abschnitt = teil->text[1] == '\0';
  if (abschnitt && mittel) return wxNullBitmap;  // the section buttons have one size only

  const wxSize groesse = abschnitt ? wxSize(21, 15) : wxSize(mittel ? 84 : 104, 24);
  wxBitmap bild(groesse);
  wxMemoryDC dc(bild);
  wxColour flaeche(teil->r, teil->g, teil->b);
  wxColour schrift(20, 20, 20);
  if (art == 'D') flaeche = flaeche.ChangeLightness(75);
  if (art == 'U') {
    flaeche = wxColour(225, 225, 225);
    schrift = wxColour(150, 150, 150);
  }
  dc.SetBackground(wxBrush(flaeche));
  dc.Clear();
  // A raised edge, sunken when pressed.
  const wxColour hell(255, 255, 255), dunkel(90, 90, 90);
  const int w = groesse.x - 1, h = groesse.y - 1;
  dc.SetPen(wxPen(art == 'D' ? dunkel : hell));
  dc.DrawLine(0, 0, w, 0);
  dc.DrawLine(0, 0, 0, h);
  dc.SetPen(wxPen(art == 'D' ? hell : dunkel));
  dc.DrawLine(0, h, w + 1, h);
  dc.DrawLine(w, 0, w, h);
  wxFont f(wxFontInfo(abschnitt ? 7 : mittel ? 8 : 9).FaceName("Liberation Sans"));
  if (art == 'D') f.MakeBold();
  dc.SetFont(f);
  dc.SetTextForeground(schrift);
  const wxString text = wxString::FromUTF8(teil->text);
  const wxSize t = dc.GetTextExtent(text);
  const int versatz = art == 'D' ? 1 : 0;
  dc.DrawText(text, (groesse.x - t.x) / 2 + versatz, (groesse.y - t.y) / 2 + versatz);
  dc.SelectObject(wxNullBitmap);
  return bild;
}

}  // namespace alternativ
