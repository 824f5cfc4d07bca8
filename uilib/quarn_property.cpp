/*
 * Embeds the field engine in property pages and runs the sheet that hosts them. A page first
 * exists as a plain object; adding it to the sheet creates its window and then the engine, which
 * reaches the page's virtual methods through callbacks. A page is filled when it is first shown.
 * Leaving it stores its modified fields, and a syntax error vetoes the change, so on OK the sheet
 * has to store only the page in front.
 */
#include "uilib/quarn_property.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "foundation/strings.h"
#include "uilib/core/dialog_geometry.h"
#include "uilib/core/messages.h"
#include "uilib/resources.h"
#include "uilib/ui_program.h"
#include "uilib/window_message.h"

CQUARNPropertyPage::CQUARNPropertyPage(int templateId, CQUARNBase* data, int promptMode, unsigned captionId)
    : m_nTemplateId(templateId), m_nCaptionId(captionId), m_pData(data), m_nPromptMode(promptMode) {}

// The page's fields go before its members do (see CQUARNDialog's destructor).
CQUARNPropertyPage::~CQUARNPropertyPage() { DestroyChildren(); }

// Must run before any method that dereferences m_Felder, because the engine needs an existing
// window as its host.
bool CQUARNPropertyPage::Erzeuge(wxWindow* book) {
  LadeRessourcen();
  const bool geladen = wxXmlResource::Get()->LoadPanel(this, book, wxString::Format("%d", m_nTemplateId));
  // Without its template the page becomes an empty panel, so the engine and the book still get a
  // valid window; only the return value tells the difference.
  if (!geladen) Create(book, wxID_ANY);
  m_Felder = std::make_unique<CQUARNFelder>(*this, m_pData, m_nPromptMode);
  // The callbacks go through the virtual methods, so an override in a derived page is reached from
  // the engine too.
  m_Felder->SetRueckrufe({[this] { SaveAndEnd(); }, [this](CWerte* w) { WertChangedHook(w); },
                          [this](int store) { return UpdateData(store); }});
  m_Felder->BindeNachrichten();
  // QUARNM_ENDCODE on a page: the code is kept and the page accepts through the posted OK.
  BindeNachricht(*this, QUARNM_ENDCODE, [this](std::uintptr_t w, std::intptr_t) -> std::intptr_t {
    m_Felder->m_nResultCode = static_cast<int>(w);
    m_Felder->m_nPostedW = static_cast<std::uintptr_t>(-1);
    m_Felder->m_nPostedL = static_cast<std::intptr_t>(w);
    // Queued rather than handled at once: the sender gets its answer 1 first, and the store and
    // close follow from the event loop through the wxID_OK handler bound below.
    wxQueueEvent(this, new wxCommandEvent(wxEVT_BUTTON, wxID_OK));
    return 1;
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { SaveAndEnd(); }, wxID_OK);
  return geladen;
}

// Before the window is created there is nothing to exchange, and 1 counts as success.
int CQUARNPropertyPage::UpdateData(int store) { return m_Felder ? m_Felder->Austausch(store) : 1; }

// The result of this store pass is not needed here: the sheet's OnOK stores the current page again
// and stays open if that fails.
void CQUARNPropertyPage::SaveAndEnd() {
  UpdateData(1);
  // The sheet closes as if its OK button had been pressed.
  if (wxWindow* sheet = wxGetTopLevelParent(this)) {
    wxCommandEvent* ok = new wxCommandEvent(wxEVT_BUTTON, wxID_OK);
    ok->SetEventObject(sheet->FindWindow(wxID_OK));
    // wxQueueEvent takes ownership of the event, so it must come from the heap and not be deleted
    // here.
    wxQueueEvent(sheet, ok);
  }
}

void CQUARNPropertyPage::WertChangedHook(CWerte*) {}

// Called whenever the page comes to the front, but it works only once. On a second visit m_bInit
// stops it, so no second prompt line is made and the show pass does not run over what the user has
// typed.
void CQUARNPropertyPage::OnInitDialog() {
  if (m_bInit || !m_Felder) return;
  if (!m_Felder->m_strCaption.empty()) SetLabel(wxString::FromUTF8(m_Felder->m_strCaption));
  m_Felder->ErstellePrompt();
  TransferDataToWindow();
  m_bInit = true;
}

// Only a failed store pass keeps the user on the page. Limits are checked afterwards and their
// result is not returned, so a value out of range does not block leaving.
bool CQUARNPropertyPage::OnKillActive() {
  if (!UpdateData(1)) return false;
  if (m_pData) ValidateAll();
  return true;
}

CQUARNPropPage::CQUARNPropPage(int templateId, unsigned captionId, CQUARNBase* data)
    : CQUARNPropertyPage(templateId, data, 1, captionId) {
  // Skip lets the command travel on to the handlers of the control's own action; without it,
  // marking the page would swallow the command.
  auto geaendert = [this](wxCommandEvent& e) {
    m_bSeiteGeaendert = true;
    e.Skip();
  };
  for (auto typ :
       {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_MENU, wxEVT_COMBOBOX, wxEVT_CHOICE, wxEVT_LISTBOX})
    Bind(typ, geaendert);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    if ((e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) && EnterGehtWeiter(this)) {
      // Focus moves only if it lies inside this page. The key is then consumed and does not reach
      // the sheet's own hook; otherwise it is skipped and goes on to it.
      if (wxWindow* fokus = FindFocus(); fokus && IsDescendant(fokus)) {
        fokus->Navigate(wxNavigationKeyEvent::IsForward);
        return;
      }
    }
    e.Skip();
  });
}

CQUARNPropSheet::CQUARNPropSheet(unsigned captionId, wxWindow* parent, int startPage) : m_nGemerkteSeite(startPage) {
  Create(parent, wxID_ANY, wxString::FromUTF8(LoadString(captionId)));
  Bind(wxEVT_BUTTON, &CQUARNPropSheet::OnOK, this, wxID_OK);
  Bind(wxEVT_CHAR_HOOK, &CQUARNPropSheet::OnCharHook, this);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { RufeHilfe(this, m_nHelpContext); }, wxID_HELP);
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, [this](wxBookCtrlEvent& e) {
    auto* alt = dynamic_cast<CQUARNPropertyPage*>(GetBookCtrl()->GetPage(static_cast<size_t>(e.GetOldSelection())));
    // The page being left is stored before the book switches. The veto keeps it in front with its
    // faulty field.
    if (alt && e.GetOldSelection() != wxNOT_FOUND && !alt->OnKillActive()) {
      e.Veto();
      return;
    }
    e.Skip();
  });
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
    if (auto* neu = dynamic_cast<CQUARNPropertyPage*>(GetBookCtrl()->GetCurrentPage())) neu->OnInitDialog();
    e.Skip();
  });
}

void CQUARNPropSheet::AddPage(CQUARNPropertyPage* page) {
  // The window must exist as a child of the book before the book can take it as a page.
  page->Erzeuge(GetBookCtrl());
  GetBookCtrl()->AddPage(page, wxString::FromUTF8(LoadString(page->CaptionId())));
}

int CQUARNPropSheet::ShowModal() {
  // The buttons are made on the first showing only, so showing the same sheet again does not add a
  // second row.
  if (!m_bKnoepfe) {
    // OK, Cancel and Help only: the sheet has no Apply button.
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    if (auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK)))
      ok->SetLabel(wxString::FromUTF8(m_strOkText.empty() ? LoadString(IDS_WEITER) : m_strOkText));
    if (auto* ab = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL)))
      ab->SetLabel(wxString::FromUTF8(LoadString(IDS_ABBRECHEN)));
    if (auto* hi = dynamic_cast<wxButton*>(FindWindow(wxID_HELP)))
      hi->SetLabel(wxString::FromUTF8(LoadString(IDS_HILFE)));
    if (wxWindow* apply = FindWindow(wxID_APPLY)) apply->Hide();
    LayoutDialog();
    m_bKnoepfe = true;
  }
  PasseHilfeKnoepfeAn(*this);
  const int seiten = static_cast<int>(GetBookCtrl()->GetPageCount());
  // With three pages, 0 to 2 are selected; -1 or 3 leaves the book's current page as it is.
  if (m_nGemerkteSeite >= 0 && m_nGemerkteSeite < seiten)
    GetBookCtrl()->SetSelection(static_cast<size_t>(m_nGemerkteSeite));
  // Needed when the selection did not change and no page-changed event filled the page. If one
  // did, m_bInit makes this call do nothing.
  if (auto* aktiv = dynamic_cast<CQUARNPropertyPage*>(GetBookCtrl()->GetCurrentPage())) aktiv->OnInitDialog();
  return wxPropertySheetDialog::ShowModal();
}

void CQUARNPropSheet::OnOK(wxCommandEvent&) {
  m_nGemerkteSeite = 0;
  const int aktiv = GetBookCtrl()->GetSelection();
  if (aktiv != wxNOT_FOUND) m_nGemerkteSeite = aktiv;
  if (auto* seite = dynamic_cast<CQUARNPropertyPage*>(GetBookCtrl()->GetCurrentPage())) {
    // A syntax error leaves the sheet open. The other pages were already stored when the user left
    // them.
    if (!seite->UpdateData(1)) return;
  }
  // EndModal may be called only while the modal loop runs, so a modeless sheet just gets the
  // return code.
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
}

void CQUARNPropSheet::OnCharHook(wxKeyEvent& e) {
  if ((e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) && EnterGehtWeiter(this)) {
    wxWindow* fokus = FindFocus();
    const int id = fokus ? fokus->GetId() : wxID_ANY;
    // Enter on one of these buttons passes through and presses it. Anywhere else, or with no focus
    // at all, it is consumed here and cannot trigger the default OK button.
    if (id != wxID_OK && id != wxID_CANCEL && id != wxID_APPLY && id != wxID_HELP) return;
  }
  e.Skip();
}
