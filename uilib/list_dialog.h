// Lists of equal rows: each row is a small panel of fields (CListDialog) in a scrolled list
// (CListDlg) that sizes itself to its rows, alternates their colours, sorts them and carries the
// keyboard focus from row to row.
//
// A row is a panel rather than a dialog, because a child dialog cannot live inside a list on
// GTK; it carries the same field engine as the dialog base.
#pragma once

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <memory>
#include <string>

#include "uilib/core/dialog_geometry.h"
#include "uilib/quarn_dialog.h"

class CListDlg;
class wxTextCtrl;

inline constexpr int ID_ZEILE_FALLE_HINTEN = 4711;  // reached by Tab after the row's last field
inline constexpr int ID_ZEILE_FALLE_VORN = 4712;    // reached by Shift+Tab before its first field
inline constexpr int ID_SEITE_NAECHSTE = 1054;      // Ctrl+Tab
inline constexpr int ID_SEITE_VORIGE = 1055;        // Ctrl+Shift+Tab
inline constexpr int ID_MODUL_NAECHSTES = 1060;     // Ctrl+Enter

class CListDialog : public wxPanel {
 public:
  CListDialog(int templateId, int rowNumber);
  explicit CListDialog(int rowNumber) : CListDialog(543, rowNumber) {}
  ~CListDialog() override;

  // Creates the row in `list` (called by CListDlg::AddDialog); `rowsBefore` decides its colour.
  virtual bool Erzeuge(CListDlg* list, int rowsBefore);
  virtual std::string GetSortText() const { return {}; }
  virtual int UpdateData(int store);
  // Gives the focus to the row's first field that takes it (not to a trap).
  void FokusErstesFeld();
  // The top-level dialog holding the list.
  wxWindow* GetTopDialog() const;

  CQUARNFelder& Felder() { return *m_Felder; }
  wxColour ZeilenFarbe() const { return m_Farbe; }
  int m_nZeile;

 private:
  void Faerben(wxWindow* w);
  void OnFalleHinten(wxFocusEvent& e);
  void OnFalleVorn(wxFocusEvent& e);

  int m_nTemplateId;
  CListDlg* m_pListe = nullptr;
  std::unique_ptr<CQUARNFelder> m_Felder;
  wxColour m_Farbe = *wxWHITE;
  wxTextCtrl* m_pHinten = nullptr;
  wxTextCtrl* m_pVorn = nullptr;
};

class CListDlg : public wxScrolledWindow {
 public:
  CListDlg(wxWindow* parent, wxWindowID id, int maxRows = 10, bool fixedHeight = false);

  // Adds the row (the list owns it from now on); answers its index.
  int AddDialog(CListDialog* row);
  void DeleteRow(int index);
  int GetCount() const { return static_cast<int>(m_Zeilen.size()); }
  CListDialog* Row(int index) const;
  int GetCurSel() const { return m_nAuswahl; }
  // Selects the row; with notification the parent gets a list-box selection event.
  void SetCurSel(int index, bool notify = false);
  void SetCurSelNotify(int index) { SetCurSel(index, true); }
  void SelectRow(CListDialog* row);
  // Sorts the rows by their sort texts, byte by byte.
  void Sort();
  const uilib::Rect& Groesse() const { return m_Sizer.Size(); }
  // Passes a Tab on to the page: to its next control (or the one before).
  void VerlasseListe(bool vorwaerts);

 private:
  void Anordnen();

  std::vector<CListDialog*> m_Zeilen;
  int m_nAuswahl = -1;
  uilib::ListBoxSizer m_Sizer;
};
