// How the main view holds its master dialog: the view owns the holder, the dialog lives as a
// top-level window of the frame (which destroys it with itself when it goes first).
#pragma once

#include <functional>
#include <memory>

#include "shell/core/main_view_control.h"

class wxWindow;
class CZenthorDoc;
class CSeitenRegister;
class CZntMasterDLG;

// Makes the hidden master dialog of the view `ansicht` over `doc`; `befehl` posts a command to
// the view.
std::unique_ptr<hauptansicht::CMasterSteuerung> ErzeugeMasterDialog(wxWindow* ansicht, CZenthorDoc& doc,
                                                                    const CSeitenRegister& seiten,
                                                                    std::function<void(int)> befehl);
// The dialog behind a holder made above (null for another kind of master or after it went).
CZntMasterDLG* MasterDialogVon(hauptansicht::CMasterSteuerung* master);
