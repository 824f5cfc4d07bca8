// The swap of heat generators in a multiple occupancy: the other heat generators of the
// installation in a list; "Übernahme" hands the chosen one's data to the page, "Vertauschen"
// exchanges the data of the two in the document, each keeping its place.
#pragma once

#include "uilib/xrc_dialog.h"

class CWaerme;
class CZenthorDoc;
class wxListCtrl;

class CDlgWrzWahl : public CXrcDialog {
 public:
  // `aktuell` is the page's working copy (its unsaved edits count).
  CDlgWrzWahl(wxWindow* parent, CZenthorDoc& doc, const CWaerme& aktuell);

  void OnUebernahme();
  void OnVertauschen();
  // After OK: the heat generator whose data the page takes over; null: the page keeps its own.
  const CWaerme* Ergebnis() const { return m_pErgebnis; }
  wxListCtrl* Liste() const;
  void FuelleListe();

 private:
  int Auswahl() const;  // the index of the chosen heat generator in the document, -1 without
  CZenthorDoc& m_doc;
  const CWaerme& m_Aktuell;
  const CWaerme* m_pErgebnis = nullptr;
  int m_nPosition = -1;
};
