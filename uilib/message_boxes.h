// The program's message boxes as wx dialogs.
//
// Code below the windows reports through QMessageBox (foundation/ui_hooks.h); the windowed program
// routes those boxes here, so every message the program shows goes through the one hook that
// headless runs and tests replace. wx knows the buttons yes/no/cancel and OK only: abort, retry
// and ignore are shown on those buttons with their own labels.
#pragma once

#include <string>

#include "foundation/ui_hooks.h"

// The wx style of a message dialog for a box type of the program (buttons, icon, default button).
long MeldungsStil(unsigned typ);
// The program's answer (IDYES, IDRETRY ...) for the wx answer `wxAntwort` of a box of `typ`.
int MeldungsAntwort(int wxAntwort, unsigned typ);

// Shows a box parented to the active top window and answers the program's code.
int ZeigeMeldung(const std::string& text, const std::string& titel, unsigned typ);

// Routes QMessageBox and QMessageBeep to wx; the previous handlers come back when the object ends.
class CWxMeldungen {
 public:
  CWxMeldungen();
  ~CWxMeldungen();
  CWxMeldungen(const CWxMeldungen&) = delete;
  CWxMeldungen& operator=(const CWxMeldungen&) = delete;

 private:
  MessageBoxHandler m_BoxVorher;
  MessageBeepHandler m_BeepVorher;
};
