#include "uilib/dlg_drucker_wahl.h"

#include <wx/combobox.h>
#include <wx/listbox.h>

using namespace xrc_steuerung;

CDlgDruckerWahl::CDlgDruckerWahl(wxWindow* parent, const std::vector<std::string>& drucker)
    : CXrcDialog(parent, "5437") {
  if (!Geladen()) return;
  auto* liste = Fenster<wxListBox>(this, 5438);
  for (const auto& d : drucker) liste->Append(W(d));
  if (!drucker.empty()) liste->SetSelection(0);
  if (auto* papier = Fenster<wxComboBox>(this, 5439)) {
    for (const char* p : {"A4", "A3", "Letter"}) papier->Append(p);
    papier->SetValue("A4");
  }
  if (auto* seiten = Fenster<wxComboBox>(this, 5440)) {
    for (const char* s : {"one-sided", "two-sided-long-edge", "two-sided-short-edge"}) seiten->Append(s);
    seiten->SetValue("one-sided");
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  Fit();
}

plat::report::PrinterSettings CDlgDruckerWahl::Wahl() const {
  plat::report::PrinterSettings s;
  auto* liste = Fenster<wxListBox>(this, 5438);
  if (liste && liste->GetSelection() != wxNOT_FOUND) s.name = U(liste->GetStringSelection());
  if (const std::string p = Text(5439); !p.empty()) s.options["media"] = p;
  if (const std::string d = Text(5440); !d.empty()) s.options["sides"] = d;
  return s;
}
