#include "pages/basic_pages.h"

#include <wx/settings.h>

#include <memory>

#include "pages/dlg_auf_raum.h"
#include "pages/dlg_grunddaten.h"
#include "pages/dlg_projekt.h"
#include "pages/module_pages.h"

void RegistriereGrunddatenSeiten(CSeitenRegister& reg) {
  reg.Registriere(CDlgGrunddaten::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgGrunddaten>(daten);
  });
  reg.Registriere(CDlgAufRaum::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgAufRaum>(daten);
  });
  reg.Registriere(CDlgProjektV2::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgProjektV2>(daten);
  });
}

void HebeGruppenHervor(CZntDialog& seite, std::initializer_list<int> ids) {
  for (int id : ids) {
    seite.Felder().AddHighlightId(id);
    if (wxWindow* box = seite.FindWindow(id))
      for (wxWindow* kind : box->GetChildren())
        kind->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  }
}
