// The combustion-air duct of a room of the room-air network, with its sizing.
//
// A room of the network may get its air through a duct from outside. The question there is the
// reverse of the one a flue asks: not the pressure loss of a given flow, but the flow that a given
// pressure difference drives through the duct, and the smallest cross-section that passes the
// required flow. So the duct of the combustion-air side is extended by that flow calculation and
// two sizing rules of the trade (the friction rule of the gas installation rules "TRGI '96" and
// the equivalent-length rule "ZVSHK Fachregel KL 04/96"), each of which proposes dimensions.
#pragma once

#include <cstdint>
#include <string>

#include "calc/combustion_air_duct.h"

class CVerbLuftTRGI : public CVerbLuft {
 public:
  explicit CVerbLuftTRGI(CAufBauE* aufbau = nullptr);
  ~CVerbLuftTRGI() override = default;

  // CVerbLuft::KopiereVon and every added member.
  virtual void KopiereVonTRGI(const CVerbLuftTRGI& quelle);

  // Air volume flow V̇ [m³/h] that Δp drives through the duct. False, with V̇ unchanged, when the
  // duct's inputs fail their check, when Δp is not above 0 or when no finite flow results.
  bool BerechneDruck();
  // Minimum area A_min [m²] after the TRGI friction rule and after the equivalent-length rule.
  // False, with A_min unchanged and the reason in `meldung` (when given), when the rule cannot
  // size the duct (a pressure difference of 0 or below, no required flow).
  bool BemesseNachTrgi(std::string* meldung = nullptr);
  bool BemesseNachZvshk(std::string* meldung = nullptr);
  // The rule chosen by the rule switch.
  bool Bemesse(std::string* meldung = nullptr);
  // Proposal dimensions from A_min in the proposal shape.
  void BerechneAbmessungen();
  // A, U and D_h from the dimensions and the shape.
  void BerechneGeometrie();

  void Serialize(plat::Archive& ar) override;

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  int fnWechselEingabe(CWerte* wert) override;
  const std::string& fnGetTopic() const override;

  // Side ratio b/a of the rectangular proposal by index 0..9.
  static double SeitenVerhaeltnis(int index);

  CWDouble m_V;                       // air volume flow V̇ [m³/h], result of BerechneDruck
  double m_dVErf = 0.0;               // required volume flow V̇_erf [m³/h], input of the sizing
  double m_dQN = 0.0;                 // nominal heat output Q_N [kW], input of the equivalent-length rule
  CWDouble m_Dp;                      // pressure difference available to the duct Δp [Pa]
  std::int32_t m_bBemessen = 0;       // changes re-run the sizing
  std::int32_t m_nRegel = 1;          // 1 equivalent-length rule, 0 TRGI rule
  CWDouble m_AMin;                    // minimum area A_min [m²]
  std::int32_t m_nVorschlagForm = 0;  // 0 round, 1 square, 2 rectangular
  CWDouble m_VorschlagA;              // proposal diameter or side a [m]
  CWDouble m_VorschlagB;              // proposal side b [m]
  std::int32_t m_nVerhaeltnis = 0;    // side-ratio index 0..9
  CWDouble m_Summe;                   // resistance sum (TRGI) or equivalent length [m] (ZVSHK)
  std::string m_strMeldung;           // reason of the last refused sizing or flow calculation
};
