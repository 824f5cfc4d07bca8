// The search in the heat-generator table: criteria (fuel, manufacturer, output range, year,
// condensing, type by sound or as part of the name), the hit list with the information window
// beside it, deleting an appliance the user entered himself, and the upkeep runs of the table
// (export, duplicates, check), whose buttons the template keeps hidden.
#pragma once

#include <string>
#include <vector>

#include "pages/core/heat_generator_search.h"
#include "uilib/xrc_dialog.h"

class CDlgWrzInfo;
class CTabHerstell;
class CTabWaerme;
class CWaerme;
class wxListCtrl;

class CdlgWrzSuche : public CXrcDialog {
 public:
  enum : int {
    IDC_BRENNSTOFF = 1140,
    IDC_HERSTELLER = 1647,
    IDC_VON = 1138,
    IDC_BIS = 1139,
    IDC_JAHR = 1040,
    IDC_TYP = 1220,
    IDC_AEHNLICH = 1745,
    IDC_TEIL = 1746,
    IDC_BRENNWERT = 1152,
    IDC_SUCHEN = 1239,
    IDC_LISTE = 1395,
    IDC_ANZAHL = 1041,
    IDC_LOESCHEN = 3,
    IDC_EXPORT = 1730,
    IDC_DUPLIKATE = 1778,
    IDC_CHECK = 1438,
    IDC_HILFE = 32773,
  };
  // `vorlage` gives the information window the structure of the page's appliance; `anlagenart`
  // is the installation kind (not 0: only appliances without rated output are searched).
  CdlgWrzSuche(wxWindow* parent, CTabWaerme* tabelle, CTabHerstell* herstell, const CWaerme& vorlage, int anlagenart);
  ~CdlgWrzSuche() override;

  // Presets before the dialog is shown: the fuel number (-1 none) and the manufacturer.
  void SetzeVorgaben(int brstnr, const std::string& hersteller);
  // The record of the chosen hit after OK; 0 for none.
  long Datensatz() const { return m_nDatensatz; }
  // A record was deleted: the table is packed when the dialog ends.
  bool Geloescht() const { return m_bGeloescht; }

  void OnBrennstoff();
  void OnSuchen();
  void OnListeAuswahl();
  void OnLoeschen();
  void OnUebernehmen();
  void OnExport();
  void OnDuplikate();
  void OnCheck();

  wxListCtrl* Liste() const;
  CDlgWrzInfo* Info() const { return m_pInfo; }
  // The hit line of the list (empty beyond the end): its columns.
  std::vector<std::string> Zeile(int index) const;
  // Packs the table when records were deleted; a failure is shown and the marks stay.
  void PackeTabelle();

 private:
  waerme::SuchKriterien LiesKriterien() const;
  void ZeigeKriterien(const waerme::SuchKriterien& k);
  long SatzDerAuswahl() const;

  CTabWaerme* m_pTabelle;
  CTabHerstell* m_pHerstell;
  const CWaerme& m_Vorlage;
  int m_nAnlagenart;
  int m_nVorgabeBrst = -1;
  std::string m_strVorgabeHersteller;
  long m_nDatensatz = 0;
  bool m_bGeloescht = false;
  bool m_bGepackt = false;
  CDlgWrzInfo* m_pInfo = nullptr;  // a child of the dialog
};
