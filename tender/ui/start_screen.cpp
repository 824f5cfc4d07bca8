/*
 * Draws and times a small borderless window. The constructor sets the fixed size, binds painting,
 * timer and mouse click, and starts the timer; both the second tick and a click destroy the
 * window. Painting builds the whole picture from shapes and text on each call, so no image file is
 * needed.
 */
#include "tender/ui/start_screen.h"

#include <wx/dcbuffer.h>

#include <string>

#include "tender/ui/about_dialog.h"

namespace {

// A line of the start screen at its place [pixels].
struct CStartZeile {
  int x, y;
  const char* text;
};

// The maker and the software house are invented firms, like the sample data.
constexpr CStartZeile kZeilen[] = {
    {280, 64, "Harlen Abgastechnik GmbH"},
    {280, 83, "Schornsteinsysteme und Zubehör"},
    {280, 97, "Kaminweg 12"},
    {280, 111, "D-34127 Rauchstadt"},
    {280, 125, "Telefon 0561 / 40 70 50"},
    {280, 139, "Telefax 0561 / 40 70 59"},
    {280, 153, "Technische Beratung 0561 / 40 70 55"},
    {70, 181, "Software: Quarnbyte Softwarehaus, Feldstadt"},
};

// Width 0 lets the font choose its own width for the pixel height.
wxFont Schrift(int hoehe, bool kursiv) {
  wxFont f(wxFontInfo().Family(wxFONTFAMILY_SWISS));
  f.SetPixelSize(wxSize(0, hoehe));
  if (kursiv) f.SetStyle(wxFONTSTYLE_ITALIC);
  return f;
}

// The build date "  vom 4. Jul 2013 )" from the compiler's "Jul  4 2013".
std::string BauDatum() {
  // The standard fixes the layout as month, day padded with a blank, and year. In "Jul  4 2013"
  // the month is at 0, the day " 4" at 4 and the year at 7; the blank is cut off, which leaves
  // "4".
  const std::string d = __DATE__;
  const std::string monat = d.substr(0, 3);
  std::string tag = d.substr(4, 2);
  if (!tag.empty() && tag[0] == ' ') tag.erase(0, 1);
  return "  vom " + tag + ". " + DeutscherMonat(monat) + " " + d.substr(7) + " )";
}

}  // namespace

CDlgStart::CDlgStart()
    : wxFrame(nullptr, 996, "VELK", wxDefaultPosition, wxDefaultSize,
              wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_SIMPLE | wxFRAME_TOOL_WINDOW),
      m_Timer(this, 1) {
  SetClientSize(620, 230);
  SetBackgroundColour(*wxWHITE);
  // wxAutoBufferedPaintDC requires this style; OnPaint therefore has to clear the background
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  CentreOnScreen();
  Bind(wxEVT_PAINT, &CDlgStart::OnPaint, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Destroy(); });
  m_Timer.Start(1000);
}

void CDlgStart::Tick() {
  // Timer events need a running event loop, so the two seconds stretch while the start-up blocks
  // it.
  if (++m_nTicks >= 2) {
    m_Timer.Stop();
    Destroy();
  }
}

void CDlgStart::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // The program's picture: a roof with a stainless chimney and its plume.
  const int x = 10, y = 10, w = 239, h = 132;
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(215, 230, 240)));
  dc.DrawRectangle(x, y, w, h);
  dc.SetBrush(wxBrush(wxColour(140, 50, 40)));
  // With the values above the corners are (10, 142), (129, 54) and (249, 142). The chimney is
  // drawn after the roof so that it covers the roof's edge.
  const wxPoint dach[] = {{x, y + h}, {x + w / 2, y + h / 3}, {x + w, y + h}};
  dc.DrawPolygon(3, dach);
  dc.SetBrush(wxBrush(wxColour(185, 190, 195)));
  dc.DrawRectangle(x + w / 4, y + h / 6, 16, h / 2);
  dc.SetBrush(wxBrush(wxColour(240, 240, 240)));
  // The first puff lies at (77, 14); each next one is 12 pixels further right and 8 higher.
  for (int i = 0; i < 3; ++i) dc.DrawEllipse(x + w / 4 + 8 + 12 * i, y + h / 6 - 18 - 8 * i, 20, 12);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(*wxBLACK);
  dc.SetFont(Schrift(24, true));
  dc.DrawText("V E L K", 280, 20);
  dc.SetFont(Schrift(12, false));
  dc.DrawText(wxString::FromUTF8("Programm zur Erstellung von Angeboten"), 280, 50);
  for (const CStartZeile& z : kZeilen) dc.DrawText(wxString::FromUTF8(z.text), z.x, z.y);
  dc.DrawText("( V. 2.08", 10, 195);
  dc.DrawText(wxString::FromUTF8(BauDatum()), 10, 209);
  m_bGemalt = true;
}
