/*
 * Shows a message with a tick box whose state is kept in the profile. Section, key, title and text
 * have to be set before the first ShowModal, because Vorbereiten reads them once and returns at
 * its guard afterwards.
 */
#include "pages/outlet_info_dialog.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "platform/profile/profile.h"

using namespace xrc_steuerung;

namespace {
constexpr int kText = 1600, kNichtMehr = 1705;
}

DlgInfoMuendung::DlgInfoMuendung(wxWindow* parent) : CXrcDialog(parent, "509") {
  if (auto* c = Fenster<wxCheckBox>(this, kNichtMehr))
    c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { SchalteNichtMehrAnzeigen(e.IsChecked()); });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
}

void DlgInfoMuendung::Vorbereiten() {
  if (m_bVorbereitet) return;
  m_bVorbereitet = true;
  SetChecked(kNichtMehr, plat::GetProfileInt(m_strSektion, m_strSchluessel, 0) != 0);
  if (!m_strCaption.empty()) SetTitle(W(m_strCaption));
  if (auto* t = Fenster<wxStaticText>(this, kText)) {
    // The text is set before Wrap, which breaks only the label it finds.
    if (!m_strText.empty()) t->SetLabel(W(m_strText));
    t->Wrap(FromDIP(380));
    t->SetForegroundColour(wxColour(0, 0, 255));
  }
  if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
}

int DlgInfoMuendung::ShowModal() {
  Vorbereiten();
  return CXrcDialog::ShowModal();
}

void DlgInfoMuendung::SchalteNichtMehrAnzeigen(bool an) {
  SetChecked(kNichtMehr, an);
  // Written at each toggle, so the choice is kept however the dialog is closed.
  plat::WriteProfileInt(m_strSektion, m_strSchluessel, an ? 1 : 0);
}
