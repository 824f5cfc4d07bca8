// The field framework on property sheets: a page base that behaves as the dialog base does, the
// page class concrete pages derive from, and the sheet that remembers the page accepted on.
//
// The page holds the same field engine as CQUARNDialog (CQUARNFelder); only leaving a page,
// accepting and the prompt line's start differ.
#pragma once

#include <wx/panel.h>
#include <wx/propdlg.h>

#include "uilib/quarn_dialog.h"

class CQUARNPropSheet;

class CQUARNPropertyPage : public wxPanel {
 public:
  // The page loads template `templateId` (an XRC panel of that number) when the sheet adds it.
  CQUARNPropertyPage(int templateId, CQUARNBase* data, int promptMode, unsigned captionId);
  ~CQUARNPropertyPage() override;

  // Creates the window inside `book`; false when the template is missing.
  bool Erzeuge(wxWindow* book);

  virtual int UpdateData(int store);
  virtual void SaveAndEnd();
  virtual void WertChangedHook(CWerte* wert);
  virtual void OnInitDialog();
  // The sheet leaves the page: false keeps it (a syntax error in a modified field).
  virtual bool OnKillActive();

  bool TransferDataToWindow() override { return UpdateData(0) != 0; }
  bool TransferDataFromWindow() override { return UpdateData(1) != 0; }

  void AddWert(CWerte* wert) { m_Felder->AddWert(wert); }
  void RemoveWert(CWerte* wert) { m_Felder->RemoveWert(wert); }
  void AddHighlightId(int id) { m_Felder->AddHighlightId(id); }
  int ValidateAll() { return m_Felder->ValidateAll(); }
  void ClearErrors() { m_Felder->ClearErrors(); }
  void CommitModifiedEdits() { m_Felder->CommitModifiedEdits(); }

  CQUARNFelder& Felder() { return *m_Felder; }
  unsigned CaptionId() const { return m_nCaptionId; }
  int TemplateId() const { return m_nTemplateId; }
  bool m_bSeiteGeaendert = false;  // the page-modified state of the sheet

 private:
  int m_nTemplateId;
  unsigned m_nCaptionId;
  CQUARNBase* m_pData;
  int m_nPromptMode;
  std::unique_ptr<CQUARNFelder> m_Felder;
  bool m_bInit = false;
};

// The page concrete pages derive from: its own prompt line, every command marks the page
// modified, and Enter moves on under the operating option.
class CQUARNPropPage : public CQUARNPropertyPage {
 public:
  CQUARNPropPage(int templateId, unsigned captionId, CQUARNBase* data);
};

class CQUARNPropSheet : public wxPropertySheetDialog {
 public:
  CQUARNPropSheet(unsigned captionId, wxWindow* parent, int startPage);

  void AddPage(CQUARNPropertyPage* page);
  int ShowModal() override;

  int m_nGemerkteSeite = 0;  // the page that was active when the user last accepted
  int m_nHelpContext = 0;
  std::string m_strOkText;  // the OK button's text; empty: "&Weiter"

 private:
  void OnOK(wxCommandEvent& e);
  void OnCharHook(wxKeyEvent& e);
  bool m_bKnoepfe = false;
};
