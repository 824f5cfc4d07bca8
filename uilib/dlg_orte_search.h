// "Suche nach Orten/Postleitzahlen".
#pragma once

#include "uilib/core/place_records.h"
#include "uilib/xrc_dialog.h"

class CTabPlzOrt;

class CDlgOrteSearch : public CXrcDialog {
 public:
  CDlgOrteSearch(wxWindow* parent, CTabPlzOrt& tab, int sortierung = COrteSuche::kNachNamen,
                 bool hoehenHinweis = false);
  // Use it only after ShowModal answered wxID_OK, as CDlgOrte does.
  long Gewaehlt() const { return m_Suche.Gewaehlt(); }
  void OnFilter();
  void OnSortierung();
  void OnAuswahl();
  void OnOK();

 private:
  CTabPlzOrt& m_Tab;
  COrteSuche m_Suche;
  CListBoxSink m_Liste;
  // When set, the note 1552 is shown for a selected place whose m_GEOH is -99.
  bool m_bHoehenHinweis;
};
