/*
 * Runs the page on which the wall of a pipe section is built up from layers, chosen from product
 * systems and materials or typed in freely. A manufacturer choice fills the list of layer 0 or of
 * layer 4, the shaft; a layer choice goes through WaehleSchicht to UebernehmeSchicht, which writes
 * the layer and everything depending on it into the CRohr object. Layers are counted from 0 in the
 * code. Item data tells the entries apart: positive for a product record, negative for a material
 * number. Commands store the fields before changing the object and load them afterwards, and
 * m_bInit holds back changes while the page opens.
 */
#include "pages/construction_page.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "calc/chimney_section.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "document/calc_document.h"
#include "foundation/database.h"
#include "foundation/tab_product_systems.h"
#include "foundation/ui_hooks.h"
#include "pages/core/construction_texts.h"
#include "pages/core/heat_generator_rules.h"
#include "pages/insulation_shell_info_dialog.h"
#include "platform/profile/profile.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr int kHersteller = 1215;
constexpr int kSchachtHersteller = 1651;
// The ids allow exactly five layers: designations take 1083 to 1087, thicknesses 1088 to 1092 and
// thermal values 1093 to 1097, so a sixth would run into the next range.
constexpr int kBezeichnung = 1083;  // + layer
constexpr int kDicke = 1088;        // + layer
constexpr int kLeitwert = 1093;     // + layer
constexpr int kSymbol = 1243;       // + layer
constexpr int kFrei = 1783;         // + layer: the free-input edit of a layer's designation
constexpr int kHinweis = 1711;
constexpr int kHilfe = 159;

}  // namespace

// Returns a reference to one function shared by all pages, so it can be replaced from outside. An
// empty function is allowed: OnInitDialog then disables the button, and the button's handler
// checks again before calling.
std::function<void(wxWindow*, const std::string&)>& CDlgBauart::DaemmInfo() {
  static std::function<void(wxWindow*, const std::string&)> info = [](wxWindow* seite, const std::string& sektion) {
    CDlgInfoDSchalen dlg(seite, sektion);
    dlg.ShowModal();
  };
  return info;
}

CDlgBauart::CDlgBauart(int vorlage, CRohr* rohr) : CZntDialog(vorlage, rohr, kHilfe), m_pRohr(rohr) {
  for (int id : {1310, 1311, 1312, 1454, 1480}) Felder().AddHighlightId(id);
}

CMyComboBox* CDlgBauart::Kombi(int schicht) const {
  return dynamic_cast<CMyComboBox*>(FindWindow(kBezeichnung + schicht));
}

wxTextCtrl* CDlgBauart::FreiEdit(int schicht) const { return dynamic_cast<wxTextCtrl*>(FindWindow(kFrei + schicht)); }

// Used as the number of the construction type both when a default is looked up and when one is
// saved, so both must go through here to mean the same case.
int CDlgBauart::Nummer() const {
  pages::BauartLage lage;
  lage.verbindungsstueck = m_pRohr->m_bVerb != 0;
  lage.rohrArt = m_pRohr->GetArt();
  lage.ueberdruck = m_pRohr->m_pAufBau != nullptr && m_pRohr->m_pAufBau->m_Betriebsart.m_nWert != 0;
  lage.aufsatz = m_pRohr->m_bAufsatz != 0;
  return pages::BauartNummer(lage);
}

void CDlgBauart::OnInitDialog() {
  CRohr& r = *m_pRohr;
  // Kept for the whole life of the page: it is restored at the end of the set-up, and
  // UebernehmeSchicht later uses it to tell whether the section was new when the page opened.
  m_nStatusBeiStart = r.m_nEingabeStatus;
  m_bInit = true;
  const int art = r.GetArt();
  // Opening the page changes nothing: the section is set up for the layer build-up when a layer
  // is taken over.
  const bool neu = r.m_nEingabeStatus == 0;
  BindeNachricht(*this, QUARNM_EINTRAGTEXT, [this](std::uintptr_t item, std::intptr_t kombi) -> std::intptr_t {
    CMyComboBox* k = Kombi(0);
    if (k == nullptr || reinterpret_cast<CMyComboBox*>(kombi) != k) return 0;
    const int i = static_cast<int>(item);
    if (i < 0 || i >= k->Anzahl()) return 0;
    // The answer is the address of this text, so it has to be a member that outlives the handler.
    // It holds until the next request overwrites it.
    m_EintragText = pages::EintragText({k->GetLBText(i), static_cast<long>(k->GetItemData(i))}, m_Tabellen.bauart);
    return reinterpret_cast<std::intptr_t>(&m_EintragText);
  });
  m_Tabellen = pages::LiesProduktTabellen(r);

  for (CWerte* w : std::initializer_list<CWerte*>{&r.m_Wdw, &r.m_s, &r.m_r, &r.m_rAussen, &r.m_MantelRauhigkeit,
                                                  &r.m_HerstellerKennz}) {
    // A value is registered only when a field was found for it.
    if (CParsedEdit::SubclassWert(w, this)) Felder().AddWert(w);
  }
  for (int id : {1061, 1196, 1044, 1159})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->SetReadOnly(true);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1046))) e->SetReadOnly(true);

  for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i) {
    SCHICHT& s = r.m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)];
    if (CParsedEdit::SubclassWert(&s.m_Dicke, this)) Felder().AddWert(&s.m_Dicke);
    if (CMyComboBox* k = Kombi(i)) {
      k->Bind(wxEVT_COMBOBOX, [this, i](wxCommandEvent& e) { WaehleSchicht(i, e.GetSelection()); });
      k->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& e) { OnTaste(e, i, false); });
    }
    if (wxTextCtrl* f = FreiEdit(i)) {
      f->SetValue(wxString::FromUTF8(s.m_Bezeichnung.m_strWert));
      f->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& e) { OnTaste(e, i, false); });
    }
    if (wxWindow* l = FindWindow(kLeitwert + i))
      l->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& e) { OnTaste(e, i, true); });
  }
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kHersteller)))
    k->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { WaehleHersteller(false, e.GetSelection()); });
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kSchachtHersteller)))
    k->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { WaehleHersteller(true, e.GetSelection()); });
  if (wxWindow* b = FindWindow(kHinweis)) {
    b->Hide();
    b->Enable(static_cast<bool>(DaemmInfo()));
    b->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
      if (DaemmInfo()) DaemmInfo()(this, m_pRohr->fnGetTopic());
    });
  }

  // Lists: layer 1 and the shaft from the product systems, layers 2 to 4 from the materials.
  FuelleHersteller(false);
  if (art != 0)
    FuelleHersteller(true);
  else
    for (int id : {kSchachtHersteller, 1656})
      if (wxWindow* w = FindWindow(id)) w->Hide();
  // The legend of the two symbols in a smaller face.
  for (int id : {1248, 1649})
    if (wxWindow* w = FindWindow(id)) {
      wxFont f = w->GetFont();
      f.SetFractionalPointSize(f.GetFractionalPointSize() * 0.85);
      w->SetFont(f);
    }
  // With a kind other than 0, layers 1 and 2 offer insulation materials, layer 3 offers air layers
  // without a dash, and layer 4 has its product list from above. With kind 0, layers 1 to 4 offer
  // all materials.
  const unsigned daemm = art != 0 ? CTabMaterial::kDaemm : CTabMaterial::kAlle;
  FuelleMaterialListe(1, daemm, true);
  FuelleMaterialListe(2, daemm, true);
  FuelleMaterialListe(3, art != 0 ? CTabMaterial::kLuft : CTabMaterial::kAlle, art == 0);
  if (art == 0) FuelleMaterialListe(4, CTabMaterial::kAlle, true);
  for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i) {
    // Runs before ZeigeModus because it may set m_Fremd, which decides whether the list or the
    // text field is shown.
    WaehleGespeicherte(i);
    ZeigeModus(i);
    ZeigeLeitwert(i);
  }
  if (art != 3)
    for (int id : {1159, 1058, 1652, 1653, 1202, 1192})
      if (wxWindow* w = FindWindow(id)) w->Hide();

  // The list of layer 3 has no dash here, so a new section would otherwise stand without a
  // selection. Only the list changes; the layer is not written yet.
  if (neu && art != 0)
    if (CMyComboBox* k = Kombi(3); k != nullptr && k->GetCurSel() < 0 && k->Anzahl() > 0) k->SetCurSel(0);
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    auto* wert = reinterpret_cast<CWerte*>(l);
    const std::intptr_t antwort = Felder().OnWertPruefen(wert);
    // A changed layer thickness also changes the total wall thickness, so that is recalculated and
    // shown at once, and the answer is 1. For other values the answer of the field list is passed
    // on.
    for (const SCHICHT& s : m_pRohr->m_Wandaufbau.m_Schichten)
      if (wert == &s.m_Dicke) {
        BerechneWangendicke();
        CZntDialog::UpdateData(0);
        return 1;
      }
    return antwort;
  });

  // A new section without a designation gets the default construction type of its kind.
  SCHICHT& erste = r.m_Wandaufbau.m_Schichten[0];
  if (neu && erste.m_Bezeichnung.m_strWert.empty()) {
    std::string standard;
    r.GetStandardBauart(standard, Nummer(), 0);
    // A chimney section of an installation whose variant presets a system starts with that system.
    const int variante = r.m_pAufBau != nullptr ? r.m_pAufBau->m_nBauart : -1;
    standard = pages::StandardBauartText(r.m_bVerb != 0, variante,
                                         pages::SystemBezeichnung(m_Tabellen.bauart, variante), standard);
    if (CMyComboBox* k = Kombi(0); k != nullptr && !standard.empty()) {
      const int i = pages::EintragEinerSchicht(ListeVon(*k), m_Tabellen.bauart, 0, standard);
      if (i >= 0) {
        k->SetCurSel(i);
        UebernehmeSchicht(0);
      }
    }
  }
  // Has to follow the default of layer 0, since a system that brings all its layers fixes the
  // shaft. The default shaft below is then left out.
  PruefeSchachtModus();
  if (neu && art != 0 && !m_bSchachtFix && r.m_Wandaufbau.m_Schichten[4].m_Bezeichnung.m_strWert.empty()) {
    std::string standard;
    r.GetStandardBauart(standard, Nummer(), 1);
    if (CMyComboBox* k = Kombi(4); k != nullptr && !standard.empty()) {
      const int i = pages::EintragEinerSchicht(ListeVon(*k), m_Tabellen.bauart, 0, standard);
      if (i >= 0) {
        k->SetCurSel(i);
        UebernehmeSchicht(4);
      }
    }
  }
  // Taking over defaults may have altered the status, and merely opening the page must not count
  // as an entry.
  r.m_nEingabeStatus = m_nStatusBeiStart;
  m_bInit = false;
  Layout();
}

std::vector<pages::ListenEintrag> CDlgBauart::ListeVon(const CMyComboBox& k) {
  std::vector<pages::ListenEintrag> l;
  for (int i = 0; i < k.Anzahl(); ++i) l.push_back({k.GetLBText(i), static_cast<long>(k.GetItemData(i))});
  return l;
}

bool CDlgBauart::Frei(int schicht) const {
  const SCHICHT& s = m_pRohr->m_Wandaufbau.m_Schichten[static_cast<std::size_t>(schicht)];
  // The third flag of a layer is its list flag: 0 for a designation typed in freely.
  return m_Fremd[static_cast<std::size_t>(schicht)] || s.m_bTemperatur == 0;
}

// Without a current manufacturer in the list no selection is made, and FuelleSystemListe then
// works with manufacturer 0.
void CDlgBauart::FuelleHersteller(bool schacht) {
  auto* k = dynamic_cast<CMyComboBox*>(FindWindow(schacht ? kSchachtHersteller : kHersteller));
  if (k == nullptr) return;
  const int aktuell = schacht ? m_pRohr->m_nSystemMantel : m_pRohr->m_nSystem;
  const pages::Liste l =
      pages::HerstellerListe(m_Tabellen.bauart, m_Tabellen.herstell, schacht, m_pRohr->m_bVerb == 0, aktuell);
  k->ResetContent();
  for (const auto& e : l.eintraege) k->SetItemData(k->AddString(e.text), e.daten);
  if (l.auswahl >= 0) k->SetCurSel(l.auswahl);
  FuelleSystemListe(schacht);
}

// Leaves the list without a selection, so the caller has to select the stored layer or a default
// again afterwards.
void CDlgBauart::FuelleSystemListe(bool schacht) {
  auto* h = dynamic_cast<CMyComboBox*>(FindWindow(schacht ? kSchachtHersteller : kHersteller));
  CMyComboBox* k = Kombi(schacht ? 4 : 0);
  if (h == nullptr || k == nullptr) return;
  const int sel = h->GetCurSel();
  const int hersteller = sel >= 0 ? static_cast<int>(h->GetItemData(sel)) : 0;
  // Opening the page never changes a stored section: the manufacturer is set by a choice only.
  if (sel >= 0 && !m_bInit) (schacht ? m_pRohr->m_nSystemMantel : m_pRohr->m_nSystem) = hersteller;
  pages::ListenUeberschriften u;
  u.systeme = (schacht ? pages::kTxtSchachtSysteme : pages::kTxtSysteme).Lade();
  u.materialien = (schacht ? pages::kTxtSchachtMaterialien : pages::kTxtSchichtmaterialien).Lade();
  const pages::Liste l = pages::SystemListe(m_Tabellen.bauart, m_Tabellen.material, hersteller, schacht, u);
  k->ResetContent();
  for (const auto& e : l.eintraege) k->SetItemData(k->AddString(e.text), e.daten);
}

// The flags are tested against the material's own marks, and kAlle lets everything through. The
// number is negated as item data, so material 7 becomes -7, and UebernehmeSchicht recognises a
// material by the sign.
void CDlgBauart::FuelleMaterialListe(int schicht, unsigned flags, bool strich) {
  CMyComboBox* k = Kombi(schicht);
  if (k == nullptr) return;
  k->ResetContent();
  if (strich) k->SetItemData(k->AddString("-"), 0);
  for (const pages::MaterialSatz& m : m_Tabellen.material) {
    const bool passt = flags == CTabMaterial::kAlle || ((flags & CTabMaterial::kDaemm) != 0 && m.daemm) ||
                       ((flags & CTabMaterial::kLuft) != 0 && m.luft);
    if (passt) k->SetItemData(k->AddString(m.bez), -static_cast<long>(m.matnr));
  }
}

void CDlgBauart::WaehleGespeicherte(int schicht) {
  CMyComboBox* k = Kombi(schicht);
  if (k == nullptr) return;
  const SCHICHT& s = m_pRohr->m_Wandaufbau.m_Schichten[static_cast<std::size_t>(schicht)];
  const std::vector<pages::ListenEintrag> l = ListeVon(*k);
  int i = pages::EintragEinerSchicht(l, m_Tabellen.bauart, s.m_nSysNr, s.m_Bezeichnung.m_strWert);
  // An empty layer is shown as the dash if the list begins with one. If it does not, the list
  // stays without a selection and the layer is not marked as foreign.
  if (i < 0 && s.m_Bezeichnung.m_strWert.empty() && !l.empty() && l.front().text == "-") i = 0;
  if (i >= 0) {
    k->SetCurSel(i);
    return;
  }
  // Not offered: the stored layer keeps its designation and values, shown as free input.
  if (!s.m_Bezeichnung.m_strWert.empty()) m_Fremd[static_cast<std::size_t>(schicht)] = true;
}

// There are three states: a list, an editable text for free input, and a read-only text for a
// shaft fixed by the system. ChangeValue resets the modified mark, so typed text must be stored
// first.
void CDlgBauart::ZeigeModus(int schicht) {
  const SCHICHT& s = m_pRohr->m_Wandaufbau.m_Schichten[static_cast<std::size_t>(schicht)];
  const bool frei = Frei(schicht);
  const bool fixiert = schicht == 4 && m_bSchachtFix;
  CMyComboBox* k = Kombi(schicht);
  if (k != nullptr) k->Show(!frei && !fixiert);
  if (wxTextCtrl* f = FreiEdit(schicht)) {
    f->Show(frei || fixiert);
    f->SetEditable(!fixiert);
    f->ChangeValue(wxString::FromUTF8(s.m_Bezeichnung.m_strWert));
  }
  // With the dash chosen there is no layer, so its thickness and thermal value are disabled. A
  // layer from the list shows its thermal value read-only; only free input may change it.
  const bool strich = !frei && k != nullptr && k->GetCurSel() == 0 && k->Anzahl() > 0 && k->GetLBText(0) == "-";
  if (auto* d = dynamic_cast<CParsedEdit*>(FindWindow(kDicke + schicht))) d->EnableField(!strich);
  if (auto* l = dynamic_cast<CParsedEdit*>(FindWindow(kLeitwert + schicht))) {
    l->EnableField(!strich);
    l->SetReadOnly(!frei);
  }
  Layout();
}

void CDlgBauart::ZeigeLeitwert(int schicht) {
  SCHICHT& s = m_pRohr->m_Wandaufbau.m_Schichten[static_cast<std::size_t>(schicht)];
  auto* edit = dynamic_cast<CParsedEdit*>(FindWindow(kLeitwert + schicht));
  wxWindow* symbol = FindWindow(kSymbol + schicht);
  // Both values leave the field list before one is bound again. This happens even when the system
  // calculates the layer, so a hidden field does not stay registered with either value.
  Felder().RemoveWert(&s.m_Wlz);
  Felder().RemoveWert(&s.m_Wdw);
  const bool berechnet = s.m_bSystemBerechnet != 0;
  if (edit != nullptr) edit->Show(!berechnet);
  if (symbol != nullptr) symbol->Show(!berechnet);
  if (berechnet || edit == nullptr) return;
  CWDouble& wert = s.m_bWlzGegeben ? s.m_Wlz : s.m_Wdw;
  edit->BindeWert(&wert);
  Felder().AddWert(&wert);
  if (symbol != nullptr)
    symbol->SetLabel(
        wxString::FromUTF8((s.m_bWlzGegeben ? pages::kTxtLambdaSymbol : pages::kTxtWiderstandSymbol).Lade()));
}

void CDlgBauart::WaehleHersteller(bool schacht, int index) {
  auto* h = dynamic_cast<CMyComboBox*>(FindWindow(schacht ? kSchachtHersteller : kHersteller));
  if (h == nullptr || index < 0 || index >= h->Anzahl()) return;
  // Stores while the old lists are still in place, because FuelleSystemListe empties the layer's
  // list and sets the new manufacturer number.
  UpdateData(1);
  h->SetCurSel(index);
  FuelleSystemListe(schacht);
  const int schicht = schacht ? 4 : 0;
  CMyComboBox* k = Kombi(schicht);
  if (k == nullptr) return;
  const SCHICHT& s = m_pRohr->m_Wandaufbau.m_Schichten[static_cast<std::size_t>(schicht)];
  // If the new list still offers the stored layer, that layer stays selected and unchanged. A
  // shaft or a free layer that is not found keeps its designation too.
  const int i = pages::EintragEinerSchicht(ListeVon(*k), m_Tabellen.bauart, s.m_nSysNr, s.m_Bezeichnung.m_strWert);
  if (i >= 0) {
    k->SetCurSel(i);
  } else if (!schacht && !Frei(0)) {
    // The new manufacturer does not offer the layer: the section counts as not yet entered.
    m_pRohr->m_nEingabeStatus = 0;
    m_pRohr->m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert.clear();
  }
  ZeigeModus(schicht);
  UpdateData(0);
}

// The clicked entry may not be selectable, so WaehlbarerEintrag decides which one is taken, and a
// negative result leaves everything as it was. m_Fremd is cleared before UebernehmeSchicht, which
// returns at once for a free layer.
void CDlgBauart::WaehleSchicht(int schicht, int index) {
  CMyComboBox* k = Kombi(schicht);
  if (k == nullptr) return;
  const int wahl = pages::WaehlbarerEintrag(ListeVon(*k), index);
  if (wahl < 0) return;
  k->SetCurSel(wahl);
  m_Fremd[static_cast<std::size_t>(schicht)] = false;
  UebernehmeSchicht(schicht);
  if (schicht != 0 || m_bInit) return;
  // A new inner pipe: its standard inner dimensions, the insulation after it and the product's
  // classification as the manufacturer's designation.
  CRohr::LeseStandardInnenmasse();
  UebernehmeSchicht(1);
  UebernehmeSchicht(2);
  PruefeAbgastemperatur();
  const long daten = static_cast<long>(k->GetItemData(wahl));
  for (const pages::BauartSatz& b : m_Tabellen.bauart)
    if (daten > 0 && b.satz == daten && b.hatKlassi) {
      m_pRohr->m_HerstellerKennz.m_strWert = pages::Kennzeichnung(b);
      UpdateData(0);
      break;
    }
}

// Only one system number is concerned. The loop stops at the first heat generator whose
// temperatures call for the warning, so the message appears at most once per choice. The focus is
// noted beforehand, as the message box takes it away.
void CDlgBauart::PruefeAbgastemperatur() {
  if (m_pRohr->GetSystemNr() != waerme::kSystemMit120Grad) return;
  auto* doc = reinterpret_cast<CZenthorDoc*>(m_pRohr->Dokument().Fakt(DQ_DOKUMENT));
  if (doc == nullptr) return;
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
    const CWaerme* w = doc->m_arrWaerme.Get(i);
    if (w == nullptr || !waerme::TemperaturWarnung(w->m_TwVL.m_dWert, w->m_TwTL.m_dWert, true)) continue;
    // A warning only: the system stays chosen.
    wxWindow* fokus = wxWindow::FindFocus();
    QMessageBox(pages::kTxtMaxAbgas120, {}, MB_OK | MB_ICONEXCLAMATION);
    if (fokus != nullptr) fokus->SetFocus();
    return;
  }
}

// Writes the selected entry of one list into its layer, then updates what depends on it: shaft
// mode, roughness values, the display of all layers and the wall thickness. It does nothing for a
// free layer or a missing list. Without a selection it takes the dash, provided the list begins
// with one.
void CDlgBauart::UebernehmeSchicht(int i) {
  CRohr& r = *m_pRohr;
  SCHICHT& s = r.m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)];
  CMyComboBox* k = Kombi(i);
  if (k == nullptr || Frei(i)) return;
  int sel = k->GetCurSel();
  if (sel < 0) {
    if (k->Anzahl() == 0 || k->GetLBText(0) != "-") return;
    sel = 0;
    k->SetCurSel(0);
  }
  if (i == 1)
    if (wxWindow* b = FindWindow(kHinweis)) b->Show(sel > 0 && r.GetSystemNr() == 20);
  // Brings the typed thickness into the layer first, because SetSchicht below is given that
  // thickness.
  UpdateData(1);
  if (m_bInit && r.m_nEingabeStatus != 0) return;  // stored sections keep their values
  const long daten = static_cast<long>(k->GetItemData(sel));
  double rauh = 0.0, rauhAussen = 0.0, rauhSchacht = 0.0;
  // A layer taken over makes the wall one of layers.
  r.m_WdwArt.m_nWert = CRohr::WDW_AUS_SCHICHTEN;
  r.m_WdwSchalter.m_nWert = 1;
  if (r.GetArt() == 3 && r.m_bVerb != 0 && m_nStatusBeiStart == 0) r.m_nSystemMantel = 0;
  if (sel == 0 && k->GetLBText(0) == "-") {
    // The dash empties the layer, and its thermal values then count as the user's.
    s.Leeren();
    s.m_Wlz.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_Wdw.m_nStatus = CWerte::STATUS_BENUTZER;
  } else if (daten < 0) {
    r.m_Wandaufbau.SetSchicht(i, static_cast<int>(-daten), s.m_Dicke.m_dWert);
  } else if (daten > 0) {
    // The three roughness variables are output values and stay 0 when the product gives none; the
    // code below treats 0 as not known unless the shaft is fixed.
    r.m_Wandaufbau.SetSchichtAusSystem(i, daten, rauh, rauhAussen, rauhSchacht, r.GetArt() != 0 ? 1 : 0);
  }
  s.m_bBenutzt = 1;
  if (i == 0 || i == 4) PruefeSchachtModus();
  // A system that brings all layers shows them in their lists.
  if (daten > 0 && r.m_Wandaufbau.m_bSystemSchichten != 0)
    for (int j = 1; j < CWdw::ANZ_SCHICHTEN; ++j) WaehleGespeicherte(j);
  // A known roughness replaces the value and is marked as a proposal. With 0 the old number stays
  // and is handed to the user, so 0.002 overwrites the field while 0 changes only its status.
  const auto markiere = [](CWDouble& w, double x) {
    if (x > 0.0) {
      w.m_dWert = x;
      w.m_nStatus = CWerte::STATUS_VORSCHLAG;
    } else {
      w.m_nStatus = CWerte::STATUS_BENUTZER;
    }
  };
  // When the system fixes the shaft, it supplies all three roughness values together, so they are
  // taken over even if one is 0.
  if (m_bSchachtFix && (i == 0 || i == 4)) {
    for (auto [w, x] : {std::pair{&r.m_r, rauh}, std::pair{&r.m_rAussen, rauhAussen},
                        std::pair{&r.m_MantelRauhigkeit, rauhSchacht}}) {
      w->m_dWert = x;
      w->m_nStatus = CWerte::STATUS_VORSCHLAG;
    }
    if (r.m_nEingabeStatus == 0) r.NaechsterQuerschnitt(-1);
  } else if (i == 0) {
    markiere(r.m_r, rauh);
    markiere(r.m_rAussen, rauhAussen);
    if (s.m_nSysNr == 0 && daten > 0) s.m_Dicke.m_dWert = 0.0;
  } else if (i == 4) {
    // For the shaft product the first roughness variable is the one that applies, and it goes to
    // the shaft's value, not to the inner pipe's.
    markiere(r.m_MantelRauhigkeit, rauh);
  }
  // All layers are shown again and not just this one, since a system can have filled the others
  // too. The fields must be bound to the right values before UpdateData(0) loads them.
  for (int j = 0; j < CWdw::ANZ_SCHICHTEN; ++j) {
    ZeigeLeitwert(j);
    ZeigeModus(j);
  }
  BerechneWangendicke();
  UpdateData(0);
}

void CDlgBauart::PruefeSchachtModus() {
  CRohr& r = *m_pRohr;
  const bool fix = r.GetArt() != 0 && r.m_Wandaufbau.m_bSystemSchichten != 0;
  // Only a change of mode goes further. This also ends the mutual calls: UebernehmeSchicht(4)
  // below calls this method again, and by then m_bSchachtFix already has the new value.
  if (fix == m_bSchachtFix) return;
  m_bSchachtFix = fix;
  for (int id : {kSchachtHersteller, 1656})
    if (wxWindow* h = FindWindow(id)) h->Show(!fix && r.GetArt() != 0);
  if (fix) {
    // A fixed shaft belongs to the system of the inner pipe, so it has no manufacturer of its own.
    r.m_nSystemMantel = 0;
  } else if (!m_bInit) {
    // The shaft is free again: the kind's default shaft comes back.
    std::string standard;
    r.GetStandardBauart(standard, Nummer(), 1);
    if (CMyComboBox* k = Kombi(4)) {
      const int i = pages::EintragEinerSchicht(ListeVon(*k), m_Tabellen.bauart, 0, standard);
      if (i >= 0) {
        k->SetCurSel(i);
        UebernehmeSchicht(4);
      }
    }
  }
  ZeigeModus(4);
}

// Works on the stored thicknesses, so typed input has to be in the object already. It sets only
// the value; the caller loads the fields.
void CDlgBauart::BerechneWangendicke() {
  std::array<double, 5> d{};
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = m_pRohr->m_Wandaufbau.m_Schichten[i].m_Dicke.m_dWert;
  m_pRohr->m_s.m_dWert = pages::Wangendicke(d, m_pRohr->GetArt());
}

int CDlgBauart::UpdateData(int store) {
  if (store) {
    // A designation typed in freely goes into its layer only when the user changed it.
    for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i) {
      wxTextCtrl* f = FreiEdit(i);
      if (f == nullptr || !f->IsShown() || !f->IsModified()) continue;
      SCHICHT& s = m_pRohr->m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)];
      s.m_Bezeichnung.m_strWert = f->GetValue().utf8_string();
      s.m_bBenutzt = 1;
      // Clears the modified mark, so the next store does not write this text over a designation
      // that a list choice has set since then.
      f->DiscardEdits();
    }
    return CZntDialog::UpdateData(1);
  }
  return CZntDialog::UpdateData(0);
}

void CDlgBauart::SchalteEingabe(int i) {
  CRohr& r = *m_pRohr;
  // Free input is refused in three cases: the inner pipe of a section that is not a connecting
  // piece, layer 3 of a kind other than 0, and a shaft fixed by the system.
  if ((i == 0 && r.m_bVerb == 0) || (i == 3 && r.GetArt() != 0) || (i == 4 && m_bSchachtFix)) {
    QMessageBox(pages::kTxtKeinF6.Lade(), {}, MB_OK);
    return;
  }
  UpdateData(1);
  SCHICHT& s = r.m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)];
  if (Frei(i)) {
    // Both marks of free input must be gone before UebernehmeSchicht is called, because it does
    // nothing while Frei is true.
    m_Fremd[static_cast<std::size_t>(i)] = false;
    s.m_bTemperatur = 1;
    s.m_Wlz.m_nStatus = CWerte::STATUS_VORSCHLAG;
    s.m_Wdw.m_nStatus = CWerte::STATUS_VORSCHLAG;
    if (CMyComboBox* k = Kombi(i)) {
      // The stored designation is looked up first, so a text that matches an offered entry keeps
      // its layer. Otherwise the first selectable entry takes its place.
      int e = pages::EintragEinerSchicht(ListeVon(*k), m_Tabellen.bauart, s.m_nSysNr, s.m_Bezeichnung.m_strWert);
      if (e < 0) e = pages::WaehlbarerEintrag(ListeVon(*k), 0);
      if (e >= 0) k->SetCurSel(e);
    }
    s.m_bBenutzt = 1;
    UebernehmeSchicht(i);
    if (CMyComboBox* k = Kombi(i)) k->SetFocus();
  } else {
    // The layer keeps its designation and numbers but is cut off from its source: system number,
    // table flag and characteristic data are reset. Clearing m_bSystemBerechnet makes
    // ZeigeLeitwert show the thermal value again, so it can be typed in.
    s.m_bTemperatur = 0;
    s.m_Wlz.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_Wdw.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_nSysNr = 0;
    s.m_bSystemBerechnet = 0;
    s.m_bTabelle = 0;
    s.m_Kennwerte = {};
    s.m_bBenutzt = 1;
    ZeigeModus(i);
    ZeigeLeitwert(i);
    if (auto* d = dynamic_cast<CParsedEdit*>(FindWindow(kDicke + i))) d->SetReadOnly(false);
    UpdateData(0);
    if (wxTextCtrl* f = FreiEdit(i)) f->SetFocus();
  }
}

void CDlgBauart::SchalteLeitwert(int i) {
  // The number in the field belongs to the value bound so far, so it is stored before the flag
  // changes and the field is bound to the other value.
  UpdateData(1);
  SCHICHT& s = m_pRohr->m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)];
  s.m_bWlzGegeben = s.m_bWlzGegeben ? 0 : 1;
  ZeigeLeitwert(i);
  UpdateData(0);
}

// Saves the current choice as a default, for layers 0 and 4 only. The manufacturer number goes to
// the common section of the profile, and the designation goes under the section's topic with a key
// built from Nummer and the shaft mark.
void CDlgBauart::Voreinstellung(int i) {
  if (i != 0 && i != 4) return;
  // A designation still being typed must reach the layer first, or the previous one would be
  // saved.
  UpdateData(1);
  CRohr& r = *m_pRohr;
  const bool schacht = i == 4;
  const bool aufsatz = r.m_bAufsatz != 0;
  plat::WriteProfileInt("Global", pages::HerstellerSchluessel(r.m_bVerb != 0, aufsatz, schacht),
                        schacht ? r.m_nSystemMantel : r.m_nSystem);
  const std::string topic = r.fnGetTopic();
  const std::string key = CRohr::BauartProfilSchluessel(topic, Nummer(), schacht ? 1 : 0, r.GetArt(), aufsatz);
  plat::WriteProfileString(topic, key.c_str(),
                           r.m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)].m_Bezeichnung.m_strWert.c_str());
}

void CDlgBauart::OnTaste(wxKeyEvent& e, int schicht, bool leitwert) {
  if (e.GetKeyCode() == WXK_F6 && !e.HasAnyModifiers()) {
    if (leitwert)
      SchalteLeitwert(schicht);
    else
      SchalteEingabe(schicht);
    return;
  }
  // F2 works on designations only. On a thermal value it is passed on like any other key.
  if (e.GetKeyCode() == WXK_F2 && !e.HasAnyModifiers() && !leitwert) {
    Voreinstellung(schicht);
    return;
  }
  e.Skip();
}
