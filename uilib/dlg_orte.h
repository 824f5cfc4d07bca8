// "Orte": the place table's records.
#pragma once

#include <functional>

#include "uilib/core/place_records.h"
#include "uilib/xrc_dialog.h"

class CTabPlzOrt;

class CDlgOrte : public CXrcDialog {
 public:
  CDlgOrte(wxWindow* parent, CTabPlzOrt& tab);
  // After OK: the entered fields.
  const COrtFelder& Ergebnis() const { return m_Ergebnis; }
  COrtFelder Gezeigt() const;
  void Zeige(const COrtFelder& f);
  // Loads the current record.
  void Lade();
  // The search list runs here; a test replaces it (answer: the chosen record, 0 none).
  std::function<long(CTabPlzOrt&)> m_Suche;

  void OnNeu();
  void OnLoeschen();
  void OnAktuell();
  void OnSuche();
  void OnZurueck();
  void OnVor();
  void OnOK();

 private:
  void Melde(unsigned text);
  // Before the shown record is left: a changed one is saved or dropped on the user's word.
  bool Verlassen();
  CTabPlzOrt& m_Tab;
  COrtFelder m_Geladen;
  COrtFelder m_Ergebnis;
};
