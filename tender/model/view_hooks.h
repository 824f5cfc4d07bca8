// What the tender model asks of the views: redrawing the section tabs, showing or hiding the
// section page, and the request to recompute and show the totals (message 1066).
//
// The model never touches a widget. The GUI registers an implementation with the application
// object at start-up; headless runs keep the default, which does nothing, so the model's own
// recomputation still happens and nothing is shown.
#pragma once

#include <string>

class CVelkAnsicht {
 public:
  virtual ~CVelkAnsicht() = default;
  // The list view rebuilds its section tabs and selects tab `tab`.
  virtual void AbschnitteNeuZeigen(int /*tab*/) {}
  // Shows or hides the section page with its article grid while sections are built.
  virtual void AbschnittSeiteZeigen(bool /*zeigen*/) {}
  // Writes `text` into the section tab `tabIndex` (0-based).
  virtual void TabText(int /*tabIndex*/, const std::string& /*text*/) {}
  // Message 1066: recompute and show the totals.
  virtual void SummenAnzeigen() {}
  // Hides (false) or shows again (true) the active view around a recomputation.
  virtual void AktiveAnsichtZeigen(bool /*zeigen*/) {}
  // True when the main window is the active window (edits of a line react only then).
  virtual bool HauptfensterAktiv() const { return true; }

  // --- what the document asks of the list view ---------------------------------------------
  // The view shows its fields again from the document (after totals, a read file ...).
  virtual void FelderZeigen() {}
  // The list view shows section `nummer` with its row `zeile` (0-based) current.
  virtual void AbschnittZeigen(int /*nummer*/, int /*zeile*/) {}
  // The currency labels of the view and its section page show `waehrung`.
  virtual void WaehrungZeigen(const std::string& /*waehrung*/) {}
  // The project caption shows this project number (empty: "unknown").
  virtual void ProjektZeigen(const std::string& /*projektNr*/) {}
  // The main frame switches to the list view.
  virtual void ZurListe() {}
  // The stored view word of a tender file that was read.
  virtual void Wert40Setzen(int /*wert*/) {}
  // Index (0-based) of the section tab the list view shows.
  virtual int AktuellerTab() const { return 0; }
};
