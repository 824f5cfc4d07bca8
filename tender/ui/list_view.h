// The tender list view (CVELKView): the project caption, one tab per section and the lines of the
// shown section, and the tender's totals with their currency.
//
// The frame makes a new view object at every switch to the list. The lines stand in the row grid;
// editing them in place comes with the row editor laid over the grid's current row.
#pragma once

#include <wx/docview.h>

#include <string>

#include "tender/ui/quarn_form_view.h"

class CVelkGuiProgramm;
class wxNotebook;
class CQUARNGrid;
class wxPanel;
class wxStaticText;
class wxCheckBox;
class wxStaticBitmap;
class wxDialog;
class wxSizer;
class CVELKView;
class CDlgPageAbschnitte;

// Runs `dialog` modally while the view's help id is `hilfeKontext` (the dialog's), restored
// afterwards; every view and document command that runs a modal dialog goes through it. `ansicht`
// may be null. The dialog's result.
int ZeigeModal(wxDialog& dialog, int hilfeKontext, CVELKView* ansicht);

class CVELKView : public wxView {
 public:
  explicit CVELKView(CVelkGuiProgramm& app) : m_App(app) {}
  ~CVELKView() override;

  // Creates the view's window in the main frame.
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  bool OnClose(bool deleteWindow) override;

  CQUARNFormView* Fenster() const { return m_pFenster; }
  // The section page of the shown tab.
  CDlgPageAbschnitte* Seite() const { return m_pSeite; }
  // Rebuilds the section tabs and selects tab `tab` (0-based).
  void ShowAbschnitte(int tab);
  // The tab texts: the section's designation, else "Abschnitt n".
  void SetTabTexte();
  // Message 1066: totals recomputed and shown.
  void Summen();
  // Shows the current section's lines again (after lines were added or removed).
  void FuelleZeilen();
  // The project caption.
  void ZeigeProjekt();
  int AktuellerTab() const;
  // Overview: only lines with a quantity and text lines.
  void SetUebersicht(bool an);
  bool Uebersicht() const { return m_bUebersicht; }
  // The lines shown in the list (for the tests).
  int ZeilenAnzahl() const;
  CQUARNGrid* Gitter() const { return m_pZeilen; }
  // The picture control of the current line's product.
  wxStaticBitmap* Bild() const { return m_pBild; }
  // The help context of the view; a modal dialog lends it its own while it runs.
  int HilfeId() const { return m_nHilfeId; }
  void SetHilfeId(int id) { m_nHilfeId = id; }

 private:
  void BaueKnoepfe(wxSizer& sizer);

  CVelkGuiProgramm& m_App;
  CQUARNFormView* m_pFenster = nullptr;
  CDlgPageAbschnitte* m_pSeite = nullptr;
  wxStaticText* m_pProjekt = nullptr;
  wxNotebook* m_pTabs = nullptr;
  CQUARNGrid* m_pZeilen = nullptr;
  wxStaticText* m_pSummen = nullptr;
  wxCheckBox* m_pUebersicht = nullptr;
  wxStaticBitmap* m_pBild = nullptr;
  bool m_bUebersicht = false;
  bool m_bBaueTabs = false;
  int m_nHilfeId = 0;
};
