#include "pages/dlg_abgas_abl.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "calc/exhaust_air.h"
#include "foundation/quarn_base.h"
#include "pages/core/exhaust_air_rules.h"
#include "uilib/parsed_edit.h"

namespace {
constexpr int kForm = 1589;
constexpr int kWeite1 = 1590;
constexpr int kWeite1Label = 1250;
constexpr int kWeite2 = 1592;
constexpr int kWeite2Label = 1253;
constexpr int kWeite2Einheit = 1593;
constexpr int kVolumenstrom = 1262;
}  // namespace

CDlgAbgasABL::CDlgAbgasABL(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten, kHilfe), m_pOeffnung(dynamic_cast<CAbgasAbluft*>(daten)) {
  Felder().m_nHelpContext = kHilfe;
}

void CDlgAbgasABL::OnInitDialog() {
  if (m_pOeffnung == nullptr) return;
  CAbgasAbluft& o = *m_pOeffnung;
  for (CWDouble* w : {&o.m_Tl, &o.m_RelFeuchte, &o.m_SummeZeta}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  CParsedEdit::SubclassWert(&o.m_b, this);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1260))) e->SetReadOnly(true);
  // The volume flow of the last calculation, when the document holds one.
  if (o.Dokument().HatBerechnung()) m_strVolumenstrom = o.GetVolumenstromText();
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kVolumenstrom))) {
    t->SetEditable(false);
    t->ChangeValue(wxString::FromUTF8(m_strVolumenstrom));
  }
  if (auto* c = dynamic_cast<wxChoice*>(FindWindow(kForm)))
    c->Bind(wxEVT_CHOICE, [this, c](wxCommandEvent&) { WaehleForm(c->GetSelection()); });
  WendeFormAn();
  // The opening's fittings check themselves; their own page follows this one.
  o.m_ZetaListe.m_nEingabeStatus =
      o.m_ZetaListe.fnPlausi(nullptr, nullptr) != 0 ? CQUARNBase::EINGABE_FEHLER : o.m_ZetaListe.m_nEingabeStatus;
}

void CDlgAbgasABL::WaehleForm(int form) {
  if (m_pOeffnung == nullptr || form < 0 || form > 2) return;
  UpdateData(1);
  m_pOeffnung->m_QForm.m_nWert = static_cast<short>(form);
  WendeFormAn();
}

// The fields of the shape: the first edit edits the diameter or the first clear width, the second
// clear width is bound and shown only for the rectangle. A value that leaves the bound set is no
// longer shown or checked; it keeps its number.
void CDlgAbgasABL::WendeFormAn() {
  CAbgasAbluft& o = *m_pOeffnung;
  const int form = o.m_QForm.m_nWert;
  const pages::COeffnungFormFelder f = pages::OeffnungFormFelder(form);
  CWDouble* erstes = f.durchmesser ? &o.m_Dh : &o.m_a;
  for (CWDouble* w : {&o.m_Dh, &o.m_a, &o.m_b}) Felder().RemoveWert(w);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(kWeite1))) e->BindeWert(erstes);
  Felder().AddWert(erstes);
  if (f.zweiteWeite) Felder().AddWert(&o.m_b);
  if (wxWindow* l = FindWindow(kWeite1Label)) l->SetLabel(wxString::FromUTF8(f.label.Lade()));
  for (int id : {kWeite2, kWeite2Label, kWeite2Einheit})
    if (wxWindow* w = FindWindow(id)) w->Show(f.zweiteWeite);
  if (auto* c = dynamic_cast<wxChoice*>(FindWindow(kForm)))
    c->SetSelection(form >= 0 && form <= 2 ? form : 2);  // the oval is shown as the rectangle
  Layout();
  UpdateData(0);
}

void CDlgAbgasABL::SaveAndEnd() {
  if (!UpdateData(1)) return;
  if (m_pOeffnung != nullptr) {
    int status = Felder().ValidateAll();
    if (status == CQUARNBase::EINGABE_BESTAETIGT &&
        m_pOeffnung->m_ZetaListe.m_nEingabeStatus == CQUARNBase::EINGABE_FEHLER)
      status = CQUARNBase::EINGABE_FEHLER;
    m_pOeffnung->m_nEingabeStatus = status;
  }
  CZntDialog::SaveAndEnd();
}
