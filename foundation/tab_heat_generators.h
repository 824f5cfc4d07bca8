// The heat-generator database (WAERMEDB) and the fuel table (BRST).
//
// WAERMEDB is the one table that manufacturers' database updates replace; its file is never
// converted, so older files lack the newer columns and the class binds what the file has. The
// fuel table feeds the process-wide fuel list (BrennstoffListe) that the flue-gas physics reads by
// index many times per calculation, so the active fuels are copied out once per document.
#pragma once

#include <string>

#include "foundation/table_base.h"

// WAERMEDB: heating appliances with their flue-gas values at full and part load.
class CTabWaerme : public CTabBase {
 public:
  static const CTabLayout& Layout();
  // Common construction; when [Datenbank] "WDBNeu" is set, the fuel numbers of the users' own
  // appliances are converted to the current numbering (a new database was installed).
  CTabWaerme(plat::dbase::Context& ctx, const std::string& path);

  // Next free appliance number (WRZNR) for a record the user saves. The largest number of the
  // file is looked up once per program run, later calls count on from the last number handed out.
  // 0 when the table is not open (nothing can be saved then).
  int GetNextId();
  // Forgets the last number handed out, so the next GetNextId looks at the file again.
  static void ResetNextId();

  // The conversion of the old fuel numbers (BRENNSTOFF) of the records that users saved into the
  // current ones (BRST); run by the constructor while [Datenbank] "WDBNeu" is set.
  void KonvertiereBrennstoffe();
  // Current fuel number for an old one; -1 for an old number without a successor.
  static int NeueBrennstoffNummer(int alt);

  CNumericCol m_BRENNSTOFF{*this, "BRENNSTOFF"};  // old fuel number
  CNumericCol m_QN{*this, "QN"};                  // nominal output [kW]
  CNumericCol m_QF{*this, "QF"};                  // heat input [kW]
  CNumericCol m_ETA{*this, "ETA"};                // efficiency [%]
  CNumericCol m_CO2{*this, "CO2"};                // [%]
  CNumericCol m_O2{*this, "O2"};                  // [%]
  CNumericCol m_M{*this, "M"};                    // flue-gas mass flow [kg/s]
  CNumericCol m_TW{*this, "TW"};                  // flue-gas temperature [°C]
  CNumericCol m_PW{*this, "PW"};                  // draught needed [Pa]
  CNumericCol m_PWU{*this, "PWU"};                // overpressure available [Pa]
  CNumericCol m_QFORM{*this, "QFORM"};            // connector shape
  CNumericCol m_DHW{*this, "DHW"};                // connector diameter [m]
  CNumericCol m_L1{*this, "L1"};                  // connector sides [m]
  CNumericCol m_L2{*this, "L2"};
  CNumericCol m_QN_TL{*this, "QN_TL"};  // part load, units as above
  CNumericCol m_QF_TL{*this, "QF_TL"};
  CNumericCol m_ETA_TL{*this, "ETA_TL"};
  CNumericCol m_CO2_TL{*this, "CO2_TL"};
  CNumericCol m_O2_TL{*this, "O2_TL"};
  CNumericCol m_M_TL{*this, "M_TL"};
  CNumericCol m_TW_TL{*this, "TW_TL"};
  CNumericCol m_PW_TL{*this, "PW_TL"};
  CNumericCol m_PWU_TL{*this, "PWU_TL"};
  CNumericCol m_VOL{*this, "VOL"};  // flue-gas volume flow [m³/h]
  CNumericCol m_VOL_TL{*this, "VOL_TL"};
  CNumericCol m_FEU_BR{*this, "FEU_BR"};  // firebox opening of an open fireplace [m]
  CNumericCol m_FEU_H{*this, "FEU_H"};
  CNumericCol m_TLFLAG{*this, "TLFLAG"};
  CNumericCol m_VOLFLAG{*this, "VOLFLAG"};
  CNumericCol m_VOLO2{*this, "VOLO2"};
  CNumericCol m_QF_F{*this, "QF_F"};  // state words of the values
  CNumericCol m_ETA_F{*this, "ETA_F"};
  CNumericCol m_CO2_F{*this, "CO2_F"};
  CNumericCol m_M_F{*this, "M_F"};
  CNumericCol m_PW_F{*this, "PW_F"};
  CNumericCol m_QF_F_TL{*this, "QF_F_TL"};
  CNumericCol m_ETA_F_TL{*this, "ETA_F_TL"};
  CNumericCol m_CO2_F_TL{*this, "CO2_F_TL"};
  CNumericCol m_M_F_TL{*this, "M_F_TL"};
  CNumericCol m_PW_F_TL{*this, "PW_F_TL"};
  CNumericCol m_PWUFLAG{*this, "PWUFLAG"};
  CCharCol m_HERSTELLER{*this, "HERSTELLER"};
  CCharCol m_TYP{*this, "TYP"};
  CCharCol m_TYPSOUND{*this, "TYPSOUND"};  // phonetic key of TYP
  CCharCol m_BAUJAHR{*this, "BAUJAHR"};
  CBoolCol m_HAND{*this, "HAND"};  // saved by a user
  // The next five are bound only when the file has PST (older files used some of these names
  // differently).
  CNumericCol m_DHA{*this, "DHA"};  // combustion-air connector diameter [m]
  CCharCol m_KENNZEICH{*this, "KENNZEICH"};
  CCharCol m_ERFASSDAT{*this, "ERFASSDAT"};
  CCharCol m_QST{*this, "QST"};
  CCharCol m_PST{*this, "PST"};
  CNumericCol m_BRST{*this, "BRST"};  // current fuel number (BRSTNR of BRST)
  CNumericCol m_BETA{*this, "BETA"};  // air ratio
  CNumericCol m_KONZ{*this, "KONZ"};  // combustion-air connection
  CCharCol m_CENR{*this, "CENR"};
  CNumericCol m_WRZNR{*this, "WRZNR"};  // appliance number
  CNumericCol m_PFMAX{*this, "PFMAX"};  // largest negative pressure allowed [Pa]
};

// BRST: fuels with the coefficients of the flue-gas formulas.
class CTabBrst : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabBrst(plat::dbase::Context& ctx, const std::string& path);

  // Rebuilds BrennstoffListe from the active fuels of the fuel-list kind (0 general, 1 open
  // fireplaces, 2 exhaust-air systems, 3 every fuel) in fuel-number order; any other kind leaves
  // the list empty. The list holds 30 fuels: returns how many active fuels of the kind did not
  // fit (0 normally).
  int LoadBrennstoffe(int art);
  // Index of the fuel number in BrennstoffListe; -1 when the fuel is not loaded. Callers must not
  // fall back to another fuel silently.
  static int FindBrennstoff(int brstnr);

  CCharCol m_BRST{*this, "BRST"};  // name
  CNumericCol m_BRSTNR{*this, "BRSTNR"};
  CNumericCol m_RESID{*this, "RESID"};
  CNumericCol m_GRUPPE{*this, "GRUPPE"};
  CNumericCol m_CO2MAX{*this, "CO2MAX"};
  CNumericCol m_FM1{*this, "FM1"};
  CNumericCol m_FM2{*this, "FM2"};
  CNumericCol m_FR_OK{*this, "FR_OK"};
  CNumericCol m_FR_MK{*this, "FR_MK"};
  CNumericCol m_FC0{*this, "FC0"};
  CNumericCol m_FC1{*this, "FC1"};
  CNumericCol m_FC2{*this, "FC2"};
  CNumericCol m_FC3{*this, "FC3"};
  CNumericCol m_FW{*this, "FW"};
  CNumericCol m_FS1{*this, "FS1"};
  CNumericCol m_FS2{*this, "FS2"};
  CNumericCol m_FX1{*this, "FX1"};
  CNumericCol m_FX2{*this, "FX2"};
  CNumericCol m_FX3{*this, "FX3"};
  CNumericCol m_ATMO{*this, "ATMO"};
  CNumericCol m_FLAG_A{*this, "FLAG_A"};
  CNumericCol m_FLAG_O{*this, "FLAG_O"};
  CNumericCol m_FLAG_L{*this, "FLAG_L"};
  CNumericCol m_FLAG_B{*this, "FLAG_B"};
  CNumericCol m_RESID1{*this, "RESID1"};
  CNumericCol m_RESID2{*this, "RESID2"};
  CBoolCol m_AKTIV{*this, "AKTIV"};  // older files lack it: every fuel active
  CNumericCol m_HU{*this, "HU"};     // net calorific value [kWh/kg or kWh/m³]
};
