// The form-view base of the tender views (CQUARNFormView): the window of a view that edits typed
// values as a dialog does. It holds the same field engine as the dialog and page bases
// (CQUARNFelder): a bound data object, bound values shown and stored in their ordered passes, the
// fields' private messages, field colours, the error walk with F8, the prompt line or the main
// frame's status bar, and help.
//
// The window is a panel inside the main frame; its template is an XRC panel of its number, or,
// without one, the derived view builds its controls itself.
#pragma once

#include <wx/panel.h>

#include <memory>

#include "uilib/quarn_dialog.h"

class CQUARNBase;
class CWerte;

class CQUARNFormView : public wxPanel {
 public:
  // A form of template `templateId` in `parent` (the main frame) for `data` (may be null; not
  // owned); `promptMode` 0 none, 1 a prompt line of its own, 2 the main frame's status bar.
  CQUARNFormView(wxWindow* parent, int templateId, CQUARNBase* data, int promptMode);
  ~CQUARNFormView() override;

  int TemplateId() const { return m_nTemplateId; }
  // True when the template was loaded from the resources.
  bool AusVorlage() const { return m_bAusVorlage; }

  // Adds a value to the bound values unless it is there.
  void AddWert(CWerte* wert) { m_Felder->AddWert(wert); }
  void RemoveWert(CWerte* wert) { m_Felder->RemoveWert(wert); }
  // The data exchange: store (save true) or show; while suspended it reports success at once.
  virtual bool UpdateData(bool save);
  // The store pass; its result.
  virtual bool Accept();
  // A value changed through a proposal; nothing here.
  virtual void WertChangedHook(CWerte* wert);
  void ClearErrors() { m_Felder->ClearErrors(); }
  // Suspends or resumes the data exchange.
  void SetAustauschAus(bool aus) { m_Felder->m_bNoExchange = aus ? 1 : 0; }
  // The bound data object.
  void SetDaten(CQUARNBase* data) { m_Felder->m_pData = data; }
  CQUARNBase* Daten() const { return m_Felder->m_pData; }

  int HilfeId() const { return m_Felder->m_nHelpContext; }
  void SetHilfeId(int id) { m_Felder->m_nHelpContext = id; }
  // The command a preset request sends to the main window (0: none).
  void SetVoreinstellungsBefehl(int befehl) { m_Felder->m_nPresetCommand = befehl; }
  // The result code of the last accept (IDOK, 1060 or a code of QUARNM_ENDCODE).
  int ResultCode() const { return m_Felder->m_nResultCode; }
  // Takes the prompt line (mode 1) or the main frame's status bar (mode 2).
  void ErstellePrompt() { m_Felder->ErstellePrompt(); }

  CQUARNFelder& Felder() { return *m_Felder; }

 private:
  int m_nTemplateId;
  bool m_bAusVorlage = false;
  std::unique_ptr<CQUARNFelder> m_Felder;
};
