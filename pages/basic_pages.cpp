/*
 * Fills the page register with factories that wrap a data object in its page, and supplies the
 * dialog with which the geometry pages pick a standard inner dimension. A helper for group boxes
 * stands apart from both.
 */
#include "pages/basic_pages.h"

#include <wx/settings.h>

#include <memory>

#include "calc/pipe.h"
#include "calc/transfer_opening.h"

#include "pages/dlg_auf_raum.h"
#include "pages/dlg_grunddaten.h"
#include "pages/dlg_innen_aus.h"
#include "pages/dlg_projekt.h"
#include "pages/dlg_ueber_stroem.h"
#include "pages/geometry_page.h"
#include "pages/module_pages.h"

namespace {

// F4 on a diameter of the geometry pages: the standard inner dimensions of the shape, from the
// section's system or the free list.
bool WaehleInnenmass(wxWindow* eltern, CInnenAuswahl& q) {
  CDlgInnenAus dlg(eltern);
  if (!dlg.Geladen()) return false;
  dlg.m_nForm = q.form;
  dlg.m_nSystem = q.system;
  dlg.m_bSchacht = q.schacht;
  dlg.Zeige();
  const bool ok = dlg.ShowModal() == wxID_OK;
  // Handed back even after a cancel, because the table may have been changed by then; the
  // dimensions are taken only on OK.
  q.tabelleGeaendert = dlg.m_bGeaendert;
  if (!ok) return false;
  // Form 0 sets only d. Form 1 uses one measure for both sides, so 200 gives a = b = 200; from
  // form 2 on, b has its own.
  if (q.form == 0) {
    q.d = dlg.m_dMass1;
  } else {
    q.a = dlg.m_dMass1;
    q.b = q.form >= 2 ? dlg.m_dMass2 : dlg.m_dMass1;
  }
  return true;
}

}  // namespace

void RegistriereGrunddatenSeiten(CSeitenRegister& reg) {
  CDlgGeomet::InnenAuswahl() = WaehleInnenmass;
  reg.Registriere(CDlgGrunddaten::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgGrunddaten>(daten);
  });
  reg.Registriere(CDlgAufRaum::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgAufRaum>(daten);
  });
  // The chimney section names the transfer-opening page for its working copy: the page edits the
  // copy's opening.
  reg.Registriere(CDlgUeberStroem::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    CUeberStroem* oeffnung = dynamic_cast<CUeberStroem*>(daten);
    // The opening still belongs to the pipe, which must outlive the page.
    if (auto* rohr = dynamic_cast<CRohr*>(daten)) oeffnung = rohr->m_pUeberStroem.get();
    return std::make_unique<CDlgUeberStroem>(oeffnung);
  });
  reg.Registriere(CDlgProjektV2::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgProjektV2>(daten);
  });
}

// Only the box itself should stand out, so its direct children get the normal text colour; deeper
// ones are not touched.
void HebeGruppenHervor(CZntDialog& seite, std::initializer_list<int> ids) {
  for (int id : ids) {
    seite.Felder().AddHighlightId(id);
    if (wxWindow* box = seite.FindWindow(id))
      for (wxWindow* kind : box->GetChildren())
        kind->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  }
}
