/*
 * Runs the search dialog over the heat-generator table. The fuel choice fills the manufacturer
 * list, the fields are gathered into one set of criteria, and each hit becomes a list row that
 * carries its record number as item data. Marking, deleting, exporting and taking over all go back
 * to the table through that number. Deleting only marks a record; the table is packed once, when
 * the dialog is destroyed. Presets have to be set after construction and before the dialog is
 * shown, and the caller reads the chosen record after OK.
 */
#include "pages/heat_generator_search_dialog.h"

#include <wx/busyinfo.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

#include "calc/heat_generator.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/tab_texts.h"
#include "foundation/ui_hooks.h"
#include "pages/core/heat_generator_database.h"
#include "pages/core/heat_generator_search_texts.h"
#include "pages/heat_generator_info_window.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"
#include "uilib/ui_program.h"

namespace db = plat::dbase;
using xrc_steuerung::Fenster;
using xrc_steuerung::U;
using xrc_steuerung::W;

namespace {

// A number of the bound fields: decimal point or comma; empty or unreadable counts as 0.
double Zahl(const std::string& text) {
  std::string t = plat::Trim(text);
  std::replace(t.begin(), t.end(), ',', '.');
  double wert = 0.0;
  return plat::ParseDouble(t, wert) ? wert : 0.0;
}

// Counterpart of Zahl: 0 becomes an empty field, which Zahl reads back as 0, and 12.5 becomes
// "12.5". %g keeps six significant digits.
std::string ZahlText(double wert) { return wert == 0.0 ? std::string() : plat::Format("%g", wert); }

}  // namespace

CdlgWrzSuche::CdlgWrzSuche(wxWindow* parent, CTabWaerme* tabelle, CTabHerstell* herstell, const CWaerme& vorlage,
                           int anlagenart)
    : CXrcDialog(parent, "487"),
      m_pTabelle(tabelle),
      m_pHerstell(herstell),
      m_Vorlage(vorlage),
      m_nAnlagenart(anlagenart) {
  if (!Geladen()) return;
  if (auto* l = Liste()) {
    // Four equal columns, from a width of at least 400: a list 600 wide gives 150 each. The last
    // one gives up the width of a scroll bar, so that a vertical bar does not force a horizontal
    // one.
    const int breite = std::max(l->GetClientSize().x, 400) / 4;
    l->AppendColumn(W(pages::kTxtSucheHersteller.Lade()), wxLIST_FORMAT_LEFT, breite);
    l->AppendColumn(W(pages::kTxtSucheTyp.Lade()), wxLIST_FORMAT_LEFT, breite);
    l->AppendColumn(W(pages::kTxtSucheBrennstoff.Lade()), wxLIST_FORMAT_LEFT, breite);
    l->AppendColumn(W(pages::kTxtSucheLeistung.Lade()), wxLIST_FORMAT_RIGHT,
                    breite - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    l->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnListeAuswahl(); });
    l->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnUebernehmen(); });
  }
  if (auto* c = Fenster<wxChoice>(this, IDC_BRENNSTOFF)) {
    // The client data holds the fuel number itself, cast to a pointer, and is never dereferenced;
    // -1 marks the entry for all fuels, which must stay at index 0.
    c->Append(W(pages::kTxtSucheAlle.Lade()), reinterpret_cast<void*>(static_cast<std::intptr_t>(-1)));
    for (int i = 0; i < BrennstoffListe.Anzahl(); ++i) {
      const CBrennstoff* b = BrennstoffListe.Get(i);
      c->Append(W(waerme::BrennstoffName(b->BRSTNR)), reinterpret_cast<void*>(static_cast<std::intptr_t>(b->BRSTNR)));
    }
    c->SetSelection(0);
    c->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnBrennstoff(); });
  }
  m_pInfo = new CDlgWrzInfo(this);
  Knopf(IDC_SUCHEN, &CdlgWrzSuche::OnSuchen);
  Knopf(IDC_LOESCHEN, &CdlgWrzSuche::OnLoeschen);
  Knopf(IDC_EXPORT, &CdlgWrzSuche::OnExport);
  Knopf(IDC_DUPLIKATE, &CdlgWrzSuche::OnDuplikate);
  Knopf(IDC_CHECK, &CdlgWrzSuche::OnCheck);
  Knopf(wxID_OK, &CdlgWrzSuche::OnUebernehmen);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { RufeHilfe(this, 158); }, IDC_HILFE);
  if (auto* h = FindWindow(IDC_HILFE)) h->Enable(HilfeVorhanden(this));
  GetSizer()->SetSizeHints(this);
  // Fills the manufacturer list for "all fuels", so the dialog is usable even without presets.
  OnBrennstoff();
}

CdlgWrzSuche::~CdlgWrzSuche() { PackeTabelle(); }

// A fuel number that is not in the list, -1 included, leaves the entry for all fuels selected.
void CdlgWrzSuche::SetzeVorgaben(int brstnr, const std::string& hersteller) {
  m_nVorgabeBrst = brstnr;
  m_strVorgabeHersteller = hersteller;
  if (auto* c = Fenster<wxChoice>(this, IDC_BRENNSTOFF)) {
    c->SetSelection(0);
    for (unsigned i = 1; i < c->GetCount(); ++i)
      if (reinterpret_cast<std::intptr_t>(c->GetClientData(i)) == brstnr) c->SetSelection(static_cast<int>(i));
  }
  // The constructor has already selected the first manufacturer entry. Without this reset
  // OnBrennstoff would keep that selection and ignore the preset name.
  if (auto* h = Fenster<wxComboBox>(this, IDC_HERSTELLER)) h->SetSelection(wxNOT_FOUND);
  OnBrennstoff();
}

wxListCtrl* CdlgWrzSuche::Liste() const { return Fenster<wxListCtrl>(this, IDC_LISTE); }

// Rebuilds the manufacturer list for the chosen fuel and tries to keep the manufacturer: first the
// one selected now, else the preset. If the new list does not have it, the selection falls back to
// the first entry, meaning all.
void CdlgWrzSuche::OnBrennstoff() {
  auto* c = Fenster<wxChoice>(this, IDC_BRENNSTOFF);
  auto* h = Fenster<wxComboBox>(this, IDC_HERSTELLER);
  if (c == nullptr || h == nullptr) return;
  const int sel = c->GetSelection();
  const int brstnr = sel > 0 ? static_cast<int>(reinterpret_cast<std::intptr_t>(c->GetClientData(sel))) : -1;
  const std::string gewaehlt = h->GetSelection() != wxNOT_FOUND ? U(h->GetStringSelection()) : m_strVorgabeHersteller;
  h->Clear();
  h->Append(W("----- " + pages::kTxtSucheAlle.Lade()));
  if (m_pHerstell != nullptr && m_pHerstell->IsOpen()) {
    std::vector<waerme::ListenEintrag> liste;
    if (brstnr == -1) {
      // Walks the table in the order of this index, then sets the PRIMARY index again for later
      // lookups.
      m_pHerstell->SelectTag("KEY_V");
      for (int rc = m_pHerstell->Top(); rc == db::kSuccess && !m_pHerstell->Eof(); rc = m_pHerstell->Skip(1))
        liste.push_back({plat::TrimRight(m_pHerstell->m_HERSTELLER.Text()), m_pHerstell->RecNo()});
      m_pHerstell->SelectTag("PRIMARY");
    } else {
      liste = waerme::HerstellerListe(*m_pHerstell, brstnr);
    }
    for (const auto& e : liste) h->Append(W(e.text));
  }
  const int treffer = gewaehlt.empty() ? wxNOT_FOUND : h->FindString(W(gewaehlt), true);
  h->SetSelection(treffer != wxNOT_FOUND ? treffer : 0);
}

// Criteria the user left open keep the defaults of SuchKriterien, and KeineKriterien judges the
// result. Text typed into the manufacturer box has no list index, so it passes the test for entry
// 0 and is used as a name.
waerme::SuchKriterien CdlgWrzSuche::LiesKriterien() const {
  waerme::SuchKriterien k;
  if (auto* c = Fenster<wxChoice>(this, IDC_BRENNSTOFF); c != nullptr && c->GetSelection() > 0)
    k.brstnr = static_cast<int>(reinterpret_cast<std::intptr_t>(c->GetClientData(c->GetSelection())));
  if (auto* h = Fenster<wxComboBox>(this, IDC_HERSTELLER)) {
    // The first entry stands for every manufacturer; a typed name counts as typed.
    const std::string text = plat::TrimRight(U(h->GetValue()));
    if (h->GetSelection() != 0 && text != U(h->GetString(0))) k.hersteller = text;
  }
  k.von = Zahl(Text(IDC_VON));
  k.bis = Zahl(Text(IDC_BIS));
  k.baujahr = plat::Trim(Text(IDC_JAHR));
  k.brennwert = Checked(IDC_BRENNWERT);
  k.typ = plat::Trim(Text(IDC_TYP));
  if (auto* r = Fenster<wxRadioButton>(this, IDC_TEIL); r != nullptr && r->GetValue()) k.modus = waerme::TypSuche::Teil;
  k.anlagenart = m_nAnlagenart;
  return k;
}

void CdlgWrzSuche::ZeigeKriterien(const waerme::SuchKriterien& k) {
  SetText(IDC_VON, ZahlText(k.von));
  SetText(IDC_BIS, ZahlText(k.bis));
}

// Clears the old hits, asks before a search without criteria, then fills the list. Declining that
// question puts the focus on the fuel choice and searches nothing.
void CdlgWrzSuche::OnSuchen() {
  if (m_pInfo != nullptr) m_pInfo->Hide();
  wxListCtrl* l = Liste();
  if (l == nullptr) return;
  l->DeleteAllItems();
  waerme::SuchKriterien k = LiesKriterien();
  if (waerme::KeineKriterien(k) &&
      QMessageBox(pages::kTxtKeineKriterien.Lade(), {}, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    if (auto* c = FindWindow(IDC_BRENNSTOFF)) c->SetFocus();
    return;
  }
  std::vector<waerme::Treffer> treffer;
  {
    wxBusyCursor warten;
    if (m_pTabelle != nullptr) treffer = waerme::Suche(*m_pTabelle, k);
  }
  if (k.anlagenart == 0) ZeigeKriterien(k);
  if (treffer.empty()) {
    SetText(IDC_ANZAHL, "0");
    QMessageBox(pages::kTxtKeineTreffer.Lade(), {}, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Stops repainting while the rows go in. Every way out of the loop, the break included, has to
  // reach Thaw, or the list would stay frozen.
  l->Freeze();
  for (const waerme::Treffer& t : treffer) {
    const long z = l->InsertItem(l->GetItemCount(), W(t.hersteller));
    // A refused row ends the filling: the rows so far stay, and the count below is taken from the
    // list, not from the hits.
    if (z < 0) {
      QMessageBox(pages::kTxtNichtAlleTypen.Lade(), {}, MB_OK | MB_ICONINFORMATION);
      break;
    }
    l->SetItem(z, 1, W(t.typ));
    l->SetItem(z, 2, W(t.brennstoff));
    l->SetItem(z, 3, W(t.leistung));
    // The link from row to record: the other methods find the appliance by this number, not by the
    // row's position or text.
    l->SetItemData(z, t.satz);
  }
  l->Thaw();
  SetText(IDC_ANZAHL, std::to_string(l->GetItemCount()));
}

// Answers 0 when nothing is marked, and also for a row deleted in this dialog, whose item data was
// set to 0.
long CdlgWrzSuche::SatzDerAuswahl() const {
  wxListCtrl* l = Liste();
  if (l == nullptr) return 0;
  const long z = l->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  return z < 0 ? 0 : static_cast<long>(l->GetItemData(z));
}

void CdlgWrzSuche::OnListeAuswahl() {
  const long satz = SatzDerAuswahl();
  // Stays false for a missing, unreadable or deleted record, so the delete button appears only for
  // a live record whose HAND field is set.
  bool hand = false;
  if (m_pTabelle != nullptr && satz > 0 && m_pTabelle->Go(satz) == db::kSuccess && m_pTabelle->Data() != nullptr &&
      !m_pTabelle->Data()->Deleted()) {
    hand = m_pTabelle->m_HAND.Bool();
    if (m_pInfo != nullptr && m_pInfo->ZeigeDatensatz(*m_pTabelle, satz, m_Vorlage))
      if (auto* l = Liste()) m_pInfo->ZeigeNeben(*l);
  }
  if (auto* b = FindWindow(IDC_LOESCHEN)) {
    b->Show(hand);
    // Showing or hiding the button changes the space its sizer needs, so the dialog is laid out
    // anew.
    Layout();
  }
}

void CdlgWrzSuche::OnLoeschen() {
  wxListCtrl* l = Liste();
  if (l == nullptr || m_pTabelle == nullptr) return;
  const long z = l->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (z < 0) return;
  if (QMessageBox(pages::kTxtLoeschenFrage.Lade(), {}, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const long satz = static_cast<long>(l->GetItemData(z));
  if (satz > 0 && m_pTabelle->Go(satz) == db::kSuccess && m_pTabelle->Data() != nullptr) {
    // Only marks the record as deleted. Record numbers do not shift, so those held by the other
    // rows stay valid until the table is packed.
    m_pTabelle->Data()->Delete();
    m_pTabelle->Flush();
  }
  // The row stays in the list with "*" as its type, but no longer leads to a record: taking it
  // over yields 0.
  l->SetItemData(z, 0);
  l->SetItem(z, 1, "*");
  if (m_pInfo != nullptr) m_pInfo->Hide();
  if (auto* b = FindWindow(IDC_LOESCHEN)) b->Hide();
  m_bGeloescht = true;
  // A deletion after an earlier pack makes another pack necessary.
  m_bGepackt = false;
}

// Serves the OK button and a double click on a row. The number is stored before the dialog ends,
// because the caller reads it afterwards; 0 is allowed and means no choice.
void CdlgWrzSuche::OnUebernehmen() {
  m_nDatensatz = SatzDerAuswahl();
  Beende(wxID_OK);
}

std::vector<std::string> CdlgWrzSuche::Zeile(int index) const {
  std::vector<std::string> spalten;
  wxListCtrl* l = Liste();
  if (l == nullptr || index < 0 || index >= l->GetItemCount()) return spalten;
  for (int s = 0; s < l->GetColumnCount(); ++s) spalten.push_back(U(l->GetItemText(index, s)));
  return spalten;
}

void CdlgWrzSuche::PackeTabelle() {
  if (!m_bGeloescht || m_bGepackt || m_pTabelle == nullptr || m_pTabelle->Data() == nullptr) return;
  // Set before the attempt, so a failed pack is reported once and not again from the destructor;
  // only a further deletion allows a new try.
  m_bGepackt = true;
  wxBusyCursor warten;
  // A table packed empty stands at its end: that is no failure.
  if (m_pTabelle->Data()->Pack() < 0)
    QMessageBox(
        "Die Feuerstättendatenbank konnte nicht gepackt werden, da sie von einem anderen Programm benutzt "
        "wird.\nDie gelöschten Feuerstätten bleiben markiert und werden beim nächsten Mal entfernt.",
        {}, MB_OK | MB_ICONEXCLAMATION);
}

void CdlgWrzSuche::OnExport() {
  wxListCtrl* l = Liste();
  if (l == nullptr || l->GetItemCount() == 0 || m_pTabelle == nullptr) return;
  std::vector<long> saetze;
  // Exports what the list shows, in its order, rather than the whole table.
  for (int z = 0; z < l->GetItemCount(); ++z) saetze.push_back(static_cast<long>(l->GetItemData(z)));
  std::string fehler;
  wxBusyCursor warten;
  if (!waerme::SchreibeExport(*m_pTabelle, saetze, waerme::ExportDatei(), &fehler))
    QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
}

void CdlgWrzSuche::OnDuplikate() {
  if (m_pTabelle == nullptr) return;
  // The run does its asking and reporting through these two callbacks: the first answers true only
  // for Yes, the second just shows a message.
  waerme::SucheDuplikate(
      *m_pTabelle, waerme::DuplikatDatei(),
      [](const std::string& t, unsigned typ) { return QMessageBox(t, {}, typ) == IDYES; },
      [](const std::string& t, unsigned typ) { QMessageBox(t, {}, typ); });
}

void CdlgWrzSuche::OnCheck() {
  if (m_pTabelle == nullptr) return;
  std::string fehler;
  wxBusyCursor warten;
  // Goes over the table itself, independent of the hits in the list; the error text is shown only
  // when writing fails.
  if (!waerme::SchreibeCheck(*m_pTabelle, waerme::CheckDatei(), &fehler))
    QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
}
