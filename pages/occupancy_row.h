// One row of the occupancy table: the occupancy's number, its heat generators, their connection
// and its exhaust-air choice. Every change goes into the structure at once.
#pragma once

#include <functional>

#include "pages/core/setup_rules.h"
#include "uilib/list_dialog.h"

class CDlgBelegung : public CListDialog {
 public:
  // `geaendert` runs after the heat-generator count changed (the page then decides the kind).
  CDlgBelegung(int zeile, CAufBauE& aufbau, std::function<void()> geaendert);
  bool Erzeuge(CListDlg* list, int rowsBefore) override;
  // Sets the row to occupancy `row.belegung`; the exhaust-air choice is disabled without an
  // exhaust-gas/exhaust-air system.
  void SetBelegung(const pages::OccupancyRow& row);
  int UpdateData(int store) override;
  const pages::OccupancyRow& Wert() const { return m_Zeile; }

 private:
  void OnAnzahl();
  CAufBauE& m_Aufbau;
  std::function<void()> m_Geaendert;
  pages::OccupancyRow m_Zeile;
};
