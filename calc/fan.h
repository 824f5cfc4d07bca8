// The flue-gas fan ("Rauchsauger") of a calculation document.
//
// The fan takes no part in the gas-state pass of the module tree: a fan's effect depends on the
// whole calculated installation, so the document hands it the operating data after the
// calculation and the fan works out its operating point (density, volume flow, damper ζ,
// draught requirement) from them. It derives from the module base only so that the document can
// keep, store and print it like its other modules; every module function it does not need does nothing.
// The product choice (manufacturer, type, fan data) is kept here as the fan page filled it.
#pragma once

#include <cstdint>
#include <string>

#include "calc/module.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CSauger : public CModul, public CQUARNBase {
 public:
  CSauger();
  ~CSauger() override = default;
  CSauger(const CSauger&) = delete;
  // Copies every member after the module part (typed values with their attributes).
  CSauger& operator=(const CSauger& other);
  bool operator==(const CSauger& other) const;
  bool operator!=(const CSauger& other) const { return !(*this == other); }

  // --- CModul overrides ---
  const char* GetRuntimeClassName() const override { return "CSauger"; }
  int GetModulTyp() const override { return MODUL_SAUGER; }
  CAbgasZustand* Berechnen(const CAbgasZustand*, std::int16_t, std::int16_t, const CAbgasZustand*, int) override {
    return nullptr;
  }
  void SetzeFolgeQuerschnitt(double) override {}
  double GetEintrittsQuerschnitt() override { return 0.0; }
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return m_nEingabeStatus; }
  std::string GetBezeichnung() override;
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }
  void Serialize(plat::Archive& ar) override;

  // Operating data of the calculated installation: S_E, available pressure p_v [Pa], whether a
  // damper is the default, the multiple-occupancy flag, the class code and the area A [m²].
  void SetBetriebsdaten(double se, double pv, int klappeVorgabe, int mehrfach, int klasse, double a);
  // Density, volume flow, damper ζ and draught requirement from the operating data.
  void BerechneBetriebspunkt();
  // Resistance pressure [Pa] of the fan out of operation: x·(c_R/y·x); also kept as p_R.
  double BerechneDruckverlust(double x, double y);
  // The fan's data sheet, from the line counter (advanced per block).
  void ErzeugeDatenblatt(int& zeile, CObjektArray& liste);

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;

  CWShort m_Klappe;                       // flue-gas damper: 0 without, 1 with, -1 not set
  CWDouble m_DpKlappe;                    // draught loss of the damper Δp_K [Pa]
  CWDouble m_ZetaKlappe;                  // damper ζ_K
  CWDouble m_T;                           // flue-gas temperature t [°C]
  CWDouble m_V;                           // flue-gas volume flow V̇ [m³/h]
  CWDouble m_Rho;                         // density ρ [kg/m³]
  CWDouble m_PZ;                          // draught requirement p_Z [Pa]
  CWShort m_Din18160;                     // resistance pressure with the fan out of operation is proven
  CWString m_Hersteller;                  // manufacturer name
  std::int32_t m_bHerstellerEingabe = 1;  // flag of the manufacturer text
  std::int32_t m_nHerstellerNr = -1;      // number in the manufacturer table, -1 unknown
  CWString m_Typ;                         // fan type
  std::int32_t m_bTypEingabe = 1;         // flag of the type text
  CWDouble m_VMin, m_VMax;                // smallest and largest flue-gas flow of the fan [m³/h]
  CWDouble m_Wert[5];                     // further fan data from the fan table
  CWDouble m_CR;                          // resistance coefficient out of operation c_R
  CWDouble m_PR;                          // resistance pressure out of operation p_R [Pa]
  std::string m_strBeschreibung;          // description
  std::int32_t m_bAktiv = 1;              // 0 = switched off
  std::int32_t m_nKlasse = 1;             // class code set with the operating data (1, 2, 4 or 9)
  std::int32_t m_nHose = 0;               // a trouser piece adds ζ_Hose
  // Operating data.
  double m_dT1 = 0.0;            // flue-gas temperature of the heat generator [°C]
  double m_dR = 0.0;             // gas constant [J/(kg·K)]
  double m_dPL = 0.0;            // outside air pressure [Pa]
  double m_dM = 0.0;             // flue-gas mass flow [kg/s]
  double m_dRho1 = 0.0;          // density at the damper reference point [kg/m³]
  double m_dW1 = 0.0;            // velocity at the damper reference point [m/s]
  double m_dRho2 = 0.0;          // density for the fan's resistance [kg/m³]
  double m_dW = 0.0;             // velocity at the fan [m/s], computed
  double m_dSE = 0.0;            // flow safety coefficient
  double m_dPv = 0.0;            // available pressure [Pa]
  double m_dA = 0.0;             // cross-section area [m²]
  double m_dZetaHose = 0.7;      // ζ of a trouser piece, [Sauger] "ZetaHose"
  std::int32_t m_bMehrfach = 0;  // multiple occupancy
};
