/*
 * Wraps the split page in a modal dialog and connects it to the document through a hook. The
 * constructor copies the split data into the page, OnWeiter lets the dialog end only with checked
 * values, and Uebernimm copies the result back. The hook calls Uebernimm only after OK, so a
 * cancelled dialog leaves the data as it was.
 */
#include "pages/dlg_splitt_rohr_modal.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "calc/pipe.h"
#include "document/structure_building.h"
#include "pages/core/basic_texts.h"
#include "pages/dlg_splitt_rohr.h"
#include "pages/dlg_zusamm_rohr.h"
#include "pages/page_messages.h"
#include "uilib/resources.h"

CDlgSplittRohrModal::CDlgSplittRohrModal(wxWindow* parent, const CSplitDaten& daten) {
  LadeRessourcen();
  // Each early return leaves m_pSeite null, which Geladen reports; the hook then skips ShowModal.
  if (!wxXmlResource::Get()->LoadDialog(this, parent, "366")) return;
  auto seite = std::make_unique<CDlgSplittRohr>();
  // The members are filled before Create, because the page's OnInitDialog already builds its lists
  // and limits from them.
  seite->m_nModus = daten.art;
  seite->m_bSchornstein = daten.schornstein;
  seite->m_dGesamtL = daten.dGesamtL;
  seite->m_dGesamtH = daten.dGesamtH;
  seite->m_L1.m_dWert = daten.dL[0];
  seite->m_H1.m_dWert = daten.dH[0];
  seite->m_L2.m_dWert = daten.dL[1];
  seite->m_H2.m_dWert = daten.dH[1];
  seite->m_Liste1 = daten.zeta[0];
  seite->m_Liste2 = daten.zeta[1];
  seite->m_nForm = daten.form;
  seite->m_Dm.m_dWert = daten.d;
  // A round section also presets the first side with its diameter, so a change from round 0.2 m to
  // square starts at 0.2 m.
  seite->m_S1.m_dWert = daten.form == 0 ? daten.d : daten.a;
  seite->m_S2.m_dWert = daten.b;
  wxWindow* platz = FindWindow(seiten::IDC_PLATZHALTER);
  if (platz == nullptr || !seite->Create(platz, "")) return;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(seite.get(), 1, wxEXPAND);
  platz->SetSizer(sizer);
  platz->SetMinSize(seite->GetBestSize());
  // From here the parent window destroys the page; keeping it in the unique_ptr would delete it
  // twice. Until Create succeeds, the unique_ptr cleans up.
  m_pSeite = seite.release();
  if (daten.art == CDlgSplittRohr::HOSENSTUECK)
    SetTitle(wxString::FromUTF8(pages::kTxtLageHosenstueck.Lade()));
  else if (daten.art == CDlgSplittRohr::WAERMETAUSCHER)
    SetTitle(wxString::FromUTF8(pages::kTxtLageWaermetauscher.Lade()));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnWeiter(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);
  Layout();
  Fit();
  CentreOnParent();
}

void CDlgSplittRohrModal::OnWeiter() {
  if (m_pSeite == nullptr || !m_pSeite->Lies()) return;
  // A value outside its limits keeps the dialog open on the faulty field.
  if (!m_pSeite->PruefeGrenzen()) return;
  // EndModal is valid only while the dialog runs modally; otherwise just the return code is set.
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
}

void CDlgSplittRohrModal::Uebernimm(CSplitDaten& daten) const {
  if (m_pSeite == nullptr) return;
  const CDlgSplittRohr& s = *m_pSeite;
  daten.dL[0] = s.m_L1.m_dWert;
  daten.dH[0] = s.m_H1.m_dWert;
  daten.dL[1] = s.m_L2.m_dWert;
  daten.dH[1] = s.m_H2.m_dWert;
  daten.zeta[0] = s.m_Liste1;
  daten.zeta[1] = s.m_Liste2;
  if (daten.art == CDlgSplittRohr::HOSENSTUECK) {
    daten.form = s.m_nForm;
    // Unused dimensions are written as 0: round 0.2 gives d = 0.2, a = b = 0; square 0.2 gives d =
    // 0, a = b = 0.2; rectangular 0.2 by 0.3 gives a = 0.2, b = 0.3.
    daten.d = s.m_nForm == 0 ? s.m_Dm.m_dWert : 0.0;
    daten.a = s.m_nForm == 0 ? 0.0 : s.m_S1.m_dWert;
    daten.b = s.m_nForm >= 2 ? s.m_S2.m_dWert : (s.m_nForm == 1 ? s.m_S1.m_dWert : 0.0);
  }
}

CStrukturDialoge RegistriereSplittDialog(wxWindow* parent) {
  // Starts from the registered hooks so that those not replaced here stay in place. The lambda
  // keeps the bare parent pointer, so a non-null parent must outlive the registration.
  CStrukturDialoge dialoge = GetStrukturDialoge();
  dialoge.teilen = [parent](CSplitDaten& daten) {
    CDlgSplittRohrModal dlg(parent, daten);
    if (!dlg.Geladen() || dlg.ShowModal() != wxID_OK) return false;
    dlg.Uebernimm(daten);
    return true;
  };
  RegistriereZusammFrage(dialoge, parent);
  return RegistriereStrukturDialoge(std::move(dialoge));
}
