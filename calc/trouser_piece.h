// The trouser piece: the Y-fitting at which one flue-gas flow divides into two equal legs.
//
// The document owns one and hangs it into the tree when the installation has one. It passes half
// of the incoming flow on through the leg's cross-section and adds the loss of the enlargement
// where a leg is wider than half the feeding area. One small result row per operating state feeds
// the navigator's value lines.
#pragma once

#include <cstdint>
#include <string>

#include "calc/gas_state.h"
#include "calc/module.h"
#include "foundation/object.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;

// Result row of one operating state.
class CHosenErgebnis : public CObject {
 public:
  void Serialize(plat::Archive& ar) override;

  double m_dMHalb = 0.0;  // half mass flow [kg/s]
  double m_dTB = 0.0;     // flue-gas temperature, variant B [°C]
  double m_dTA = 0.0;     // flue-gas temperature, variant A [°C]
  double m_dPw = 0.0;     // pressure p_w [Pa]
  double m_dRho = 0.0;    // density [kg/m³]
  double m_dW = 0.0;      // velocity [m/s]
  double m_dDp = 0.0;     // pressure loss of the trouser piece [Pa]
};

class CHosenSt : public CModul, public CQUARNBase {
 public:
  CHosenSt() = default;
  CHosenSt& operator=(const CHosenSt& other);

  const char* GetRuntimeClassName() const override { return "CHosenSt"; }

  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  void SetzeFolgeQuerschnitt(double flaeche) override { m_ABein.m_dWert = flaeche; }
  double GetEintrittsQuerschnitt() override { return -1.0; }
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return m_nEingabeStatus; }
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }
  void EntferneLetztenZustand() override;
  int EntferneZustand(int n) override;
  void Serialize(plat::Archive& ar) override;

  CHosenErgebnis* GetErgebnis(int index) const;
  int GetErgebnisAnzahl() const { return m_Ergebnisse.GetSize(); }

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string*, CFehlerListe*) override { return 0; }
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;

  CWDouble m_AEin;   // feeding area A_in [m²]
  CWDouble m_ABein;  // leg area A_leg [m²]
  CWDouble m_DBein;  // leg diameter D_leg [m]
  CWDouble m_Zeta;   // enlargement coefficient
  // Unlinked, the module answers to the document of its structure.
  CDokumentAbfrage* DokumentDesBesitzers() const override;
  CAufBauE* m_pAufBau = nullptr;  // installation structure, not owned
  CAbgasZustand m_Zustand;        // own record
  std::int32_t m_nAktZeile = -1;  // newest result row, -1 none
  CObjektArray m_Ergebnisse;      // CHosenErgebnis per state
};
