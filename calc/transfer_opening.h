// The transfer opening ("Überströmöffnung") of an air-flue chimney.
//
// Combustion air enters the annular gap of the chimney through this opening. How much air flows
// depends on the under-pressure that the whole chimney builds up, which is known only after a
// check pass; so the opening does not solve its balance inside one walk. Each check makes one
// secant step on the air mass flow and reports a failed check until the balance holds, and the
// document repeats its passes. The iteration state therefore lives in the module across passes,
// while the per-state results live in records that are stored with the document. It is not a node
// of the module tree: the chimney section that owns it calls it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/gas_state.h"
#include "calc/module.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

// Results of one operating state.
class CWerteUeberStroem : public CObject {
 public:
  CWerteUeberStroem() = default;
  CWerteUeberStroem(const CWerteUeberStroem& other) : CObject(other) { *this = other; }
  // Copies the seven values, not the check count.
  CWerteUeberStroem& operator=(const CWerteUeberStroem& other);
  void Serialize(plat::Archive& ar) override;

  CWDouble m_RhoRS;                // mean air density in the annular gap [kg/m³]
  CWDouble m_RhoUe;                // air density at the opening [kg/m³]
  CWDouble m_ML;                   // combustion-air mass flow through the opening [kg/s]; the iterated value
  CWDouble m_PUe;                  // under-pressure at the opening [Pa]
  CWDouble m_RUe;                  // resistance pressure of the opening [Pa]
  CWDouble m_RRS;                  // resistance pressure of the annular gap [Pa]
  CWDouble m_TL;                   // combustion-air temperature [°C]
  std::int32_t m_nPruefungen = 0;  // checks run on this record
};

class CUeberStroem : public CModul, public CQUARNBase {
 public:
  CUeberStroem();
  ~CUeberStroem() override;
  CUeberStroem(const CUeberStroem&) = delete;
  // Copies input state, dimensions, ζ, S_E and the records (not the iteration state).
  CUeberStroem& operator=(const CUeberStroem& other);
  // Shape, a, b, S_E and ζ.
  bool operator==(const CUeberStroem& other) const;
  bool operator!=(const CUeberStroem& other) const { return !(*this == other); }

  // --- CModul overrides ---
  const char* GetRuntimeClassName() const override { return "CUeberStroem"; }
  void Serialize(plat::Archive& ar) override;
  // Opens (index -1) or selects the records of a state and hands on a fresh gas state carrying the
  // current air mass flow; the incoming state is ignored.
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  // One iteration step; the returned state's pass flags are 0 until the balance holds.
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) override;
  void Zwischenergebnisse(int ersterZustand, int endZustand, int& zeile, CObjektArray& liste) override;
  void EntferneLetztenZustand() override;
  int EntferneZustand(int n) override;
  void SetzeFolgeQuerschnitt(double) override {}
  double GetEintrittsQuerschnitt() override { return 0.0; }
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return 0; }
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }

  // The print block (dimensions and ζ), numbered from `zeile` (not advanced).
  void DruckeZeilen(int zeile, CObjektArray& liste);

  // Estimate from the pressures of state `index`, divided by `teiler`.
  void KorrigiereMassenstrom(int teiler, int index);
  // Takes the value of the smallest residual of the histories as estimate; its place or -1.
  int WaehleBestenWert(bool leeren);
  double GetMassenstrom();
  // Free area A [m²] by shape.
  void BerechneFlaeche();

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override;
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  // Record of state `index` of a variant (true = A), or null.
  CWerteUeberStroem* GetWerte(bool varianteA, int index) const;
  int GetZustandAnzahl() const { return m_WerteB.GetSize(); }

  CWShort m_QForm;                    // shape: 0 round, 1 square, 2 rectangular, 3 oval
  CWDouble m_a;                       // diameter, side length or first clear width [m]
  CWDouble m_b;                       // second clear width [m]
  CWDouble m_A;                       // free area [m²]
  CWDouble m_Zeta;                    // resistance coefficient of the opening
  CWDouble m_SE;                      // flow safety coefficient (held and stored only)
  double m_dSchaetzung = 0.0001;      // estimate ṁ_S a new state starts from [kg/s]
  CObjektArray m_WerteB;              // CWerteUeberStroem per state, single occupancy and stage flag 0
  CObjektArray m_WerteA;              // CWerteUeberStroem per state, used while the stage flag is set
  CAbgasZustand m_Austritt;           // the module's own gas state
  std::int16_t m_nAktZustand = -1;    // highest state that has records
  std::uint8_t m_bErsterSchritt = 0;  // the next unconverged check takes a fixed step
  double m_dXAlt = 0.0;               // mass flow of the previous check [kg/s]
  double m_dRAlt = 0.0;               // residual P_Ü - R_tot of the previous check [Pa]
  double m_dSchritt = 1e-05;          // fixed step [kg/s]
  std::vector<double> m_Residuen;     // R_tot - P_Ü of each check since the last emptying [Pa]
  std::vector<double> m_Werte;        // the mass flow of each of those checks [kg/s]
};
