// What a calculation run asks of the user interface: a status window with a progress bar and
// status lines, posted input commands, redraws and the few dialogs a run may open.
//
// The runs live in the core and run without a display. The GUI registers one set of callbacks at
// start-up; headless runs register nothing, so a run then shows nothing, posts nothing and takes
// the answer a dialog gives by default (an unanswered cross-section choice counts as cancelled).
// A user's stop reaches the run only through CZenthorDoc::SetAbbruch and m_bReiheAbbrechen,
// which the status window's buttons call between the messages the run pumps.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class CZenthorDoc;

// The modeless status window of a multiple-occupancy run (and of its cross-section series).
class CBerechnungsStatus {
 public:
  virtual ~CBerechnungsStatus() = default;
  // Shows the status line of a stage (with the series' cross-section when one runs).
  virtual void SetzeStatusText(const std::string& text) = 0;
  // Progress bar: back to the start, one step on, `n` steps back.
  virtual void ResetFortschritt() = 0;
  virtual void Schritt() = 0;
  virtual void Zurueck(int n) = 0;
  // A cross-section of a series is finished: the window adds its line and may wait for the
  // user's "&Weiter" (the run pumps messages until IstWeiter answers true).
  virtual void AddQuerschnittLine(int form, double d, double a, double b, bool erfuellt) = 0;
  virtual bool IstWeiter() const = 0;
  virtual void SetzeWeiter(bool weiter) = 0;
};

// The callbacks of the user interface; every entry may be empty.
struct CBerechnungsOberflaeche {
  // Every entry that concerns a document names it: several calculation windows may be open, and
  // a run must reach the windows of its own document, not whichever one is active.
  // Creates and shows the status window of `doc`'s run (dialog 376 during a series, 355 otherwise).
  std::function<std::unique_ptr<CBerechnungsStatus>(int dialog, CZenthorDoc& doc)> erzeugeStatusFenster;
  // Posts an input or program command to the document's view (WM_COMMAND).
  std::function<void(CZenthorDoc& doc, int befehl)> postBefehl;
  // Redraws every view of the document at once (hint 0 plain, 1 after a calculation).
  std::function<void(CZenthorDoc& doc, int hint)> aktualisiereAnsichten;
  // Sends the registered close message so that an open input page of `doc` takes over its data.
  std::function<void(CZenthorDoc& doc)> schliesseEingabeSeite;
  // Information dialog that can suppress itself through [abschnitt] schluessel.
  std::function<void(const std::string& titel, const std::string& text, const std::string& abschnitt,
                     const std::string& schluessel)>
      zeigeInfo;
  // Cross-section dialog of a multiple occupancy's series: proposal area [m²], shape, system;
  // answers true on OK with the chosen diameter and sides [m].
  std::function<bool(double flaeche, int form, int system, double& d, double& a, double& b)> waehleQuerschnitt;
  // Wait cursor on or off.
  std::function<void(bool an)> warteCursor;
};

// Registers the callbacks; returns the previous set so that a test can restore it.
CBerechnungsOberflaeche SetBerechnungsOberflaeche(CBerechnungsOberflaeche oberflaeche);
const CBerechnungsOberflaeche& GetBerechnungsOberflaeche();
