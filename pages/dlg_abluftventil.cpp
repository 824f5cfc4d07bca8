/*
 * Connects a CAbluftVentil to the page and keeps product names, zeta values and the state of the
 * second valve in step. OnInitDialog binds the values, fills both combos from m_Produkte and
 * installs the handlers. A choice then runs through WaehleProdukt into UebernimmProdukt, and a
 * QUARNM_EINGABE message through WechsleEingabe. Both store the page's inputs in the object first,
 * change it and display it again. When the object passed in has another type, m_pVentil is null
 * and these handlers do nothing.
 */
#include "pages/dlg_abluftventil.h"

#include <wx/checkbox.h>

#include "calc/exhaust_valve.h"
#include "foundation/database.h"
#include "pages/page_messages.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {
constexpr int kKombi1 = 1215;
constexpr int kKombi2 = 1216;
constexpr int kZweites = 1008;
constexpr int kZeta2 = 1220;
constexpr int kPrompt = 10532;  // "F1 = Hilfe, F6 = Typ aus Liste"
}  // namespace

CDlgAbluftventil::CDlgAbluftventil(CQUARNBase* daten, CTabSonst* sonst)
    : CZntDialog(kVorlage, daten, kHilfe), m_pVentil(dynamic_cast<CAbluftVentil*>(daten)), m_pSonst(sonst) {
  Felder().m_nHelpContext = kHilfe;
}

CMyComboBox* CDlgAbluftventil::Kombi(int ventil) const {
  return dynamic_cast<CMyComboBox*>(FindWindow(ventil == 2 ? kKombi2 : kKombi1));
}

void CDlgAbluftventil::OnInitDialog() {
  if (m_pVentil == nullptr) return;
  CAbluftVentil& v = *m_pVentil;
  for (CWDouble* w : {&v.m_V, &v.m_Tl, &v.m_Zeta1, &v.m_Zeta2}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  // Each entry's item data is its index in the product list, which holds the entry's data text.
  m_Produkte = pages::VentilProdukte(m_pSonst != nullptr ? m_pSonst : theDatenbank.m_pSonst);
  for (int ventil : {1, 2}) {
    CMyComboBox* k = Kombi(ventil);
    if (k == nullptr) continue;
    CWString& name = ventil == 1 ? v.m_Bezeichnung1 : v.m_Bezeichnung2;
    const int liste = ventil == 1 ? v.m_bListe1 : v.m_bListe2;
    k->SubclassWert(&name, this, 2, liste != 0 ? 1 : 0, kPrompt, CWerte::CMD_HILFE | CWerte::CMD_EINGABE, true);
    Felder().AddWert(&name);
    k->ResetContent();
    for (std::size_t i = 0; i < m_Produkte.size(); ++i) {
      const int pos = k->AddString(m_Produkte[i].name);
      k->SetItemData(pos, static_cast<std::intptr_t>(i));
    }
    const int wahl = pages::ProduktZuName(m_Produkte, name.m_strWert);
    k->SetCurSel(wahl);
    // An empty name for which a product is still found takes over the entry's text, so that the
    // stored name agrees with the selection.
    if (wahl >= 0 && name.m_strWert.empty()) name.m_strWert = k->GetLBText(wahl);
    k->Bind(wxEVT_COMBOBOX, [this, ventil, k](wxCommandEvent&) { WaehleProdukt(ventil, k->GetCurSel()); });
  }
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kZweites))) {
    c->SetValue(v.m_bZweites != 0);
    c->Bind(wxEVT_CHECKBOX, [this, c](wxCommandEvent&) { SchalteZweites(c->GetValue()); });
  }
  BindeNachricht(*this, QUARNM_EINGABE, [this](std::uintptr_t id, std::intptr_t wert) -> std::intptr_t {
    if (m_pVentil == nullptr) return 1;
    // The pointer is only compared, never dereferenced; the control id is the second way to
    // recognise the valve.
    const auto* w = reinterpret_cast<CWerte*>(wert);
    if (w == &m_pVentil->m_Bezeichnung1 || static_cast<int>(id) == kKombi1)
      WechsleEingabe(1);
    else if (w == &m_pVentil->m_Bezeichnung2 || static_cast<int>(id) == kKombi2)
      WechsleEingabe(2);
    return 1;
  });
  ZeigeZweites();
  UpdateData(0);
  // A product chosen from the list gives its limits and proposal; one typed in keeps them.
  for (int ventil : {1, 2})
    if ((ventil == 1 ? v.m_bListe1 : v.m_bListe2) != 0) UebernimmProdukt(ventil);
  UpdateData(0);
}

// Hands the selected product's data to UebernimmVentilDaten, which receives the valve's zeta and
// its m_dD1 or m_dD2. No control is refreshed here, so the callers have to run UpdateData(0)
// afterwards.
void CDlgAbluftventil::UebernimmProdukt(int ventil) {
  CMyComboBox* k = Kombi(ventil);
  if (k == nullptr || m_pVentil == nullptr) return;
  const int wahl = k->GetCurSel();
  if (wahl < 0) return;
  // The product is found through the item data and not through the combo position. A negative item
  // data turns into a huge unsigned number and is caught by the range test below.
  const auto index = static_cast<std::size_t>(k->GetItemData(wahl));
  if (index >= m_Produkte.size()) return;
  CAbluftVentil& v = *m_pVentil;
  pages::UebernimmVentilDaten(m_Produkte[index].daten, ventil == 1 ? v.m_Zeta1 : v.m_Zeta2,
                              ventil == 1 ? v.m_dD1 : v.m_dD2);
}

void CDlgAbluftventil::WaehleProdukt(int ventil, int index) {
  CMyComboBox* k = Kombi(ventil);
  if (k == nullptr || m_pVentil == nullptr) return;
  // Saves what was typed in the other fields; otherwise the closing UpdateData(0) would overwrite
  // it with the old values.
  UpdateData(1);
  // With an index out of range the name and selection stay, and the product already selected is
  // applied again.
  if (index >= 0 && index < k->Anzahl()) {
    k->SetCurSel(index);
    (ventil == 1 ? m_pVentil->m_Bezeichnung1 : m_pVentil->m_Bezeichnung2).m_strWert = k->GetLBText(index);
  }
  UebernimmProdukt(ventil);
  UpdateData(0);
}

void CDlgAbluftventil::ZeigeZweites() {
  const bool an = m_pVentil != nullptr && m_pVentil->m_bZweites != 0;
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(kZeta2))) e->EnableField(an);
  if (CMyComboBox* k = Kombi(2)) k->EnableAll(an);
}

void CDlgAbluftventil::SchalteZweites(bool an) {
  if (m_pVentil == nullptr) return;
  UpdateData(1);
  // Only the flag changes. The name and zeta of the second valve keep their values while its
  // fields are disabled, so ticking the box again brings them back.
  m_pVentil->m_bZweites = an ? 1 : 0;
  // Keeps the box right when the call does not come from it. SetValue raises no checkbox event, so
  // this does not call itself again.
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kZweites))) c->SetValue(an);
  ZeigeZweites();
}

void CDlgAbluftventil::WechsleEingabe(int ventil) {
  if (m_pVentil == nullptr) return;
  CAbluftVentil& v = *m_pVentil;
  // References into the object, so the toggle and the status below change the valve itself.
  std::int32_t& liste = ventil == 1 ? v.m_bListe1 : v.m_bListe2;
  CWDouble& zeta = ventil == 1 ? v.m_Zeta1 : v.m_Zeta2;
  UpdateData(1);
  liste = liste != 0 ? 0 : 1;
  if (liste != 0) {
    zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
    if (CMyComboBox* k = Kombi(ventil)) {
      // The list mode starts with the first entry; with an empty list the old name remains.
      k->SetCurSel(0);
      if (k->Anzahl() > 0) (ventil == 1 ? v.m_Bezeichnung1 : v.m_Bezeichnung2).m_strWert = k->GetLBText(0);
    }
    UpdateData(0);
    UebernimmProdukt(ventil);
  } else {
    // Typed input replaces the limits of a product by the free ones; the zeta's number and the
    // name stay as a starting point.
    zeta.m_dMin = pages::kZetaFreiMin;
    zeta.m_dMax = pages::kZetaFreiMax;
    zeta.m_nStatus = CWerte::STATUS_BENUTZER;
  }
  UpdateData(0);
}

void CDlgAbluftventil::SaveAndEnd() {
  // When the inputs cannot be stored the page stays open and the completion state is not touched.
  if (!UpdateData(1)) return;
  if (m_pVentil != nullptr) m_pVentil->m_nEingabeStatus = Felder().ValidateAll();
  CZntDialog::SaveAndEnd();
}
