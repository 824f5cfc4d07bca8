/*
 * Shows the components of a tender by group in a side panel and passes a typed quantity on to the
 * document. The remembered group, component and quantity stand between the controls and m_Liste:
 * LiesWerte takes group and component from the controls, ZeigeWerte puts all three back, and the
 * refilling methods run between the two. ApplyAnzahl hands the quantity to m_Liste, then calls the
 * redraw callback and refreshes the bar. The keyboard handler decides which keys lead there.
 */
#include "tender/ui/component_bar.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>
#include <wx/xrc/xmlres.h>

#include "platform/text/text.h"
#include "tender/model/tender_document.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"

namespace {

constexpr int kGruppe = 1235, kBauteile = 1236, kAnzahl = 1238;
constexpr int kLinks = 1, kRechts = 2;  // the bar's context menu

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

}  // namespace

// A control that the template does not supply stays null, as all do when the panel has to be
// created bare; that is why the methods test each pointer before use. The name set here is the one
// Bauteilleiste searches for.
CDlgListBauteile::CDlgListBauteile(wxWindow* parent, CVelkGuiProgramm& app) : m_App(app) {
  if (!VelkRessourcen().LoadPanel(this, parent, "212")) Create(parent, wxID_ANY);
  SetName(kName);
  m_pGruppe = dynamic_cast<wxChoice*>(FindWindow(kGruppe));
  m_pBauteile = dynamic_cast<wxListBox*>(FindWindow(kBauteile));
  m_pAnzahl = dynamic_cast<wxTextCtrl*>(FindWindow(kAnzahl));
  if (m_pAnzahl != nullptr) {
    // Digits only, as the quantity edit of the template takes them.
    m_pAnzahl->SetValidator(wxTextValidator(wxFILTER_DIGITS));
  }
  if (m_pGruppe != nullptr) m_pGruppe->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelGruppe(); });
  if (m_pBauteile != nullptr) m_pBauteile->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelChangeBauteil(); });
  // The hook event reaches the panel before the focused control handles the key, so Tab and Enter
  // can be caught here first.
  Bind(wxEVT_CHAR_HOOK, &CDlgListBauteile::OnTaste, this);
  Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
    wxMenu menue;
    menue.AppendRadioItem(kLinks, W("Links andocken"))->Check(!m_bRechts);
    menue.AppendRadioItem(kRechts, W("Rechts andocken"))->Check(m_bRechts);
    const int wahl = GetPopupMenuSelectionFromUser(menue);
    if (wahl == kLinks || wahl == kRechts) Andocken(wahl == kRechts);
  });
  if (m_pGruppe != nullptr && m_pGruppe->GetCount() > 0) m_GruppenText = m_pGruppe->GetString(0).utf8_string();
  Hide();
}

CDlgListBauteile::~CDlgListBauteile() = default;

CDlgListBauteile* Bauteilleiste(wxWindow* frame) {
  if (frame == nullptr) return nullptr;
  return dynamic_cast<CDlgListBauteile*>(frame->FindWindow(CDlgListBauteile::kName));
}

// The side is remembered even without a sizer to move in. Detach takes the panel out of the sizer
// without destroying it; appending it then puts it last (right), inserting it at 0 puts it first
// (left). The visibility from before the move is applied to the new sizer item, so a hidden bar
// stays hidden.
void CDlgListBauteile::Andocken(bool rechts) {
  m_bRechts = rechts;
  wxWindow* eltern = GetParent();
  wxSizer* sizer = eltern != nullptr ? eltern->GetSizer() : nullptr;
  if (sizer == nullptr) return;
  const bool gezeigt = IsShown();
  sizer->Detach(this);
  if (rechts)
    sizer->Add(this, 0, wxEXPAND);
  else
    sizer->Insert(0, this, 0, wxEXPAND);
  sizer->Show(this, gezeigt);
  eltern->Layout();
}

// The quantity is not read here: ApplyAnzahl takes its text from the field itself. An empty
// m_BauteilText afterwards means that no component is selected.
void CDlgListBauteile::LiesWerte() {
  if (m_pGruppe != nullptr) m_GruppenText = m_pGruppe->GetStringSelection().utf8_string();
  m_BauteilText.clear();
  if (m_pBauteile != nullptr && m_pBauteile->GetSelection() != wxNOT_FOUND)
    m_BauteilText = m_pBauteile->GetString(static_cast<unsigned>(m_pBauteile->GetSelection())).utf8_string();
}

// Selects the first entry that begins with the remembered text, so an entry with more text behind
// it still matches. Without a match the selection stays as it is. Neither SetSelection nor
// ChangeValue raises an event, so showing values does not call the handlers again. The format
// writes a whole quantity without decimals, 2.0 as "2".
void CDlgListBauteile::ZeigeWerte() {
  const auto erstesMitAnfang = [](const wxArrayString& eintraege, const std::string& anfang) {
    for (std::size_t i = 0; i < eintraege.size(); ++i)
      if (eintraege[i].utf8_string().rfind(anfang, 0) == 0) return static_cast<int>(i);
    return static_cast<int>(wxNOT_FOUND);
  };
  if (m_pGruppe != nullptr) {
    const int g = erstesMitAnfang(m_pGruppe->GetStrings(), m_GruppenText);
    if (g != wxNOT_FOUND) m_pGruppe->SetSelection(g);
  }
  if (m_pBauteile != nullptr && !m_BauteilText.empty()) {
    const int b = erstesMitAnfang(m_pBauteile->GetStrings(), m_BauteilText);
    if (b != wxNOT_FOUND) m_pBauteile->SetSelection(b);
  }
  if (m_pAnzahl != nullptr) m_pAnzahl->ChangeValue(W(plat::Format("%.15g", m_dMenge)));
}

void CDlgListBauteile::FillListe() {
  m_Liste.Fuelle(m_App.Dokument());
  m_GruppenText = velkui::BauteilGruppenNamen()[0];
  m_BauteilText = m_Liste.BauteilText();
  m_dMenge = m_Liste.Menge();
  FillBauteile();
  ZeigeWerte();
}

// A selection in the group box takes precedence over the remembered text, which counts only while
// nothing is selected there. Refilling drops the list's selection, so the callers have to restore
// it. For an unknown group the current group of m_Liste stays.
void CDlgListBauteile::FillBauteile() {
  if (m_pGruppe != nullptr && m_pGruppe->GetSelection() != wxNOT_FOUND)
    m_GruppenText = m_pGruppe->GetStringSelection().utf8_string();
  const int g = m_Liste.GruppeNamens(m_GruppenText);
  if (m_pBauteile != nullptr) {
    m_pBauteile->Clear();
    for (const std::string& e : m_Liste.Eintraege(g)) m_pBauteile->Append(W(e));
  }
  if (g >= 0) m_Liste.SetAktuell(g);
}

void CDlgListBauteile::OnSelGruppe() {
  LiesWerte();
  FillBauteile();
  ZeigeWerte();
  if (m_pBauteile != nullptr && m_pBauteile->GetCount() > 0) m_pBauteile->SetSelection(0);
  // Selecting the first entry in code raises no event, so the handler is called directly to fetch
  // that component's quantity.
  OnSelChangeBauteil();
}

void CDlgListBauteile::OnSelChangeBauteil() {
  LiesWerte();
  m_dMenge = m_BauteilText.empty() ? 0.0 : m_Liste.MengeVon(m_Liste.Aktuell(), m_BauteilText);
  ZeigeWerte();
}

void CDlgListBauteile::Auffrischen(bool fokus) {
  // The remembered group and component come back after the list was filled anew; a component the
  // list no longer holds gives way to the first one.
  const std::string bauteil = m_BauteilText;
  if (m_pGruppe != nullptr) {
    const int g = m_Liste.GruppeNamens(m_GruppenText);
    m_pGruppe->SetSelection(g >= 0 ? g : 0);
  }
  FillBauteile();
  m_BauteilText = bauteil;
  // The first entry is only the fallback: ZeigeWerte moves the selection on if the remembered
  // component is still listed.
  if (m_pBauteile != nullptr && m_pBauteile->GetCount() > 0) m_pBauteile->SetSelection(0);
  ZeigeWerte();
  // Reads back what is really selected now, so that the quantity fetched next belongs to that
  // component.
  LiesWerte();
  m_dMenge = m_BauteilText.empty() ? 0.0 : m_Liste.MengeVon(m_Liste.Aktuell(), m_BauteilText);
  ZeigeWerte();
  if (fokus && m_pGruppe != nullptr && IsShown()) m_pGruppe->SetFocus();
}

// An invalid text leaves everything as it was, and a refusal restores the quantity shown. Any
// other result refreshes sketch and bar, but true is returned only if the quantity was really
// applied.
bool CDlgListBauteile::ApplyAnzahl() {
  LiesWerte();
  if (m_BauteilText.empty()) return false;
  const std::string text = m_pAnzahl != nullptr ? m_pAnzahl->GetValue().utf8_string() : std::string();
  const auto ergebnis = m_Liste.WendeAn(m_App.Dokument(), m_BauteilText, text);
  using A = velkui::CBauteilListe::Anwendung;
  if (ergebnis.art == A::Ungueltig) {
    // Said once, in the status bar; the quantity shown stays the line's.
    Status(ergebnis.meldung);
    return false;
  }
  if (ergebnis.art == A::Abgelehnt) {
    m_App.Dokument().Melde(ergebnis.meldung, MB_OK | MB_ICONEXCLAMATION);
    // Replaces the typed text with the quantity the list holds for the component.
    m_dMenge = m_Liste.MengeVon(m_Liste.Aktuell(), m_BauteilText);
    ZeigeWerte();
    return false;
  }
  m_dMenge = m_Liste.Menge();
  Status("");
  if (m_Neuzeichnen) m_Neuzeichnen();
  Auffrischen(false);  // the focus stays in the quantity
  return ergebnis.art == A::Angewendet;
}

// An empty text puts "Bereit" back; without a frame or status bar the call does nothing.
void CDlgListBauteile::Status(const std::string& text) {
  if (auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this)))
    if (frame->GetStatusBar() != nullptr) frame->SetStatusText(W(text.empty() ? std::string("Bereit") : text), 0);
}

void CDlgListBauteile::OnTaste(wxKeyEvent& e) {
  const int taste = e.GetKeyCode();
  const bool enter = taste == WXK_RETURN || taste == WXK_NUMPAD_ENTER;
  if (taste != WXK_F9 && taste != WXK_TAB && !enter) {
    e.Skip();
    return;
  }
  // The key comes from the focused window.
  wxWindow* fokus = dynamic_cast<wxWindow*>(e.GetEventObject());
  if (fokus == nullptr || fokus == this) fokus = wxWindow::FindFocus();
  // The null test matters: without it, a missing focus would equal a missing quantity field.
  const bool imFeld = fokus != nullptr && fokus == m_pAnzahl;
  const bool gewaehlt = m_pBauteile != nullptr && m_pBauteile->GetSelection() != wxNOT_FOUND;
  if (imFeld && gewaehlt) {
    ApplyAnzahl();
    return;  // the focus stays in the quantity
  }
  if (enter && fokus != nullptr && !imFeld) {
    // Enter in the group box or the list moves on as Tab does.
    fokus->Navigate(e.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    return;
  }
  if (enter) return;  // Enter in the quantity without a component applies nothing
  e.Skip();
}
