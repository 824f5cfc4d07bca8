/*
 * Puts tips on the walking buttons by pairing each button id with a text number and looking the id
 * up in the window. A button the window lacks is skipped, so pages with different button sets can
 * share this one routine.
 */
#include "pages/page_tooltips.h"

#include <wx/window.h>

#include <utility>

#include "foundation/strings.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "uilib/command_ids.h"

void SetzeSeitenTipps(wxWindow& fenster, wxWindow* navigatorBild) {
  if (plat::GetProfileInt("Global", "ToolTip", 1) == 0) return;
  const std::pair<int, unsigned> tipps[] = {{wxID_OK, 10421u},
                                            {seiten::IDC_ZURUECK, 10422u},
                                            {WxCommandId(seiten::IDC_HILFE), 10423u},
                                            {wxID_CANCEL, 10424u}};
  for (const auto& [id, text] : tipps)
    if (wxWindow* knopf = fenster.FindWindow(id)) knopf->SetToolTip(wxString::FromUTF8(LoadString(text)));
  if (navigatorBild != nullptr) navigatorBild->SetToolTip(" ");
}
