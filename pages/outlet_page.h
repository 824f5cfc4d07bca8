// The outlet page: the design of the chimney outlet and of the installation's own combustion-air
// inlet with their resistance coefficients, and the situation on the roof and among obstacles from
// which the outlet object computes the wind pressure.
//
// A zeta taken from a design replaces only a value the program set; one the user typed stays.
#pragma once

#include <functional>

#include "pages/core/outlet_rules.h"
#include "pages/page_base.h"

class CMuendung;
class DlgInfoMuendung;

class CDlgMuendung : public CZntDialog {
 public:
  explicit CDlgMuendung(CMuendung* muendung);

  // The page's commands as the user reaches them.
  void WaehleGestaltung(int index);
  void WaehleEintritt(int index);
  void WaehleHindernisse(int index);
  void WaehleLage(int id, int index);  // air side (1657) or region (1658)
  void OnInfo();

  // Whether the installation has a combustion-air inlet of its own.
  bool EigenerLuftEintritt() const;
  const pages::MuendungsListen& Listen() const { return m_Listen; }
  CMuendung& Muendung() const { return *m_pMuendung; }

  // Shows the outlet information; tests put a recorder in its place.
  static std::function<int(DlgInfoMuendung&)>& InfoZeigen();

 protected:
  void OnInitDialog() override;

 private:
  void PruefeFreigaben();
  void Winddruck();

  CMuendung* m_pMuendung;
  pages::MuendungsListen m_Listen;
  bool m_bInit = false;
};
