// "Adressdatenbank" (`erweitert`: the second version with match code and place list). Every field
// is a text value; the single-line ones are parsed edits that report Page Up and Page Down and,
// in the second version, F4 on the postcode, the place and the match code.
#pragma once

#include <functional>

#include "uilib/core/address_records.h"
#include "uilib/xrc_dialog.h"

class CTabAdresse;
class CTabPlzOrt;

class CDlgAdr : public CQuarnXrcDialog {
 public:
  CDlgAdr(wxWindow* parent, CTabAdresse& tab, CTabPlzOrt* orte, bool erweitert);
  // The shown fields (a store pass first).
  CAdressFelder Gezeigt();
  void Zeige(const CAdressFelder& f);
  void Lade();
  bool NeuAktiv() const;
  // The value of the field with control id `id` (the place is 1543 in the second version).
  CWString* Wert(int id);
  // Page Up (true) and Page Down (false) in a field.
  void OnTaste(bool zurueck);
  // F4 on a field: the place search on the postcode and the place, the search list on the match
  // code (second version). 1 when the field offers a selection.
  int OnAuswahl(CWerte* wert);
  // A field left with a changed text: the postcode fills the place list (second version).
  int OnWertGeaendert(CWerte* wert);
  // Enter has no default button to press here: the fields are stored and the focus moves on.
  void SaveAndEnd() override;
  int UpdateData(int store) override;
  std::function<long(CTabAdresse&)> m_Suche;  // the search; a test replaces it
  // The place search (the chosen place record, 0 none); a test replaces it.
  std::function<long(CTabPlzOrt&, int sortierung)> m_Ortsuche;
  // The search list (the chosen address record, 0 none); a test replaces it.
  std::function<long(CTabAdresse&)> m_Liste;

  void OnNeu();
  void OnLoeschen();
  void OnSpeichern();
  void OnSuche();
  void OnZurueck();
  void OnVor();
  void OnUebergabe(int code);
  void OnPlz();
  void OnOrt();
  void OnListe();
  void OnOrte();

 private:
  std::size_t AnzahlFelder() const;
  bool Verlassen();
  CTabAdresse& m_Tab;
  CTabPlzOrt* m_pOrte;
  bool m_bErweitert;
  CAdressFelder m_Geladen;
  CWString m_Werte[14];
};

// The second version of the address book on its own name.
class CDlgAdrV2 : public CDlgAdr {
 public:
  CDlgAdrV2(wxWindow* parent, CTabAdresse& tab, CTabPlzOrt* orte) : CDlgAdr(parent, tab, orte, true) {}
};
