// The operating options and services the field controls and dialog bases ask of the program: the
// Enter option, the help call, the main window's status bar and its commands.
//
// They come from the application object when one runs; tests and programs without one set them
// here. The set values live in one options object that the program owns for its whole run.
#pragma once

#include <functional>

class wxStatusBar;
class wxWindow;

struct CUiOptionen {
  // [Global] "Bedienung": Enter moves to the next field; -1 = ask the application object.
  int nEnterWeiter = -1;
  // Opens the help with a help context id; empty = the application object's help.
  std::function<void(int kontext)> hilfe;
  // The main window (presets sent as commands, status bar of prompt mode 2); null = wx's top window.
  wxWindow* pHauptfenster = nullptr;
};

// The one options object of the program.
CUiOptionen& UiOptionen();

bool EnterGehtWeiter();
// The application's help with HELP_CONTEXT.
void RufeHilfe(int kontext);
wxWindow* Hauptfenster();
// The main window's status bar, or null.
wxStatusBar* HauptStatusleiste();
