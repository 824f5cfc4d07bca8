/*
 * Runs the mass-flow calculator on the dialog's own copy and, after OK, carries the results into
 * the heat generator. OnInitDialog ties the calculator's values to the fields; each checked edit
 * then goes through OnWertPruefen, which stores, recomputes and shows the form again.
 * CDlgWaerme::OnMassenstrom opens the dialog and UebernehmeMassenstrom does the transfer, so
 * leaving without OK changes nothing in the heat generator's calculator.
 */
#include "pages/mass_flow_dialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

#include "calc/heat_generator.h"
#include "pages/core/mass_flow_text.h"
#include "pages/heat_generator_page.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {
constexpr int kVorlage = 535;
constexpr int kZwischenablage = 1752;
constexpr int kEinheitBrennstoff = 1751;

// The pointers lead into `r` itself, so they hold only as long as that calculator stays where it
// is. OnInitDialog passes the member m_Rechner for this reason.
std::vector<CWerte*> Werte(CCalcMassenstrom& r) {
  return {&r.m_Dampfmenge,        &r.m_Wirkungsgrad,    &r.m_Abgastemperatur,  &r.m_Dampftemperatur,
          &r.m_Speisewassertemp,  &r.m_Luftmenge,       &r.m_Lambda,           &r.m_Heizwert,
          &r.m_Nennleistung,      &r.m_Brennstoffmenge, &r.m_Dampfdruck,       &r.m_Speisewasserdruck,
          &r.m_EnthalpieDampf,    &r.m_EnthalpieWasser, &r.m_NormVolumenstrom, &r.m_BetriebsVolumen,
          &r.m_Feuerungsleistung, &r.m_VolumenWasser,   &r.m_VolumenDampf,     &r.m_DichteDampf,
          &r.m_Verdampfung};
}

// The form's pieces in window order, up to the "Übernahme" button.
void Sammle(const wxWindow& w, std::vector<waerme::FormTeil>& teile, bool& ende) {
  for (const wxWindow* kind : w.GetChildren()) {
    // `ende` is shared by all levels of the recursion: once the button is met inside a box, the
    // outer loops stop too.
    if (ende) return;
    if (kind->GetId() == wxID_OK) {
      ende = true;
      return;
    }
    if (dynamic_cast<const wxStaticBox*>(kind) != nullptr) {
      // A box gives its title as a heading (true) first, then the pieces inside it follow as plain
      // parts (false).
      teile.push_back({true, kind->GetLabel().utf8_string()});
      Sammle(*kind, teile, ende);
    } else if (auto* t = dynamic_cast<const wxTextCtrl*>(kind)) {
      teile.push_back({false, t->GetValue().utf8_string()});
    } else if (dynamic_cast<const wxStaticText*>(kind) != nullptr) {
      teile.push_back({false, kind->GetLabel().utf8_string()});
    }
  }
}
}  // namespace

CDlgCalcMassenstrom::CDlgCalcMassenstrom(wxWindow* parent, const CCalcMassenstrom& rechner)
    : CQUARNDialog(kVorlage, parent, nullptr, 0), m_Rechner(rechner) {
  m_Felder.m_pData = &m_Rechner;
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnZwischenablage(); }, kZwischenablage);
}

void CDlgCalcMassenstrom::OnInitDialog() {
  // The values are registered before the base class initialises the dialog and before UpdateData
  // first shows them.
  for (CWerte* w : Werte(m_Rechner)) {
    CParsedEdit::SubclassWert(w, this);
    AddWert(w);
  }
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t wert) -> std::intptr_t {
    return OnWertPruefen(reinterpret_cast<CWerte*>(wert));
  });
  // Fuel number 4 and above gets the volume unit; up to 3 the template's label stays.
  if (m_Rechner.m_nBrennstoff > 3)
    if (wxWindow* e = FindWindow(kEinheitBrennstoff)) e->SetLabel(wxString::FromUTF8("m³n/h"));
  CQUARNDialog::OnInitDialog();
  m_Rechner.fnWechselEingabe(nullptr);
  UpdateData(0);
  Fit();
}

int CDlgCalcMassenstrom::OnWertPruefen(CWerte* wert) {
  // The order matters: the calculator must see the typed text first, and the last call shows what
  // it derived from it.
  UpdateData(1);
  m_Rechner.fnWechselEingabe(wert);
  UpdateData(0);
  return 1;
}

std::string CDlgCalcMassenstrom::FormularText() const {
  std::vector<waerme::FormTeil> teile;
  bool ende = false;
  Sammle(*this, teile, ende);
  return waerme::FormularText(teile);
}

bool CDlgCalcMassenstrom::OnZwischenablage() {
  const std::string text = FormularText();
  bool ok = false;
  if (wxTheClipboard->Open()) {
    // The clipboard takes ownership of the data object, so it is not deleted here.
    ok = wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();
  }
  if (wxWindow* e = FindWindow(1749)) e->SetFocus();
  return ok;
}

void UebernehmeMassenstrom(CWaerme& w, const CCalcMassenstrom& r) {
  w.m_Massenstrom = r;
  w.m_VolFlag = 1;
  w.m_QnVL.m_dWert = r.m_Nennleistung.m_dWert;
  w.m_QfVL.m_dWert = r.m_Feuerungsleistung.m_dWert;
  w.m_EtaVL.m_dWert = r.m_Wirkungsgrad.m_dWert;
  w.m_VolVL.m_dWert = r.m_NormVolumenstrom.m_dWert;
  w.m_TwVL.m_dWert = r.m_Abgastemperatur.m_dWert;
  // These values take the status of user input before the dependent values are computed.
  for (CWerte* v : {static_cast<CWerte*>(&w.m_PwVL), static_cast<CWerte*>(&w.m_CO2VL), static_cast<CWerte*>(&w.m_PwuVL),
                    static_cast<CWerte*>(&w.m_TwVL), static_cast<CWerte*>(&w.m_LuftVerhaeltnis)})
    v->m_nStatus = CWerte::STATUS_BENUTZER;
  w.m_LuftVerhaeltnis.m_dWert = 0.9;
  w.m_MVL.m_nStatus = 1;
  // Last, because it works on the values and statuses set above.
  w.BerechneAbhaengigeWerte();
}

void CDlgWaerme::OnMassenstrom() {
  CWaerme& w = Modul();
  // Stores the page's open edits first, so that neither the calculator nor the later refresh works
  // with outdated values.
  UpdateData(1);
  CDlgCalcMassenstrom dlg(this, w.m_Massenstrom);
  if (dlg.ShowModal() == wxID_OK) {
    UebernehmeMassenstrom(w, dlg.Rechner());
    SchalteAlleEingabefelder();
    UpdateData(0);
  }
  if (wxWindow* e = FindWindow(1035)) e->SetFocus();
}
