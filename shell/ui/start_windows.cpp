/*
 * Paints the start picture with its texts and runs the two windows that show it, the start screen
 * and the about box. ZeichneStartBild does the painting for both, on a background the caller has
 * already cleared. The start screen counts down by timer and destroys itself, while ZeigeGemalt
 * forces its first painting during start-up. The about box measures the same texts to find a free
 * place for its link.
 */
#include "shell/ui/start_windows.h"

#include <wx/apptrait.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/database.h"
#include "foundation/strings.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"
#include "shell/core/start_picture.h"

namespace {

// The program's picture: a house roof with its chimney and a rising plume, drawn in the place
// the picture has on the start screen.
void ZeichneBild(wxDC& dc) {
  // Every shape is placed relative to this rectangle, so the picture moves as a whole with the
  // constants. Later shapes cover earlier ones: the chimney has to come after the roof it stands
  // on.
  const int x = kStartBildX, y = kStartBildY, w = kStartBildBreite, h = kStartBildHoehe;
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(200, 220, 240)));
  dc.DrawRectangle(x, y, w, h);
  dc.SetBrush(wxBrush(wxColour(150, 40, 30)));
  const wxPoint dach[] = {{x, y + h}, {x + w / 2, y + h / 3}, {x + w, y + h}};
  dc.DrawPolygon(3, dach);
  dc.SetBrush(wxBrush(wxColour(120, 120, 120)));
  dc.DrawRectangle(x + w * 2 / 3, y + h / 5, w / 10, h / 2);
  dc.SetBrush(wxBrush(wxColour(90, 90, 90)));
  dc.DrawRectangle(x + w * 2 / 3 - 4, y + h / 5 - 6, w / 10 + 8, 6);
  dc.SetBrush(wxBrush(wxColour(235, 235, 235)));
  // Each puff lies 14 pixels further right and 10 higher than the one before: the offsets from the
  // chimney's corner run from (6, -22) to (34, -42).
  for (int i = 0; i < 3; ++i) dc.DrawEllipse(x + w * 2 / 3 + 6 + 14 * i, y + h / 5 - 22 - 10 * i, 22, 14);
}

wxFont Schrift(const wxWindow& fenster, CStartText::Schrift art) {
  wxFont f(wxFontInfo().Family(wxFONTFAMILY_SWISS));
  if (art == CStartText::Schrift::Titel) {
    // A width of 0 lets the toolkit choose the width that suits the height. Sizes in pixels keep
    // the text in scale with the picture, which is laid out in pixels too.
    f.SetPixelSize(wxSize(0, 24));
    f.SetStyle(wxFONTSTYLE_ITALIC);
  } else {
    f.SetPixelSize(wxSize(0, 12));
  }
  return f;
}

int DbVersion() { return theDatenbank.GetDBVersion(); }

}  // namespace

void ZeichneStartBild(wxDC& dc, wxWindow& fenster) {
  ZeichneBild(dc);
  // Otherwise each text could be drawn on a filled box that hides the picture beneath it.
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(*wxBLACK);
  const bool oesterreich = plat::GetProfileInt("Global", "Austria", 0) != 0;
  // __DATE__ is the day this source file was compiled, not the current day.
  for (const CStartText& t : StartBildTexte(oesterreich, DbVersion(), __DATE__)) {
    dc.SetFont(Schrift(fenster, t.schrift));
    dc.DrawText(wxString::FromUTF8(t.text), t.x, t.y);
  }
}

// --- start screen -------------------------------------------------------------------------------

CDlgEroeffnen::CDlgEroeffnen()
    : wxFrame(nullptr, 143, wxString::FromUTF8(LoadString(57344)), wxDefaultPosition, wxDefaultSize,
              wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_SIMPLE | wxFRAME_TOOL_WINDOW),
      m_Timer(this, 1) {
  // The template's 325 x 274 dialog units, 100 pixels wider and 100 lower.
  const wxSize groesse = ConvertDialogToPixels(wxSize(325, 274));
  SetClientSize(groesse.x + 100, groesse.y - 100);
  SetBackgroundColour(*wxWHITE);
  // wxAutoBufferedPaintDC in OnPaint requires this style; it also stops a separate erasing of the
  // background, which would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  CentreOnScreen();
  Bind(wxEVT_PAINT, &CDlgEroeffnen::OnPaint, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Destroy(); });
  m_Timer.Start(1000);
}

void CDlgEroeffnen::Tick() {
  if (--m_nRest < 1) {
    // Destroy() only marks a frame for deletion at idle time, so without the stop another tick
    // could arrive before it is gone.
    m_Timer.Stop();
    Destroy();
  }
}

void CDlgEroeffnen::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  ZeichneStartBild(dc, *this);
  // Ends the waiting loop in ZeigeGemalt.
  m_bGemalt = true;
}

// Works with the active event loop or, when none is running yet, with a temporary one that serves
// only to dispatch events. If neither can be had, the window is shown but its painting is not
// waited for. The deadline uses the steady clock, so a change of the system time cannot stretch or
// shorten it.
void CDlgEroeffnen::ZeigeGemalt(std::chrono::milliseconds frist) {
  Show();
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  std::unique_ptr<wxEventLoopBase> eigene;
  if (loop == nullptr && wxTheApp != nullptr && wxTheApp->GetTraits() != nullptr) {
    eigene.reset(wxTheApp->GetTraits()->CreateEventLoop());
    loop = eigene.get();
  }
  if (loop == nullptr) return;
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!m_bGemalt && std::chrono::steady_clock::now() < ende) {
    Refresh();
    Update();
    loop->YieldFor(wxEVT_CATEGORY_UI);
    // Gives the window system a moment and keeps the loop from using the processor fully.
    if (!m_bGemalt) wxMilliSleep(5);
  }
}

// --- link ---------------------------------------------------------------------------------------

CHomePage::CHomePage(wxWindow* eltern, const std::string& text)
    : wxGenericStaticText(eltern, wxID_ANY, wxString::FromUTF8(text)),
      m_strText(text),
      m_Oeffner([](const std::string& adresse) { return plat::OpenWithDesktop(adresse); }) {
  SetForegroundColour(wxColour(0, 0, 255));
  SetFont(eltern->GetFont().Underlined());
  SetCursor(wxCursor(wxCURSOR_HAND));
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    Oeffne();
    e.Skip();
  });
}

void CHomePage::SetText(const std::string& text) {
  m_strText = text;
  SetLabel(wxString::FromUTF8(text));
  // The clickable area is the control's own, so it has to follow the length of the new text.
  SetSize(GetBestSize());
}

void CHomePage::Platziere(int x, int y) {
  SetSize(x, y, GetBestSize().x, GetBestSize().y);
  Refresh();
}

bool CHomePage::Oeffne() {
  const std::string ziel = HomepageZiel(m_strText);
  // The order matters: calling an empty std::function throws, so the opener is tested before it is
  // called.
  return !ziel.empty() && m_Oeffner && m_Oeffner(ziel);
}

// --- about box ----------------------------------------------------------------------------------

CAboutDlg::CAboutDlg(wxWindow* eltern)
    : wxDialog(eltern, 100, wxString::FromUTF8(LoadString(57344)), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
  // The painted area holds the start screen's picture and texts; the link sits in it.
  auto* bild = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(560, 215));
  bild->SetBackgroundStyle(wxBG_STYLE_PAINT);
  bild->Bind(wxEVT_PAINT, [bild](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(bild);
    dc.SetBackground(wxBrush(bild->GetBackgroundColour()));
    dc.Clear();
    ZeichneStartBild(dc, *bild);
  });
  m_pLink = new CHomePage(bild, kHomepageText);
  // The link goes to its place, or below every painted line it would touch there: the lines are
  // measured in the fonts they are painted with, so no font's size lets the two overlap.
  const wxSize link = m_pLink->GetBestSize();
  wxRect platz(kHomepageX, kHomepageY, link.x, link.y);
  {
    wxClientDC dc(bild);
    const bool oesterreich = plat::GetProfileInt("Global", "Austria", 0) != 0;
    const std::vector<CStartText> texte = StartBildTexte(oesterreich, DbVersion(), __DATE__);
    // Moving the link below one line can push it onto another that was already checked, so passes
    // repeat until one finds no overlap. Each move goes further down and the number of lines is
    // finite, so the loop ends. A line at y = 100 that is 20 high has its bottom at 119, which
    // puts the link at 122.
    for (bool verschoben = true; verschoben;) {
      verschoben = false;
      for (const CStartText& t : texte) {
        dc.SetFont(Schrift(*bild, t.schrift));
        const wxRect zeile(wxPoint(t.x, t.y), dc.GetTextExtent(wxString::FromUTF8(t.text)));
        if (zeile.Intersects(platz)) {
          platz.y = zeile.GetBottom() + 3;
          verschoben = true;
        }
      }
    }
  }
  m_pLink->Platziere(platz.x, platz.y);
  // The panel grows with a link that was moved down: a bottom edge at 230 asks for a height of
  // 236, while anything up to 209 leaves it at 215.
  bild->SetMinSize(wxSize(560, std::max(215, platz.GetBottom() + 6)));
  // No handler is needed, because wxDialog closes itself on a button with wxID_OK.
  auto* weiter = new wxButton(this, wxID_OK, wxString::FromUTF8("&Weiter"));
  weiter->SetDefault();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(bild, 1, wxEXPAND | wxALL, 4);
  sizer->Add(weiter, 0, wxALIGN_CENTRE | wxBOTTOM, 30);
  SetSizerAndFit(sizer);
  CentreOnParent();
}
