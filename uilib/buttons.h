// The library's buttons: a field button bound to a typed value, bitmap buttons that work as
// toggles or as a radio group over one int variable, a flat bitmap button that lights up under
// the mouse, and buttons that put a help text into the prompt line while the mouse is over them.
//
// Bitmap buttons draw themselves: the picture of their state and, while focused, a blinking mark
// drawn explicitly inside their edge (there is no inverting pen on cairo). The group's state is
// uilib::ButtonGroupModel.
#pragma once

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/control.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

#include "uilib/core/button_group.h"
#include "uilib/dlg_item.h"

class CQUARNBitmapButtonGroup;

class CMyButton : public wxButton, public CDlgItem {
 public:
  CMyButton();
  // Binds `wert` to the button with `id` of `dialog` (a plain button of the template is taken
  // over through its events); false when there is none.
  static CMyButton* SubclassWert(int id, CWerte* wert, wxWindow* dialog);

 private:
  void Init();
  wxDECLARE_DYNAMIC_CLASS(CMyButton);
};

// The pictures of a bitmap button: up, down, focus, disabled (any may be missing but up).
struct CKnopfBilder {
  wxBitmap oben, unten, fokus, aus;
};

class CQUARNBitmapButton : public wxControl {
 public:
  CQUARNBitmapButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
  ~CQUARNBitmapButton() override;

  void SetBilder(const CKnopfBilder& bilder);
  void Toggle();
  bool Pressed() const;
  int Index() const { return m_nIndex; }
  bool FokusMarkeSichtbar() const { return m_bMarke; }
  // The mark is drawn on every timer tick; tests call the tick directly.
  void Blinke();

 protected:
  wxSize DoGetBestSize() const override;

 private:
  friend class CQUARNBitmapButtonGroup;
  void OnPaint(wxPaintEvent& e);
  void OnLeftDown(wxMouseEvent& e);
  void OnKeyDown(wxKeyEvent& e);
  void OnKeyUp(wxKeyEvent& e);
  void OnSetFocus(wxFocusEvent& e);
  void OnKillFocus(wxFocusEvent& e);

  CQUARNBitmapButtonGroup* m_pGruppe = nullptr;
  int m_nIndex = -1;
  bool m_bLeertasteGehalten = false;
  bool m_bMarke = false;
  CKnopfBilder m_Bilder;
  wxTimer m_Timer;
};

class CQUARNBitmapButtonGroup {
 public:
  CQUARNBitmapButtonGroup() = default;
  ~CQUARNBitmapButtonGroup();

  // Takes over the placeholder with `id` of `dialog` (any window; it is replaced by the button)
  // and appends the button.
  bool AddButton(wxWindow* dialog, int id, bool toggleMode, int* variable);
  // Creates a new button at `rect` with an id from wx's pool; its index, or -1.
  int CreateButton(wxWindow* dialog, const wxRect& rect);
  bool LoadBitmaps(wxWindow* dialog, const wxRect& rect, const CKnopfBilder& bilder);
  int Select(int index, bool focus);
  int GetPressed() const { return m_Modell.GetPressed(); }
  bool IsMember(const CQUARNBitmapButton* button) const;
  void ReleaseAll(CQUARNBitmapButton* keep);
  int ShowButton(int index, bool show);
  int EnableButton(int index, bool enable);
  void UpdateFromValue();
  CQUARNBitmapButton* Button(int index) const;
  int Count() const { return static_cast<int>(m_Knoepfe.size()); }
  // The label of a button: the static text that follows it.
  static wxWindow* Label(CQUARNBitmapButton* button);

 private:
  friend class CQUARNBitmapButton;
  int Anhaengen(CQUARNBitmapButton* b, bool toggleMode, int* variable, bool tabStop);
  void Aktualisiere();
  // A button of the group that the toolkit destroys leaves its place empty.
  void Vergiss(CQUARNBitmapButton* b);

  std::vector<CQUARNBitmapButton*> m_Knoepfe;  // children of their dialog; null once destroyed
  uilib::ButtonGroupModel m_Modell;
  bool m_bNurStill = false;
};

// A flat bitmap button: the focus picture while the mouse is over it.
class CQUARNFlatButton : public wxControl {
 public:
  CQUARNFlatButton(wxWindow* parent, wxWindowID id, const CKnopfBilder& bilder);
  void ResetHover();
  bool Hover() const { return m_bHover; }
  const wxBitmap& AktuellesBild() const;

 protected:
  wxSize DoGetBestSize() const override;

 private:
  CKnopfBilder m_Bilder;
  bool m_bHover = false;
  wxWindow* m_pFokusVorher = nullptr;
};

// Push and bitmap buttons with a help text in the prompt line while the mouse is over them.
class CTibButton : public wxButton {
 public:
  CTibButton(wxWindow* parent, wxWindowID id, const wxString& label, unsigned helpId);
  // Adds the help text to the existing button `id` of `dialog`.
  static bool SubclassWithHelp(int id, unsigned helpId, wxWindow* dialog);
  unsigned m_nHelpId;
};

class CTibBitButton : public CQUARNFlatButton {
 public:
  CTibBitButton(wxWindow* parent, wxWindowID id, const CKnopfBilder& bilder, unsigned helpId);
  unsigned m_nHelpId;
};

// Binds the help-text behaviour to any window: text `helpId` on entering, the previous text back
// on leaving.
void BindeKnopfHilfe(wxWindow& knopf, unsigned helpId);
