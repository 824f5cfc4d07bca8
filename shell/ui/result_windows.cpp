/*
 * Shows the cross-section table, with rows coloured by whether they meet their conditions, and a
 * text window for result information. The list sorts its rows, so CDlgQTab keeps m_Kandidaten in
 * step with it to turn a list position back into the caller's index. Both dialogs report to their
 * owner through callbacks; when geschlossen is not set, they end their modal loop or hide
 * themselves.
 */
#include "shell/ui/result_windows.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "shell/core/cross_section_table.h"
#include "uilib/core/messages.h"
#include "uilib/ui_program.h"

namespace {
constexpr int kMassnahme = 1329;
}  // namespace

// --- rows --------------------------------------------------------------------------------------

CLBQtabStd::CLBQtabStd(wxWindow* eltern) : wxVListBox(eltern, 1286, wxDefaultPosition, wxSize(420, 200)) {
  SetItemCount(0);
}

int CLBQtabStd::AddItem(const std::string& text) {
  // Byte-wise order, as the list compares its rows.
  const auto stelle = std::upper_bound(m_Zeilen.begin(), m_Zeilen.end(), text);
  // Taken before the insertion, which invalidates the iterator. Equal rows go behind those already
  // present, and the caller needs the index to keep its own list in step.
  const int index = int(stelle - m_Zeilen.begin());
  m_Zeilen.insert(stelle, text);
  SetItemCount(m_Zeilen.size());
  Refresh();
  return index;
}

void CLBQtabStd::DeleteAllItems() {
  m_Zeilen.clear();
  SetItemCount(0);
  Refresh();
}

wxColour CLBQtabStd::Hintergrund(const std::string& text, bool gewaehlt) {
  // A selected row is white whatever its result; the result then shows in the text colour that
  // Schrift picks.
  if (gewaehlt) return *wxWHITE;
  return qtab::ZeileVerfehlt(text) ? wxColour(255, 0, 0) : wxColour(0, 255, 0);
}

wxColour CLBQtabStd::Schrift(const std::string& text, bool gewaehlt) {
  const bool fehlt = qtab::ZeileVerfehlt(text);
  if (gewaehlt) return fehlt ? wxColour(255, 0, 0) : wxColour(0, 128, 0);
  return fehlt ? *wxWHITE : *wxBLACK;
}

void CLBQtabStd::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const {
  const bool gewaehlt = IsSelected(n);
  dc.SetBrush(wxBrush(Hintergrund(m_Zeilen[n], gewaehlt)));
  // An unselected row gets a border in its own colour, so only the selected one shows a frame.
  dc.SetPen(gewaehlt ? *wxBLACK_PEN : wxPen(Hintergrund(m_Zeilen[n], false)));
  dc.DrawRectangle(rect);
}

void CLBQtabStd::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const std::string& text = m_Zeilen[n];
  dc.SetTextForeground(Schrift(text, IsSelected(n)));
  // A tab moves on to the next tab stop behind the text before it.
  int x = 2;
  std::size_t von = 0;
  for (;;) {
    const std::size_t tab = text.find('\t', von);
    const wxString teil =
        wxString::FromUTF8(text.substr(von, tab == std::string::npos ? std::string::npos : tab - von));
    dc.DrawText(teil, rect.x + x, rect.y + 1);
    if (tab == std::string::npos) break;
    // Always moves to the next stop, even from a position exactly on one: with stops 40 pixels
    // apart, text ending at 95 or at 80 continues at 120.
    x = (x + dc.GetTextExtent(teil).x) / kTabstopp * kTabstopp + kTabstopp;
    von = tab + 1;
  }
}

wxCoord CLBQtabStd::OnMeasureItem(size_t) const { return GetCharHeight() + 4; }

// --- cross-section table --------------------------------------------------------------------------

CDlgQTab::CDlgQTab(wxWindow* eltern, int form, double d, double a, double b) : CQUARNDialog(200, eltern, nullptr, 0) {
  m_pListe = new CLBQtabStd(this);
  // Without a placeholder of that name in the resource, the list keeps its place as a direct child
  // and gets a fixed size.
  if (!wxXmlResource::Get()->AttachUnknownControl("1286", m_pListe, this)) m_pListe->SetSize(420, 200);
  m_pListe->SetId(1286);
  if (auto* alt = wxDynamicCast(FindWindow(2024), wxStaticText))
    alt->SetLabel(wxString::FromUTF8(qtab::AlterQuerschnittText(form, d, a, b)));
  m_pListe->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    const int kandidat = Kandidat(m_pListe->GetSelection());
    if (kandidat >= 0 && zeileGewaehlt) zeileGewaehlt(kandidat);
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Schliessen(true); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Schliessen(false); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Schliessen(false); });
  PasseHilfeKnoepfeAn(*this);
  GetSizer()->SetSizeHints(this);
}

// Each row's index is inserted where the list put the row. The rows "b", "a", "c" land at 0, 0 and
// 2, so m_Kandidaten ends as 1, 0, 2 and a gewaehlt of 0 selects list row 1. An unknown gewaehlt
// selects nothing.
void CDlgQTab::Fuelle(const std::vector<std::string>& zeilen, int gewaehlt) {
  m_pListe->DeleteAllItems();
  m_Kandidaten.clear();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const int stelle = m_pListe->AddItem(zeilen[i]);
    m_Kandidaten.insert(m_Kandidaten.begin() + stelle, int(i));
  }
  const auto stelle = std::find(m_Kandidaten.begin(), m_Kandidaten.end(), gewaehlt);
  if (stelle != m_Kandidaten.end()) m_pListe->SetSelection(int(stelle - m_Kandidaten.begin()));
}

int CDlgQTab::Kandidat(int listenZeile) const {
  // No selection arrives as -1 and is returned as -1, which the selection handler ignores.
  if (listenZeile < 0 || listenZeile >= int(m_Kandidaten.size())) return -1;
  return m_Kandidaten[std::size_t(listenZeile)];
}

void CDlgQTab::MehrfachLegende() {
  if (auto* legende = wxDynamicCast(FindWindow(1536), wxStaticText)) {
    legende->SetLabel(
        wxString::FromUTF8("\"+\" erfüllt, \"-\" nicht erfüllt P = Druckbedingung, T=Temperaturbedingung, "
                           "w=min. Geschwindigkeit, S=max.Schlankheit"));
    // Wrapping puts line breaks into the label, so it must follow SetLabel; the changed height
    // then needs a new layout.
    legende->Wrap(420);
    Layout();
  }
}

void CDlgQTab::Schliessen(bool behalten) {
  // With the callback set, the owner alone decides what becomes of the window, and nothing here
  // touches the dialog after the call.
  if (geschlossen) {
    geschlossen(behalten);
    return;
  }
  if (IsModal())
    EndModal(behalten ? wxID_OK : wxID_CANCEL);
  else
    Hide();
}

// --- result information ----------------------------------------------------------------------------

CDlgInfo::CDlgInfo(wxWindow* eltern) : CQUARNDialog(294, eltern, nullptr, 0) {
  if (auto* text = wxDynamicCast(FindWindow(1218), wxTextCtrl)) {
    wxFont f = text->GetFont();
    f.SetWeight(wxFONTWEIGHT_NORMAL);
    text->SetFont(f);
    text->SetBackgroundColour(*wxWHITE);
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Schliessen(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Schliessen(); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Schliessen(); });
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        if (massnahmen) massnahmen();
      },
      kMassnahme);
  // The button's state is queried again on each update event, so setting or clearing massnahmen
  // later takes effect without further calls.
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(bool(massnahmen)); }, kMassnahme);
  PasseHilfeKnoepfeAn(*this);
}

void CDlgInfo::SetzeText(const std::string& text) {
  // ChangeValue, unlike SetValue, raises no text event.
  if (auto* feld = wxDynamicCast(FindWindow(1218), wxTextCtrl)) feld->ChangeValue(wxString::FromUTF8(text));
}

std::string CDlgInfo::Text() const {
  if (auto* feld = wxDynamicCast(FindWindow(1218), wxTextCtrl)) return feld->GetValue().utf8_string();
  return {};
}

// Unlike the table, this window has nothing to accept or discard, so OK, Cancel and the close box
// all end it the same way.
void CDlgInfo::Schliessen() {
  if (geschlossen) {
    geschlossen();
    return;
  }
  if (IsModal())
    EndModal(wxID_OK);
  else
    Hide();
}
