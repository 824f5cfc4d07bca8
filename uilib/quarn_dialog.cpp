/*
 * Moves data between dialog controls and bound values, and runs the checks, prompts and error
 * navigation around it. CQUARNFelder is the engine for a host window: BindeNachrichten makes it
 * answer the fields' messages, and Austausch stores with 1 and shows with 0. CQUARNDialog wraps
 * the engine in a wxDialog and supplies callbacks for ending. Handlers that change the data store
 * the controls first and show the values afterwards, so typed input is not lost. m_Fehler, filled
 * by ValidateAll, holds the faulty control ids, and m_nAktFehler is the position in it.
 */
#include "uilib/quarn_dialog.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "foundation/quarn_base.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "uilib/core/dialog_geometry.h"
#include "uilib/core/messages.h"
#include "uilib/core/prompt_line.h"
#include "uilib/dlg_einheit.h"
#include "uilib/dlg_item.h"
#include "uilib/parsed_edit.h"
#include "uilib/prompt_message.h"
#include "uilib/resources.h"
#include "uilib/ui_program.h"
#include "uilib/window_message.h"
#include "uilib/xrc_dialog.h"

namespace {

// The longest text a field hands to its value, in bytes; a cut never splits a character.
constexpr std::size_t kMaxFeldText = 253;

// Cuts at the start of a UTF-8 character. If a two-byte character fills bytes 252 and 253, byte
// 253 is a continuation byte, so n goes back to 252 and the whole character is dropped.
std::string KuerzeText(std::string text) {
  if (text.size() <= kMaxFeldText) return text;
  std::size_t n = kMaxFeldText;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  text.resize(n);
  return text;
}

// A check box holds "1" or "0"; a radio button bound to a value stands for its whole group,
// whose value is the index of the chosen button (0 for the bound one).
std::string FensterText(wxWindow* w) {
  if (auto* box = dynamic_cast<wxCheckBox*>(w)) return box->GetValue() ? "1" : "0";
  if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
    int index = 0;
    // Counts from the bound button onwards: with the third button of the group chosen, the result
    // is "2".
    for (wxRadioButton* r = radio; r; r = r->GetNextInGroup(), ++index)
      if (r->GetValue()) return std::to_string(index);
    return "0";
  }
  // Must come before the test for item controls: a combo box is both, and its typed text counts,
  // not just a chosen list entry.
  if (auto* entry = dynamic_cast<wxTextEntry*>(w)) return entry->GetValue().utf8_string();
  if (auto* items = dynamic_cast<wxControlWithItems*>(w)) return items->GetStringSelection().utf8_string();
  return w->GetLabel().utf8_string();
}

// Counterpart of FensterText, with the same order of types. It sets texts without change events,
// so showing a value does not look like input.
void SetzeFensterText(wxWindow* w, const std::string& text) {
  const wxString t = wxString::FromUTF8(text);
  if (auto* box = dynamic_cast<wxCheckBox*>(w)) {
    box->SetValue(std::atoi(text.c_str()) != 0);
    return;
  }
  if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
    int index = std::atoi(text.c_str());
    // Stops at the last button of the group: in a group of three, index 5 chooses the third. Zero,
    // a negative number or a text that is no number chooses the bound button.
    wxRadioButton* r = radio;
    while (index-- > 0 && r && r->GetNextInGroup()) r = r->GetNextInGroup();
    if (r) r->SetValue(true);
    return;
  }
  if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
    // ChangeValue clears the modified mark. It is put back, so input that is still to be tested is
    // not forgotten when values are shown during editing.
    const bool modified = edit->IsModified();
    edit->ChangeValue(t);
    if (modified) edit->MarkDirty();
    if (edit->HasFocus()) {
      edit->SelectAll();
      edit->ShowPosition(0);
    }
  } else if (auto* entry = dynamic_cast<wxTextEntry*>(w)) {
    entry->ChangeValue(t);
  } else if (auto* items = dynamic_cast<wxControlWithItems*>(w)) {
    items->SetStringSelection(t);
  } else {
    w->SetLabel(t);
  }
}

// The template puts the fields of a framed group into its static box, so a field's parent is the
// box: the boxes hand the fields' messages on to the dialog, which answers them.
void LeiteGruppenWeiter(wxWindow& dialog) {
  for (wxWindow* kind : dialog.GetChildren()) {
    if (!dynamic_cast<wxStaticBox*>(kind)) continue;
    // Boxes within boxes pass a message up one level at a time until it reaches the host. Only
    // boxes that exist at this moment are connected.
    LeiteGruppenWeiter(*kind);
    kind->Bind(QK_EVT_FENSTER_NACHRICHT, [ziel = kind->GetParent()](CFensterNachricht& e) {
      e.SetErgebnis(SendeNachricht(ziel, e.Nachricht(), e.WParam(), e.LParam()));
    });
  }
}

// A modal dialog leaves its loop with the code; a modeless one stores it and is hidden, not
// destroyed. A host that is no dialog, such as a list row, is left alone.
void BeendeDialog(wxWindow& host, int code) {
  auto* dlg = dynamic_cast<wxDialog*>(&host);
  if (!dlg) return;
  if (dlg->IsModal()) {
    dlg->EndModal(code);
  } else {
    dlg->SetReturnCode(code);
    dlg->Hide();
  }
}

}  // namespace

// --- CQUARNFelder --------------------------------------------------------------------------------

CQUARNFelder::CQUARNFelder(wxWindow& host, CQUARNBase* data, int promptMode)
    : m_pData(data), m_nPromptMode(promptMode), m_Host(host) {}

CQUARNFelder::~CQUARNFelder() = default;

// Ids of 0 or below mean that there is no control; looking them up could hit a window with an
// automatically given id.
wxWindow* CQUARNFelder::Control(int id) const { return id > 0 ? m_Host.FindWindow(id) : nullptr; }

// Keeps the pointer and does not own the value, which must therefore live until RemoveWert or the
// end of this object. Null and repeated values are ignored.
void CQUARNFelder::AddWert(CWerte* wert) {
  if (!wert || IstGebunden(wert)) return;
  // A value of the edited object shows its document's calculation state, and an edit discards
  // that document's calculation (not another open document's).
  if (m_pData != nullptr)
    if (CRechenstand* stand = m_pData->Rechenstand()) wert->SetzeRechenstand(stand);
  m_Werte.push_back(wert);
}

void CQUARNFelder::RemoveWert(CWerte* wert) { std::erase(m_Werte, wert); }

bool CQUARNFelder::IstGebunden(const CWerte* wert) const {
  return std::find(m_Werte.begin(), m_Werte.end(), wert) != m_Werte.end();
}

void CQUARNFelder::AddHighlightId(int id) {
  m_LabelIds.push_back(id);
  // If the control does not exist yet, OnInitDialog colours it later from the stored ids.
  if (wxWindow* w = Control(id)) w->SetForegroundColour(wxColour(0, 0, 255));
}

// Returns 0 if a parsed edit fails the syntax test, else 1. Storing goes in the order of AddWert,
// so the values before the faulty field are already changed when it stops. Values without a
// control are passed over.
int CQUARNFelder::Austausch(int store) {
  // A blocked exchange reports success, so callers go on as if it had happened.
  if (m_bNoExchange) return 1;
  if (store) {
    for (CWerte* wert : m_Werte) {
      wxWindow* w = Control(wert->m_nID);
      if (!w) continue;
      if (auto* edit = dynamic_cast<CParsedEdit*>(w)) {
        // An untouched edit is not read back: its text is a formatted value, and storing it could
        // lose digits.
        if (!edit->IsModified()) continue;
        if (!edit->CheckValue()) {
          // The dialog stays with the faulty field; values after it keep their contents, and the
          // field keeps its modified mark so the next pass tests it again.
          edit->m_bModifiedBeiFokusLoeschen = 0;
          edit->SetFocus();
          return 0;
        }
      }
      wert->SetText(KuerzeText(FensterText(w)));
    }
    return 1;
  }
  // The limits may depend on other values, so they are refreshed before the fields are shown.
  if (m_pData) m_pData->fnEingabeGrenzen();
  for (CWerte* wert : m_Werte) {
    wxWindow* w = Control(wert->m_nID);
    if (!w) continue;
    // A typed text that is not yet a number stays for the user to correct; the show pass never
    // replaces it by the old value.
    if (auto* edit = dynamic_cast<CParsedEdit*>(w); edit && edit->IsModified() && !edit->SyntaxOk()) continue;
    SetzeFensterText(w, wert->GetText());
    if (wert->m_nEinheitLabel != 0) {
      if (wxWindow* label = Control(wert->m_nEinheitLabel)) label->SetLabel(wxString::FromUTF8(wert->GetEinheitName()));
    }
  }
  return 1;
}

void CQUARNFelder::ClearErrors() {
  m_strFehlerText.clear();
  m_Fehler.clear();
  m_nAktFehler = -1;
}

// Sends the check message for each modified edit, as if the user had left it. It walks over a copy
// of the list, because the handlers run code of the edited object that may bind or remove values.
void CQUARNFelder::CommitModifiedEdits() {
  for (CWerte* wert : std::vector<CWerte*>(m_Werte)) {
    auto* edit = dynamic_cast<CParsedEdit*>(Control(wert->m_nID));
    if (edit && edit->IsModified())
      SendeNachricht(&m_Host, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(wert));
  }
}

// Uses the same colours and the same precedence as the edit does for itself on a focus change, so
// the two must stay alike.
void CQUARNFelder::FaerbeFelder() {
  for (CWerte* wert : m_Werte) {
    wxWindow* w = Control(wert->m_nID);
    if (!w) continue;
    const bool fehlerhaft = std::find(m_Fehler.begin(), m_Fehler.end(), wert->m_nID) != m_Fehler.end();
    if (fehlerhaft)
      w->SetBackgroundColour(wxColour(255, 0, 0));
    else if (w->HasFocus() && dynamic_cast<CParsedEdit*>(w))
      w->SetBackgroundColour(wxColour(0, 255, 255));
    else
      w->SetBackgroundColour(wxNullColour);
    w->Refresh();
  }
}

// Answers 1 for no errors and 2 for errors. Pending input is committed first, so the check sees
// what is on the screen; the old error list is cleared before the check fills it again.
int CQUARNFelder::ValidateAll() {
  CommitModifiedEdits();
  ClearErrors();
  int fehler = 0;
  if (m_pData) fehler = m_pData->fnPlausi(&m_strFehlerText, &m_Fehler);
  FaerbeFelder();
  return fehler ? 2 : 1;
}

std::string CQUARNFelder::FehlerMitF8(const std::string& meldung) const {
  return meldung + LoadString(IDS_F8_NAECHSTER);
}

// Answers 1 if the caller may go on and 0 if there are errors to correct. The focus goes to the
// first faulty field, and its limit message is shown, or the object's text for the field if its
// limits are kept.
int CQUARNFelder::CheckInputs() {
  // Without data, or with an input status other than 2, nothing is checked.
  if (!m_pData || m_pData->m_nEingabeStatus != 2) return 1;
  if (ValidateAll() == 1) return 1;
  m_nAktFehler = -1;
  // Errors that belong to no field still stop the caller, but there is nothing to focus.
  if (m_Fehler.empty()) return 0;
  wxWindow* w = Control(m_Fehler.front());
  if (!w) return 1;
  w->WarpPointer(std::max(0, w->GetSize().x - 1), 0);
  w->SetFocus();
  if (auto* edit = dynamic_cast<CParsedEdit*>(w)) {
    std::string meldung = edit->GetFehlerText();
    if (meldung.empty()) meldung = m_pData->GetFieldText(m_Fehler.front());
    meldung = FehlerMitF8(meldung);
    OnPrompt(PROMPT_FEHLER, &meldung);
  }
  // The next-error command starts at the field that now has the focus.
  m_nAktFehler = 0;
  return 0;
}

// Stores first, so the suggestion is worked out from the current input and the show pass does not
// bring back old values in other fields.
std::intptr_t CQUARNFelder::OnVorschlag(CWerte* wert) {
  if (!m_pData || !m_bChecksOn) return 0;
  Austausch(1);
  m_pData->fnGetVorschlag(wert);
  Austausch(0);
  if (m_Rueckrufe.wertChangedHook) m_Rueckrufe.wertChangedHook(wert);
  return 1;
}

std::intptr_t CQUARNFelder::OnVoreinstellung(CWerte*) {
  // Input is stored even if there is no data object or the checks are off; the answer is 0 then.
  Austausch(1);
  if (!m_pData || !m_bChecksOn) return 0;
  if (m_nPresetCommand != 0) {
    if (wxWindow* haupt = Hauptfenster(&m_Host)) {
      // With a preset command set, the main window does the work as if its menu item had been
      // chosen.
      wxCommandEvent cmd(wxEVT_MENU, m_nPresetCommand);
      haupt->GetEventHandler()->ProcessEvent(cmd);
    }
  } else {
    m_pData->fnSetVorschlag();
  }
  return 1;
}

// Answers 0 if nothing was asked or the user cancelled, so the field does not mark itself as
// modified.
std::intptr_t CQUARNFelder::OnEinheit(CWerte* wert) {
  if (!wert || !IstGebunden(wert) || !m_pData) return 0;
  CDlgEinheit dlg(nullptr);
  dlg.m_nEinheit = wert->m_nEinheit;
  const int antwort = dlg.ShowModal();
  if (antwort == wxID_CANCEL) return 0;
  if (antwort != wxID_OK) return 1;
  // The order matters: the typed number belongs to the old unit and must be stored before the unit
  // changes. The object then reacts to the new unit, and only after that are number and unit label
  // shown again.
  Austausch(1);
  wert->m_nEinheit = dlg.m_nEinheit;
  m_pData->fnEinheitChanged(wert);
  Austausch(0);
  m_pData->SaveEinheit(*wert);
  return 1;
}

// The answer goes back to the field, which stops reporting changes after a 0. Without data the
// input is stored, but the field is told to stop.
std::intptr_t CQUARNFelder::OnWertPruefen(CWerte* wert) {
  Austausch(1);
  if (!m_pData) return 0;
  const int ergebnis = m_pData->fnWechselEingabe(wert);
  Austausch(0);
  return ergebnis;
}

std::intptr_t CQUARNFelder::OnPrompt(int kind, std::string* text) {
  if (!m_pPrompt && !m_pStatusBar) return 0;
  // The dialog's own prompt line has precedence over the status bar.
  if (m_pPrompt) {
    m_pPrompt->ShowMessage(kind, text ? std::optional<std::string>(*text) : std::nullopt);
    return 1;
  }
  if (kind == PROMPT_FEHLER && m_pStatusBar->IsShown()) QMessageBeep(MB_ICONEXCLAMATION);
  // Without a text the status bar keeps what it shows.
  if (text) {
    // Changes the caller's string in place, so the sender must pass one it can spare.
    uilib::BlankOutChar(*text, '\t');
    m_pStatusBar->SetStatusText(wxString::FromUTF8(*text), 0);
  }
  return 1;
}

std::intptr_t CQUARNFelder::OnZeigFehler() {
  if (m_Fehler.empty() && m_strFehlerText.empty()) return 0;
  CZeigFehler::Zeige(nullptr, m_strFehlerText);
  if (!m_Fehler.empty()) {
    if (wxWindow* w = Control(m_Fehler.front())) w->SetFocus();
    // The first error has the focus now, so the next-error command goes on with entry 1. With a
    // single error, -1 makes that command save and end instead.
    m_nAktFehler = m_Fehler.size() > 1 ? 1 : -1;
  }
  return 1;
}

// Answers 0 if there is no error list. While the current edit breaks its limits, its message is
// repeated and the position stays. Once it is corrected, the list is thinned out and the focus
// goes to the first error left; when none is left, the dialog saves and ends.
std::intptr_t CQUARNFelder::OnNaechsterFehler(CWerte* wert) {
  if (m_Fehler.empty()) return 0;
  auto ende = [this] {
    if (m_Rueckrufe.saveAndEnd) m_Rueckrufe.saveAndEnd();
  };
  // A position outside the list means that the round is finished.
  if (m_nAktFehler < 0 || m_nAktFehler >= static_cast<int>(m_Fehler.size())) {
    ende();
    return 1;
  }
  if (auto* edit = dynamic_cast<CParsedEdit*>(Control(m_Fehler[static_cast<std::size_t>(m_nAktFehler)]))) {
    std::string meldung = edit->GetFehlerText();
    if (!meldung.empty()) {
      meldung = FehlerMitF8(meldung);
      OnPrompt(PROMPT_FEHLER, &meldung);
      return 1;
    }
    if (wert) OnWertPruefen(wert);
    // Drops each parsed edit that now keeps its limits, not just the current one. With errors in
    // A, B and C, and A and B corrected, C remains and becomes entry 0. Controls of other kinds
    // stay, since they have no limit test here.
    std::erase_if(m_Fehler, [this](int id) {
      auto* e = dynamic_cast<CParsedEdit*>(Control(id));
      return e && e->GetFehlerText().empty();
    });
    FaerbeFelder();
    m_Host.Refresh();
    if (m_Fehler.empty()) {
      m_nAktFehler = -1;
      ende();
      return 1;
    }
    m_nAktFehler = 0;
  } else {
    // A control that is no parsed edit cannot be tested here, so it is passed once and the round
    // moves on.
    ++m_nAktFehler;
    if (m_nAktFehler >= static_cast<int>(m_Fehler.size())) {
      m_nAktFehler = -1;
      ende();
      return 1;
    }
  }
  wxWindow* w = Control(m_Fehler[static_cast<std::size_t>(m_nAktFehler)]);
  if (!w) return 1;
  if (auto* edit = dynamic_cast<CParsedEdit*>(w)) {
    std::string meldung = edit->GetFehlerText();
    if (!meldung.empty()) {
      meldung = FehlerMitF8(meldung);
      OnPrompt(PROMPT_FEHLER, &meldung);
    }
  }
  w->SetFocus();
  return 1;
}

// Mode 1 creates a line in the host, mode 2 borrows the main window's status bar, and other modes
// show no prompts. A second call does not create another line.
void CQUARNFelder::ErstellePrompt() {
  if (m_nPromptMode == 1 && !m_pPrompt) {
    m_pPrompt = new CPromptMessage(&m_Host);
    if (wxSizer* sizer = m_Host.GetSizer()) {
      sizer->Add(m_pPrompt, 0, wxEXPAND);
      m_Host.Fit();
    } else {
      const wxSize c = m_Host.GetClientSize();
      // Without a sizer the line is placed by hand at the bottom: in a client area 300 high, a
      // line of 24 starts at 276.
      m_pPrompt->SetSize(0, c.y - m_pPrompt->GetSize().y, c.x, m_pPrompt->GetSize().y);
    }
  } else if (m_nPromptMode == 2 && !m_pStatusBar) {
    m_pStatusBar = HauptStatusleiste(&m_Host);
  }
}

// Connects the host to the handlers above. The controls must exist already, because the group
// boxes are searched here. The bound functions hold `this`, so the engine must live as long as
// messages can reach the host.
void CQUARNFelder::BindeNachrichten() {
  LeiteGruppenWeiter(m_Host);
  auto wertAus = [](std::intptr_t l) { return reinterpret_cast<CWerte*>(l); };
  BindeNachricht(m_Host, QUARNM_VORSCHLAG,
                 [=, this](std::uintptr_t, std::intptr_t l) { return OnVorschlag(wertAus(l)); });
  BindeNachricht(m_Host, QUARNM_VOREINSTELLUNG,
                 [=, this](std::uintptr_t, std::intptr_t l) { return OnVoreinstellung(wertAus(l)); });
  BindeNachricht(m_Host, QUARNM_EINHEIT, [=, this](std::uintptr_t, std::intptr_t l) { return OnEinheit(wertAus(l)); });
  BindeNachricht(m_Host, QUARNM_WERTPRUEFEN,
                 [=, this](std::uintptr_t, std::intptr_t l) { return OnWertPruefen(wertAus(l)); });
  BindeNachricht(m_Host, QUARNM_PROMPT, [this](std::uintptr_t w, std::intptr_t l) {
    return OnPrompt(static_cast<int>(w), reinterpret_cast<std::string*>(l));
  });
  BindeNachricht(m_Host, QUARNM_POSTOK, [this](std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
    m_nPostedW = w;
    m_nPostedL = l;
    // Queued instead of handled at once, so the sender finishes its own work before the dialog may
    // close.
    wxQueueEvent(&m_Host, new wxCommandEvent(wxEVT_BUTTON, wxID_OK));
    return 1;
  });
  BindeNachricht(m_Host, QUARNM_ZEIGFEHLER, [this](std::uintptr_t, std::intptr_t) { return OnZeigFehler(); });
  BindeNachricht(m_Host, QUARNM_NAECHSTERFEHLER,
                 [=, this](std::uintptr_t, std::intptr_t l) { return OnNaechsterFehler(wertAus(l)); });
  BindeNachricht(m_Host, QUARNM_ENDCODE, [this](std::uintptr_t w, std::intptr_t) -> std::intptr_t {
    // The code is set before the callback, because ending the dialog reads it.
    m_nResultCode = static_cast<int>(w);
    if (m_Rueckrufe.saveAndEnd) m_Rueckrufe.saveAndEnd();
    return 1;
  });
  BindeNachricht(m_Host, QUARNM_HILFEKONTEXT,
                 [this](std::uintptr_t, std::intptr_t) -> std::intptr_t { return m_nHelpContext; });
  BindeNachricht(m_Host, QUARNM_FELDFEHLERHAFT, [this](std::uintptr_t w, std::intptr_t) -> std::intptr_t {
    return std::find(m_Fehler.begin(), m_Fehler.end(), static_cast<int>(w)) != m_Fehler.end() ? 1 : 0;
  });
  auto hilfe = [this](wxCommandEvent&) { RufeHilfe(&m_Host, m_nHelpContext); };
  m_Host.Bind(wxEVT_MENU, hilfe, ID_MENU_HILFE);
  // A menu item may arrive under its program id or under the wx id it was mapped to, so both are
  // bound.
  m_Host.Bind(wxEVT_MENU, hilfe, CDlgItem::MenueWxId(ID_MENU_HILFE));
  m_Host.Bind(wxEVT_BUTTON, hilfe, ID_MENU_HILFE);
  m_Host.Bind(wxEVT_BUTTON, hilfe, wxID_HELP);
  m_Host.Bind(wxEVT_MENU, hilfe, wxID_HELP);
  m_Host.Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        m_nResultCode = ID_ENDE_DREI;
        if (m_Rueckrufe.saveAndEnd) m_Rueckrufe.saveAndEnd();
      },
      ID_ENDE_DREI);
}

// --- CQUARNDialog --------------------------------------------------------------------------------

CQUARNDialog::CQUARNDialog(int templateId, wxWindow* parent, CQUARNBase* data, int promptMode)
    : m_Felder(*this, data, promptMode) {
  // The resources must be loaded before the template is looked up. If the template fails, an empty
  // dialog is created, so the object is a real window in either case.
  LadeRessourcen();
  if (!wxXmlResource::Get()->LoadDialog(this, parent, wxString::Format("%d", templateId)))
    Create(parent, wxID_ANY, wxString());
  m_Felder.SetRueckrufe({[this] { SaveAndEnd(); }, [this](CWerte* w) { WertChangedHook(w); },
                         [this](int store) { return UpdateData(store); }});
  // Comes after the template is loaded, since the group boxes are among its children.
  m_Felder.BindeNachrichten();
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) {
    // ShowModal has usually prepared the dialog already. The event is not skipped, so the
    // toolkit's default handler does not fill the fields once more.
    if (!m_bInit) OnInitDialog();
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_PAINT, &CQUARNDialog::OnPaint, this);
  Bind(wxEVT_CHAR_HOOK, &CQUARNDialog::OnCharHook, this);
}

// The fields are destroyed while their bound values and message handlers still exist: a field
// that loses the focus as its window goes asks the dialog whether it is faulty, and the base
// class would otherwise destroy the fields after this dialog's members are gone.
CQUARNDialog::~CQUARNDialog() { DestroyChildren(); }

int CQUARNDialog::UpdateData(int store) { return m_Felder.Austausch(store); }

void CQUARNDialog::CenterDialog() { CentreOnParent(); }

void CQUARNDialog::SaveAndEnd() {
  // A syntax error keeps the dialog open on the faulty field instead of ending with later fields
  // unstored.
  if (!UpdateData(1)) return;
  // Result 1 stands for OK and becomes wxID_OK; other codes, such as ID_ENDE_DREI, are returned
  // unchanged.
  BeendeDialog(*this, m_Felder.m_nResultCode == 1 ? wxID_OK : m_Felder.m_nResultCode);
}

void CQUARNDialog::WertChangedHook(CWerte*) {}

// Everything that changes the size, the prompt line and the width for the title included, comes
// before centring. The fields are filled next, and m_bInit is set last to keep this from running
// twice.
void CQUARNDialog::OnInitDialog() {
  if (!m_Felder.m_strCaption.empty()) SetTitle(wxString::FromUTF8(m_Felder.m_strCaption));
  m_Felder.ErstellePrompt();
  // Catches labels whose ids were added before their controls existed.
  for (int id : m_Felder.m_LabelIds)
    if (wxWindow* w = FindWindow(id)) w->SetForegroundColour(wxColour(0, 0, 255));
  PasseHilfeKnoepfeAn(*this);
  BreiteFuerTitel(*this);
  CenterDialog();
  TransferDataToWindow();
  m_bInit = true;
}

int CQUARNDialog::ShowModal() {
  // Prepares the dialog before it becomes visible, so the user does not see it resize and fill.
  if (!m_bInit) OnInitDialog();
  return wxDialog::ShowModal();
}

bool CQUARNDialog::TransferDataToWindow() { return UpdateData(0) != 0; }
bool CQUARNDialog::TransferDataFromWindow() { return UpdateData(1) != 0; }

// A button event does not say whether Enter or the mouse caused it, so the mouse state and the
// focused window are handed to the rule that decides between moving on and ending.
void CQUARNDialog::OnOK() {
  m_Felder.m_nResultCode = 1;
  wxWindow* fokus = FindFocus();
  const bool aufOk = fokus && fokus->GetId() == wxID_OK;
  const wxMouseState maus = wxGetMouseState();
  if (uilib::EnterMovesOn(EnterGehtWeiter(this), maus.AltDown(), maus.LeftIsDown(), aufOk)) {
    if (fokus) fokus->Navigate(wxNavigationKeyEvent::IsForward);
    return;
  }
  SaveAndEnd();
}

void CQUARNDialog::OnCharHook(wxKeyEvent& e) {
  if ((e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER)) {
    wxWindow* fokus = FindFocus();
    // A multi-line edit keeps its line breaks, and a focused push button other than OK is
    // pressed by Enter itself.
    auto* edit = dynamic_cast<wxTextCtrl*>(fokus);
    auto* knopf = dynamic_cast<wxButton*>(fokus);
    // In the remaining cases Enter is handled here and not passed on, so the OK button does not
    // react to it as well.
    if (!(edit && edit->IsMultiLine()) && !(knopf && knopf->GetId() != wxID_OK)) {
      const bool aufOk = fokus && fokus->GetId() == wxID_OK;
      // The mouse plays no part in a key event, hence the fixed false.
      if (uilib::EnterMovesOn(EnterGehtWeiter(this), e.AltDown(), false, aufOk)) {
        if (fokus) fokus->Navigate(wxNavigationKeyEvent::IsForward);
        return;
      }
      m_Felder.m_nResultCode = 1;
      SaveAndEnd();
      return;
    }
  }
  e.Skip();
}

// Fits a page into its book control. A negative index or a parent that is no book leaves the size
// alone.
void CQUARNDialog::FitIntoTabCtrl(int tabIndex) {
  if (tabIndex < 0) return;
  auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent());
  if (!book) return;
  const wxSize c = book->GetClientSize();
  // The size the book needs for an empty page is the space taken by its tabs and borders.
  const wxSize deko = book->CalcSizeFromPage(wxSize(0, 0));
  const long style = book->GetWindowStyleFlag();
  uilib::TabSide side = uilib::TabSide::Top;
  if (style & wxBK_BOTTOM) side = uilib::TabSide::Bottom;
  if (style & wxBK_LEFT) side = uilib::TabSide::Left;
  if (style & wxBK_RIGHT) side = uilib::TabSide::Right;
  const bool vertikal = side == uilib::TabSide::Left || side == uilib::TabSide::Right;
  // Tabs at the left or right take away width, tabs at the top or bottom take away height, so the
  // matching side of the decoration is passed.
  const uilib::Rect r = uilib::FitIntoTab(c.x, c.y, side, vertikal ? deko.x : deko.y, 1);
  SetSize(r.x, r.y, r.width, r.height);
}

void CQUARNDialog::DrawCornerBitmap(wxDC& dc) { DrawCornerBitmap(dc, GetClientSize()); }

namespace {

// The picture of bitmap resource `id` (a bitmap of the loaded resources named by its number);
// an empty bitmap when there is none. Each is loaded once.
const wxBitmap& RessourcenBild(int id) {
  // A map keeps its elements in place when others are added, so the references handed out stay
  // valid.
  static std::map<int, wxBitmap> bilder;
  const auto it = bilder.find(id);
  if (it != bilder.end()) return it->second;
  LadeRessourcen();
  wxBitmap bild;
  const wxString name = wxString::Format("%d", id);
  // Asked for first: a missing resource would be logged as an error to the user.
  if (wxXmlResource::Get()->GetResourceNode(name) != nullptr) bild = wxXmlResource::Get()->LoadBitmap(name);
  // An empty bitmap is stored too, so a missing picture is not searched for at each repaint.
  return bilder.emplace(id, bild).first->second;
}

}  // namespace

void CQUARNDialog::DrawCornerBitmap(wxDC& dc, const wxSize& c) {
  // Id 0 switches the picture off, even if one was handed over.
  if (m_Felder.m_nCornerBitmap == 0) return;
  // A picture handed to the dialog, else the bitmap resource the id names.
  const wxBitmap* bild = m_Felder.m_pCornerBild;
  if (bild == nullptr) bild = &RessourcenBild(m_Felder.m_nCornerBitmap);
  if (!bild->IsOk()) return;
  // The prompt line covers the bottom of the client area, so its height is left out when the
  // picture is placed.
  const int prompt = m_Felder.m_pPrompt ? m_Felder.m_pPrompt->GetClientSize().y : 0;
  const auto p = uilib::PlaceCornerBitmap(c.x, c.y, prompt, bild->GetWidth(), bild->GetHeight());
  // Grey lines on the two edges that meet in frameCorner and white ones on the opposite two give
  // the frame a relief.
  dc.SetPen(wxPen(wxColour(128, 128, 128)));
  dc.DrawLine(p.frameCorner.x, p.frameEnd.y, p.frameCorner.x, p.frameCorner.y);
  dc.DrawLine(p.frameCorner.x, p.frameCorner.y, p.frameEnd.x, p.frameCorner.y);
  dc.SetPen(wxPen(wxColour(255, 255, 255)));
  dc.DrawLine(p.frameEnd.x, p.frameCorner.y, p.frameEnd.x, p.frameEnd.y);
  dc.DrawLine(p.frameEnd.x, p.frameEnd.y, p.frameCorner.x, p.frameEnd.y);
  dc.DrawBitmap(*bild, p.bitmap.x, p.bitmap.y);
}

void CQUARNDialog::OnPaint(wxPaintEvent&) {
  // A paint handler must create this object even if nothing is drawn, otherwise some platforms
  // keep sending paint events.
  wxPaintDC dc(this);
  DrawCornerBitmap(dc);
}
