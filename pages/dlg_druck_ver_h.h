// "Druckverhältnisse in der Abgasanlage": for a calculated multiple occupancy, in which operating
// state each heat generator sees negative or positive pressure in the flue system, whether it runs
// and whether its connecting piece can be shut off; one button gives every one a shut-off device.
#pragma once

#include <functional>
#include <vector>

#include "pages/core/pressure_conditions.h"
#include "uilib/xrc_dialog.h"

class CZenthorDoc;
class wxChoice;
class wxEvtHandler;
class wxListCtrl;

class CDlgDruckVerH : public CQuarnXrcDialog {
 public:
  static constexpr int kVorlage = 512;
  static constexpr int kHilfe = 254;
  CDlgDruckVerH(wxWindow* parent, CZenthorDoc& doc);

  // Whether the button gave every heat generator a shut-off device.
  bool AbsperrungenHinzugefuegt() const { return m_bAbgesperrt; }
  const std::vector<pages::CBetriebszustand>& Zustaende() const { return m_Zustaende; }
  // Shows the rows of combo entry `eintrag`.
  void WaehleZustand(int eintrag);
  void OnAlleSperren();

 private:
  void OnBetriebszustand();
  CZenthorDoc& m_Doc;
  pages::CDruckDaten m_Daten;
  std::vector<pages::CBetriebszustand> m_Zustaende;
  bool m_bAbgesperrt = false;
};

// Shows the dialog for `doc`; after the shut-off button the document is marked modified and the
// calculation is posted to its view. Answers whether the button was pressed.
bool ZeigeDruckverhaeltnisse(wxWindow* parent, CZenthorDoc& doc);
// Binds the command and its enabling on `ziel` (the calculation window's document): enabled for a
// calculated multiple occupancy while no calculation runs.
void BindeDruckverhaeltnisse(wxEvtHandler& ziel, std::function<CZenthorDoc*()> dokument,
                             std::function<bool()> laeuftBerechnung, std::function<wxWindow*()> eltern);
