/*
 * Runs a measures dialog on a copy and passes the result to the document only on OK.
 * ZeigeMassnahmen picks the sheet for a multiple occupancy and the single dialog otherwise, and
 * answers 0 on cancel or when the document has no measures.
 */
#include "pages/sht_massnahme_mf.h"

#include <wx/bookctrl.h>

#include "document/calc_document.h"
#include "pages/core/measure_rules.h"
#include "pages/dlg_massnahme_e.h"

CShtMassnahme_MF::CShtMassnahme_MF(wxWindow* parent, const COpti_M& opti, CAufBauE* aufbau, int startSeite)
    : CQUARNPropSheet(0, parent, startSeite), m_Opti(opti) {
  SetTitle(wxString::FromUTF8(pages::kTxtMassnahmenkatalog.Lade()));
  m_nHelpContext = kHilfe;
  m_strOkText = pages::kTxtLoesung.Lade();
  // The pages get m_Opti, the sheet's copy, and not the opti argument, so the caller's object
  // stays as it is.
  m_pDruck = new CPgeMsn_P(m_Opti, aufbau);
  m_pTemperatur = new CPgeMsn(pages::MsnSeite::Temperatur, m_Opti);
  m_pGeschwindigkeit = new CPgeMsn(pages::MsnSeite::Geschwindigkeit, m_Opti);
  for (CZntPropPage* seite : {static_cast<CZntPropPage*>(m_pDruck), static_cast<CZntPropPage*>(m_pTemperatur),
                              static_cast<CZntPropPage*>(m_pGeschwindigkeit)}) {
    seite->Erzeuge(GetBookCtrl());
    GetBookCtrl()->AddPage(seite, wxString::FromUTF8(seite->Titel()));
    seite->Vorbereiten();
  }
  LayoutDialog();
}

int CShtMassnahme_MF::ShowModal() {
  m_nHelpContext = kHilfe;
  const int ergebnis = CQUARNPropSheet::ShowModal();
  if (ergebnis == wxID_OK) Uebernimm();
  return ergebnis;
}

// Only the pressure page writes back; the other two aren't asked.
void CShtMassnahme_MF::Uebernimm() { m_pDruck->Schreibe(); }

int ZeigeMassnahmen(wxWindow* parent, CZenthorDoc& doc) {
  if (doc.IsMehrfach()) {
    if (!doc.m_pOptiM) return 0;
    CShtMassnahme_MF sheet(parent, *doc.m_pOptiM, &doc.m_AufBau);
    if (sheet.ShowModal() != wxID_OK) return 0;
    return pages::UebernimmMassnahmen(doc, sheet.Opti());
  }
  if (!doc.m_pOptiE) return 0;
  CDlgMassnahmeE dlg(parent, *doc.m_pOptiE);
  // Geladen is asked first, so a dialog that didn't load is never run and the answer is 0.
  if (!dlg.Geladen() || dlg.ShowModal() != wxID_OK) return 0;
  return pages::UebernimmMassnahmen(doc, dlg.Opti());
}
