// The section page (CDlgPageAbschnitte, template 107) inside the list view's tabs: the values of
// one tender section (designation, product system, diameter, discount, section price, length,
// remark, the "MIT Text" and "Alternativ" flags) and its article lines in the row grid.
//
// Changing the system rebuilds the section's lines from the catalogue; changing the diameter
// rebuilds them and carries the quantities over to the same articles of the new size. Neither
// drops a quantity without asking first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tender/ui/core/article_number.h"
#include "tender/ui/quarn_form_view.h"

class CVELKDoc;
class CVelkAbschnitt;
class CQUARNGrid;
class CDlgListBox;
class CListDlgArtikel;
class wxImage;
class wxComboBox;
class wxKeyEvent;

class CDlgPageAbschnitte : public CQUARNFormView {
 public:
  // The page in `parent` for the sections of `doc`; it shows no section until ZeigeAbschnitt.
  CDlgPageAbschnitte(wxWindow* parent, CVELKDoc& doc);
  ~CDlgPageAbschnitte() override;

  // Shows `abschnitt` (null: none): it becomes the document's current section and the page's data
  // object, its values are bound and shown, the combos filled and the grid refilled.
  void ZeigeAbschnitt(CVelkAbschnitt* abschnitt);
  CVelkAbschnitt* Abschnitt() const { return m_pAbschnitt; }
  // Refills the diameter combo from the section's system record and selects its diameter.
  void FillDurchmesser();
  // Refills the grid with the section's lines (with the overview only those with a quantity and
  // the text lines), numbered from 1; row 0 becomes current.
  void FillArtikelGrid();
  // The page's hint line (kind 3 with a text, cleared without).
  void SetHinweis(const std::string& text);
  std::string Hinweis() const;

  // The system entry `index` of combo 1013 was chosen (CBN_SELENDOK).
  void OnSystemGewaehlt(int index);
  // The diameter entry `index` of combo 1005 was chosen.
  void OnSelEndOkDurchmesser(int index);

  // The page's keys: Escape goes on to the view (the page never closes); Tab or Enter while the
  // system or diameter list is dropped down takes the entry shown and closes the list; Tab on the
  // page's last field leaves the page forward, Shift+Tab on its first field to the tabs. True when
  // the key was used here.
  bool Taste(const wxKeyEvent& e);
  // The list of the system or diameter combo was dropped down (`auf`) or closed; closed without a
  // choice, the combo shows the section's value again.
  void ListeAufgeklappt(wxComboBox* combo, bool auf);
  // True while Shift is held, as the last key seen on the page said.
  bool Umschalt() const { return m_bUmschalt; }

  void SetUebersicht(bool an) { m_bUebersicht = an; }
  bool Uebersicht() const { return m_bUebersicht; }
  CQUARNGrid* Gitter() const { return m_pGitter; }
  wxComboBox* Systeme() const { return m_pSysteme; }
  wxComboBox* Durchmesser() const { return m_pDurchmesser; }
  // The row editor over the grid's current row (null until one is set).
  CDlgListBox* Zeileneditor() const { return m_pEditor; }
  CListDlgArtikel* ArtikelEditor() const { return m_pZeilenEditor; }

  // Message 1066 to the view: the totals are recomputed and shown.
  std::function<void()> m_Summen;
  // The list view's picture control shows the current line's product (null: none).
  std::function<void(const wxImage*)> m_Bild;
  // The view switches its overview (on or off) and shows the page's lines again.
  std::function<void(bool)> m_UebersichtSetzen;
  // The focus leaves the page: forward to the view's control after the tabs, back to the tabs.
  std::function<void()> m_NachDerSeite;
  std::function<void()> m_ZuDenReitern;

 private:
  void BindeAbschnitt();
  void FuelleSysteme();
  void WaehleSystemText();
  void WaehleDurchmesser();
  void BaueKoepfe();
  void OnAlternativ();
  // The editor stores what was typed and lets go of its line before the lines are rebuilt.
  void LoeseZeilen();
  void OnMitText();
  void OnTaste(wxKeyEvent& e);
  // The page's first and last field that take the focus by Tab (the grid counts while it is shown).
  bool IstFeld(const wxWindow* kind) const;
  wxWindow* ErstesFeld() const;
  wxWindow* LetztesFeld() const;
  // The lines the section would have with its system and `durchm` [mm] (searched into a scratch
  // section, the section itself unchanged).
  std::vector<std::string> NummernFuer(int durchm);

  CVELKDoc& m_Doc;
  CVelkAbschnitt* m_pAbschnitt = nullptr;
  CQUARNGrid* m_pGitter = nullptr;
  CDlgListBox* m_pEditor = nullptr;  // owned by the grid's window
  CListDlgArtikel* m_pZeilenEditor = nullptr;
  wxComboBox* m_pSysteme = nullptr;
  wxComboBox* m_pDurchmesser = nullptr;
  wxWindow* m_pKoepfe = nullptr;
  std::string m_strSysText;  // the shown section's system text, number and diameter as last taken
  int m_nSysNr = -1;
  int m_nDurchm = 0;
  int m_nSystemAuswahl = -1;
  bool m_bUebersicht = false;
  bool m_bUmschalt = false;
  wxComboBox* m_pAufgeklappt = nullptr;  // the combo whose list is dropped down
  bool m_bGewaehlt = false;              // a choice was taken while it was
  velkui::CGroessenRegeln m_Regeln;
};
