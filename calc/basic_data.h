// Basic data of one calculation (site, constants, outside-air and ambient temperatures).
//
// It holds what the engine reads: the site and outside-air values, the three sets of ambient
// temperatures and the operations that answer a section's ambient temperature. The inputs are
// typed values with the units, limits and limit messages of the input page; their limits,
// presets, display units and the height proposal come from the profile section "Grunddaten",
// read by every new record (basic_data_input.cpp). The record's archive and compare are in
// basic_data_archive.cpp, its report lines in basic_data_output.cpp. Engine code should use the
// getters.
//
// Outside input (partner requests, imports) that sets a value can check it against the same
// limits: each typed value carries them (m_dMin, m_dMax, CheckLimits).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calc/document_query.h"
#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

namespace plat {
class Archive;
}

class CObjektArray;

class CGrunddaten : public CObject, public CQUARNBase, public CDokumentTeil {
 public:
  // Keys of the preset table, in the order of the profile keys "Tl%d" .. "Tub%d".
  enum Vorgabe { V_TL, V_TL_NEB, V_TUO, V_TUO_F, V_TUL, V_TUL_F, V_TUU, V_TUU_F, V_TUH, V_TUB, V_ANZAHL };

  CGrunddaten();
  CGrunddaten(const CGrunddaten&) = default;
  CGrunddaten& operator=(const CGrunddaten&) = default;
  ~CGrunddaten() override = default;

  // --- what the engine reads ---
  double GetLuftdruck() const { return m_dAktDruck; }               // current outside air pressure p_L [Pa]
  double GetLuftdichte() const { return m_dAktDichte; }             // current outside air density [kg/m³]
  double GetLufttemperatur() const { return m_dAktTemp; }           // current outside air temperature [°C]
  double GetRL() const { return m_R.m_dWert; }                      // gas constant of the outside air [J/(kg·K)]
  double GetReynoldsMin() const { return m_ReynoldsZahl.m_dWert; }  // minimum Reynolds number
  double GetSE() const { return m_Se.m_dWert; }                     // flow safety coefficient S_E
  double GetSH() const { return m_Sh.m_dWert; }                     // correction factor for missing steady state S_H
  double GetHoehe() const { return m_GeoH.m_dWert; }                // geodetic height z [m]

  // For each air-data set i (0 outside air, 1 outside air at the secondary-air device, 2 the
  // maximum-draught case): p_i := 97000 · exp(−9.81 · z / R_L / (t_i + 273.15)) [Pa],
  // ρ_i := p_i / R_L / (t_i + 273.15) [kg/m³]; then set 0 becomes current.
  void BerechneLuftdaten();
  // Appends the basic data's result lines (site, safety numbers, ambient temperatures of the
  // three air-data sets, outside air) numbered with the raised line counter.
  void Ausgabe(int& zeile, CObjektArray& liste);
  // Makes air-data set 0, 1 or 2 the current one (other numbers are ignored).
  void SetzeLuftdaten(int set);
  // The set of ambient temperatures serving a section's shaft kind (0..3): 2 -> 1, 3 -> 2, else 0.
  static int SetVonArt(int art);
  // Puts the preset ambient temperatures of the kind's set into the values still in proposal state.
  void SelectFall(int art);

  // Four zone temperatures of a section [°C]: warm area, cold area, installation room ("rest"),
  // open air. `laenge` [m] is the section's length outside the heated zones. Kinds above 3 write
  // nothing.
  void GetTemperaturen(double laenge, bool nass, int art, double& tWarm, double& tKalt, double& tRaum,
                       double& tFrei) const;
  // Ambient temperature at the chimney outlet [°C] for the kind, wet operation and length [m].
  double GetTu(int art, bool nass, double laenge) const;
  // Ambient temperature [°C] of a section from its lengths [m] outdoors (lFrei), in the cold and
  // warm area and the rest, and the chimney top's insulation setting (`modus`).
  double GetTuAbschnitt(int art, double lFrei, double lKalt, double lWarm, double lRest, int modus) const;

  // --- record operations of the document ---
  // The record's part of the calculation document in the layout of the stored file version
  // (the archive's document version while loading; everything while storing).
  void Serialize(plat::Archive& ar) override;
  // Compares every stored number and proposal mark (the computed pressures 1 and 2 are not stored).
  bool operator==(const CGrunddaten& other) const;
  bool operator!=(const CGrunddaten& other) const { return !(*this == other); }
  // Every proposal value back to its proposal (document query 21).
  void SetzeVorschlaege();
  // Takes the project's heights [m] (-99 = missing): the site's first, else the recipient's.
  // Applies only while the height is a proposal or the record is not yet confirmed.
  void UebernehmeProjektHoehe(double hoeheStandort, double hoeheEmpfaenger);
  static bool IstKlasse(const std::string& name) { return name == "CGrunddaten"; }
  int GetStatus() const { return m_nEingabeStatus; }

  // --- input side (basic_data_input.cpp) ---
  // Reads the presets of the three sets ("Tl%d" .. "Tub%d" of section "Grunddaten").
  void LeseFallVorgaben();
  // Reads the limits of the inputs, the critical Reynolds number, the display units and the
  // height proposal ("GeoHoehe", which GeoH takes as well).
  void LeseGrenzwerte();
  // The preset of `key` (Vorgabe) in set 0..2.
  double GetVorgabe(int set, int key) const { return m_dVorgaben[set][key]; }
  // The page's take-over: this record takes the edited copy, its input state follows the
  // plausibility check. True when the copy differed (the document then marks itself modified).
  bool UebernehmeKopie(const CGrunddaten& kopie);

  // CQUARNBase: F3 proposal, F2 height as proposal, entry marks, plausibility check.
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override;
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  // Limit texts of every input in page order; answers the number of values outside their limits.
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  // --- members (names of the basic-data record) ---
  CWDouble m_Luftdruck[3];   // outside air pressure of air-data sets 0..2 [Pa], computed
  CWDouble m_Tl;             // outside air temperature [°C]
  CWDouble m_Tl_neb;         // outside air temperature at the secondary-air device [°C]
  CWDouble m_TZugMax;        // outside air temperature of the maximum-draught check [°C]
  CWDouble m_Tuo[3];         // ambient temperature at the chimney outlet, per set [°C]
  CWDouble m_Tuo_f[3];       // the same for wet operation [°C]
  CWDouble m_Se;             // flow safety coefficient S_E
  CWDouble m_Sh;             // correction factor for missing steady state S_H
  CWDouble m_R;              // gas constant of the outside air R_L [J/(kg·K)]
  CWDouble m_GeoH;           // geodetic height of the site [m]
  CWDouble m_Tul[3];         // ambient temperature outdoors for short outside lengths [°C]
  CWDouble m_Tul_f[3];       // companion of m_Tul [°C]
  CWDouble m_Tuu[3];         // ambient temperature in the cold area [°C]
  CWDouble m_Tuu_f[3];       // the same for outside lengths above 5 m [°C]
  CWDouble m_Tuh[3];         // ambient temperature in the warm area [°C]
  CWDouble m_Tub[3];         // ambient temperature in the installation room [°C]
  CWDouble m_Luftdichte[3];  // outside air density of air-data sets 0..2 [kg/m³], computed
  CWDouble m_ReynoldsZahl;   // minimum (critical) Reynolds number

  double m_dAktTemp = 0.0;               // current outside air temperature [°C]
  double m_dAktDichte = 0.0;             // current outside air density [kg/m³]
  double m_dAktDruck = 0.0;              // current outside air pressure [Pa]
  double m_dVorschlagHoehe = 325.0;      // height proposal [m]
  double m_dVorschlagSe = 1.5;           // default flow safety coefficient
  double m_dVorschlagSh = 0.5;           // default correction factor
  double m_dFaktor09 = 0.9;              // third default factor, only kept
  double m_dVerbrennungsluftTemp = 0.0;  // combustion-air temperature of the basic data [°C]
  double m_dAktVorgabe[V_ANZAHL] = {};   // presets of the set last selected [°C]
  double m_dVorgaben[3][V_ANZAHL] = {};  // preset table of the three sets [°C]

 private:
  // Sets the attributes (control, prompt, units, limit message, limits) of every input.
  void InitWerte();
  // The set and preset key of a per-set value of this record; false for any other value.
  bool FindeSatzwert(const CWerte* wert, int& set, int& key);

  // Limits of the inputs [internal unit] and display units as read by LeseGrenzwerte.
  struct Grenzen {
    double geoHMin = 0, geoHMax = 0, seMin = 0, seMax = 0, shMin = 0, shMax = 0, tlMin = 0, tlMax = 0, tlNebMin = 0,
           tlNebMax = 0, tuoMin = 0, tuoMax = 0, tufMin = 0, tufMax = 0, tukMin = 0, tukMax = 0, tuwMin = 0, tuwMax = 0,
           tuaMin = 0, tuaMax = 0;
    std::uint16_t einheitGeoH = 0, einheitTl = 0, einheitTlNeb = 0, einheitTuo = 0, einheitTul = 0, einheitTuu = 0,
                  einheitTuh = 0, einheitTub = 0;
  } m_Grenzen;
};
