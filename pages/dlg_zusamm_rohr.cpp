/*
 * Asks whether two pipe sections become one and draws the joined pipe itself. The constructor gets
 * the question and the sketch's name from ZusammFrage and then sets up the loaded controls.
 * RegistriereZusammFrage hooks the dialog into the document, where a layout that did not load
 * counts as "no".
 */
#include "pages/dlg_zusamm_rohr.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <algorithm>

#include "document/structure_building.h"
#include "pages/core/merge_rules.h"

namespace {
constexpr int kFrage = 1479;
constexpr int kSkizze = 1477;
}  // namespace

CDlgZusammRohr::CDlgZusammRohr(wxWindow* parent, int komponente, int abschnitt)
    : CQuarnXrcDialog(kVorlage, parent, 0, kHilfe) {
  const pages::CZusammFrage f = pages::ZusammFrage(komponente, abschnitt);
  if (f.frage.id != 0) m_strFrage = f.frage.Lade();
  m_strSkizze = f.skizze;
  // Question and sketch name are set before this point, so Frage() and Skizze() answer even
  // without a loaded layout.
  if (!Geladen()) return;
  // "&Ja" joins, "&Nein" keeps both.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  if (auto* t = dynamic_cast<wxStaticText*>(FindWindow(kFrage))) {
    t->SetForegroundColour(wxColour(0, 128, 0));
    t->SetLabel(wxString::FromUTF8(m_strFrage));
    t->Wrap(FromDIP(440));
  }
  if (wxWindow* s = FindWindow(kSkizze)) s->Bind(wxEVT_PAINT, &CDlgZusammRohr::OnPaintSkizze, this);
  if (auto* ja = dynamic_cast<wxButton*>(FindWindow(wxID_OK))) ja->SetDefault();
  Layout();
  Fit();
  CentreOnParent();
}

// Our own sketch of the joined pipe: one straight run; the trouser piece's sketch shows the leg
// that is gone as a dashed stub.
void CDlgZusammRohr::OnPaintSkizze(wxPaintEvent& e) {
  auto* fenster = dynamic_cast<wxWindow*>(e.GetEventObject());
  if (fenster == nullptr) return;
  // A paint handler has to create its wxPaintDC even if it draws nothing, so the test for an empty
  // sketch comes after it.
  wxPaintDC dc(fenster);
  if (m_strSkizze.empty()) return;
  const wxSize g = fenster->GetClientSize();
  // A fifth of the width, at least 12 pixels: a width of 200 gives a pipe of 40 starting at x =
  // 80.
  const int breite = std::max(12, g.x / 5), x = (g.x - breite) / 2;
  dc.SetPen(wxPen(wxColour(60, 60, 60), 2));
  dc.SetBrush(wxBrush(wxColour(200, 200, 200)));
  dc.DrawRectangle(x, 4, breite, g.y - 8);
  dc.SetPen(wxPen(wxColour(0, 128, 0), 2, wxPENSTYLE_SHORT_DASH));
  dc.DrawLine(x - 6, g.y / 2, x + breite + 6, g.y / 2);  // where the two sections meet
  if (m_strSkizze == "IDB_ROHR_ZU_1") {
    dc.SetPen(wxPen(wxColour(60, 60, 60), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x + breite, g.y / 2 - breite / 2, breite, breite / 2);
  }
}

void RegistriereZusammFrage(CStrukturDialoge& dialoge, wxWindow* parent) {
  dialoge.zusammenfuehren = [parent](int komponente, int abschnitt) {
    CDlgZusammRohr dlg(parent, komponente, abschnitt);
    return dlg.Geladen() && dlg.ShowModal() == wxID_OK;
  };
}
