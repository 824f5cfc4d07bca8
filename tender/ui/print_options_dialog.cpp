/*
 * Keeps the radio buttons and check boxes in step with one set of values, m_Werte. Holen reads the
 * controls into it and Zeigen writes it back; OnArtWechsel runs both around velk::ArtWechsel,
 * whose answer decides which controls are enabled. DruckOptionen fills the values from the tender
 * and hands them back only after OK.
 */
#include "tender/ui/print_options_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include "tender/model/tender_document.h"
#include "tender/ui/list_view.h"
#include "tender/ui/velk_resources.h"

namespace {

// The position in the array is the value stored in art or option, so the order matters: control
// 1060 stands for kind 1 and 1059 for kind 2.
constexpr int kArten[3] = {1058, 1060, 1059};
constexpr int kOptionen[3] = {1062, 1063, 1064};
constexpr int kKopf = 1208, kAbsender = 1209, kAnwender = 1020, kMwst = 1093, kAbschnitt = 1094, kGesamt = 1095;

}  // namespace

CDlgDrkOptionen::CDlgDrkOptionen(wxWindow* parent, const velk::DruckOptionenWerte& werte) : m_Werte(werte) {
  VelkRessourcen().LoadDialog(this, parent, "144");
  for (int i = 0; i < 3; ++i) {
    // The id is captured by value because the handler runs long after the loop.
    Bind(
        wxEVT_RADIOBUTTON, [this, id = kArten[i]](wxCommandEvent&) { OnArtWechsel(id); }, kArten[i]);
    Bind(
        wxEVT_RADIOBUTTON, [this, id = kOptionen[i]](wxCommandEvent&) { OnArtWechsel(id); }, kOptionen[i]);
  }
  // Of the check boxes only the letterhead updates the dialog at once; the others are read by the
  // next Holen.
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnArtWechsel(kKopf); }, kKopf);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  // Must come before OnArtWechsel, which starts with Holen and would otherwise overwrite the given
  // values with the template's button states. The 0 matches no kind, so the kind stays as given.
  Zeigen();
  OnArtWechsel(0);
  Fit();
  Centre();
}

void CDlgDrkOptionen::Holen() {
  for (int i = 0; i < 3; ++i) {
    // A negative art means no kind chosen yet: it is kept, whatever the buttons show, until
    // OnArtWechsel gets the id of a kind.
    if (const auto* r = dynamic_cast<const wxRadioButton*>(FindWindow(kArten[i]));
        r && r->GetValue() && m_Werte.art >= 0)
      m_Werte.art = i;
    if (const auto* r = dynamic_cast<const wxRadioButton*>(FindWindow(kOptionen[i])); r && r->GetValue())
      m_Werte.option = i;
  }
  const std::pair<int, int velk::DruckOptionenWerte::*> schalter[] = {
      {kKopf, &velk::DruckOptionenWerte::kopf},
      {kAbsender, &velk::DruckOptionenWerte::absender},
      {kAnwender, &velk::DruckOptionenWerte::anwender},
      {kMwst, &velk::DruckOptionenWerte::mwst},
      {kAbschnitt, &velk::DruckOptionenWerte::abschnittpreis},
      {kGesamt, &velk::DruckOptionenWerte::gesamtsumme}};
  // A switch whose control is missing keeps its value.
  for (const auto& [id, wert] : schalter)
    if (const auto* c = dynamic_cast<const wxCheckBox*>(FindWindow(id))) m_Werte.*wert = c->GetValue() ? 1 : 0;
}

void CDlgDrkOptionen::Zeigen() {
  for (int i = 0; i < 3; ++i) {
    if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kArten[i]))) r->SetValue(m_Werte.art == i);
    if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kOptionen[i]))) r->SetValue(m_Werte.option == i);
  }
  const std::pair<int, int> schalter[] = {
      {kKopf, m_Werte.kopf}, {kAbsender, m_Werte.absender},        {kAnwender, m_Werte.anwender},
      {kMwst, m_Werte.mwst}, {kAbschnitt, m_Werte.abschnittpreis}, {kGesamt, m_Werte.gesamtsumme}};
  for (const auto& [id, wert] : schalter)
    if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(id))) c->SetValue(wert != 0);
}

void CDlgDrkOptionen::OnArtWechsel(int id) {
  Holen();
  // Sets the clicked kind directly, since Holen leaves a negative art alone.
  for (int i = 0; i < 3; ++i)
    if (id == kArten[i]) m_Werte.art = i;
  const velk::DruckOptionenFreigabe f = velk::ArtWechsel(m_Werte);
  if (wxWindow* w = FindWindow(kAnwender)) w->Enable(f.anwender);
  for (int o : kOptionen)
    if (wxWindow* w = FindWindow(o)) w->Enable(f.preisOptionen);
  for (int s : {kMwst, kAbschnitt, kGesamt})
    if (wxWindow* w = FindWindow(s)) w->Enable(f.preisSchalter);
  if (wxWindow* w = FindWindow(kAbsender)) w->Enable(f.absender);
  Zeigen();
}

void CDlgDrkOptionen::OnOK() {
  // Picks up the check boxes that have no handler of their own.
  Holen();
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}

bool DruckOptionen(wxWindow* parent, CVELKDoc& doc, CVELKView* ansicht) {
  CDlgDrkOptionen dlg(parent, velk::DruckOptionenAus(doc));
  if (ZeigeModal(dlg, CDlgDrkOptionen::kHilfeKontext, ansicht) != wxID_OK) return false;
  velk::DruckOptionenUebernehmen(doc, dlg.Werte());
  return true;
}
