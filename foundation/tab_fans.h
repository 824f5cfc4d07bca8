// The flue-gas fan table (SAUGER) and the fan proposal of the fan page.
//
// A fan's curve is stored as the four coefficients of a cubic polynomial in the volume flow (as
// texts); the proposal looks for the fan of the chosen manufacturer and country whose curve
// pressure at the required volume flow is the lowest one that still reaches the required
// pressure, so that the smallest sufficient fan is offered.
#pragma once

#include <string>

#include "foundation/tab_list_sink.h"
#include "foundation/table_base.h"

// Density the fan curves of the table are measured at [kg/m³].
inline constexpr double kKennlinienDichte = 1.2;

class CTabSauger : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabSauger(plat::dbase::Context& ctx, const std::string& path);

  // Fills `list` with the fans of manufacturer `hersteller` for the country of [Sauger] "Land"
  // (ascending VOLMAX; item data the record number) and proposes one.
  //   volumen   required volume flow [m³/h]
  //   druck     required pressure [Pa]
  //   vorschlag receives the proposed fan's display text (or the "no fan" message)
  //   aktuell   the current selection's text, read and written
  //   einsatz   usage mask of the installation (the key of a preferred fan in [Sauger])
  //   dichte    flue-gas density [kg/m³]; the curves hold for 1.2
  // Selects the entry that begins with `aktuell`, or else with the proposal. False only when
  // neither is given and no fan qualifies.
  bool SucheSauger(CTabListSink& list, double volumen, double druck, std::string& vorschlag, int hersteller,
                   std::string& aktuell, int einsatz, double dichte);
  // Goes to record `recNo` and reads its curve (A..D), range [m³/h], picture name and OMEGA; false
  // when the record cannot be reached. The record stays current.
  bool GetKoeffizienten(long recNo, double& a, double& b, double& c, double& d, double& volMin, double& volMax,
                        std::string& bmp, double& omega);
  // Curve pressure [Pa] of the current record at the volume flow [m³/h], for the density 1.2.
  double GetKennlinienDruck(double volumen) const;
  // Axis maxima of the fan diagram for the current record: the next multiple of 50 Pa above D and
  // of 500 m³/h above VOLMAX.
  void GetDiagrammGrenzen(double& druckMax, double& volumenMax) const;

  CCharCol m_BEZEICHNUN{*this, "BEZEICHNUN"};
  CCharCol m_TYP{*this, "TYP"};
  CNumericCol m_VOLMIN{*this, "VOLMIN"};  // [m³/h]
  CNumericCol m_VOLMAX{*this, "VOLMAX"};  // [m³/h]
  CCharCol m_A{*this, "A"};               // curve p = A·V³ + B·V² + C·V + D [Pa], V in m³/h
  CCharCol m_B{*this, "B"};
  CCharCol m_C{*this, "C"};
  CCharCol m_D{*this, "D"};
  CCharCol m_LAND{*this, "LAND"};
  CCharCol m_BMP{*this, "BMP"};
  CNumericCol m_HERSTELLER{*this, "HERSTELLER"};  // manufacturer number (HNR of HERSTELL)
  CNumericCol m_EINSATZ{*this, "EINSATZ"};        // usages (bit mask)
  CNumericCol m_OMEGA{*this, "OMEGA"};
};
