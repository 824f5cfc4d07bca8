// What the field controls, the dialog bases and the common dialogs ask of the program they run in:
// the Enter option, the help, the main window (its status bar and its commands) and the print
// set-up (the report form of a document kind, its default form kind, the printer definition
// files).
//
// The program implements the interface and hands it to its main window; every window below it
// (dialogs opened on it included) finds it through its parents. A window under no program gets
// the plain behaviour: Enter accepts, no help, the toolkit's top window, no print set-up.
#pragma once

#include <string>

class wxStatusBar;
class wxWindow;

class CUiProgramm {
 public:
  virtual ~CUiProgramm() = default;

  // The operating option: Enter moves to the next field instead of accepting the dialog.
  virtual bool EnterGehtWeiter() const = 0;
  // Opens the help with a help context id.
  virtual void Hilfe(int kontext) = 0;
  // True while there is a help to open: without it the help buttons are disabled and no prompt
  // invites the user to press F1.
  virtual bool HilfeVorhanden() const = 0;
  // The main window: presets are sent to it as commands, prompt mode 2 uses its status bar. Null
  // for the toolkit's top window.
  virtual wxWindow* Hauptfenster() const = 0;

  // The report form whose margins and options the form configuration edits, for a single or a
  // multiple occupancy; empty when the program prints no such form.
  virtual std::string DruckFormular(bool mehrfach) const = 0;
  // The form kind the print uses (0 short print, 1 standard print).
  virtual int FormularArt() const = 0;
  // The printer definition file of printer `n` (1 or 2); empty when the program keeps none.
  virtual std::string DruckerDatei(int n) const = 0;
};

// Hands `programm` to `fenster` and the windows below it (null takes it back). The program must
// outlive the window or be taken back first.
void GibUiProgramm(wxWindow& fenster, CUiProgramm* programm);
// The program handed to `fenster` or the nearest window above it; null when there is none.
CUiProgramm* UiProgramm(const wxWindow* fenster);

// The questions of the controls, answered by the program of `fenster` or the plain behaviour.
bool EnterGehtWeiter(const wxWindow* fenster);
void RufeHilfe(const wxWindow* fenster, int kontext);
bool HilfeVorhanden(const wxWindow* fenster);
// Disables the help buttons of `dialog` (the standard help id and the field menu's help command)
// while its program has no help to open; enables them again once it has.
void PasseHilfeKnoepfeAn(wxWindow& dialog);
wxWindow* Hauptfenster(const wxWindow* fenster);
// The main window's status bar, or null.
wxStatusBar* HauptStatusleiste(const wxWindow* fenster);
