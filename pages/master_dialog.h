// The master input dialog: one per calculation window, hidden until the user opens a module.
//
// On the left it hosts the input pages of the module selected in its tree, on the right the tree
// of everything the calculation consists of (project, structure, basic data, installation room,
// then every module of the flue-gas chain with its input groups). "Weiter" and "Zurück", Tab at
// a page's ends and Ctrl+Enter walk page by page and module by module; after the last page of the
// last module the view is asked to calculate.
//
// The pages of a module edit one working copy that the dialog owns while they live; leaving the
// module through the tree (or closing it from the view) hands the copy to the module's take-over.
// Closing with "Abbruch" takes nothing over.
#pragma once

#include <wx/treectrl.h>

#include <functional>
#include <memory>
#include <vector>

#include "pages/module_pages.h"
#include "shell/core/main_view_control.h"
#include "uilib/quarn_dialog.h"

class CZntDialog;
class CZenthorDoc;
class wxStaticText;
class wxPanel;

// Appends to `modul` the child item `text` that opens page `seite` of the module, drawn with the
// completion state `status` (a page adds its sub-items through its tree hook this way).
wxTreeItemId HaengeSeitenEintragAn(wxTreeCtrl& baum, const wxTreeItemId& modul, const std::string& text, int seite,
                                   int status);

class CZntMasterDLG : public CQUARNDialog, public hauptansicht::CMasterSteuerung {
 public:
  // `ansicht` receives the close message; `befehl` posts a command to it (40005 calculate, or
  // the module command after a structure change).
  CZntMasterDLG(wxWindow* ansicht, CZenthorDoc& doc, const CSeitenRegister& seiten, std::function<void(int)> befehl);
  ~CZntMasterDLG() override;

  // CMasterSteuerung: what the view asks of its master.
  bool OeffneModul(int befehl) override;
  int SchliesseModul() override;
  bool IstModulOffen() const override { return m_Modul.IsOk(); }
  void BitteSchliessen() override;
  void BaueBaumNeu() override { RebuildTree(); }
  void Zeige(bool sichtbar) override;
  bool IstSichtbar() const override { return IsShown(); }

  // Selects the tree item of `modul` (which opens its pages) and shows the dialog; false when the
  // tree has no item for it.
  bool SelectModul(const void* modul);
  // The command that opens the module whose pages are open, 0 without one.
  int GetModulCommand() const;
  void RebuildTree();
  void DeletePages();

  void SaveAndEnd() override;
  void CenterDialog() override;

  wxTreeCtrl& Baum() { return *m_pBaum; }
  int SeitenAnzahl() const { return static_cast<int>(m_Seiten.size()); }
  CZntDialog* Seite(int index) const;
  int AktuelleSeite() const { return m_nSeite; }
  CZntDialog* GezeigteSeite() const;
  wxTreeItemId ModulEintrag() const { return m_Modul; }
  // The page index a child item opens (-1 for a module item).
  int SeiteVon(const wxTreeItemId& eintrag) const;
  CObject* ObjektVon(const wxTreeItemId& eintrag) const;
  std::string Ueberschrift() const;
  // The navigator picture over control 1067 (null without a maker or with [Global] "Navigate" 0).
  wxWindow* NavigatorBild() const { return m_pNavigatorBild; }

 private:
  void FuelleBaum();
  void OnSelChanged(wxTreeEvent& e);
  bool WechsleModul(const wxTreeItemId& eintrag);
  bool UebernehmeSeiten();
  void LoeseKinderAuf();
  void ZeigeSeite(int index);
  void VersteckeSeite();
  void FokusErstesFeld(CZntDialog& seite);
  void FokusLetztesFeld(CZntDialog& seite);
  void Waehle(const wxTreeItemId& eintrag, bool ueberspringen);
  void Berechnen();
  void Schliessen(int code);
  bool IstModulEintrag(const wxTreeItemId& eintrag) const;
  wxTreeItemId ModulVon(const wxTreeItemId& eintrag) const;
  wxTreeItemId KindMitSeite(const wxTreeItemId& modul, int seite) const;

  std::intptr_t OnSeiteAktivieren();
  std::intptr_t OnNaechsteSeite(bool neuBeginnen);
  std::intptr_t OnVorigeSeite();
  std::intptr_t OnWeiterModul();
  std::intptr_t OnSeiteWechseln(int art, std::intptr_t nummer);
  std::intptr_t OnBaumErgaenzen(std::uintptr_t daten);
  std::intptr_t OnBaumLoeschen(std::uintptr_t daten);
  std::intptr_t OnZetaSeiten(int speichern, std::intptr_t vorlage);
  void MeldeFehler(const std::exception& e);

  wxWindow* m_pAnsicht;
  CZenthorDoc& m_doc;
  const CSeitenRegister& m_Register;
  std::function<void(int)> m_Befehl;
  wxTreeCtrl* m_pBaum = nullptr;
  wxPanel* m_pRahmen = nullptr;
  wxStaticText* m_pKopf = nullptr;
  wxWindow* m_pNavigatorBild = nullptr;     // a child window of the dialog
  std::unique_ptr<CModulArbeit> m_pArbeit;  // the working copy the pages edit
  std::vector<CZntDialog*> m_Seiten;        // child windows of the frame, destroyed by DeletePages
  int m_nSeite = 0;
  wxTreeItemId m_Modul;
  bool m_bFrisch = false;            // the pages were just made: the first activation checks them all
  bool m_bUeberspringen = false;     // the next selection change is the dialog's own
  bool m_bSeitenGang = false;        // the previous-page walk runs
  bool m_bBaumBeschaeftigt = false;  // a take-over or a refill runs: selections are ignored
  wxPoint m_ZiehStart{-1, -1};
};
