// The selection field: a combo box bound to a typed value, with a partner edit for free input
// that shares its place (the input switch F6 flips between them) or a display partner that shows
// the chosen text while the list does not have the focus. Entries beginning with "@" are group
// headings: drawn centred blue on green and never selected.
//
// It is also the list the table classes fill (CTabListSink, through Liste()), so a page hands its
// combo box to a table directly.
#pragma once

#include <wx/odcombo.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>

#include "foundation/tab_list_sink.h"
#include "foundation/values.h"
#include "uilib/dlg_item.h"

class CParsedEdit;
class CMyComboBox;

// An edit of the dialog that shows the combo box's text while the combo box is hidden; taking the
// focus brings the combo box back.
class CComboEdit : public wxEvtHandler {
 public:
  CComboEdit(wxTextCtrl* edit, CMyComboBox* combo);
  ~CComboEdit() override;
  wxTextCtrl* Edit() const { return m_pEdit; }

 private:
  wxTextCtrl* m_pEdit;
  CMyComboBox* m_pCombo;
};

class CMyComboBox : public wxOwnerDrawnComboBox, public CDlgItem {
 public:
  CMyComboBox();
  CMyComboBox(wxWindow* parent, wxWindowID id, long style = wxCB_READONLY);
  ~CMyComboBox() override;

  // Binds `wert` to the combo box of `dialog` with the value's id. partnerMode 0: none; 2: a
  // partner edit made here; any other number: the id of an edit that becomes the display partner.
  virtual int SubclassWert(CWerte* wert, wxWindow* dialog, int partnerMode, int listMode, int promptId,
                           int commandFlags, bool ownStyle);
  // The text of whichever input is in front.
  virtual std::string GetEingabeText();
  virtual void SetText(const std::string& text);
  virtual std::string GetLBText(int index) const;
  virtual long GetEditStyle() const;

  int SetCurSel(int index);
  int SelectString(int start, const std::string& text);
  void ResetContent();
  int AddString(const std::string& text);
  void SetItemData(int index, std::intptr_t data);
  std::intptr_t GetItemData(int index) const;
  int Anzahl() const { return static_cast<int>(GetCount()); }
  int GetCurSel() const { return GetSelection(); }
  // The combo box as the list the table classes fill.
  CTabListSink& Liste() { return *m_pListe; }

  void ShowEingabe(int blocked);
  void ShowAuswahl(int blocked);
  int SetzeZustand(int blocked);
  int SetReadOnly(bool readOnly);
  void EnableAll(bool enable);
  void SetFocusActive();

  CParsedEdit* PartnerEdit() const { return m_pPartner; }
  // The width of the dropped list, measured on the next focus after a reset.
  int DropWidth() const { return m_nDropBreite; }
  int MeasureCount() const { return m_nMessungen; }

  int m_nFeldHoehe = -1;
  int m_bDeleteLoescht = 0;
  CWString m_PartnerWert;
  int m_nPartnerModus = 0;
  int m_nListModus = 1;
  int m_nPartnerId = 0;
  int m_bMeldeVerlassenCombo = 1;
  int m_bMeldeBetreten = 1;
  int m_bDropBreiteMessen = 1;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const override;

 private:
  void Init();
  void OnSetFocus(wxFocusEvent& e);
  void OnKillFocus(wxFocusEvent& e);
  void OnKeyDown(wxKeyEvent& e);
  void OnKeyUp(wxKeyEvent& e);
  void OnMenu(int befehl);
  void OnSelect(wxCommandEvent& e);
  std::string AnzeigeText(int item) const;
  void PlaceInSizer(wxWindow* partner);

  class CListe;
  std::unique_ptr<CTabListSink> m_pListe;
  CParsedEdit* m_pPartner = nullptr;  // a child of the dialog, destroyed with it
  std::unique_ptr<CComboEdit> m_pAnzeige;
  int m_nDropBreite = 0;
  int m_nMessungen = 0;
  int m_nLetzteAuswahl = wxNOT_FOUND;

  wxDECLARE_DYNAMIC_CLASS(CMyComboBox);
};
