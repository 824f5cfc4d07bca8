// The folder selection (wxDirDialog): true with the chosen folder in `pfad`; false and an empty
// `pfad` when cancelled.
#pragma once

#include <wx/window.h>

#include <string>

class CFolderBrowse {
 public:
  static bool Browse(wxWindow* owner, const std::string& titel, std::string& pfad);
};
