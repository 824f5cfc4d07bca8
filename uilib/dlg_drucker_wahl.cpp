/*
 * Offers a printer list with paper and sides choices that follow the selected printer. Each
 * printer change queries m_Quelle, turns the answer into m_Angebot and refills both combo boxes
 * from it. Wahl later maps the box selections back through the same m_Angebot, so boxes and offer
 * must always be replaced together.
 */
#include "uilib/dlg_drucker_wahl.h"

#include <wx/combobox.h>
#include <wx/listbox.h>

#include <utility>

using namespace xrc_steuerung;

CDlgDruckerWahl::CDlgDruckerWahl(wxWindow* parent, const std::vector<std::string>& drucker, AngebotsQuelle angebot)
    : CXrcDialog(parent, "5437"), m_Quelle(std::move(angebot)) {
  if (!m_Quelle) m_Quelle = [](const std::string& name) { return plat::report::QueryPrinterChoices(name); };
  if (!Geladen()) return;
  auto* liste = Fenster<wxListBox>(this, 5438);
  for (const auto& d : drucker) liste->Append(W(d));
  if (!drucker.empty()) liste->SetSelection(0);
  // SetSelection sends no event in wxWidgets, so the first fill needs this direct call. It also
  // fills the boxes when the printer list is empty.
  DruckerGewechselt();
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { DruckerGewechselt(); }, 5438);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  Fit();
}

void CDlgDruckerWahl::DruckerGewechselt() {
  auto* liste = Fenster<wxListBox>(this, 5438);
  // Without a chosen printer (or a print server) the common offers.
  plat::report::PrinterChoices choices;
  if (liste && liste->GetSelection() != wxNOT_FOUND) choices = m_Quelle(U(liste->GetStringSelection()));
  m_Angebot = DruckerAngebotAus(choices);
  auto fuelle = [](wxComboBox* box, const std::vector<DruckOption>& optionen, int standard) {
    if (!box) return;
    box->Clear();
    for (const DruckOption& o : optionen) box->Append(W(o.anzeige));
    if (!optionen.empty()) box->SetSelection(standard);
  };
  fuelle(Fenster<wxComboBox>(this, 5439), m_Angebot.papier, m_Angebot.papierStandard);
  fuelle(Fenster<wxComboBox>(this, 5440), m_Angebot.seiten, m_Angebot.seitenStandard);
}

plat::report::PrinterSettings CDlgDruckerWahl::Wahl() const {
  plat::report::PrinterSettings s;
  auto* liste = Fenster<wxListBox>(this, 5438);
  if (liste && liste->GetSelection() != wxNOT_FOUND) s.name = U(liste->GetStringSelection());
  // Box rows are in option order, so the row number is the index: row 1 of the paper box yields
  // papier[1].wert. No selection (-1) or an index past the end yields an empty string.
  auto wert = [](const wxComboBox* box, const std::vector<DruckOption>& optionen) -> std::string {
    if (!box) return {};
    const int i = box->GetSelection();
    return i >= 0 && i < static_cast<int>(optionen.size()) ? optionen[static_cast<std::size_t>(i)].wert : std::string();
  };
  // An empty value adds no key, so the settings hold just the options that were really chosen.
  if (const std::string p = wert(Fenster<wxComboBox>(this, 5439), m_Angebot.papier); !p.empty()) s.options["media"] = p;
  if (const std::string d = wert(Fenster<wxComboBox>(this, 5440), m_Angebot.seiten); !d.empty()) s.options["sides"] = d;
  return s;
}
