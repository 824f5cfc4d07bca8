/*
 * Picks a fan from the manufacturer and fan tables for the design point and shows whether the
 * chosen type copes with it. BerechneBetriebspunkt sets the point, OnHersteller searches the types
 * for it, and OnTyp loads the chosen type's coefficients, derives the delivery pressure and
 * refreshes texts and curve. All these steps work on one CSauger copy owned by the frame window.
 * Closing only posts a message to the owner; CSaugerDialog::Uebernimm passes the copy and the
 * result on to the document.
 */
#include "pages/fan_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "document/fan_takeover.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_fans.h"
#include "foundation/ui_hooks.h"
#include "pages/appliance_curves_page.h"
#include "pages/basic_pages.h"
#include "pages/core/fan_rules.h"
#include "pages/core/page_texts.h"
#include "pages/page_messages.h"
#include "platform/dbase/types.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "shell/core/diagram_curves.h"
#include "shell/core/main_view_control.h"
#include "uilib/combo_box.h"
#include "uilib/command_ids.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr int kOhneKlappe = 1001;
constexpr int kMitKlappe = 1002;
constexpr int kZugverlust = 1003;
constexpr int kHersteller = 1215;
constexpr int kTyp = 1216;
constexpr int kGruppeSauger = 1313;
constexpr int kDiagrammPlatz = 1544;

constexpr pages::Text kTxtUngeeignet{10533, "Gewählter Rauchsauger kann nicht eingesetzt werden."};
constexpr pages::Text kTxtDetails{10676, "Details"};
constexpr pages::Text kTxtRauchsauger{0, "Rauchsauger"};

// Manufacturers of the fan table in HERSTELL.
constexpr long kVonWasSauger = 3;

wxColour Farbe(sauger::Farbe f) { return f == sauger::Farbe::Rot ? wxColour(255, 0, 0) : wxColour(0, 128, 0); }

// The order must match the one in which OnTyp stores the coefficients a to d in m_Wert.
sauger::Kurve KurveVon(const CSauger& s) {
  return {s.m_Wert[0].m_dWert, s.m_Wert[1].m_dWert, s.m_Wert[2].m_dWert, s.m_Wert[3].m_dWert};
}

}  // namespace

CSaugerTabellen CSaugerTabellen::Programm() { return {theDatenbank.m_pHerstell, theDatenbank.m_pSauger}; }

// --- the detail page -------------------------------------------------------------------------------

CDlgSaugerDetail::CDlgSaugerDetail(CTabSauger* tabelle) : CZntDialog(kVorlage, &m_Sauger), m_pTabelle(tabelle) {}

// Puts the curve window into the sizer cell of a placeholder control and takes over its size.
// Without the placeholder the window is still created, but in no sizer.
void CDlgSaugerDetail::OnInitDialog() {
  wxWindow* platz = FindWindow(kDiagrammPlatz);
  auto diagramm = std::make_unique<CWndDiagSauger>();
  diagramm->m_pTabelle = m_pTabelle;
  m_pDiagramm = new CKurvenFenster(this, std::move(diagramm));
  if (platz != nullptr) {
    m_pDiagramm->SetMinSize(platz->GetSize());
    // The exchange has to precede Destroy, since a window leaves its sizer when it is destroyed
    // and the cell would be gone.
    if (wxSizer* sizer = platz->GetContainingSizer()) sizer->Replace(platz, m_pDiagramm);
    platz->Destroy();
  }
  Aktualisiere(m_Sauger);
}

void CDlgSaugerDetail::Aktualisiere(const CSauger& s) {
  // The values are kept even while there is no curve window yet; OnInitDialog passes them on once
  // it has made one.
  m_Sauger = s;
  if (m_pDiagramm == nullptr) return;
  auto* d = dynamic_cast<CWndDiagSauger*>(&m_pDiagramm->Diagramm());
  if (d == nullptr) return;
  d->m_dA = s.m_Wert[0].m_dWert;
  d->m_dB = s.m_Wert[1].m_dWert;
  d->m_dC = s.m_Wert[2].m_dWert;
  d->m_dD = s.m_Wert[3].m_dWert;
  d->m_nEinsatz = s.m_nKlasse;
  d->m_nHersteller = s.m_nHerstellerNr;
  d->m_dDruck = s.m_PZ.m_dWert;
  d->m_dTemperatur = s.m_T.m_dWert;
  d->m_dVolumen = s.m_V.m_dWert;
  d->m_dVolMax = s.m_VMax.m_dWert;
  d->m_dVolMin = s.m_VMin.m_dWert;
  d->m_dDichte = s.m_Rho.m_dWert;
  d->BerechneBereich();
  // A curve needs a fan from the tables: both fields in list mode and a manufacturer number above
  // 0. OnHersteller sets the number to -1 when the search cannot run, which hides the curve here.
  const bool zeigen = s.m_bHerstellerEingabe != 0 && s.m_bTypEingabe != 0 && s.m_nHerstellerNr > 0;
  m_pDiagramm->Show(zeigen);
  if (zeigen) m_pDiagramm->Refresh();
  Layout();
}

bool CDlgSaugerDetail::DiagrammSichtbar() const { return m_pDiagramm != nullptr && m_pDiagramm->IsShown(); }

// --- the fan dialog ----------------------------------------------------------------------------------

CDlgSauger::CDlgSauger(CSauger& kopie, CSaugerTabellen tabellen)
    : CDLGZntAlternate(kVorlage, &kopie, kHilfe), m_Kopie(kopie), m_Tabellen(tabellen) {
  Felder().m_nHelpContext = kHilfe;
}

void CDlgSauger::OnInitDialog() {
  // While this is set, the handlers called below neither read the still empty controls into the
  // copy nor show the message about an unsuitable fan.
  m_bInit = true;
  CDLGZntAlternate::OnInitDialog();
  HebeGruppenHervor(*this, {1310, 1311, 1312, kGruppeSauger});
  CSauger& s = m_Kopie;
  for (CWDouble* w : {&s.m_DpKlappe, &s.m_T, &s.m_V, &s.m_PZ}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  m_pHersteller = dynamic_cast<CMyComboBox*>(FindWindow(kHersteller));
  m_pTyp = dynamic_cast<CMyComboBox*>(FindWindow(kTyp));
  if (m_pHersteller != nullptr) {
    m_pHersteller->SubclassWert(&s.m_Hersteller, this, 2, s.m_bHerstellerEingabe, 10530, 8 | 2 | 16, true);
    Felder().AddWert(&s.m_Hersteller);
    m_pHersteller->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnHersteller(); });
  }
  if (m_pTyp != nullptr) {
    m_pTyp->SubclassWert(&s.m_Typ, this, 2, s.m_bTypEingabe, 10532, 8 | 16, true);
    Felder().AddWert(&s.m_Typ);
    m_pTyp->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnTyp(); });
  }
  for (int id : {kOhneKlappe, kMitKlappe})
    if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(id)))
      r->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnKlappe(id == kMitKlappe ? 1 : 0); });
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kZusammenfassen)))
    c->Bind(wxEVT_CHECKBOX, [this, c](wxCommandEvent&) { OnZusammenfassen(c->GetValue()); });
  if (wxWindow* k = FindWindow(kDeaktivieren)) k->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Deaktivieren(); });
  BindeNachricht(*this, QUARNM_EINGABE, [this](std::uintptr_t id, std::intptr_t) -> std::intptr_t {
    return EingabeWechsel(static_cast<int>(id)) ? 1 : 0;
  });
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t wert) -> std::intptr_t {
    // The value's own reaction first, then the search runs anew for the edited design point.
    const std::intptr_t ergebnis = Felder().OnWertPruefen(reinterpret_cast<CWerte*>(wert));
    OnHersteller();
    return ergebnis;
  });

  // The order counts: the search in OnHersteller needs both the design point and the manufacturer
  // that FuelleHersteller selects.
  s.BerechneBetriebspunkt();
  FuelleHersteller();
  OnHersteller();
  // With -1 there is no choice to make and the three controls are locked. Otherwise OnKlappe sets
  // the radio button, recalculates the point and searches again.
  if (s.m_Klappe.m_nWert == -1) {
    for (int id : {kOhneKlappe, kMitKlappe, kZugverlust})
      if (wxWindow* w = FindWindow(id)) w->Enable(false);
  } else {
    OnKlappe(s.m_Klappe.m_nWert);
  }
  if (!m_bZusammenfassenErlaubt)
    if (wxWindow* w = FindWindow(kZusammenfassen)) w->Hide();
  // Made after the search, so that the page receives the coefficients already found when it is
  // first filled.
  ErzeugeDetailSeite();
  if (m_bMehrfachMitSauger) {
    if (wxWindow* w = FindWindow(kDeaktivieren)) w->Hide();
    if (wxWindow* w = FindWindow(kGruppeSauger)) w->Hide();
  }
  m_bDeaktiviert = false;
  // From here on the controls count as the source again, so they are filled from the copy straight
  // away.
  m_bInit = false;
  UpdateData(0);
  ZeigeErgebnis();
  Layout();
}

// Adds the curve page to the notebook if there is one. When the page cannot be created, the
// pointer goes back to null, and DetailAktualisieren then does nothing.
void CDlgSauger::ErzeugeDetailSeite() {
  auto* reiter = dynamic_cast<wxNotebook*>(FindWindow(seiten::IDC_REITER));
  if (reiter == nullptr) return;
  m_pDetail = new CDlgSaugerDetail(m_Tabellen.sauger);
  if (!m_pDetail->Create(reiter, {}, Dokument())) {
    delete m_pDetail;
    m_pDetail = nullptr;
    return;
  }
  reiter->AddPage(m_pDetail, wxString::FromUTF8(kTxtDetails.Lade()), true);
  SetTabItemParam(0, m_pDetail);
  DetailAktualisieren();
}

// Fills the list with the manufacturers of fans and preselects the one OnHersteller last stored in
// the profile.
void CDlgSauger::FuelleHersteller() {
  if (m_pHersteller == nullptr) return;
  m_pHersteller->ResetContent();
  if (CTabHerstell* h = m_Tabellen.herstell; h != nullptr && h->IsOpen()) {
    // The table is walked in the order of this tag; PRIMARY is selected again afterwards, as the
    // table object is shared with other users of the database.
    h->SelectTag("KEY_V");
    for (int rc = h->Top(); rc == plat::dbase::kSuccess && !h->Eof(); rc = h->Skip(1)) {
      if (h->m_VONWAS.Long() != kVonWasSauger) continue;
      const int i = m_pHersteller->AddString(plat::TrimRight(h->m_HERSTELLER.Text()));
      // The number goes along as item data, so that OnHersteller can pass it to the search without
      // looking up the name.
      if (i >= 0) m_pHersteller->SetItemData(i, h->m_HNR.Long());
    }
    h->SelectTag("PRIMARY");
  }
  CSauger& s = m_Kopie;
  if (m_pHersteller->Anzahl() == 0) {
    // Nothing to choose from: both fields are typed.
    s.m_bHerstellerEingabe = 0;
    s.m_bTypEingabe = 0;
    ZeigeListenModus();
    return;
  }
  int wahl = m_pHersteller->Liste().FindString(plat::GetProfileString("Sauger", "Hersteller", ""));
  // A stored name that is not in the list leads to the first entry.
  if (wahl < 0) wahl = 0;
  m_pHersteller->SetCurSel(wahl);
  s.m_Hersteller.m_strWert = m_pHersteller->GetLBText(wahl);
  s.m_nHerstellerNr = static_cast<std::int32_t>(m_pHersteller->GetItemData(wahl));
}

// Searches the fan types for the current design point and continues with OnTyp. It also runs after
// changes to the damper, the merging or an edited value, since each of these can alter which types
// suit.
void CDlgSauger::OnHersteller() {
  CSauger& s = m_Kopie;
  int flags = s.m_nKlasse;
  // While the dialog opens the working copy is what counts: the fields show nothing yet.
  if (!m_bInit) UpdateData(1);
  // A typed manufacturer has no table number. The method then ends below with -1 and skips the
  // search, so coefficients and limits keep their last values.
  const int wahl = m_pHersteller != nullptr && s.m_bHerstellerEingabe != 0 ? m_pHersteller->GetCurSel() : -1;
  const int nr = wahl >= 0 ? static_cast<int>(m_pHersteller->GetItemData(wahl)) : 0;
  s.m_nHerstellerNr = nr;
  if (nr == 0 || s.m_bTypEingabe == 0) {
    s.m_nHerstellerNr = -1;
    DetailAktualisieren();
    return;
  }
  const auto* box = dynamic_cast<wxCheckBox*>(FindWindow(kZusammenfassen));
  flags = sauger::SuchFlags(flags, m_bZusammenfassenErlaubt, box != nullptr && box->GetValue());
  // The current type goes into the search through a local string, whose content afterwards becomes
  // the type of the copy.
  std::string aktuell = s.m_Typ.m_strWert;
  if (m_Tabellen.sauger != nullptr && m_pTyp != nullptr)
    m_Tabellen.sauger->SucheSauger(m_pTyp->Liste(), s.m_V.m_dWert, s.m_PZ.m_dWert, m_strEmpfehlung, nr, aktuell, flags,
                                   s.m_Rho.m_dWert);
  s.m_Typ.m_strWert = aktuell;
  if (wxWindow* w = FindWindow(kEmpfehlung)) w->SetLabel(wxString::FromUTF8(m_strEmpfehlung));
  // Remembered for the preselection in FuelleHersteller when the dialog opens next time.
  plat::WriteProfileString("Sauger", "Hersteller", s.m_Hersteller.m_strWert.c_str());
  // OnTyp starts by reading the controls back, so the type from the search has to be in them
  // first.
  UpdateData(0);
  OnTyp();
}

// Takes over the curve of the selected type and works out what it delivers at the design volume.
// Without a selection nothing changes.
void CDlgSauger::OnTyp() {
  if (m_pTyp == nullptr || m_pTyp->GetCurSel() < 0) return;
  if (!m_bInit) UpdateData(1);
  CSauger& s = m_Kopie;
  // The item data of a type is its record in the fan table.
  const long satz = static_cast<long>(m_pTyp->GetItemData(m_pTyp->GetCurSel()));
  double a = 0, b = 0, c = 0, d = 0, vMin = 0, vMax = 0, omega = 0;
  std::string bild;
  // If the record cannot be read, the former coefficients and volume limits stay in force for the
  // calculation below.
  if (m_Tabellen.sauger != nullptr && m_Tabellen.sauger->GetKoeffizienten(satz, a, b, c, d, vMin, vMax, bild, omega)) {
    s.m_Wert[0].m_dWert = a;
    s.m_Wert[1].m_dWert = b;
    s.m_Wert[2].m_dWert = c;
    s.m_Wert[3].m_dWert = d;
    s.m_Wert[4].m_dWert = omega;
    s.m_VMin.m_dWert = vMin;
    s.m_VMax.m_dWert = vMax;
  }
  m_dFoerderdruck = sauger::Foerderdruck(KurveVon(s), s.m_V.m_dWert, s.m_Rho.m_dWert);
  // The message answers a user's action only; while the dialog opens, the colours set by
  // ZeigeErgebnis have to be enough.
  if (!m_bInit && sauger::Ungeeignet(m_dFoerderdruck, s.m_PZ.m_dWert, s.m_V.m_dWert, s.m_VMax.m_dWert))
    QMessageBox(kTxtUngeeignet.Lade(), {}, MB_OK | MB_ICONINFORMATION);
  ZeigeErgebnis();
  UpdateData(0);
  DetailAktualisieren();
}

// Colours each figure by comparing it with the design point: the largest volume against the volume
// needed, the delivery pressure against the pressure needed.
void CDlgSauger::ZeigeErgebnis() {
  const CSauger& s = m_Kopie;
  if (auto* t = dynamic_cast<wxStaticText*>(FindWindow(kVolumenMax))) {
    t->SetLabel(wxString::FromUTF8(sauger::VolumenText(s.m_VMax.m_dWert)));
    t->SetForegroundColour(Farbe(sauger::VolumenFarbe(s.m_V.m_dWert, s.m_VMax.m_dWert)));
    t->Refresh();
  }
  if (auto* t = dynamic_cast<wxStaticText*>(FindWindow(kFoerderdruck))) {
    t->SetLabel(wxString::FromUTF8(sauger::DruckText(m_dFoerderdruck)));
    t->SetForegroundColour(Farbe(sauger::DruckFarbe(m_dFoerderdruck, s.m_PZ.m_dWert)));
    t->Refresh();
  }
}

void CDlgSauger::OnKlappe(int index) {
  if (!m_bInit) UpdateData(1);
  CSauger& s = m_Kopie;
  s.m_Klappe.m_nWert = static_cast<std::int16_t>(index == 1 ? 1 : 0);
  // Needed when OnInitDialog calls this directly. SetValue on a wxRadioButton sends no event, so
  // the handler does not call itself.
  if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(index == 1 ? kMitKlappe : kOhneKlappe))) r->SetValue(true);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(kZugverlust))) e->EnableField(index == 1);
  // The new damper choice must be in the design point before the search uses it.
  s.BerechneBetriebspunkt();
  OnHersteller();
  UpdateData(0);
}

void CDlgSauger::OnZusammenfassen(bool angehakt) {
  UpdateData(1);
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kZusammenfassen))) c->SetValue(angehakt);
  CSauger& s = m_Kopie;
  const double f = sauger::ZusammenfassFaktor(angehakt);
  // The flows are multiplied in place, so the factors for ticking and unticking have to cancel
  // each other: a factor of 2 takes a volume of 150 to 300, and only 0.5 brings it back.
  s.m_dM *= f;
  s.m_V.m_dWert *= f;
  s.BerechneBetriebspunkt();
  OnHersteller();
  UpdateData(0);
}

// Brings both fields into the mode stored in the copy. A combo box that is shown means list mode,
// so a field already in the right mode is not switched again.
void CDlgSauger::ZeigeListenModus() {
  const CSauger& s = m_Kopie;
  auto stelle = [](CMyComboBox* c, bool liste) {
    if (c == nullptr) return;
    if (liste && !c->IsShown()) c->ShowAuswahl(0);
    if (!liste && c->IsShown()) c->ShowEingabe(0);
  };
  stelle(m_pHersteller, s.m_bHerstellerEingabe != 0);
  stelle(m_pTyp, s.m_bTypEingabe != 0);
  Layout();
}

// Switches a field between list and typing, and returns false for other ids so that the message
// counts as not handled.
bool CDlgSauger::EingabeWechsel(int id) {
  if (id != kHersteller && id != kTyp) return false;
  UpdateData(1);
  CSauger& s = m_Kopie;
  const sauger::ListenModus vorher{s.m_bHerstellerEingabe != 0, s.m_bTypEingabe != 0};
  // The rule receives the modes of both fields and may change both, because a type list depends on
  // a listed manufacturer.
  const sauger::ListenModus neu = id == kHersteller ? sauger::WechselHersteller(vorher) : sauger::WechselTyp(vorher);
  s.m_bHerstellerEingabe = neu.hersteller ? 1 : 0;
  s.m_bTypEingabe = neu.typ ? 1 : 0;
  ZeigeListenModus();
  // Leaving the list invalidates the table number, which also hides the curve.
  if (id == kHersteller && vorher.hersteller) s.m_nHerstellerNr = -1;
  // A type field returning to the list needs a new search, as the design point may have changed
  // while it was typed.
  if (id == kTyp && !vorher.typ) OnHersteller();
  UpdateData(0);
  DetailAktualisieren();
  return true;
}

void CDlgSauger::DetailAktualisieren() {
  if (m_pDetail != nullptr) m_pDetail->Aktualisiere(m_Kopie);
}

void CDlgSauger::Deaktivieren() {
  // Has to be set before SaveAndEnd, which otherwise refuses to close on faulty inputs.
  m_bDeaktiviert = true;
  SaveAndEnd();
}

void CDlgSauger::SaveAndEnd() {
  // Faulty inputs may stay when the fan is switched off with "Deaktivieren".
  if (!UpdateData(1) && !m_bDeaktiviert) return;
  const int status = Felder().ValidateAll();
  m_Kopie.m_nEingabeStatus = status;
  // Status 2 means faulty inputs: CheckInputs runs and the dialog stays open.
  if (status == 2 && !m_bDeaktiviert) {
    CheckInputs();
    return;
  }
  // Posted rather than sent, so this method returns before the owner reacts and possibly destroys
  // the dialog.
  if (Owner() != nullptr)
    PosteNachricht(Owner(), RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT), static_cast<std::uintptr_t>(ResultCode()),
                   kVorlage);
}

// Reports result 2 without reading or validating the fields.
void CDlgSauger::OnCancel() {
  if (Owner() != nullptr) PosteNachricht(Owner(), RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT), 2, kVorlage);
}

// --- the dialog beside the view ------------------------------------------------------------------------

namespace {

// The window that holds the dialog; it owns the working copy, which its page uses until the page
// is gone.
class CSaugerRahmen : public wxDialog {
 public:
  CSaugerRahmen(wxWindow* eltern, const CSauger& fan)
      : wxDialog(eltern, wxID_ANY, wxString::FromUTF8(kTxtRauchsauger.Lade()), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    m_Kopie = fan;
    m_Kopie.SetzeDokument(fan.GetDokumentZeiger());
  }
  // The page refers to m_Kopie, and members die before the base class destructor would remove the
  // children. Destroying them here keeps the copy alive until the page is gone.
  ~CSaugerRahmen() override { DestroyChildren(); }
  CSauger m_Kopie;
  CDlgSauger* m_pSeite = nullptr;
};

// Connects the modeless frame with the view: it opens on construction, hands over in Uebernimm and
// takes the frame down with itself. The weak references turn null if wx destroys a window first.
class CSaugerDialog : public hauptansicht::CModulDialog {
 public:
  CSaugerDialog(CZenthorDoc& doc, wxWindow* ansicht) : m_doc(doc), m_pAnsicht(ansicht) {
    doc.FuelleSaugerDaten();
    auto* rahmen = new CSaugerRahmen(ansicht, doc.m_Sauger);
    m_pRahmen = rahmen;
    CSauger& kopie = rahmen->m_Kopie;
    kopie.m_nHose = doc.m_AufBau.m_Hosenstueck.m_nWert != 0 ? 1 : 0;
    auto* seite = new CDlgSauger(kopie);
    // Merging is offered only for an installation with a trouser piece.
    seite->m_bZusammenfassenErlaubt = doc.m_AufBau.m_Hosenstueck.m_nWert != 0;
    seite->m_bMehrfachMitSauger = doc.IsMehrfach() && doc.m_AufBau.m_AbgasAbluft.m_nWert != 0;
    // The view is the owner, so it receives the message the page posts on closing.
    seite->SetOwner(ansicht);
    if (!seite->Create(rahmen, {}, &doc)) {
      delete seite;
      return;
    }
    rahmen->m_pSeite = seite;
    // Taken after Create, because opening already fills in manufacturer, type and coefficients;
    // those must not count as edits by the user.
    m_pAnfang = std::make_unique<CSauger>();
    *m_pAnfang = kopie;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(seite, 1, wxEXPAND);
    rahmen->SetSizerAndFit(sizer);
    // The window's own close button cancels.
    rahmen->Bind(wxEVT_CLOSE_WINDOW, [seite](wxCloseEvent& e) {
      if (e.CanVeto()) {
        // The window stays until the view has dealt with the cancel message; the destructor then
        // removes it.
        e.Veto();
        seite->OnCancel();
      }
    });
    rahmen->Show();
  }
  ~CSaugerDialog() override {
    if (m_pRahmen) m_pRahmen->Destroy();
  }
  int Befehl() const override { return qkcmd::ID_SAUGER; }
  void Uebernimm(int ergebnis, bool) override {
    auto* rahmen = dynamic_cast<CSaugerRahmen*>(m_pRahmen.get());
    // A dialog whose page could not be made has nothing to hand over.
    if (rahmen == nullptr || rahmen->m_pSeite == nullptr) return;
    // Without a starting copy the fan counts as edited.
    const bool bearbeitet = m_pAnfang == nullptr || rahmen->m_Kopie != *m_pAnfang;
    const int befehl = UebernehmeSauger(m_doc, rahmen->m_Kopie, ergebnis, bearbeitet);
    if (m_pAnsicht) {
      if (befehl != 0) {
        auto* ereignis = new wxCommandEvent(wxEVT_MENU, WxCommandId(befehl));
        ereignis->SetEventObject(m_pAnsicht.get());
        // wxQueueEvent takes ownership of the event, so it is created with new and not deleted
        // here. The command runs only after this take-over has returned.
        wxQueueEvent(m_pAnsicht.get(), ereignis);
      }
      m_pAnsicht->Refresh();
    }
  }
  void Beende() override {}
  void Zeige(bool sichtbar) override {
    if (m_pRahmen) m_pRahmen->Show(sichtbar);
  }

 private:
  CZenthorDoc& m_doc;
  std::unique_ptr<CSauger> m_pAnfang;  // the copy as the dialog opened
  wxWeakRef<wxWindow> m_pAnsicht;
  wxWeakRef<wxDialog> m_pRahmen;
};

}  // namespace

std::unique_ptr<hauptansicht::CModulDialog> ErzeugeSaugerDialog(CZenthorDoc& doc, wxWindow* ansicht) {
  return std::make_unique<CSaugerDialog>(doc, ansicht);
}
