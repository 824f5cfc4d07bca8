// The dialog templates and menus compiled into the program (resources/dialogs, resources/menus).
//
// They are loaded into wx's resource store once, before the first window asks for one. Controls are
// named by their numbers, so XRCID("1045") is 1045 and the program's control ids are the wx ids;
// commands beyond wx's id range are named by their numbers too and get WxCommandId's ids
// (XRCID("40005") == WxCommandId(40005)). Only the numbers the templates name are registered (a
// table the build reads from the templates): wx's id table hashes such names badly, so registering
// every number of the range would cost most of a window start.
#pragma once

#include <span>

class wxWindow;

// Loads the XRC image handlers and the program's resources; later calls do nothing.
void LadeRessourcen();

// Makes the toolkit's own texts German (its catalogue "wxstd" for "de", installed with the
// toolkit's translations); LadeRessourcen calls it. False when the catalogue is not installed:
// the toolkit's texts then stay English.
bool LadeToolkitTexte();

// The dialogs the desktop's toolkit draws itself (file choice, printing) take their texts from the
// system's message catalogues, in the language of the process's locale: makes that German, also
// where the process runs in the plain "C" locale. LadeToolkitTexte calls it.
void DeutscheSystemdialoge();

// The buttons of `fenster` and the windows below it that carry a standard id and its standard
// label keep that (German) label: the toolkit would show its own stock label instead, which
// follows the process's locale and is English on most installations. LadeToolkitTexte has every
// window do this when it is shown.
void DeutscheKnopftexte(wxWindow& fenster);

// The command numbers beyond wx's id range that the templates name, in ascending order.
std::span<const int> XrcBefehlsnummern();
