// Tables of the manufacturers' flue systems: the product systems (BAUART), the materials
// (MATERIAL) with their thermal characteristics (MATKENNW) and the cross-sections of each system
// (QUERSCHN).
//
// Each class states its file once (Layout) and exposes its columns as members named after the
// fields, because the modules and dialogs read the columns of the current record directly; the
// few lookups the program shares live here. Lookups that switch to another tag always select the
// table's PRIMARY tag again, since callers walk the table in PRIMARY order between lookups.
#pragma once

#include <string>
#include <string_view>

#include "foundation/tab_list_sink.h"
#include "foundation/table_base.h"

// BAUART: one record per product system (construction type) of a manufacturer.
class CTabBauart : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabBauart(plat::dbase::Context& ctx, const std::string& path);

  // Wall thickness WA [m] of the system; 0 when no record has the number.
  double GetWA(long sysnr);
  // Largest bend angle MAXWINKEL [°] of the system; 0 when no record has the number.
  double GetMaxWinkel(long sysnr);
  // The system exists and is an air-flue system (LAS_HL or LAS_NHL).
  bool IsLAS(long sysnr);
  // Designation of the system without trailing blanks; empty when no record has the number.
  std::string GetBezeichnung(long sysnr);
  // Makes the first record whose designation is exactly `bezeichnung` (trailing blanks aside)
  // current; `recNo` receives the current record number afterwards (also when none matched).
  bool FindBezeichnung(std::string_view bezeichnung, long* recNo = nullptr);

  CCharCol m_BEZEICHNUN{*this, "BEZEICHNUN"};
  CNumericCol m_WA{*this, "WA"};                  // total wall thickness [m]
  CNumericCol m_WDW{*this, "WDW"};                // thermal resistance [m²K/W]
  CNumericCol m_WDWGRUPPE{*this, "WDWGRUPPE"};    // 0 = I .. 4 = IV
  CNumericCol m_RAUHIGKEIT{*this, "RAUHIGKEIT"};  // inner roughness [m]
  CNumericCol m_WDWINDEX{*this, "WDWINDEX"};
  CNumericCol m_S1{*this, "S1"};  // material numbers of the layers
  CNumericCol m_S2{*this, "S2"};
  CNumericCol m_S3{*this, "S3"};
  CNumericCol m_S4{*this, "S4"};
  CNumericCol m_S5{*this, "S5"};
  CNumericCol m_W1{*this, "W1"};  // layer thicknesses [m]
  CNumericCol m_W2{*this, "W2"};
  CNumericCol m_W3{*this, "W3"};
  CNumericCol m_W4{*this, "W4"};
  CNumericCol m_W5{*this, "W5"};
  CNumericCol m_MAXWINKEL{*this, "MAXWINKEL"};  // largest bend angle [°]
  CNumericCol m_SYSNR{*this, "SYSNR"};
  CNumericCol m_VERWENDUNG{*this, "VERWENDUNG"};
  CNumericCol m_HERSTELLER{*this, "HERSTELLER"};  // manufacturer number (HNR of HERSTELL)
  CNumericCol m_TYP{*this, "TYP"};
  CCharCol m_ZNR{*this, "ZNR"};  // approval number
  CNumericCol m_KATINDEX{*this, "KATINDEX"};
  CBoolCol m_VERB{*this, "VERB"};        // usable as connecting piece
  CBoolCol m_FU{*this, "FU"};            // moisture resistant
  CBoolCol m_SCHACHT{*this, "SCHACHT"};  // usable as shaft
  CBoolCol m_EROHR{*this, "EROHR"};      // usable as inner pipe
  CBoolCol m_PUE{*this, "PUE"};          // overpressure
  CBoolCol m_LAS_HL{*this, "LAS_HL"};    // air-flue system, layers from the system
  CBoolCol m_LAS_NHL{*this, "LAS_NHL"};  // air-flue system, closed
  CBoolCol m_AUFSATZ{*this, "AUFSATZ"};  // usable as top attachment
  // Bound before RAUSEN and TMAX, as the columns were always bound.
  CBoolCol m_SCHORN{*this, "SCHORN"};     // usable as single-walled chimney
  CNumericCol m_RAUSEN{*this, "RAUSEN"};  // outer roughness [m]
  CNumericCol m_TMAX{*this, "TMAX"};      // highest flue-gas temperature [°C]
  CBoolCol m_WDWCALC{*this, "WDWCALC"};   // resistance computed from the layers
  CBoolCol m_SHFT_NH{*this, "SHFT_NH"};
  CBoolCol m_SHFT_GLH{*this, "SHFT_GLH"};
  CBoolCol m_SHFT_GEH{*this, "SHFT_GEH"};
  CNumericCol m_RSCHACHT{*this, "RSCHACHT"};  // shaft roughness [m]
  CCharCol m_KLASSI{*this, "KLASSI"};         // classification after the product standard
  CCharCol m_CENR{*this, "CENR"};
  CCharCol m_KLNORM{*this, "KLNORM"};
  CCharCol m_GUELTIG{*this, "GUELTIG"};
};

// MATERIAL: materials with the uses they are offered for.
class CTabMaterial : public CTabBase {
 public:
  // Use flags of FillComboBox (0xFFFF: every material).
  enum : unsigned { kLuft = 1, kERohr = 2, kSchacht = 4, kDaemm = 8, kWand = 16, kAlle = 0xFFFF };

  static const CTabLayout& Layout();
  CTabMaterial(plat::dbase::Context& ctx, const std::string& path);

  // A material of exactly this name exists (trailing blanks aside).
  bool Exists(std::string_view name);
  // Fills `list` with the names of the materials whose uses match `useFlags`, in material-number
  // order, each with the negated material number as item data; the list is emptied first unless
  // `keepContents`, and "-" comes first with `dash`.
  void FillComboBox(CTabListSink& list, unsigned useFlags, bool keepContents = false, bool dash = false);

  CCharCol m_BEZ{*this, "BEZ"};
  CNumericCol m_MATNR{*this, "MATNR"};
  CBoolCol m_LUFT{*this, "LUFT"};  // still air
  CBoolCol m_EROHR{*this, "EROHR"};
  CBoolCol m_SCHACHT{*this, "SCHACHT"};
  CBoolCol m_DAEMM{*this, "DAEMM"};
  CBoolCol m_WAND{*this, "WAND"};
};

// MATKENNW: thermal characteristics of a material by temperature and layer thickness.
class CTabMatKennw : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabMatKennw(plat::dbase::Context& ctx, const std::string& path);

  CNumericCol m_MATNR{*this, "MATNR"};
  CNumericCol m_WDW{*this, "WDW"};        // thermal resistance [m²K/W]
  CNumericCol m_WLZ{*this, "WLZ"};        // thermal conductivity [W/(m·K)]
  CNumericCol m_TEMP{*this, "TEMP"};      // temperature [°C]
  CNumericCol m_SDICKE{*this, "SDICKE"};  // layer thickness [m]
};

// QUERSCHN: the standard cross-sections of each system, with the shaft or outer shell.
class CTabQuerschn : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabQuerschn(plat::dbase::Context& ctx, const std::string& path);

  CNumericCol m_QFORM{*this, "QFORM"};  // 0 round, 1 square, 2 rectangular, 3 oval
  CNumericCol m_SYSNR{*this, "SYSNR"};
  CNumericCol m_WEITE1{*this, "WEITE1"};  // [m]
  CNumericCol m_WEITE2{*this, "WEITE2"};  // [m]
  CNumericCol m_WA{*this, "WA"};          // inner wall thickness [m]
  CNumericCol m_QFORM_S{*this, "QFORM_S"};
  CNumericCol m_W1_S{*this, "W1_S"};  // [m]; 0: no shaft part
  CNumericCol m_W2_S{*this, "W2_S"};  // [m]
  CNumericCol m_WA_S{*this, "WA_S"};  // [m]
};
