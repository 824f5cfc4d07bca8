// The dialog base of every dialog that edits typed values.
//
// It holds one data object and a list of bound values, each naming its control by id. It moves
// text between controls and values in two ordered passes (store: modified edits only, stopping at
// the first syntax error; show: limits first, then every value), answers the fields' private
// messages (proposal, preset, unit, value changed, prompt, next error ...), colours faulty fields,
// walks the errors with F8 and turns Enter into Tab under the operating option. The property-page
// twin shares the same engine (CQUARNFelder), so both behave alike.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/values.h"

class CQUARNBase;
class CPromptMessage;
class wxStatusBar;
class wxBitmap;

// The field engine of a dialog or page: bound values, error list, prompt line and the message
// handlers, over a host window.
class CQUARNFelder {
 public:
  struct Rueckrufe {
    std::function<void()> saveAndEnd;
    std::function<void(CWerte*)> wertChangedHook;
    std::function<int(int)> updateData;
  };

  CQUARNFelder(wxWindow& host, CQUARNBase* data, int promptMode);
  ~CQUARNFelder();
  CQUARNFelder(const CQUARNFelder&) = delete;
  CQUARNFelder& operator=(const CQUARNFelder&) = delete;

  void SetRueckrufe(Rueckrufe r) { m_Rueckrufe = std::move(r); }
  // Binds the private messages and the help and colour handling to the host; the static boxes of
  // its template hand their fields' messages on to it.
  void BindeNachrichten();
  // Creates the prompt line (mode 1) or takes the main window's status bar (mode 2).
  void ErstellePrompt();

  void AddWert(CWerte* wert);
  void RemoveWert(CWerte* wert);
  bool IstGebunden(const CWerte* wert) const;
  void AddHighlightId(int id);

  // The store (1) or show (0) pass; 0 when a syntax error stopped the store pass.
  int Austausch(int store);
  int ValidateAll();
  int CheckInputs();
  void ClearErrors();
  void CommitModifiedEdits();
  void FaerbeFelder();

  // Message handlers (answers as the messages define).
  std::intptr_t OnVorschlag(CWerte* wert);
  std::intptr_t OnVoreinstellung(CWerte* wert);
  std::intptr_t OnEinheit(CWerte* wert);
  std::intptr_t OnWertPruefen(CWerte* wert);
  std::intptr_t OnPrompt(int kind, std::string* text);
  std::intptr_t OnZeigFehler();
  std::intptr_t OnNaechsterFehler(CWerte* wert);

  wxWindow& Host() { return m_Host; }
  wxWindow* Control(int id) const;
  std::string FehlerMitF8(const std::string& meldung) const;

  int m_bChecksOn = 1;
  int m_nCornerBitmap = 0;
  std::string m_strCaption;
  int m_nPresetCommand = 0;
  int m_nHelpContext = 0;
  CQUARNBase* m_pData = nullptr;
  std::vector<CWerte*> m_Werte;
  std::vector<int> m_LabelIds;
  std::vector<int> m_Fehler;
  int m_nAktFehler = -1;  // index into m_Fehler, -1 = none
  std::string m_strFehlerText;
  int m_nPromptMode = 0;
  CPromptMessage* m_pPrompt = nullptr;
  wxStatusBar* m_pStatusBar = nullptr;
  int m_nResultCode = 1;
  int m_bNoExchange = 0;
  std::uintptr_t m_nPostedW = 0;
  std::intptr_t m_nPostedL = 0;
  // The picture of the corner bitmap, not owned; without one the bitmap resource named by
  // m_nCornerBitmap is drawn.
  const wxBitmap* m_pCornerBild = nullptr;

 private:
  wxWindow& m_Host;
  Rueckrufe m_Rueckrufe;
};

class CQUARNDialog : public wxDialog {
 public:
  // Loads template `templateId` (its XRC name is the number) for `parent`.
  CQUARNDialog(int templateId, wxWindow* parent, CQUARNBase* data, int promptMode);
  ~CQUARNDialog() override;

  virtual int UpdateData(int store);
  virtual void CenterDialog();
  virtual void SaveAndEnd();
  virtual void WertChangedHook(CWerte* wert);

  // Initialisation after the controls are bound: title, prompt line, colours, the show pass.
  virtual void OnInitDialog();
  int ShowModal() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

  void AddWert(CWerte* wert) { m_Felder.AddWert(wert); }
  void RemoveWert(CWerte* wert) { m_Felder.RemoveWert(wert); }
  void AddHighlightId(int id) { m_Felder.AddHighlightId(id); }
  int ValidateAll() { return m_Felder.ValidateAll(); }
  int CheckInputs() { return m_Felder.CheckInputs(); }
  void ClearErrors() { m_Felder.ClearErrors(); }
  void CommitModifiedEdits() { m_Felder.CommitModifiedEdits(); }
  void FitIntoTabCtrl(int tabIndex);
  // The corner bitmap at its place in `dc` (also on every paint).
  void DrawCornerBitmap(wxDC& dc);
  void DrawCornerBitmap(wxDC& dc, const wxSize& client);
  // Enter: next field under the operating option, else accept.
  void OnOK();

  CQUARNFelder& Felder() { return m_Felder; }
  int ResultCode() const { return m_Felder.m_nResultCode; }
  bool Initialisiert() const { return m_bInit; }

 protected:
  CQUARNFelder m_Felder;

 private:
  void OnPaint(wxPaintEvent& e);
  void OnCharHook(wxKeyEvent& e);
  bool m_bInit = false;
};
