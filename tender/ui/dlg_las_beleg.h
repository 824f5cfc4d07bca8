// The occupancy of an air-flue system (template 1041, "LAS"): one tab "WRZ n" per heat generator
// with its page, the total height, the height above the top heat generator and the product system
// and diameter of the vertical part. Leaving a tab whose connector was changed asks whether every
// other connector is the same and copies it on Yes (the distance never into the top heat
// generator). OK takes every value into the occupancy, from which the installation text is built.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "tender/ui/core/combo_helper.h"
#include "tender/ui/core/las_transfer.h"

class CSystemVector;
class CDlgPageWrz;
class CVelkGuiProgramm;
class wxNotebook;
class wxBookCtrlEvent;

class CDlgLASBeleg : public wxDialog {
 public:
  // Edits `belegung` (its records must exist); `systeme` (not owned, may be null) lists the
  // product systems of the vertical part.
  CDlgLASBeleg(wxWindow* parent, velkui::CLasBelegung& belegung, const CSystemVector* systeme);

  // The accept: false (with the error box, the faulty field focused) when a value is outside its
  // limits; true when the dialog ended with OK.
  bool Uebernehmen();
  // A tab change as the user makes it: the shown record's changes are taken (asking to copy a
  // changed connector); false when a field of the page is outside its limits (the tab stays).
  bool WechsleZu(int tab);

  wxNotebook* Tabs() const { return m_pTabs; }
  CDlgPageWrz* Seite(int tab) const;
  int GezeigterTab() const { return m_nTab; }
  // A choice of the vertical part's system or diameter by its index, as the user makes it.
  void WaehleSystem(int index);
  void WaehleDurchmesser(int index);
  const velkui::CTextListe& Systeme() const { return m_Systeme; }
  const velkui::CTextListe& Durchmesser() const { return m_Durchmesser; }

 private:
  wxWindow* Eigenes(int id) const;  // a control of the dialog itself, never one of its pages
  bool SeiteHolen();
  void ZeigeListen();
  void OnTabWechselt(wxBookCtrlEvent& e);

  velkui::CLasBelegung& m_Belegung;
  const CSystemVector* m_pSysteme;
  wxNotebook* m_pTabs = nullptr;
  std::vector<CDlgPageWrz*> m_Seiten;  // children of the tabs
  int m_nTab = 0;
  bool m_bWechselt = false;
  velkui::CTextListe m_Systeme, m_Durchmesser;
};

// Runs the occupancy dialog over `belegung` with the document's systems; false when cancelled.
bool LasBelegDialog(CVelkGuiProgramm& app, velkui::CLasBelegung& belegung);

// The air-flue take-over command (menu, start dialog, command line): the air-flue program is asked
// first; when none answers, the transfer file the user picks is read.
void OnLasUebernahme(CVelkGuiProgramm& app);
// Registers the command with the main frame.
void RegistriereLasUebernahme(CVelkGuiProgramm& app);
