// The component bar (CDlgListBauteile, template 212, "Bauteilleiste"): docked beside the sketch
// view in the main frame, hidden while the list is shown. It lists the components of the tender's
// first section by group and changes the quantity of one; the sketch follows the quantities.
//
// The grouping, sums and build-up flags are the window-free CBauteilListe; the bar shows them.
// F9, Tab and Enter in the quantity apply it to the selected component; Enter elsewhere moves on
// as Tab does.
#pragma once

#include <wx/panel.h>

#include <functional>
#include <string>

#include "tender/ui/core/component_groups.h"

class CVelkGuiProgramm;
class wxChoice;
class wxListBox;
class wxTextCtrl;
class wxKeyEvent;

class CDlgListBauteile : public wxPanel {
 public:
  static constexpr const char* kName = "Bauteilleiste";

  CDlgListBauteile(wxWindow* parent, CVelkGuiProgramm& app);
  ~CDlgListBauteile() override;

  // Fills the groups from the tender's first section; the first group is shown.
  void FillListe();
  // Lists the components of the group the combo box shows; it becomes the current group.
  void FillBauteile();
  // Shows the remembered group, component and quantity.
  void ZeigeWerte();
  // Reads the controls into the remembered values.
  void LiesWerte();
  // Applies the typed quantity to the selected component; false when nothing was applied.
  bool ApplyAnzahl();
  // The refresh of a shown or redrawn sketch: the group is shown again, its list refilled and the
  // remembered component selected; `fokus` moves the focus into the group box.
  void Auffrischen(bool fokus);

  // Called after a quantity was applied, to draw the sketch anew.
  void SetNeuzeichnen(std::function<void()> f) { m_Neuzeichnen = std::move(f); }
  // Moves the bar to the frame's right (or left) side.
  void Andocken(bool rechts);
  bool Rechts() const { return m_bRechts; }

  const velkui::CBauteilListe& Gruppen() const { return m_Liste; }
  wxChoice* GruppenBox() const { return m_pGruppe; }
  wxListBox* BauteilListe() const { return m_pBauteile; }
  wxTextCtrl* AnzahlFeld() const { return m_pAnzahl; }

 private:
  void OnSelGruppe();
  void OnSelChangeBauteil();
  void OnTaste(wxKeyEvent& e);
  void Status(const std::string& text);

  CVelkGuiProgramm& m_App;
  velkui::CBauteilListe m_Liste;
  std::string m_GruppenText;
  std::string m_BauteilText;
  double m_dMenge = 0.0;
  wxChoice* m_pGruppe = nullptr;
  wxListBox* m_pBauteile = nullptr;
  wxTextCtrl* m_pAnzahl = nullptr;
  std::function<void()> m_Neuzeichnen;
  bool m_bRechts = false;
};

// The bar of `frame` (null when it has none).
CDlgListBauteile* Bauteilleiste(wxWindow* frame);
