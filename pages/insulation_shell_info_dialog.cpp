/*
 * Keeps the check box of the insulation-shell information in the profile section that m_strSektion
 * names; OnOK writes it back.
 */
#include "pages/insulation_shell_info_dialog.h"

#include "platform/profile/profile.h"

namespace {
constexpr int kNichtMehr = 1712;
}

CDlgInfoDSchalen::CDlgInfoDSchalen(wxWindow* parent, std::string sektion)
    : CXrcDialog(parent, "516"), m_strSektion(std::move(sektion)) {
  // Reads m_strSektion, as the parameter has already been moved from.
  SetChecked(kNichtMehr, plat::GetProfileInt(m_strSektion, "DaemmInfo", 0) != 0);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

void CDlgInfoDSchalen::OnOK() {
  plat::WriteProfileInt(m_strSektion, "DaemmInfo", Checked(kNichtMehr) ? 1 : 0);
  Beende(wxID_OK);
}
