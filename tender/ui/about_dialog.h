// The about box of the tender program (CAboutDlg, template 100) with the build line.
#pragma once

#include <wx/dialog.h>

#include <string>

class CAboutDlg : public wxDialog {
 public:
  // `bauZeile` replaces the build line (pictures that must not change with each build).
  explicit CAboutDlg(wxWindow* parent, const std::string& bauZeile = {});
};

// "from 4. Jul 2013   13:58:44" of the build texts "Jul  4 2013" and "13:58:44", the month in
// German ("Mär", "Mai", "Okt", "Dez").
std::string BauZeile(const std::string& datum, const std::string& zeit);
// The German abbreviation of the compiler's month name ("Dec" gives "Dez").
std::string DeutscherMonat(const std::string& monat);
