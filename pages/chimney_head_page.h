// The chimney-head page: whether and how the chimney head above the roof is insulated or clad,
// and the thermal resistance of the insulation, typed in or computed from up to three layers of
// the material table.
//
// As on the construction-type page, a layer's designation changes only by a choice in its list or
// by free input, so a stored layer the list no longer offers stays as it is.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pages/core/construction_rules.h"
#include "pages/page_base.h"

class CSKopf;
class CMyComboBox;
class wxTextCtrl;
class wxKeyEvent;

class CDlgSKopf : public CZntDialog {
 public:
  explicit CDlgSKopf(CSKopf* kopf);

  int UpdateData(int store) override;

  // The page's commands as the user reaches them.
  void WaehleArt(int art);         // one of the four kinds
  void SchalteSchichten(bool an);  // the build-up check box
  void WaehleSchicht(int zeile, int index);
  void SchalteEingabe(int zeile);   // F6 on a designation
  void SchalteLeitwert(int zeile);  // F6 on a thermal value
  // A field was left towards `ziel` (the resistance typed by hand ends the layer build-up).
  int FeldVerlassen(int id, wxWindow* ziel);
  CMyComboBox* Kombi(int zeile) const;
  wxTextCtrl* FreiEdit(int zeile) const;

 protected:
  void OnInitDialog() override;

 private:
  void Daemmung(bool an);
  void ZeigeZeile(int zeile);
  void ZeigeLeitwert(int zeile);
  bool Frei(int zeile) const;
  void OnTaste(wxKeyEvent& e, int zeile, bool leitwert);

  CSKopf* m_pKopf;
  std::vector<pages::MaterialSatz> m_Material;
  std::array<bool, 3> m_Fremd{};
  bool m_bInit = false;
};
