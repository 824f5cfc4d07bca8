// The numeric and text input field: an edit bound to one typed value.
//
// It filters keys by the value's kind, tests the whole text when the field is left (syntax, then
// limits once), hands the text to the value and tells the owning dialog. Templates name it as the
// subclass of their text controls, so a dialog binds it by its control id.
#pragma once

#include <wx/textctrl.h>

#include "uilib/dlg_item.h"

class wxSpinButton;
class wxSpinEvent;

class CParsedEdit : public wxTextCtrl, public CDlgItem {
 public:
  CParsedEdit();
  CParsedEdit(wxWindow* parent, wxWindowID id, const wxString& value = {}, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

  // Binds `wert` to the edit of `dialog` whose id is the value's control id; false when the
  // dialog has no parsed edit with that id.
  static bool SubclassWert(CWerte* wert, wxWindow* dialog);
  // Binds `wert` to this edit.
  void BindeWert(CWerte* wert);

  // The syntax test of the current text (beeps when it fails).
  bool CheckValue();
  // The syntax test without the warning sound.
  bool SyntaxOk() const;
  // The limit message of the current text; the text goes into the value first.
  std::string GetFehlerText();
  void SetReadOnly(bool readOnly);
  void EnableField(bool enable);
  // One spin step: 0 up, 1 down.
  void Spin(int code);
  // Steps come from `spin`; its own value is never used.
  void AttachSpin(wxSpinButton* spin);
  virtual void WarnBeep();

  bool AcceptsFocusFromKeyboard() const override;
  // A field switched read-only does not take the focus: it stays with the control that has it.
  void SetFocus() override;
  void UebernimmHistorie(const std::string& text) override;

  bool m_bMeldeZeichen = true;  // send QUARNM_ZEICHEN after each accepted character

 private:
  void Init();
  void OnChar(wxKeyEvent& e);
  void OnKeyDown(wxKeyEvent& e);
  void OnKeyUp(wxKeyEvent& e);
  void OnSetFocus(wxFocusEvent& e);
  void OnKillFocus(wxFocusEvent& e);
  void OnRightUp(wxMouseEvent& e);
  void OnMenu(int befehl);
  void FokusZurueck(const std::string& fehler = {});
  void Faerben(bool fokus);
  bool InKombinationsfeld() const;

  wxDECLARE_DYNAMIC_CLASS(CParsedEdit);
};
