// The program shell's own dialogs: the general presets, the internal values of an element and
// the layout designer of the report forms (registered as the report layer's designer hook).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/report/designer.h"
#include "platform/report/report.h"
#include "shell/core/general_presets.h"
#include "shell/core/internal_values_view.h"
#include "uilib/xrc_dialog.h"

class wxRichTextCtrl;
class wxListBox;

// "Allgemeine Voreinstellungen" on a copy of the presets: the nine flags are values bound to their
// check boxes, the calculation type and the input-limit level values bound to their radio groups.
class CDlgVoreinstellung : public CQuarnXrcDialog {
 public:
  CDlgVoreinstellung(wxWindow* parent, const CVoreinstellungsWerte& werte);
  const CVoreinstellungsWerte& Werte() const { return m_Werte; }
  // The folder selection runs here; a test replaces it.
  std::function<bool(std::string& pfad)> m_Ordnerwahl;
  void OnGrenzen();
  void OnDatenpfad();
  void OnOK() { SaveAndEnd(); }
  // Takes the values and ends; the command writes them.
  void SaveAndEnd() override;

 private:
  void Hole();
  void Zeige();
  CVoreinstellungsWerte m_Werte;
  CVoreinstellungsSperren m_Sperren;
  CWShort m_Berechnungsart;
  CWShort m_Grenzen;
  CWShort m_Haken[9];
};

// "Interne Werte": the table as formatted text, copied to the clipboard as RTF and text.
class CDlgInternaRTF : public CXrcDialog {
 public:
  CDlgInternaRTF(wxWindow* parent, CInternaInhalt inhalt);
  wxRichTextCtrl* Editor() const;
  // Puts RTF and plain text on the clipboard; false when the clipboard cannot be opened.
  bool OnKopieren();

 private:
  CInternaInhalt m_Inhalt;
};

// The layout designer: the form's objects in a list and on the page, moved and resized with the
// mouse, texts, conditions and fonts edited; "Speichern" writes the form, "Abbruch" leaves it.
class CDesignerDialog : public CXrcDialog {
 public:
  CDesignerDialog(wxWindow* parent, std::unique_ptr<plat::report::FormDesigner> designer);
  plat::report::FormDesigner& Designer() { return *m_pDesigner; }
  wxListBox* Objekte() const;
  void Waehle(int index);
  void OnUebernehmen();
  void OnOK();
  // The page drawing: [mm] per pixel and the mouse gestures.
  double MmProPixel() const;
  void Ziehe(wxPoint von, wxPoint nach);

 private:
  void ZeigeObjekt();
  std::unique_ptr<plat::report::FormDesigner> m_pDesigner;
  wxWindow* m_pSeite = nullptr;
  int m_nObjekt = -1;
};

// The report layer's GUI hooks for the designer (print options and preview stay with the
// frame's hooks): registered while it lives.
class CDesignerHook : public plat::report::UiHooks {
 public:
  explicit CDesignerHook(plat::report::UiHooks* weiter = nullptr);
  ~CDesignerHook() override;
  int PrintOptionsDialog(plat::report::PrintOptionsRequest& request) override;
  int ShowPreview(const plat::report::PreviewRequest& request) override;
  int Designer(const plat::report::DesignerRequest& request) override;

 private:
  plat::report::UiHooks* m_pWeiter;
  plat::report::UiHooks* m_pVorher;
};

// The application's presets command with the dialog.
bool VoreinstellungenDialog(CZenthorApp& app, wxWindow* parent);
