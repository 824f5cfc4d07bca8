/*
 * Shows the about box and composes its build line from the compiler's date and time texts, with
 * the month put into German.
 */
#include "tender/ui/about_dialog.h"

#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "tender/ui/velk_resources.h"

std::string DeutscherMonat(const std::string& monat) {
  if (monat == "Mar") return "Mär";
  if (monat == "May") return "Mai";
  if (monat == "Oct") return "Okt";
  if (monat == "Dec") return "Dez";
  return monat;
}

std::string BauZeile(const std::string& datum, const std::string& zeit) {
  // The cuts below reach index 10; a shorter date is printed unchanged.
  if (datum.size() < 11) return "from " + datum + "   " + zeit;
  std::string tag = datum.substr(4, 2);
  // One-digit days are padded: "Jul  4 2013" gives " 4", then "4".
  if (tag[0] == ' ') tag.erase(0, 1);
  return "from " + tag + ". " + DeutscherMonat(datum.substr(0, 3)) + " " + datum.substr(7, 4) + "   " + zeit;
}

CAboutDlg::CAboutDlg(wxWindow* parent, const std::string& bauZeile) {
  VelkRessourcen().LoadDialog(this, parent, "100");
  if (auto* zeile = dynamic_cast<wxStaticText*>(FindWindow(1252)))
    zeile->SetLabel(wxString::FromUTF8(bauZeile.empty() ? BauZeile(__DATE__, __TIME__) : bauZeile));
  // Fitted only now, because the new label can change the width.
  Fit();
  CentreOnParent();
}
