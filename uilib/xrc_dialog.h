// The bases of the dialogs on XRC templates: the controls by number, the end of the dialog,
// buttons bound to member functions and a list box as the table classes fill it.
//
// The dialogs are thin: what they do with the tables and files is the window-free code of
// uilib/core, which they call with the values of their controls. They end with EndDialog, so a
// test may show them without a modal loop and press their buttons by command events.
//
// Dialogs that edit typed values (the address book, user data, form configuration and margins)
// stand on the dialog base: their fields are bound values exchanged in the base's store and show
// passes, with the prompt line, the field keys and the Enter rule of the base. Dialogs that only
// list, search or pick stay on the plain XRC base.
#pragma once

#include <wx/dialog.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/tab_list_sink.h"
#include "foundation/values.h"
#include "uilib/quarn_dialog.h"

class wxListBox;

// A list box of the dialog as the table classes fill it.
class CListBoxSink : public CTabListSink {
 public:
  explicit CListBoxSink(wxListBox* list) : list_(list) {}
  void ResetContent() override;
  int AddString(const std::string& text) override;
  void SetItemData(int index, std::intptr_t data) override;
  std::intptr_t GetItemData(int index) const override;
  int GetCount() const override;
  std::string GetText(int index) const override;
  int SetCurSel(int index) override;
  int GetCurSel() const override;

 private:
  wxListBox* list_;
};

// The controls of a dialog by number, and what the dialogs' sources share.
namespace xrc_steuerung {
wxString W(const std::string& s);
std::string U(const wxString& s);
template <class T>
T* Fenster(const wxWindow* w, int id) {
  return dynamic_cast<T*>(w->FindWindow(id));
}
// Shows text `text` as an information (0: nothing).
void Melde(unsigned text);
// Sets the tool tips of the controls by number, unless [Global] "ToolTip" switches them off.
void SetzeTips(wxWindow* dlg, std::initializer_list<std::pair<int, const char*>> tips);

std::string Text(const wxWindow* dlg, int id);
void SetText(wxWindow* dlg, int id, const std::string& text, bool alsEingabe);
bool Checked(const wxWindow* dlg, int id);
void SetChecked(wxWindow* dlg, int id, bool on);
}  // namespace xrc_steuerung

// What both dialog bases offer over their dialog class `Basis`: the controls by number, the end
// of the dialog and buttons bound to member functions. With `alsEingabe` a text set through
// SetText counts as typed by the user (a text control is marked modified, so the next store pass
// of the dialog base takes it).
template <class Basis, bool alsEingabe>
class CXrcSteuerung : public Basis {
 public:
  using Basis::Basis;
  bool Geladen() const { return m_bGeladen; }
  // The text of an edit or static control (empty when there is none).
  std::string Text(int id) const { return xrc_steuerung::Text(this, id); }
  void SetText(int id, const std::string& text) { xrc_steuerung::SetText(this, id, text, alsEingabe); }
  bool Checked(int id) const { return xrc_steuerung::Checked(this, id); }
  void SetChecked(int id, bool on) { xrc_steuerung::SetChecked(this, id, on); }
  // Ends the dialog, modal or not.
  void Beende(int code) {
    this->SetReturnCode(code);
    this->EndDialog(code);
  }

 protected:
  // Whether the template was found; with one, Cancel ends the dialog.
  void SetzeGeladen(bool geladen) {
    m_bGeladen = geladen;
    if (geladen)
      this->Bind(
          wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_CANCEL); }, wxID_CANCEL);
  }
  template <class D>
  void Knopf(int id, void (D::*handler)()) {
    this->Bind(
        wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (static_cast<D*>(this)->*handler)(); }, id);
  }

 private:
  bool m_bGeladen = false;
};

// Widens `dialog` so that its title bar shows the whole title beside the window manager's buttons.
void BreiteFuerTitel(wxDialog& dialog);

// Base of the dialogs: loads the template `name` and offers its controls by number.
class CXrcDialog : public CXrcSteuerung<wxDialog, false> {
 public:
  CXrcDialog(wxWindow* parent, const char* name);

 private:
  bool m_bTitelBreite = false;
};

// Base of the common dialogs with typed values: the dialog base (template `templateId`, no data
// object) with the same control helpers as CXrcDialog.
class CQuarnXrcDialog : public CXrcSteuerung<CQUARNDialog, true> {
 public:
  CQuarnXrcDialog(int templateId, wxWindow* parent, int promptMode, int helpContext);
};

// A text value bound to a field of a dialog.
inline void InitTextWert(CWString& wert, int id, unsigned promptId = 0, unsigned flags = CWerte::CMD_HILFE) {
  wert.Init(static_cast<std::uint16_t>(id), 0, static_cast<std::uint16_t>(promptId), static_cast<std::uint16_t>(flags),
            CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
}
