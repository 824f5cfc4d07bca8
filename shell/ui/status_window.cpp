/*
 * Shows the progress of a calculation run and carries the user's wish to stop or go on back to it.
 * The run talks to CStatusFensterAnbindung, which forwards each call to the dialog it owns, or
 * does nothing when the dialog could not be built. In the other direction the dialog only sets
 * flags: the stop goes into the document, while the wait stays in m_bWarten, where IstWeiter reads
 * it. Create must succeed before the window counts as the active one.
 */
#include "shell/ui/status_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cmath>

#include "calc/results.h"
#include "document/calc_document.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"

namespace {

constexpr int kTimer = 1;
constexpr int kIconIds[6] = {1398, 1399, 1400, 1401, 1402, 1403};

// Set at the end of a successful Create and cleared when that window's run ends or the window is
// deleted. The dialog belongs to its creator, not to this pointer.
CDlgBStatusMF* g_pAktiv = nullptr;

// The six pictures of the turning icon: a ring with one bright sector that moves on by a sixth
// at every tick.
wxBitmap IconBild(int n) {
  wxBitmap bild(32, 32);
  wxMemoryDC dc(bild);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  for (int k = 0; k < 6; ++k) {
    // Spot 0 stands at the top and the others follow clockwise in steps of 60 degrees. Spot 1 is
    // at 30 degrees: offset (9, 5), centre (25, 11), with y subtracted because it grows downwards
    // on the bitmap.
    const double winkel = (90.0 - 60.0 * k) * M_PI / 180.0;
    const wxPoint mitte(16 + static_cast<int>(std::lround(10 * std::cos(winkel))),
                        16 - static_cast<int>(std::lround(10 * std::sin(winkel))));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(k == n ? wxColour(0, 0, 255) : wxColour(170, 170, 200)));
    dc.DrawCircle(mitte, k == n ? 5 : 4);
  }
  // The bitmap has to be released from the drawing context before it can be used elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bild;
}

}  // namespace

CDlgBStatusMF::CDlgBStatusMF(wxWindow* owner, CZenthorDoc* doc) : m_pOwner(owner), m_pDoc(doc), m_Timer(this, kTimer) {
  // At least 1, so that the gauge has a usable range and std::clamp in ZeigeFortschritt gets a
  // lower bound that is not above the upper one.
  m_nBereich = std::max(1, plat::GetProfileInt("Global", "MaxIteration", 500));
}

CDlgBStatusMF::~CDlgBStatusMF() {
  m_Timer.Stop();
  // A newer window may have taken the place meanwhile; its entry must survive the deletion of this
  // one.
  if (g_pAktiv == this) g_pAktiv = nullptr;
}

bool CDlgBStatusMF::Create(int vorlage, wxWindow* parent) {
  // Stored first because Platziere and IstOptimierung go by it.
  m_nVorlage = vorlage;
  if (!wxXmlResource::Get()->LoadDialog(this, parent, wxString::Format("%d", vorlage))) return false;
  m_pText = XRCCTRL(*this, "1397", wxStaticText);
  m_pGauge = XRCCTRL(*this, "1723", wxGauge);
  m_pText->SetForegroundColour(wxColour(0, 0, 255));
  if (auto* gruppe = wxDynamicCast(FindWindow(1499), wxStaticBox)) gruppe->SetForegroundColour(wxColour(0, 0, 255));
  if (auto* hinweis = FindWindow(1500)) hinweis->SetForegroundColour(wxColour(255, 0, 128));

  // The six icons stand in the same place; only one is shown at a time.
  wxWindow* platz = FindWindow(1398);
  wxWindow* eltern = platz != nullptr ? platz->GetParent() : this;
  const wxPoint pos = platz != nullptr ? platz->GetPosition() : wxPoint(10, 10);
  for (int i = 0; i < 6; ++i) {
    m_Icons[i] =
        new wxStaticBitmap(platz != nullptr ? platz : eltern, kIconIds[i], IconBild(i), wxPoint(0, 0), wxSize(32, 32));
    m_Icons[i]->Hide();
  }
  (void)pos;
  m_nIcon = 0;
  m_Icons[0]->Show();

  Bind(wxEVT_BUTTON, &CDlgBStatusMF::OnCancel, this, wxID_CANCEL);
  Bind(wxEVT_BUTTON, &CDlgBStatusMF::OnWeiter, this, 1498);
  Bind(wxEVT_TIMER, &CDlgBStatusMF::OnTimer, this, kTimer);
  // Closing from the title bar counts as the cancel button.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (e.CanVeto()) {
      // The window has to stay while the run still reports to it; the object that made it removes
      // it at the end. Only a close that cannot be refused destroys it directly.
      e.Veto();
      wxCommandEvent c(wxEVT_BUTTON, wxID_CANCEL);
      OnCancel(c);
    } else {
      Destroy();
    }
  });

  m_bAbbruch = false;
  m_bWarten = false;
  if (auto* warten = wxDynamicCast(FindWindow(1496), wxCheckBox)) warten->SetValue(true);
  m_pGauge->SetRange(m_nBereich);
  m_nPosition = 0;
  ZeigeFortschritt();
  Layout();
  GetSizer()->Fit(this);
  Platziere(parent);
  // Two ticks a second: the bright spot takes three seconds for a full turn.
  m_Timer.Start(500);
  Show();
  g_pAktiv = this;
  return true;
}

void CDlgBStatusMF::Platziere(wxWindow* parent) {
  // Only the window with the list moves aside, so that it covers less of its parent. With the
  // parent's right edge at 999 and a width of 300 it starts at x = 689.
  if (m_nVorlage != IDD_OPTIMIERUNG || parent == nullptr) {
    CentreOnParent();
    return;
  }
  // At the right edge of the parent, 10 pixels inside, and halfway down.
  const wxRect p = parent->GetScreenRect();
  const wxSize s = GetSize();
  const int rechts = p.GetRight() - 10;
  SetPosition(wxPoint(rechts - s.GetWidth(), p.GetTop() + p.GetHeight() / 2 - s.GetHeight() / 2));
}

void CDlgBStatusMF::ZeigeFortschritt() {
  // Only the display is limited, the count itself runs on. Stepping back 5 from 2 gives -3 and
  // shows 0, and the bar moves again only after the fourth step forward.
  if (m_pGauge != nullptr) m_pGauge->SetValue(std::clamp(m_nPosition, 0, m_nBereich));
}

void CDlgBStatusMF::StepProgress() {
  ++m_nPosition;
  ZeigeFortschritt();
}

void CDlgBStatusMF::StepBackProgress(int n) {
  m_nPosition -= n;
  ZeigeFortschritt();
}

void CDlgBStatusMF::ResetProgress() {
  m_nPosition = 0;
  ZeigeFortschritt();
}

void CDlgBStatusMF::ShowStatus(const std::string& text) {
  // A new status begins a new stretch of work, so the bar starts again from 0 with each text.
  ResetProgress();
  if (m_pText == nullptr) return;
  m_pText->SetLabel(wxString::FromUTF8(m_bAbbruch ? LoadString(10377) : text));
}

void CDlgBStatusMF::AddQuerschnittLine(const std::string& zeile) {
  auto* liste = wxDynamicCast(FindWindow(1495), wxListBox);
  // A template without the list has nothing to show here and does not start a wait either.
  if (liste == nullptr) return;
  liste->SetSelection(liste->Append(wxString::FromUTF8(zeile)));
  auto* warten = wxDynamicCast(FindWindow(1496), wxCheckBox);
  // After a cancel no new wait may begin, or the series would stand still instead of coming to its
  // end.
  if (warten != nullptr && warten->GetValue() && !m_bAbbruch) {
    wxBell();
    SetzeWartend(true);
  }
}

// Keeps the flag, the "&Weiter" button and the note in step. Every change of the waiting state
// goes through here, whether the run or a button caused it, and the layout is redone because the
// shown controls change.
void CDlgBStatusMF::SetzeWartend(bool warten) {
  m_bWarten = warten;
  if (auto* weiter = FindWindow(1498)) weiter->Show(warten);
  if (auto* hinweis = FindWindow(1500)) hinweis->Show(warten);
  Layout();
}

void CDlgBStatusMF::OnCancel(wxCommandEvent&) {
  if (m_pDoc == nullptr) return;
  if (!IstOptimierung()) {
    // The run of this window's document stops at its next check.
    m_pDoc->SetAbbruch(2);
    return;
  }
  // A series ends after the cross-section in progress; a pending wait ends at once.
  m_pDoc->m_bReiheAbbrechen = 1;
  if (auto* abbrechen = FindWindow(wxID_CANCEL)) abbrechen->Hide();
  // From now on ShowStatus replaces the run's texts with text 10377 and AddQuerschnittLine starts
  // no further wait.
  m_bAbbruch = true;
  SetzeWartend(false);
  if (m_pText != nullptr) m_pText->SetLabel(wxString::FromUTF8(LoadString(10377)));
}

void CDlgBStatusMF::OnWeiter(wxCommandEvent&) { SetzeWartend(false); }

void CDlgBStatusMF::OnTimer(wxTimerEvent&) { Tick(); }

void CDlgBStatusMF::Tick() {
  // The icon stands still while the window waits for the user. Before Create there are no icons to
  // turn.
  if (m_bWarten || m_Icons[0] == nullptr) return;
  m_Icons[m_nIcon]->Hide();
  m_nIcon = (m_nIcon + 1) % 6;
  m_Icons[m_nIcon]->Show();
}

CDlgBStatusMF* GetAktivesStatusFenster() { return g_pAktiv; }

CStatusFensterAnbindung::CStatusFensterAnbindung(int vorlage, CZenthorDoc& doc, wxWindow* owner, wxWindow* parent)
    : m_doc(doc), m_pFenster(new CDlgBStatusMF(owner, &doc)) {
  // Without a window the run goes on unseen: the other methods test m_pFenster before using it.
  if (!m_pFenster->Create(vorlage, parent)) {
    m_pFenster->Destroy();
    m_pFenster = nullptr;
  }
}

CStatusFensterAnbindung::~CStatusFensterAnbindung() {
  if (m_pFenster != nullptr) {
    // The window goes at the next idle time; the run is over now.
    if (g_pAktiv == m_pFenster) g_pAktiv = nullptr;
    m_pFenster->Hide();
    m_pFenster->Destroy();
  }
}

void CStatusFensterAnbindung::SetzeStatusText(const std::string& text) {
  if (m_pFenster) m_pFenster->ShowStatus(text);
}
void CStatusFensterAnbindung::ResetFortschritt() {
  if (m_pFenster) m_pFenster->ResetProgress();
}
void CStatusFensterAnbindung::Schritt() {
  if (m_pFenster) m_pFenster->StepProgress();
}
void CStatusFensterAnbindung::Zurueck(int n) {
  if (m_pFenster) m_pFenster->StepBackProgress(n);
}

void CStatusFensterAnbindung::AddQuerschnittLine(int form, double d, double a, double b, bool erfuellt) {
  if (!m_pFenster) return;
  // The line is the margin text of the result the run has just produced.
  std::string zeile;
  if (m_doc.m_SKopf.m_pErgebnisMF) zeile = m_doc.m_SKopf.m_pErgebnisMF->GetReserveText();
  // Without a result the cross-section in the same form and the run's verdict.
  if (zeile.empty()) zeile = CErgebnis_MF::QuerschnittText(form, d, a, b) + (erfuellt ? "    + " : "    - ");
  m_pFenster->AddQuerschnittLine(zeile);
}

// Without a window the answer is yes, since there would be no button to end a wait.
bool CStatusFensterAnbindung::IstWeiter() const { return m_pFenster == nullptr || !m_pFenster->IstWartend(); }

void CStatusFensterAnbindung::SetzeWeiter(bool weiter) {
  // The sense is reversed: the run speaks of going on, the window of waiting.
  if (m_pFenster) m_pFenster->SetzeWartend(!weiter);
}
