// The terms of use of the heat-generator database: the rich text "waermedb.dat" of the program
// folder, read-only, with "Akzeptieren" and "NICHT akzeptieren". Any other way of closing the
// window counts as declined.
#pragma once

#include "uilib/xrc_dialog.h"

#include <string>

class CDlgWrzDbInfo : public CXrcDialog {
 public:
  enum : int { AKZEPTIERT = 1, ABGELEHNT = 2 };
  // `datei` is the path of the terms file; a missing file leaves the text empty.
  CDlgWrzDbInfo(wxWindow* parent, const std::string& datei);
  // AKZEPTIERT or ABGELEHNT.
  int Frage();
  std::string Text() const;
};

// The program's terms file.
std::string NutzungsbedingungenDatei();
