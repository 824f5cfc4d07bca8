// The dialogs the view owns beside the master dialog, made by their commands.
#pragma once

#include <functional>
#include <memory>

#include "shell/core/main_view_control.h"

// The maker of the view's module dialogs: the flue-gas fan dialog for its command, beside the
// document's main view; nothing for other commands.
std::function<std::unique_ptr<hauptansicht::CModulDialog>(CZenthorDoc& doc, int befehl)> ModulDialogDienst();
// Whether ModulDialogDienst makes the dialog of `befehl`.
bool BietetModulDialog(int befehl);
