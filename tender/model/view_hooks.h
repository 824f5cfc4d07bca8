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
};
