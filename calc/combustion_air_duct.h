// A duct that brings combustion air to a heat generator, and the annular gap of a concentric
// pipe section.
//
// The duct is no module of its own: its owners (the installation room, a concentric pipe section,
// a room of the room-air network) call its pressure calculation once per operating state and keep
// one result record per state here, so that the report can print every state afterwards. Its
// Colebrook-White routine also serves the pipe step kernels for the air in the annular gap.
// The limits are shared by all ducts and read from the profile section "VerbLuft" at every
// construction, so a changed settings file takes effect with the next duct the user opens.
#pragma once

#include <cstdint>
#include <string>

#include "calc/document_query.h"
#include "calc/single_resistances.h"
#include "foundation/object.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAbgasZustand;
class CAufBauE;
class CGrunddaten;

// Result of one operating state. Plain numbers so that the record can be stored by its owner in
// the fixed order of the document file.
class CVerbLuftWerte : public CObject {
 public:
  CVerbLuftWerte() = default;
  CVerbLuftWerte(const CVerbLuftWerte& other) : CObject(other) { *this = other; }
  // Copies the ten plain numbers only (the junction results belong to one calculation).
  CVerbLuftWerte& operator=(const CVerbLuftWerte& other);

  double m_dEta = 0.0;        // dynamic viscosity [Pa·s]
  double m_dRe = 0.0;         // Reynolds number
  double m_dLambda = 0.0;     // friction coefficient
  double m_dRho = 0.0;        // air density [kg/m³]
  double m_dW = 0.0;          // air velocity [m/s]
  double m_dDp = 0.0;         // pressure loss of the duct [Pa], rounded to 0.01
  double m_dM = 0.0;          // air mass flow [kg/s]
  double m_dV = 0.0;          // air volume flow [m³/h], rounded to 0.1
  double m_dT = 0.0;          // air temperature used [°C]
  double m_dDpX = 0.0;        // additional pressure term [Pa]; always 0
  CWDouble m_DpD, m_DpA;      // junction losses of the straight passage and of the branch [Pa]
  CWDouble m_ZetaD, m_ZetaA;  // junction coefficients of the straight passage and of the branch
};

class CVerbLuft : public CObject, public CQUARNBase, public CDokumentTeil {
 public:
  explicit CVerbLuft(CAufBauE* aufbau = nullptr);
  CVerbLuft(const CVerbLuft&) = delete;
  CVerbLuft& operator=(const CVerbLuft&) = delete;
  ~CVerbLuft() override;

  // Copies the inputs, fittings, owner structure and results of `quelle` (not the basic-data
  // pointer, which follows SetzeAufbau).
  virtual void KopiereVon(const CVerbLuft& quelle);
  // True only for "CVerbLuft" (a room-network duct answers the same).
  virtual bool IstKlasse(const std::string& name) const { return name == "CVerbLuft"; }
  bool operator==(const CVerbLuft& other) const;
  bool operator!=(const CVerbLuft& other) const { return !(*this == other); }

  void SetzeAufbau(CAufBauE* aufbau);
  // Pressure loss of the duct [Pa] for the record `g` in operating state `index` (-1 starts a new
  // list of results). Throws the integer 1 when the result is not a finite number (the engine's
  // "no solution" convention), e.g. when the friction iteration does not settle.
  double BerechneDruck(const CAbgasZustand& g, int index);
  // Colebrook-White friction coefficient for Re, roughness r [m] and diameter d [m] (0 = own D_h).
  // An iteration that does not settle within its 50 steps answers NaN and clears `konvergiert`
  // (when given), so that no caller mistakes the start value for a result.
  double BerechneRohrreibung(double re, double r, double d, bool* konvergiert = nullptr) const;
  void ResetErgebnisse();
  // Result record of state `index`, or null.
  CVerbLuftWerte* GetErgebnis(int index) const;
  int GetErgebnisAnzahl() const { return m_Ergebnisse.GetSize(); }

  // Appends the duct's result block, numbered from `zeile` (not advanced).
  void ErzeugeAusgabe(int zeile, CObjektArray& liste);
  void Serialize(plat::Archive& ar) override;

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  void VerbindeWerte(CRechenstand* stand) override {
    m_SummeZeta.SetzeRechenstand(stand);
    m_Zeta.VerbindeWerte(stand);
  }
  // Number of duct values outside their limits; the fittings are checked only when none is.
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;

  // Reads the class-wide limits and the stored display units (section "VerbLuft").
  void LeseGrenzen();

  CWDouble m_L;                 // stretched length [m]
  CWDouble m_Dh;                // diameter of a round duct, else hydraulic diameter 4A/U [m]
  CWDouble m_a, m_b;            // clear widths [m]
  CWShort m_QForm;              // shape: 0 round, 1 square, 2 rectangular, 3 oval
  CWDouble m_A;                 // area [m²]
  CWDouble m_U;                 // wetted perimeter [m]
  CWDouble m_r;                 // roughness [m]
  CWDouble m_Tl;                // air temperature [°C]
  CWDouble m_Se;                // flow safety coefficient (1.2 in every pressure calculation)
  CWDouble m_SummeZeta;         // Σζ of the fittings
  CZeta m_Zeta;                 // fittings
  CWDouble m_FolgeQuerschnitt;  // air-side inlet area of the module below [m²]
  std::int32_t m_nReserve = 0;  // copied, never stored
  CObjektArray m_Ergebnisse;    // CVerbLuftWerte, one per operating state
  // Unlinked, the module answers to the document of its structure.
  CDokumentAbfrage* DokumentDesBesitzers() const override;
  CAufBauE* m_pAufBau = nullptr;         // owner structure, not owned
  CGrunddaten* m_pGrunddaten = nullptr;  // its basic data, not owned
  std::int32_t m_nAktErgebnis = -1;      // current result index

 private:
  int m_nWerteZeile = -1;  // line counter of a GetWerteZeile walk started without a cursor
};

// Limits of all ducts [m, °C], as read by the last construction.
struct VerbLuftGrenzen {
  double Lmin = 0.1, Lmax = 50.0;
  double Dhmin = 0.05, Dhmax = 2.0;
  double rmin = 0.0005, rmax = 0.005;
  double Tlmin = 0.0, Tlmax = 30.0;
};
const VerbLuftGrenzen& GetVerbLuftGrenzen();

// Name of a cross-section shape 0..3 (strings 196 to 199); empty for other codes.
std::string QuerschnittsFormText(int form);
