// The secondary-air device (a draught regulator admitting room air into the flue gas) and, with
// its active flag cleared, the draught diverter of a heat generator.
//
// The device sits in the module chain between heat generator and chimney. The document repeats
// one operating state with a new secondary-air mass flow until the pressure balance holds, so the
// device keeps a snapshot of the gas state that first reached it: every repetition mixes into the
// same incoming gas. The admixture formulas are one virtual step so that the exhaust-air opening
// can replace them while keeping the bookkeeping, storage and output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calc/gas_air_mixing.h"
#include "calc/gas_state.h"
#include "calc/module.h"
#include "foundation/object.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;
class CAufRaum;

// Result of one air admixture for one operating state and variant.
class CNebWerte : public CObject {
 public:
  void Serialize(plat::Archive& ar) override;

  double m_dCp = 0.0;         // c_p of the admixed air [J/(kg·K)]
  double m_dT = 0.0;          // mixed temperature [°C]
  double m_dH2O = 0.0;        // σ(H2O) of the mixture [% by volume]
  double m_dCO2 = 0.0;        // σ(CO2) of the mixture [%]
  double m_dR = 0.0;          // gas constant of the mixture [J/(kg·K)]
  double m_dRho = 0.0;        // mean density [kg/m³]
  double m_dW = 0.0;          // mean velocity [m/s]
  double m_dPZL = 0.0;        // supply-air pressure P_ZL [Pa]
  double m_dPE = 0.0;         // setting pressure P_E [Pa] (exhaust air: volume flow [m³/h])
  double m_dPNL = 0.0;        // draught the device needs P_NL [Pa]
  std::string m_strText;      // description of the operating state
  double m_dMNL = 0.0;        // admixed mass flow [kg/s]
  double m_dZeta = 0.0;       // junction zeta
  std::int32_t m_nFlags = 0;  // operating-state flags
};

// Appends a new empty CNebWerte to `liste` and returns its index.
int AddNebWerte(CObjektArray& liste);
// The record at `index` of a CNebWerte list, or null.
CNebWerte* NebWerteAt(const CObjektArray& liste, int index);

class CZeilenSchreiber;

class CNebenLuft : public CModul, public CQUARNBase {
 public:
  CNebenLuft();
  ~CNebenLuft() override;
  CNebenLuft& operator=(const CNebenLuft& other);
  bool operator==(const CNebenLuft& other) const;
  bool operator!=(const CNebenLuft& other) const { return !(*this == other); }

  const char* GetRuntimeClassName() const override { return "CNebenLuft"; }
  int GetModulTyp() const override { return MODUL_NEBENLUFT; }

  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  void SetzeFolgeQuerschnitt(double flaeche) override { m_dQuerschnitt = flaeche; }
  double GetEintrittsQuerschnitt() override { return m_dQuerschnitt; }
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return m_nEingabeStatus; }
  std::string GetBezeichnung() override;
  void SetzeSumme(double x) override { m_dSumme = x; }
  void AddiereSumme(double) override {}
  double GetSumme() override { return m_dSumme; }
  void ResetSumme() override { m_dSumme = 0.0; }
  int HatAbzweig() override { return 0; }
  void Ausgabe(CObjektArray& liste, int& zeile) override;
  void EntferneLetztenZustand() override;
  int EntferneZustand(int n) override;
  void Serialize(plat::Archive& ar) override;

  // The admixture of one variant (nonzero = A) of `g` into `r`.
  virtual void BerechneBeimischung(CNebWerte& r, const CAbgasZustand& g, int variante);

  // Recommended size group (0..5, -1 without a module at that position).
  int BestimmeGroesse(int position);
  void AktualisiereGroesse();
  // P_E, m_NL and the mixed temperatures of B and A of the first full-load (flag) or part-load
  // state.
  void GetWerte(bool volllast, CWDouble& pe, CWDouble& mnl, CWDouble& tB, CWDouble& tA) const;
  CNebWerte* GetErgebnis(int variante, int index) const {
    return NebWerteAt(variante ? m_ErgebnisseA : m_ErgebnisseB, index);
  }
  int GetLetzterZustand() const { return m_nLetzterZustand; }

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

  CWString m_Typ;                 // device type
  CWString m_Hersteller;          // manufacturer
  std::int32_t m_nGruppeMin = 1;  // lowest size group of the type
  std::int32_t m_nGruppeMax = 6;  // highest size group
  CWShort m_Gruppe;               // 0..5 group 1..6, 6 entered characteristic, -1 none
  CWDouble m_A0;                  // setting pressure A0 [Pa]
  CWDouble m_A1;                  // factor a1 [Pa·s/kg]
  CWDouble m_A2;                  // factor a2 [Pa·s²/kg²]
  CWDouble m_Tl;                  // inlet temperature of the admixed air t_L [°C]
  CWDouble m_RelFeuchte;          // relative humidity [%], stored and checked only
  CWDouble m_MNL;                 // admixed mass flow m_NL [kg/s]
  CWDouble m_H2ONL;               // water-vapour content of the admixed air [% by volume]
  CWDouble m_Zeta;                // junction zeta
  CWDouble m_Exponent;            // exponent n of the supply-pressure rise
  std::int32_t m_bAktiv = 1;      // 1 secondary-air device, 0 draught diverter
  double m_dQuerschnitt = 0.0;    // flow area at the device [m²]
  double m_dWinkel = 0.0;         // junction angle [°]
  CModul* m_pBezug = nullptr;     // module found by BestimmeGroesse, not owned
  CAbgasZustand m_Zustand;        // own outlet record
  // Unlinked, the module answers to the document of its structure.
  CDokumentAbfrage* DokumentDesBesitzers() const override;
  CAufBauE* m_pAufBau = nullptr;              // installation structure, not owned
  CAufRaum* m_pAufRaum = nullptr;             // installation room, not owned
  double m_dSumme = 0.0;                      // summed length value [m]
  std::int32_t m_nLetzterZustand = -1;        // last state index with records
  double m_dPRef = 0.0;                       // reference draught P_ref [Pa]
  CObjektArray m_ErgebnisseB;                 // CNebWerte per state, variant B
  CObjektArray m_ErgebnisseA;                 // CNebWerte per state, variant A
  std::unique_ptr<CAbgasZustand> m_pEingang;  // snapshot of the state's first incoming record

 protected:
  // Basic-data values p_L [Pa], R_L [J/(kg·K)], S_E; defaults without a structure.
  void Grunddaten(double& pL, double& rL, double& sE) const;
  // f_R of the gas state's fuel for its moisture mode; 0 for an unknown fuel.
  static double FaktorR(const CAbgasZustand& g);
  // Result lines of the mixed gas after the admixture: composition, then under the heading
  // `ueberschrift` temperature, density and velocity before (a) and after (b).
  static void SchreibeMischung(CZeilenSchreiber& w, const CNebWerte& a, const CNebWerte& b, unsigned ueberschrift);
};
