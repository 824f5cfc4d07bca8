/*
 * Lets the user choose the components of an installation from lists and keeps those lists in step
 * with the CAufBauE object behind the page. Four lists exchange an index in both directions in
 * UpdateData; the three position lists are only read there, and FuelleListen rebuilds them from
 * the object. A change therefore has to be stored before the lists are filled again, and the
 * visibility is worked out last from the stored state.
 */
#include "pages/components_page.h"

#include <wx/choice.h>

#include "calc/installation_structure.h"
#include "pages/list_index.h"

namespace {
constexpr int IDC_ART = 1677;
constexpr int IDC_VERB = 1678;
constexpr int IDC_WTAUSCHER = 1679;
constexpr int IDC_HOSE = 1680;
constexpr int IDC_HOSE_SCHACHT = 1681;
constexpr int IDC_NEBENLUFT = 1682;
constexpr int IDC_NEBENLUFT_ORT = 1683;
constexpr int IDC_NEBENLUFT_LABEL = 1684;

// Fills a position list with its entries (item data: the position) and selects its choice.
void FuellePositionen(wxWindow& seite, int id, const pages::PositionList& liste) {
  auto* wahl = dynamic_cast<wxChoice*>(seite.FindWindow(id));
  if (wahl == nullptr) return;
  wahl->Clear();
  // The position itself travels in the client data pointer, so 3 is stored as the pointer value 3
  // and is never dereferenced. LiesPosition converts it back.
  for (const pages::PositionEntry& e : liste.eintraege)
    wahl->Append(wxString::FromUTF8(e.text), reinterpret_cast<void*>(static_cast<std::intptr_t>(e.daten)));
  wahl->SetSelection(liste.auswahl);
}

// The position of the chosen entry; `wert` stays without a choice.
void LiesPosition(wxWindow& seite, int id, CWShort& wert) {
  auto* wahl = dynamic_cast<wxChoice*>(seite.FindWindow(id));
  if (wahl == nullptr || wahl->GetSelection() == wxNOT_FOUND) return;
  wert.m_nWert = static_cast<int>(
      reinterpret_cast<std::intptr_t>(wahl->GetClientData(static_cast<unsigned>(wahl->GetSelection()))));
}
}  // namespace

// The cast gives null when the data is of another type. OnInitDialog then leaves before binding a
// handler, so FuelleListen and ZeigeSichtbarkeit, which do not check the pointer, are not reached
// from the lists.
CDlgKomponenten::CDlgKomponenten(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten, 109), m_pAufbau(dynamic_cast<CAufBauE*>(daten)) {}

void CDlgKomponenten::OnInitDialog() {
  if (m_pAufbau == nullptr) return;
  FuelleListe(*this, IDC_ART, pages::HeatGeneratorKindEntries());
  FuelleListe(*this, IDC_VERB, pages::ConnectingPieceEntries());
  FuelleListe(*this, IDC_HOSE_SCHACHT, pages::TrouserShaftEntries());
  FuelleListe(*this, IDC_NEBENLUFT, pages::SecondaryAirEntries());
  auto binde = [this](int id, void (CDlgKomponenten::*f)()) {
    if (wxWindow* w = FindWindow(id)) w->Bind(wxEVT_CHOICE, [this, f](wxCommandEvent&) { (this->*f)(); });
  };
  binde(IDC_VERB, &CDlgKomponenten::OnVerbindungsstueck);
  binde(IDC_WTAUSCHER, &CDlgKomponenten::OnPosition);
  binde(IDC_HOSE, &CDlgKomponenten::OnPosition);
  binde(IDC_NEBENLUFT_ORT, &CDlgKomponenten::OnPosition);
  binde(IDC_NEBENLUFT, &CDlgKomponenten::OnNebenluft);
  binde(IDC_ART, &CDlgKomponenten::OnPosition);
  binde(IDC_HOSE_SCHACHT, &CDlgKomponenten::OnPosition);
  m_bBereit = true;
  // The position lists need their entries and selection before Aktualisiere runs, since its first
  // step stores them back into the object.
  FuelleListen();
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) Aktualisiere();
  });
  Aktualisiere();
}

int CDlgKomponenten::UpdateData(int store) {
  // Until OnInitDialog has filled the lists there is nothing to exchange, and the call reports
  // success.
  if (!m_bBereit || m_pAufbau == nullptr) return 1;
  CAufBauE& a = *m_pAufbau;
  const int ok = CZntDialog::UpdateData(store);
  TauscheListIndex(*this,
                   {{IDC_ART, &a.m_WrzArt},
                    {IDC_VERB, &a.m_AbsVerb},
                    {IDC_HOSE_SCHACHT, &a.m_Komponente},
                    {IDC_NEBENLUFT, &a.m_Nebenluft}},
                   store);
  if (store) {
    // Nothing is done for these three on loading; a changed position appears only after
    // FuelleListen.
    LiesPosition(*this, IDC_WTAUSCHER, a.m_WTauscher);
    LiesPosition(*this, IDC_HOSE, a.m_Hosenstueck);
    LiesPosition(*this, IDC_NEBENLUFT_ORT, a.m_NebenluftOrt);
  }
  return ok;
}

void CDlgKomponenten::FuelleListen() {
  const pages::ComponentsLists l = pages::FillComponentsLists(*m_pAufbau);
  FuellePositionen(*this, IDC_NEBENLUFT_ORT, l.nebenluftOrt);
  FuellePositionen(*this, IDC_WTAUSCHER, l.waermetauscher);
  FuellePositionen(*this, IDC_HOSE, l.hosenstueck);
}

void CDlgKomponenten::ZeigeSichtbarkeit() {
  const pages::ComponentsVisibility v = pages::ComponentsVisibilityOf(*m_pAufbau);
  for (int id : {IDC_NEBENLUFT_LABEL, IDC_NEBENLUFT})
    if (wxWindow* w = FindWindow(id)) w->Show(v.nebenluft);
  if (wxWindow* w = FindWindow(IDC_NEBENLUFT_ORT)) w->Show(v.nebenluftOrt);
  if (wxWindow* w = FindWindow(IDC_HOSE_SCHACHT)) w->Show(v.hosenSchacht);
  Layout();
}

// The connecting piece determines which positions are offered, so the lists are rebuilt from the
// value just stored. OnPosition and OnNebenluft leave the entries alone and only refresh the
// visibility.
void CDlgKomponenten::OnVerbindungsstueck() {
  UpdateData(1);
  FuelleListen();
  UpdateData(0);
  ZeigeSichtbarkeit();
}

void CDlgKomponenten::OnPosition() {
  UpdateData(1);
  ZeigeSichtbarkeit();
}

void CDlgKomponenten::OnNebenluft() {
  UpdateData(1);
  ZeigeSichtbarkeit();
}

void CDlgKomponenten::Aktualisiere() {
  if (m_pAufbau == nullptr) return;
  UpdateData(1);
  FuelleListen();
  UpdateData(0);
  ZeigeSichtbarkeit();
}
