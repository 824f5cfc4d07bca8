/*
 * Edits the dimensions, shape and zeta of an opening directly in the object handed to the
 * constructor, which must therefore outlive the page. Both a new shape and a spin step first store
 * the fields, then change the object and show it again, so typed numbers are not lost. WendeFormAn
 * is the one place that matches fields and registered values to the shape.
 */
#include "pages/dlg_ueber_stroem.h"

#include <wx/choice.h>
#include <wx/spinbutt.h>

#include <algorithm>
#include <cmath>

#include "calc/transfer_opening.h"
#include "pages/basic_pages.h"
#include "pages/core/exhaust_air_rules.h"
#include "uilib/parsed_edit.h"

namespace {
constexpr int kForm = 1724;
constexpr int kWeite1 = 1726;
constexpr int kWeite1Label = 1078;
constexpr int kWeite2 = 1194;
constexpr int kWeite2Label = 1079;
constexpr int kWeite2Einheit = 1729;
constexpr int kSpin = 2201;
constexpr double kSpinSchritt = 0.01;  // [m]
}  // namespace

CDlgUeberStroem::CDlgUeberStroem(CUeberStroem* oeffnung)
    : CZntDialog(kVorlage, oeffnung, kHilfe), m_pOeffnung(oeffnung) {
  Felder().m_nHelpContext = kHilfe;
}

void CDlgUeberStroem::OnInitDialog() {
  HebeGruppenHervor(*this, {1310});
  // The opening in the wall and the opening in the door.
  BindeBild(1641, [] { return 20L; });
  BindeBild(1642, [] { return 21L; });
  if (m_pOeffnung == nullptr) return;
  m_bInit = true;
  CUeberStroem& u = *m_pOeffnung;
  // All three edits are subclassed once, but m_b is registered only by WendeFormAn, when the shape
  // has a second width.
  for (CWDouble* w : {&u.m_a, &u.m_b, &u.m_Zeta}) CParsedEdit::SubclassWert(w, this);
  Felder().AddWert(&u.m_a);
  Felder().AddWert(&u.m_Zeta);
  if (auto* c = dynamic_cast<wxChoice*>(FindWindow(kForm)))
    c->Bind(wxEVT_CHOICE, [this, c](wxCommandEvent&) { WaehleForm(c->GetSelection()); });
  if (auto* s = dynamic_cast<wxSpinButton*>(FindWindow(kSpin))) {
    // Only the direction of a spin event is used, never its position; the wide range keeps the
    // control from stopping at an end.
    s->SetRange(-1000000, 1000000);
    s->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { Schritt(1); });
    s->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { Schritt(-1); });
  }
  WendeFormAn();
  m_bInit = false;
  UpdateData(0);
}

void CDlgUeberStroem::WaehleForm(int form) {
  if (m_pOeffnung == nullptr || form < 0 || form > 2) return;
  // Stores the fields while the old shape's values are still registered, so a typed second width
  // survives the change to another shape.
  UpdateData(1);
  m_pOeffnung->m_QForm.m_nWert = static_cast<short>(form);
  WendeFormAn();
}

// The second width is shown and checked for the rectangle only; hidden, it keeps its number.
void CDlgUeberStroem::WendeFormAn() {
  // Callers must have ruled out a null opening.
  CUeberStroem& u = *m_pOeffnung;
  const int form = u.m_QForm.m_nWert;
  const pages::COeffnungFormFelder f = pages::OeffnungFormFelder(form);
  if (f.zweiteWeite)
    Felder().AddWert(&u.m_b);
  else
    Felder().RemoveWert(&u.m_b);
  if (wxWindow* l = FindWindow(kWeite1Label)) l->SetLabel(wxString::FromUTF8(f.label.Lade()));
  for (int id : {kWeite2, kWeite2Label, kWeite2Einheit})
    if (wxWindow* w = FindWindow(id)) w->Show(f.zweiteWeite);
  // A stored shape outside 0 to 2 is displayed as rectangular; the stored number itself is not
  // changed.
  if (auto* c = dynamic_cast<wxChoice*>(FindWindow(kForm))) c->SetSelection(form >= 0 && form <= 2 ? form : 2);
  Layout();
  UpdateData(0);
}

void CDlgUeberStroem::Schritt(int richtung) {
  if (m_pOeffnung == nullptr) return;
  UpdateData(1);
  CWDouble& a = m_pOeffnung->m_a;
  // Snaps to whole centimetres: from 0.137 m a step up gives 0.147 and rounds to 0.15, a step down
  // gives 0.127 and rounds to 0.13. The clamp comes last, so a limit between two centimetres is
  // still met exactly.
  const double neu = std::round((a.m_dWert + richtung * kSpinSchritt) / kSpinSchritt) * kSpinSchritt;
  a.m_dWert = std::clamp(neu, a.m_dMin, a.m_dMax);
  a.m_nStatus = CWerte::STATUS_BENUTZER;
  UpdateData(0);
}
