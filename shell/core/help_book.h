// The program's help book and the idle text of the status bar that depends on it.
//
// The idle text invites the user to press F1. That only holds while a help book is installed and
// help is not switched off; without one the help commands are disabled, and the status bar says
// "Bereit" instead of pointing at a key that does nothing.
#pragma once

#include <string>

namespace hilfe {

// The help book: "qk13384.htb" in the program folder.
std::string BuchPfad();
// True when the help book is installed and help is not switched off ([Global] "Hilfe").
bool Vorhanden();
// The status bar's text while the mouse rests on nothing: string 57345 while help is available,
// else "Bereit".
std::string LeerlaufPrompt();

}  // namespace hilfe
