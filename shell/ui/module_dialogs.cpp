/*
 * Links the fan command to its dialog: the function handed out finds the document's view first and
 * returns null when there is no view or the command is a different one.
 */
#include "shell/ui/module_dialogs.h"

#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/fan_dialog.h"
#include "shell/ui/main_view.h"

bool BietetModulDialog(int befehl) { return befehl == qkcmd::ID_SAUGER; }

std::function<std::unique_ptr<hauptansicht::CModulDialog>(CZenthorDoc& doc, int befehl)> ModulDialogDienst() {
  return [](CZenthorDoc& doc, int befehl) -> std::unique_ptr<hauptansicht::CModulDialog> {
    CZenthorView* ansicht = CZenthorView::AnsichtVon(&doc);
    if (ansicht == nullptr) return nullptr;
    if (BietetModulDialog(befehl)) return ErzeugeSaugerDialog(doc, ansicht);
    return nullptr;
  };
}
