/*
 * Runs wxDirDialog with UTF-8 strings at the interface, and clears the path first so that a
 * cancelled choice cannot leave an old one behind.
 */
#include "uilib/folder_browse.h"

#include <wx/dirdlg.h>

namespace {
wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }
}  // namespace

bool CFolderBrowse::Browse(wxWindow* owner, const std::string& titel, std::string& pfad) {
  pfad.clear();
  wxDirDialog dlg(owner, W(titel), wxEmptyString, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dlg.ShowModal() != wxID_OK) return false;
  pfad = U(dlg.GetPath());
  return true;
}
