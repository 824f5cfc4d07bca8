// One heat generator of the air-flue occupancy dialog (template 103), inside its tab: the height
// to the next heat generator (hidden for the top one) and the connector, either the
// manufacturer's concentric system with its bends, elbows and stretched length, or another system
// with the diameter of its connection pipe. Every edited field and every click on a system button
// marks the record as changed; showing a record never does.
#pragma once

#include <wx/panel.h>

#include <optional>
#include <string>

#include "tender/ui/core/las_transfer.h"

class CDlgPageWrz : public wxPanel {
 public:
  // The page inside `parent` (the tab control) for `record` (not owned).
  CDlgPageWrz(wxWindow* parent, velkui::CLasWrzDaten& record, bool letzter);

  // Shows another record (its Geaendert cleared); the top heat generator has no distance field.
  void Aktualisieren(velkui::CLasWrzDaten& record, bool letzter);
  // Takes the edited fields into the record. A field outside its limits is not taken: its id and
  // range message come back, and the record keeps its value.
  struct Fehler {
    int feld;
    std::string text;
  };
  std::optional<Fehler> Holen();

  velkui::CLasWrzDaten& Record() { return *m_pRecord; }
  void OnHerstellerSystem();
  void OnAndere();

 private:
  void ZeigeWerte();
  void ZeigeSystem(bool hersteller);

  velkui::CLasWrzDaten* m_pRecord;
  bool m_bZeigt = false;  // the fields are being filled: their events are no edits
};
