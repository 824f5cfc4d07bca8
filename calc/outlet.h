// The chimney outlet: design and resistance of the outlet and of the combustion-air inlet, and the
// situation on the roof and among obstacles that decides about wind pressure.
//
// A plain data object, not a calculation module: the document keeps one for the report and the
// chimney top keeps one for its checks, copying and comparing it with the document's. The wind
// assessment is a pure function of the stored inputs so that a loaded document shows the same
// result; only the advice text is transient.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CObjektArray;

class CMuendung : public CQUARNBase, public CObject {
 public:
  CMuendung();
  CMuendung(const CMuendung& other);
  CMuendung& operator=(const CMuendung& other);
  bool operator==(const CMuendung& other) const;
  bool operator!=(const CMuendung& other) const { return !(*this == other); }

  // Wind pressure P_L [Pa] of the situation; writes m_Winddruck, the obstacle angles and the
  // advice text.
  double GetWinddruck();
  // Horizontal and elevation angle [°] under which the obstacle is seen from the outlet.
  void BerechneWinkel();
  // Number of the air-inlet design (its first two characters), -1 without a design.
  int GetLuftNr() const;
  // The profile defaults with the design "Offene Mündung" (imports and batch runs).
  void SetzeStandard();
  // Report lines of the outlet.
  void Ausgabe(CObjektArray& liste, int& zeile);
  void Serialize(plat::Archive& ar) override;

  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override;
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CWString m_Ausfuehrung;                 // outlet design name
  CWShort m_AusfuehrungNr;                // number from the chosen design entry, only kept
  CWString m_LuftAusfuehrung;             // air-inlet design; first two characters are its number
  std::int32_t m_bVergittert = 0;         // inlet grilled
  std::int32_t m_bKeinWind = 0;           // design without wind-pressure assessment
  CWDouble m_ZetaAustritt;                // ζ of the outlet
  CWDouble m_ZetaEintritt;                // ζ of the combustion-air inlet
  CWDouble m_A;                           // horizontal distance of the outlet from the roof skin [m]
  CWDouble m_H;                           // vertical distance from the ridge [m], negative below it
  CWDouble m_Dachneigung;                 // roof pitch [°]
  CWShort m_LuftSeite;                    // air supply: 0 same side as the outlet, 1 opposite side
  CWShort m_Region;                       // 0 inland, 1 coastal
  CWShort m_Hindernisse;                  // 0 none, 1 buildings, mountains or trees
  CWDouble m_L;                           // horizontal distance to the obstacle [m]
  CWDouble m_Alpha;                       // horizontal angle of the obstacle [°], computed
  CWDouble m_Beta;                        // elevation angle of the obstacle [°], computed
  CWDouble m_Winddruck;                   // wind pressure P_L [Pa], computed
  CWDouble m_S1;                          // lateral extent of the obstacle left of the line of sight [m]
  CWDouble m_S2;                          // lateral extent right of the line of sight [m]
  CWDouble m_HoeheHindernis;              // height of the obstacle above the outlet [m]
  double m_dVorschlagZetaEintritt = 0.0;  // proposed ζ of the chosen inlet design
  double m_dVorschlagZetaAustritt = 0.0;  // proposed ζ of the chosen outlet design
  std::string m_strWindHinweis;           // raise-or-shorten advice of the last assessment
};
