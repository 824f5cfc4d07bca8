/*
 * Edits a secondary-air device on two pages that share one CNebenLuftSitzung. CDlgNLV works on the
 * session's copy of the device. A chosen place makes FuelleLage read the pipes before and after it
 * from the document, fill the "Lage" page and have the owner add or remove that page's tree entry.
 * On take-over CDlgNLVLage puts lengths, heights and resistance lists into the session, and
 * UebernimmLage later writes them into the document's pipes. That last step does nothing until the
 * "Lage" page has been taken over, so the order matters.
 */
#include "pages/dlg_nlv.h"

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <cstdint>

#include "calc/installation_structure.h"
#include "calc/module.h"
#include "calc/pipe.h"
#include "calc/secondary_air.h"
#include "document/calc_document.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/ui_hooks.h"
#include "pages/appliance_curves_page.h"
#include "pages/basic_pages.h"
#include "pages/core/components_lists.h"
#include "pages/core/page_texts.h"
#include "pages/core/secondary_air_rules.h"
#include "pages/master_dialog.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "shell/core/diagram_curves.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace seiten;

namespace {

constexpr int kHersteller = 1215;
constexpr int kTyp = 1216;
constexpr int kTypFrei = 2216;
constexpr int kGruppe = 1100;
constexpr int kA1 = 1102;
constexpr int kA2 = 1103;
constexpr int kOrt = 1217;
constexpr int kEmpfehlung = 1290;
constexpr int kBereich = 1291;
constexpr int kDiagramm = 1544;
constexpr int kLageSeite = 1;

constexpr const char* kTxtLage = "Lage";

// Answers null for a closed table as well as a missing one, so callers need one check before they
// fall back to free entry.
CTabZetaZub* ZetaZub() {
  CTabZetaZub* t = theDatenbank.m_pZetaZub;
  return t != nullptr && t->IsOpen() ? t : nullptr;
}

void SetzeText(wxWindow& seite, int id, const std::string& text) {
  if (wxWindow* w = seite.FindWindow(id)) w->SetLabel(wxString::FromUTF8(text));
}

}  // namespace

// --- the session ---------------------------------------------------------------------------------------

const std::string& CNebenLuftSitzung::fnGetTopic() const {
  // The caller gets a reference, so the string must outlive the call.
  static const std::string topic = "Nebenluft";
  return topic;
}

CRohr* CNebenLuftSitzung::Vorher() const {
  // QueryFact's answer is first read as the module base class and only then narrowed, so a module
  // that is not a pipe gives null instead of a wrongly typed pointer.
  return dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(doc.QueryFact(55, ort, 0)));
}

CRohr* CNebenLuftSitzung::Nachher() const {
  return dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(doc.QueryFact(56, ort, 0)));
}

bool CNebenLuftSitzung::UebernimmLage() {
  // Without a divided run, or before the "Lage" page was taken over, l1 to h2 still hold their
  // zeros or an outdated split and must not reach the document.
  if (!geteilt || !lageGelesen) return false;
  CRohr* vorher = Vorher();
  CRohr* nachher = Nachher();
  // A pipe after the device whose status is not 1 takes over all data of an accepted pipe before
  // it. Its occupancy and position are saved first, because the assignment overwrites them and
  // they tell where the module belongs.
  if (vorher != nullptr && nachher != nullptr && vorher->m_nEingabeStatus == 1 && nachher->m_nEingabeStatus != 1) {
    const int belegung = nachher->m_nBelegung, position = nachher->m_nPosition;
    *nachher = *vorher;
    nachher->m_nBelegung = belegung;
    nachher->m_nPosition = position;
  }
  bool geaendert = false;
  auto schreibe = [&geaendert](CRohr* r, double l, double h, const CZeta& liste) {
    if (r == nullptr) return;
    // The exact comparison is intended: a pipe that already holds the same length, height and list
    // keeps its status and does not count as changed.
    if (r->m_L.m_dWert == l && r->m_H.m_dWert == h && r->m_Zeta == liste) return;
    geaendert = true;
    r->m_L.m_dWert = l;
    r->m_H.m_dWert = h;
    r->m_Zeta = liste;
    // The pipe learns of both new values before fnPlausi judges it. A result other than 0 sets
    // status 2, otherwise the pipe gets status 1.
    r->fnWechselEingabe(&r->m_L);
    r->fnWechselEingabe(&r->m_H);
    r->m_nEingabeStatus = r->fnPlausi(nullptr, nullptr) != 0 ? 2 : 1;
  };
  schreibe(vorher, l1, h1, liste1);
  schreibe(nachher, l2, h2, liste2);
  return geaendert;
}

// --- the device page -------------------------------------------------------------------------------------

CDlgNLV::CDlgNLV(CNebenLuftSitzung& sitzung) : CZntDialog(kVorlage, &sitzung.kopie, kHilfe), m_Sitzung(sitzung) {
  Felder().m_nHelpContext = kHilfe;
}

int CDlgNLV::Empfehlung() const {
  CNebenLuft& n = m_Sitzung.kopie;
  // The recommendation needs the device's link to its installation and document. It goes by the
  // place stored in the document, not by the session's, so a place just picked on the page does
  // not alter it yet.
  if (n.m_pAufBau == nullptr || n.m_pAufBau->GetDokumentZeiger() == nullptr) return -1;
  return n.BestimmeGroesse(m_Sitzung.doc.m_AufBau.m_NebenluftOrt.m_nWert);
}

void CDlgNLV::OnInitDialog() {
  // While this flag is set, WaehleHersteller does not read the controls back. They are still
  // unfilled at this point and would overwrite the working copy.
  m_bInit = true;
  HebeGruppenHervor(*this, {1469, 1470, 1519});
  CNebenLuft& n = m_Sitzung.kopie;
  for (CWDouble* w : {&n.m_A0, &n.m_A1, &n.m_A2, &n.m_Tl, &n.m_RelFeuchte}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  if (auto* frei = dynamic_cast<wxTextCtrl*>(FindWindow(kTypFrei))) frei->SetMaxLength(50);

  // The group list keeps its order; under a language code the free entry reads "---".
  if (auto* g = dynamic_cast<wxChoice*>(FindWindow(kGruppe))) {
    g->Clear();
    for (const std::string& t : pages::NlvGruppen(!plat::GetProfileString("Global", "SprachKZ", "").empty()))
      g->Append(wxString::FromUTF8(t));
    g->Bind(wxEVT_CHOICE, [this, g](wxCommandEvent&) { WaehleGruppe(g->GetSelection()); });
    // The key is caught before the list handles it. Every key but F3 is skipped on, so that
    // selecting by keyboard keeps working.
    g->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
      if (e.GetKeyCode() == WXK_F3)
        SchlageGruppeVor();
      else
        e.Skip();
    });
  }

  const int empfehlung = Empfehlung();
  SetzeText(*this, kEmpfehlung, pages::NlvEmpfehlung(empfehlung));
  // Only a device without a group, marked by a negative number, takes the recommendation; a group
  // chosen earlier stays.
  if (n.m_Gruppe.m_nWert < 0 && empfehlung >= 0) {
    n.m_Gruppe.m_nWert = static_cast<short>(empfehlung);
    n.fnWechselEingabe(&n.m_Gruppe);
  }

  if (auto* h = dynamic_cast<CMyComboBox*>(FindWindow(kHersteller))) {
    if (CTabZetaZub* t = ZetaZub()) {
      t->FillList(h->Liste(), n.m_Hersteller.m_strWert, CTabZetaZub::kNebenluft);
    } else {
      // Without the table the list has just entry 0, which makes HerstellerAusTabelle false and
      // leaves the type to the free text field.
      h->ResetContent();
      h->AddString(LoadStringOr(10689, "freie Eingabe"));
      h->SetCurSel(0);
    }
    h->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { WaehleHersteller(e.GetSelection()); });
    // Called directly so that the type control and the group range fit the preselected
    // manufacturer before the user touches anything.
    WaehleHersteller(h->GetCurSel());
  }
  if (auto* t = dynamic_cast<CMyComboBox*>(FindWindow(kTyp)))
    t->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { WaehleTyp(e.GetSelection()); });

  // The curve takes the place of its placeholder.
  if (wxWindow* platz = FindWindow(kDiagramm)) {
    // The curve takes over parent, size and sizer slot while the placeholder still exists; once
    // that is destroyed, its slot in the layout is gone.
    m_pDiagramm = new CKurvenFenster(platz->GetParent(), std::make_unique<CWndDiagKennlinie_NLV>());
    m_pDiagramm->SetMinSize(platz->GetMinSize());
    m_pDiagramm->SetSize(platz->GetRect());
    if (wxSizer* sizer = platz->GetContainingSizer()) sizer->Replace(platz, m_pDiagramm);
    platz->Destroy();
  }

  // The places the installation offers; each entry carries its place number.
  if (auto* ort = dynamic_cast<wxChoice*>(FindWindow(kOrt))) {
    const CAufBauE& a = m_Sitzung.doc.m_AufBau;
    // An entry's position in the list need not equal its place number, so WaehleOrt reads the
    // number back from the client data, where it is stored as an integer in pointer form.
    const pages::PositionList l =
        pages::SecondaryAirPositions(a.m_AbsVerb.m_nWert, a.m_AbsSchorn.m_nWert, m_Sitzung.ort);
    ort->Clear();
    for (const pages::PositionEntry& e : l.eintraege)
      ort->Append(wxString::FromUTF8(e.text), reinterpret_cast<void*>(static_cast<std::intptr_t>(e.daten)));
    ort->SetSelection(l.auswahl);
    // The session takes the place the list settled on, so that the shown selection and the later
    // division of the run agree.
    m_Sitzung.ort = l.wert;
    ort->Bind(wxEVT_CHOICE, [this, ort](wxCommandEvent&) { WaehleOrt(ort->GetSelection()); });
  }
  // From here on the handlers read the controls, so the copy's values are put into them at once.
  m_bInit = false;
  UpdateData(0);
  ZeigeGruppe();
  Layout();
  // The run is divided once as the page first shows; later only a new place divides it anew, so
  // that what the user moved on the "Lage" page stays.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    if (e.IsShown() && !m_bLageGefuellt) FuelleLage();
    e.Skip();
  });
}

bool CDlgNLV::HerstellerAusTabelle() const {
  auto* h = dynamic_cast<CMyComboBox*>(FindWindow(kHersteller));
  // Entry 0 is the free entry and -1 means no selection; neither counts as a manufacturer from the
  // table.
  return h != nullptr && h->GetCurSel() > 0;
}

bool CDlgNLV::TypGewaehlt() const {
  auto* t = dynamic_cast<CMyComboBox*>(FindWindow(kTyp));
  return HerstellerAusTabelle() && t != nullptr && t->GetCurSel() >= 0;
}

// The type is the free text or the list entry, whichever is in front.
void CDlgNLV::LiesTyp() {
  CNebenLuft& n = m_Sitzung.kopie;
  if (!HerstellerAusTabelle()) {
    if (auto* frei = dynamic_cast<wxTextCtrl*>(FindWindow(kTypFrei)))
      n.m_Typ.m_strWert = frei->GetValue().utf8_string();
  } else if (auto* t = dynamic_cast<CMyComboBox*>(FindWindow(kTyp)); t != nullptr && t->GetCurSel() >= 0) {
    // With a table manufacturer but no type selected this is not reached, and the copy keeps its
    // former type.
    n.m_Typ.m_strWert = t->GetLBText(t->GetCurSel());
  }
}

void CDlgNLV::ZeigeBereich() {
  const CNebenLuft& n = m_Sitzung.kopie;
  // Without a chosen type the empty text removes the range shown for the previous one.
  SetzeText(*this, kBereich,
            TypGewaehlt() ? pages::NlvBereichText(true, n.m_nGruppeMin, n.m_nGruppeMax) : std::string());
}

// Only warns: an unsuitable group stays selected and stored.
void CDlgNLV::PruefeGruppe() {
  const CNebenLuft& n = m_Sitzung.kopie;
  if (pages::NlvGruppeUngeeignet(HerstellerAusTabelle(), TypGewaehlt(), n.m_Gruppe.m_nWert, n.m_nGruppeMin,
                                 n.m_nGruppeMax))
    QMessageBox(pages::NlvUngeeignetText(), {}, MB_OK | MB_ICONEXCLAMATION);
}

void CDlgNLV::WaehleHersteller(int index) {
  auto* h = dynamic_cast<CMyComboBox*>(FindWindow(kHersteller));
  if (h == nullptr || index < 0 || index >= h->Anzahl()) return;
  // Typed values are read into the copy first, because the UpdateData(0) at the end writes the
  // copy over the controls.
  if (!m_bInit) UpdateData(1);
  CNebenLuft& n = m_Sitzung.kopie;
  h->SetCurSel(index);
  if (!m_bInit) {
    LiesTyp();
    // Free entry is stored as an empty manufacturer name, so the list's wording for it does not
    // get into the data.
    n.m_Hersteller.m_strWert = index == 0 ? std::string() : h->GetLBText(index);
  }
  auto* typ = dynamic_cast<CMyComboBox*>(FindWindow(kTyp));
  auto* frei = dynamic_cast<wxTextCtrl*>(FindWindow(kTypFrei));
  const bool freieEingabe = index == 0;
  if (typ != nullptr) typ->Show(!freieEingabe);
  if (frei != nullptr) {
    frei->Show(freieEingabe);
    // ChangeValue sends no text event, so filling the field does not look like typing.
    frei->ChangeValue(wxString::FromUTF8(n.m_Typ.m_strWert));
  }
  // The limits return to the full range 1 to 6 first; otherwise those of the previous type would
  // remain when the new manufacturer has no matching type.
  n.m_nGruppeMin = 1;
  n.m_nGruppeMax = 6;
  if (!freieEingabe && typ != nullptr) {
    if (CTabZetaZub* t = ZetaZub())
      t->FillComboBox(typ->Liste(), h->GetLBText(index), n.m_Typ.m_strWert, CTabZetaZub::kNebenluft);
    else
      typ->ResetContent();
    if (typ->GetCurSel() >= 0)
      if (CTabZetaZub* t = ZetaZub()) {
        int von = 1, bis = 6;
        // The type entry's item data is the key under which the table finds its limits. Both
        // variables start with the full range.
        t->GetGrenzen(static_cast<long>(typ->GetItemData(typ->GetCurSel())), von, bis);
        n.m_nGruppeMin = von;
        n.m_nGruppeMax = bis;
      }
  }
  ZeigeBereich();
  Layout();
  if (!m_bInit) UpdateData(0);
}

// A negative index withdraws the type: the range returns to 1 to 6 and its text disappears, while
// the type name in the copy stays and no warning is given. An index past the end is ignored.
void CDlgNLV::WaehleTyp(int index) {
  auto* typ = dynamic_cast<CMyComboBox*>(FindWindow(kTyp));
  if (typ == nullptr || index >= typ->Anzahl()) return;
  UpdateData(1);
  CNebenLuft& n = m_Sitzung.kopie;
  typ->SetCurSel(index);
  n.m_nGruppeMin = 1;
  n.m_nGruppeMax = 6;
  if (index >= 0) {
    n.m_Typ.m_strWert = typ->GetLBText(index);
    if (CTabZetaZub* t = ZetaZub()) {
      int von = 1, bis = 6;
      t->GetGrenzen(static_cast<long>(typ->GetItemData(index)), von, bis);
      n.m_nGruppeMin = von;
      n.m_nGruppeMax = bis;
    }
  }
  ZeigeBereich();
  if (index >= 0) PruefeGruppe();
  UpdateData(0);
}

// The group's list entry, the enabling of a1 and a2 and the curve.
void CDlgNLV::ZeigeGruppe() {
  const CNebenLuft& n = m_Sitzung.kopie;
  // A group outside the list, such as -1 for a device without one, is shown as no selection.
  if (auto* g = dynamic_cast<wxChoice*>(FindWindow(kGruppe)))
    g->SetSelection(n.m_Gruppe.m_nWert >= 0 && n.m_Gruppe.m_nWert < static_cast<int>(g->GetCount()) ? n.m_Gruppe.m_nWert
                                                                                                    : wxNOT_FOUND);
  const bool frei = pages::NlvKennwerteFrei(n.m_Gruppe.m_nWert);
  for (int id : {kA1, kA2})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(frei);
  AktualisiereDiagramm();
}

void CDlgNLV::AktualisiereDiagramm() {
  if (m_pDiagramm == nullptr) return;
  // The curve is drawn from the copy, not from the controls, so a1 and a2 must have been read or
  // set there before.
  if (auto* d = dynamic_cast<CWndDiagKennlinie_NLV*>(&m_pDiagramm->Diagramm()))
    d->SetBetriebspunkt(m_Sitzung.kopie.m_A1.m_dWert, m_Sitzung.kopie.m_A2.m_dWert);
  m_pDiagramm->Refresh();
}

void CDlgNLV::WaehleGruppe(int index) {
  auto* g = dynamic_cast<wxChoice*>(FindWindow(kGruppe));
  if (g == nullptr || index < 0 || index >= static_cast<int>(g->GetCount())) return;
  // Reading the fields has to come before the change of group: afterwards it would put the old a1
  // and a2 from the controls over values that fnWechselEingabe set for the new group. ZeigeGruppe
  // follows last, since its curve needs the final values.
  UpdateData(1);
  CNebenLuft& n = m_Sitzung.kopie;
  n.m_Gruppe.m_nWert = static_cast<short>(index);
  n.fnWechselEingabe(&n.m_Gruppe);
  UpdateData(0);
  ZeigeGruppe();
  PruefeGruppe();
}

void CDlgNLV::SchlageGruppeVor() {
  const int g = Empfehlung();
  // Without a recommendation the group stays as it is.
  if (g < 0) return;
  WaehleGruppe(g);
}

void CDlgNLV::WaehleOrt(int index) {
  auto* ort = dynamic_cast<wxChoice*>(FindWindow(kOrt));
  if (ort == nullptr || index < 0 || index >= static_cast<int>(ort->GetCount())) return;
  UpdateData(1);
  ort->SetSelection(index);
  const auto platz =
      static_cast<int>(reinterpret_cast<std::intptr_t>(ort->GetClientData(static_cast<unsigned>(index))));
  // The session knows the places 0 to 6; a number outside leaves the previous place and its
  // division in force.
  if (platz < 0 || platz > 6) return;
  m_Sitzung.ort = platz;
  // Divides the run anew from the document's pipes, which replaces a split the user has moved on
  // the "Lage" page.
  FuelleLage();
}

CDlgNLVLage* CDlgNLV::Lage() const {
  auto* master = dynamic_cast<CZntMasterDLG*>(Owner());
  if (master == nullptr) return nullptr;
  // The page is recognised by its session and not by its type alone, so a "Lage" page that belongs
  // to another session is passed over.
  for (int i = 0; i < master->SeitenAnzahl(); ++i)
    if (auto* l = dynamic_cast<CDlgNLVLage*>(master->Seite(i)); l != nullptr && &l->Sitzung() == &m_Sitzung) return l;
  return nullptr;
}

// A place inside a run divides it between the modules before and after the device; a module
// after it that was never edited leaves the run undivided.
void CDlgNLV::FuelleLage() {
  // Set before the early return, so a place that divides nothing is not worked through again each
  // time the page shows.
  m_bLageGefuellt = true;
  const bool teilt = pages::NlvOrtTeilt(m_Sitzung.ort);
  CRohr* vorher = teilt ? m_Sitzung.Vorher() : nullptr;
  CRohr* nachher = teilt ? m_Sitzung.Nachher() : nullptr;
  // Only a pipe that exists and has status 0 prevents the division. With no pipe after the device
  // the run still counts as divided, and that side starts with zeros and an empty list.
  m_Sitzung.geteilt = teilt && !(nachher != nullptr && nachher->m_nEingabeStatus == 0);
  if (!m_Sitzung.geteilt) {
    if (Owner() != nullptr) SendeNachricht(Owner(), WM_BAUM_LOESCHEN, kLageSeite, 0);
    return;
  }
  if (CDlgNLVLage* lage = Lage()) {
    lage->m_nModus = CDlgSplittRohr::NEBENLUFT;
    // A pipe before the device that is not a connecting piece counts as chimney; without one the
    // flag is false.
    lage->m_bSchornstein = vorher != nullptr && vorher->GetModulTyp() != MODUL_VERB;
    lage->m_L1.m_dWert = vorher != nullptr ? vorher->m_L.m_dWert : 0.0;
    lage->m_H1.m_dWert = vorher != nullptr ? vorher->m_H.m_dWert : 0.0;
    lage->m_Liste1 = vorher != nullptr ? vorher->m_Zeta : CZeta();
    lage->m_L2.m_dWert = nachher != nullptr ? nachher->m_L.m_dWert : 0.0;
    lage->m_H2.m_dWert = nachher != nullptr ? nachher->m_H.m_dWert : 0.0;
    lage->m_Liste2 = nachher != nullptr ? nachher->m_Zeta : CZeta();
    // The totals come from the two parts: lengths 2.0 before and 1.5 after the device give 3.5 to
    // share out.
    lage->m_dGesamtL = lage->m_L1.m_dWert + lage->m_L2.m_dWert;
    lage->m_dGesamtH = lage->m_H1.m_dWert + lage->m_H2.m_dWert;
    lage->Aktualisiere();
  }
  if (Owner() != nullptr && IsShown()) SendeNachricht(Owner(), WM_BAUM_ERGAENZEN, kLageSeite, 0);
}

void CDlgNLV::ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) {
  const CRohr* nachher = m_Sitzung.Nachher();
  // The entry shows the status of the pipe after the device, or 1 when there is none.
  HaengeSeitenEintragAn(baum, eintrag, kTxtLage, kLageSeite, nachher != nullptr ? nachher->m_nEingabeStatus : 1);
}

void CDlgNLV::SaveAndEnd() {
  // If the fields cannot be read, the page stays open and nothing further is taken over.
  if (!UpdateData(1)) return;
  LiesTyp();
  // The split goes into the session before the base class ends the dialog, so that UebernimmLage
  // finds it there.
  if (CDlgNLVLage* lage = Lage()) lage->Uebernehmen();
  m_Sitzung.kopie.m_nEingabeStatus = Felder().ValidateAll();
  CZntDialog::SaveAndEnd();
}

void CDlgNLV::Uebernehmen() { LiesTyp(); }

// --- the "Lage" page -------------------------------------------------------------------------------------

CDlgNLVLage::CDlgNLVLage(CNebenLuftSitzung& sitzung) : CDlgSplittRohr(&sitzung), m_Sitzung(sitzung) {
  m_nModus = NEBENLUFT;
}

void CDlgNLVLage::Uebernehmen() {
  // The base class goes first, so that the members copied below are already taken over from its
  // page.
  CDlgSplittRohr::Uebernehmen();
  m_Sitzung.l1 = m_L1.m_dWert;
  m_Sitzung.h1 = m_H1.m_dWert;
  m_Sitzung.l2 = m_L2.m_dWert;
  m_Sitzung.h2 = m_H2.m_dWert;
  m_Sitzung.liste1 = m_Liste1;
  m_Sitzung.liste2 = m_Liste2;
  // This flag releases UebernimmLage, so it is set once all six values are in place.
  m_Sitzung.lageGelesen = true;
}
