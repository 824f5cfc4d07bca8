// Where a tender print goes, asked after the tender's own print options (print_options_dialog.h):
// the target among the offered ones (printer, preview or a file) and, for a file, its path. The
// document's print settings stay as they are.
#pragma once

#include "platform/report/report.h"

class wxWindow;
class CVELKDoc;

// Asks for the target of `request`; 0 with the request's target (and export file) set, negative
// when cancelled.
int DruckOptionen(wxWindow* parent, plat::report::PrintOptionsRequest& request, CVELKDoc& doc);
