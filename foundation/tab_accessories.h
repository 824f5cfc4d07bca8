// Tables around the product systems: the manufacturers (HERSTELL), the accessories with their
// resistance values (ZETAZUB) and the named value lists (SONST).
//
// Built like the product-system tables: the layout once, the columns as members named after the
// fields, and the lookups and list fills the input pages share.
#pragma once

#include <string>
#include <string_view>

#include "foundation/tab_list_sink.h"
#include "foundation/table_base.h"

// HERSTELL: manufacturers. VONWAS tells which database a manufacturer belongs to (1 heat
// generators, numbered from 5000; 2 product systems, numbered from 500; 3 flue-gas fans).
class CTabHerstell : public CTabBase {
 public:
  static const CTabLayout& Layout();
  // After the common construction, a manufacturer still numbered 45 gets its current number 524.
  CTabHerstell(plat::dbase::Context& ctx, const std::string& path);

  // Number (HNR) of the first manufacturer named exactly `name`; -1 when there is none.
  int FindHersteller(std::string_view name);
  // NAME of the manufacturer, or HERSTELLER when NAME is empty; empty when the number is unknown.
  std::string GetName(long hnr);

  CCharCol m_HERSTELLER{*this, "HERSTELLER"};
  CCharCol m_STRASSE{*this, "STRASSE"};
  CNumericCol m_PLZPOSTFAC{*this, "PLZPOSTFAC"};
  CNumericCol m_PLZ{*this, "PLZ"};
  CCharCol m_ORT{*this, "ORT"};
  CCharCol m_TEL{*this, "TEL"};
  CCharCol m_FAX{*this, "FAX"};
  CMemoCol m_INFO{*this, "INFO"};
  CNumericCol m_VONWAS{*this, "VONWAS"};
  CNumericCol m_HNR{*this, "HNR"};
  CCharCol m_BRST{*this, "BRST"};  // fuel numbers of the manufacturer's heat generators, "nn;" each
  CCharCol m_EMAIL{*this, "EMAIL"};
  CCharCol m_WWW{*this, "WWW"};
  CCharCol m_NAME{*this, "NAME"};
};

// ZETAZUB: accessories by manufacturer and kind (TYP 1 silencer, 2 flue damper, 3 secondary-air
// device). The fill operations put the record number into each entry's item data; the value
// queries take it back.
class CTabZetaZub : public CTabBase {
 public:
  enum : int { kSchalldaempfer = 1, kAbgasklappe = 2, kNebenluft = 3 };

  static const CTabLayout& Layout();
  CTabZetaZub(plat::dbase::Context& ctx, const std::string& path);

  // Silencer values of record `recNo`: POFFEN 0 gives the zeta value (flag 0), otherwise the
  // pressure loss [Pa] (flag 1). An unreachable record leaves 0, 0 and 1.
  void GetOeffnung(long recNo, double& druckverlust, double& zeta, int& flag);
  // ZOFFEN and ZZU of the record; 0 and 0 when it cannot be reached.
  void GetWerte(long recNo, double& offen, double& zu);
  // ZOFFEN and ZZU as whole numbers (the groups a secondary-air device suits); 1 and 6 when the
  // record cannot be reached.
  void GetGrenzen(long recNo, int& von, int& bis);
  // The manufacturers of one kind, each once, after the kind's fixed entries; selects
  // `aktuell` (letter case ignored) or else the first entry.
  void FillList(CTabListSink& list, const std::string& aktuell, int art);
  // The accessories of one manufacturer and kind; selects `aktuell` or nothing.
  void FillComboBox(CTabListSink& list, const std::string& hersteller, const std::string& aktuell, int art);

  CCharCol m_HERSTELLER{*this, "HERSTELLER"};
  CCharCol m_BEZ{*this, "BEZ"};
  CNumericCol m_ZOFFEN{*this, "ZOFFEN"};  // zeta open; lowest group of a secondary-air device
  CNumericCol m_ZZU{*this, "ZZU"};        // zeta closed; highest group of a secondary-air device
  CNumericCol m_POFFEN{*this, "POFFEN"};  // pressure loss open [Pa]
  CNumericCol m_PZU{*this, "PZU"};        // pressure loss closed [Pa]
  CNumericCol m_TYP{*this, "TYP"};
  CNumericCol m_DIN{*this, "DIN"};
};

// SONST: named value lists; the readers seek a KEY ("ABLV", "ZETA", "RAUH") and read the records
// with that key.
class CTabSonst : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabSonst(plat::dbase::Context& ctx, const std::string& path);

  CCharCol m_KEY{*this, "KEY"};
  CCharCol m_BEZ{*this, "BEZ"};
  CMemoCol m_WERTE{*this, "WERTE"};
};
