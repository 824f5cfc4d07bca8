/*
 * Binds each toggle to one entry of the dialog's own m_nMassnahme, so clicks change the copy that
 * Opti() hands out.
 */
#include "pages/dlg_massnahme_e.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "pages/core/measure_rules.h"

CDlgMassnahmeE::CDlgMassnahmeE(wxWindow* parent, const COpti_E& opti)
    : CQuarnXrcDialog(kVorlage, parent, 0, kHilfe), m_Opti(opti) {
  if (!Geladen()) return;
  for (const pages::CMassnahmeKnopf& k : pages::MassnahmenEinzel()) {
    m_Knoepfe.Binde(this, k.id, k.bild, &m_Opti.m_nMassnahme[k.massnahme]);
    // Caption ids derive from the button's: button 1200 would have text 12009.
    if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(k.id * 10 + 9))) text->Wrap(FromDIP(230));
  }
  for (int gruppe : {1310, 1311})
    if (wxWindow* g = FindWindow(gruppe)) g->SetForegroundColour(wxColour(0, 0, 255));
  Layout();
  Fit();
  CentreOnParent();
}
