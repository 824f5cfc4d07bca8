/*
 * Edits the records of the product system table together with their cross-sections and
 * manufacturers. The constructor connects the controls, fills the lists, finds the highest system
 * number and moves to a record. From then on m_nSatz, m_nSysNr and m_nHersteller say which record
 * the controls stand for. GeheZuDatensatz moves the table and ZeigeDatensatz copies the record
 * into the controls; OnSpeichern returns to m_nSatz before SchreibeDatensatz copies them back.
 * Handlers near the end keep values such as the thermal resistance and their class boxes in step.
 */
#include "pages/product_system_dialog.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

#include <algorithm>
#include <utility>

#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "foundation/ui_hooks.h"
#include "pages/dlg_inn_t_hin.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace db = plat::dbase;
using xrc_steuerung::Fenster;
using xrc_steuerung::U;
using xrc_steuerung::W;

namespace {

// Check boxes and the BAUART fields they stand for.
const std::pair<int, CBoolCol CTabBauart::*> kSchalter[] = {
    {CDlgSchornDB::IDC_VERB, &CTabBauart::m_VERB},       {CDlgSchornDB::IDC_SCHORN, &CTabBauart::m_SCHORN},
    {CDlgSchornDB::IDC_LAS, &CTabBauart::m_LAS_HL},      {CDlgSchornDB::IDC_SCHACHT, &CTabBauart::m_SCHACHT},
    {CDlgSchornDB::IDC_EROHR, &CTabBauart::m_EROHR},     {CDlgSchornDB::IDC_FU, &CTabBauart::m_FU},
    {CDlgSchornDB::IDC_PUE, &CTabBauart::m_PUE},         {CDlgSchornDB::IDC_AUFSATZ, &CTabBauart::m_AUFSATZ},
    {CDlgSchornDB::IDC_LAS_NHL, &CTabBauart::m_LAS_NHL},
};

}  // namespace

CDlgSchornDB::CDlgSchornDB(wxWindow* parent, CTabBauart& bauart, CTabQuerschn& querschn, CTabHerstell& herstell,
                           CTabMaterial* material)
    : CXrcDialog(parent, "1024"), m_Bauart(bauart), m_Querschn(querschn), m_Herstell(herstell), m_pMaterial(material) {
  // Without the loaded resource there are no controls to bind or fill, so the tables are not
  // touched either.
  if (!Geladen()) return;
  Knopf(IDC_ERSTER, &CDlgSchornDB::ZeigeErsten);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { GeheZuDatensatz(3); }, IDC_LETZTER);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { GeheZuDatensatz(1); }, IDC_NAECHSTER);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { GeheZuDatensatz(2); }, IDC_VORIGER);
  Knopf(IDC_HINZU, &CDlgSchornDB::OnQuerschnittHinzu);
  Knopf(IDC_QLOESCHEN, &CDlgSchornDB::OnQuerschnittLoeschen);
  Knopf(IDC_SPEICHERN, &CDlgSchornDB::OnSpeichern);
  Knopf(IDC_NEU, &CDlgSchornDB::OnNeu);
  Knopf(IDC_LOESCHEN, &CDlgSchornDB::OnLoeschen);
  Knopf(IDC_KOPIE, &CDlgSchornDB::OnKopieren);
  Knopf(IDC_LEEREN, &CDlgSchornDB::OnQuerschnitteLeeren);
  Knopf(IDC_GO, &CDlgSchornDB::OnGo);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnHersteller(); }, IDC_HERSTELLER);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnLas(); }, IDC_LAS);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnLas(); }, IDC_LAS_NHL);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAlsFu(); }, IDC_FU);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAlsUeberdruck(); }, IDC_PUE);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnWdwGruppe(); }, IDC_WDW_GRUPPE);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnKondensatKlasse(); }, IDC_K_KONDENSAT);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnDruckKlasse(); }, IDC_K_DRUCK);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnTemperaturKlasse(); }, IDC_K_TEMPERATUR);
  // The event for typed text is handled as well as the choice from the list, so a class entered by
  // hand also takes effect.
  if (auto* c = Fenster<wxComboBox>(this, IDC_K_TEMPERATUR))
    c->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
      OnTemperaturKlasse();
      e.Skip();
    });
  if (auto* c = Fenster<wxComboBox>(this, IDC_K_WIDERSTAND))
    c->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
      OnWiderstandsKlasse();
      e.Skip();
    });
  // The number is evaluated on leaving the field, not at each key, so a half-typed value does not
  // change the class and the group. Skip is needed because the native control must see the focus
  // change too.
  if (wxWindow* w = FindWindow(IDC_WDW))
    w->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
      OnWdwWertVerlassen();
      e.Skip();
    });
  if (wxWindow* w = FindWindow(IDC_TMAX))
    w->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
      OnTemperaturVerlassen();
      e.Skip();
    });
  for (int id : {IDC_MATERIAL1, IDC_MATERIAL2, IDC_MATERIAL3})
    if (auto* c = Fenster<wxComboBox>(this, id)) {
      c->Clear();
      if (m_pMaterial != nullptr && m_pMaterial->IsOpen()) {
        m_pMaterial->SelectTag("TAG_BEZ");
        // The material number travels as negated client data: material 12 is stored as -12.
        // Material and SetzeMaterial rely on this sign, so all three places must change together.
        for (int rc = m_pMaterial->Top(); rc == db::kSuccess && !m_pMaterial->Eof(); rc = m_pMaterial->Skip(1))
          c->Append(W(plat::TrimRight(m_pMaterial->m_BEZ.Text())),
                    reinterpret_cast<void*>(static_cast<std::intptr_t>(-m_pMaterial->m_MATNR.Long())));
        m_pMaterial->SelectTag("PRIMARY");
      }
    }
  // Tables without the KLASSI column are supported: the flag keeps later code from reading or
  // writing KLASSI, CENR and KLNORM, and the text field for the classification is enabled.
  m_bKlassi = m_Bauart.m_KLASSI.IsBound();
  if (!m_bKlassi) {
    for (int id : {2055, 2056, static_cast<int>(IDC_CENR)}) {
      if (wxWindow* w = FindWindow(id)) w->Hide();
    }
    if (wxWindow* w = FindWindow(IDC_KLASSI)) w->Enable();
  }
  FuelleHersteller();
  m_Bauart.SelectTag("");
  // New and copied systems take the number after the highest one in use, so the whole table is
  // read once: with 41 as the highest, the next system gets 42.
  for (int rc = m_Bauart.Top(); rc == db::kSuccess && !m_Bauart.Eof(); rc = m_Bauart.Skip(1))
    m_nHoechsteSysNr = std::max(m_nHoechsteSysNr, m_Bauart.m_SYSNR.Long());
  m_Bauart.SelectTag("PRIMARY");
  GeheZuDatensatz(0);
  // ZeigeDatensatz does this as well, but it does not run when no record was found; the layer
  // fields then still need their proper state.
  OnLas();
  if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
}

void CDlgSchornDB::ZeigeErsten() { GeheZuDatensatz(0); }

// Lists just the makers whose VONWAS is 2, the same condition OnHersteller uses when it looks a
// name up again.
void CDlgSchornDB::FuelleHersteller() {
  auto* c = Fenster<wxComboBox>(this, IDC_HERSTELLER);
  if (c == nullptr) return;
  c->Clear();
  m_Herstell.SelectTag("KEY_V");
  for (int rc = m_Herstell.Top(); rc == db::kSuccess && !m_Herstell.Eof(); rc = m_Herstell.Skip(1))
    if (m_Herstell.m_VONWAS.Long() == 2) c->Append(W(plat::TrimRight(m_Herstell.m_HERSTELLER.Text())));
  m_Herstell.SelectTag("PRIMARY");
}

// Accepts a decimal comma, so "1,5" gives 1.5. Text that is no number gives 0, which means callers
// cannot tell an empty field from a zero.
double CDlgSchornDB::Zahl(int id) const {
  std::string t = plat::Trim(Text(id));
  std::replace(t.begin(), t.end(), ',', '.');
  double wert = 0.0;
  return plat::ParseDouble(t, wert) ? wert : 0.0;
}

void CDlgSchornDB::SetzeZahl(int id, double wert, const char* format) { SetText(id, plat::Format(format, wert)); }

// Undoes the negation made when the list was filled, so -12 becomes 12. The answer is -1 when
// nothing is selected, and SchreibeDatensatz stores that as "no material".
int CDlgSchornDB::Material(int id) const {
  auto* c = Fenster<wxComboBox>(this, id);
  if (c == nullptr || c->GetSelection() == wxNOT_FOUND) return -1;
  return static_cast<int>(-reinterpret_cast<std::intptr_t>(c->GetClientData(c->GetSelection())));
}

void CDlgSchornDB::SetzeMaterial(int id, int matnr) {
  auto* c = Fenster<wxComboBox>(this, id);
  if (c == nullptr) return;
  for (unsigned i = 0; i < c->GetCount(); ++i)
    if (reinterpret_cast<std::intptr_t>(c->GetClientData(i)) == -matnr) {
      c->SetSelection(static_cast<int>(i));
      return;
    }
  // Reached for a number that is not in the list and for -1, which callers pass to empty the box.
  // The text is cleared as well, with ChangeValue because it raises no text event.
  c->SetSelection(wxNOT_FOUND);
  c->ChangeValue({});
}

int CDlgSchornDB::Index(int id) const {
  auto* c = Fenster<wxComboBox>(this, id);
  return c != nullptr ? c->GetSelection() : -1;
}

// An index outside the list becomes "no selection", so values read from a table can be passed
// without a check.
void CDlgSchornDB::SetzeIndex(int id, int index) {
  if (auto* c = Fenster<wxComboBox>(this, id))
    c->SetSelection(index >= 0 && index < static_cast<int>(c->GetCount()) ? index : wxNOT_FOUND);
}

std::string CDlgSchornDB::Combo(int id) const {
  auto* c = Fenster<wxComboBox>(this, id);
  return c != nullptr ? U(c->GetValue()) : std::string();
}

void CDlgSchornDB::SetzeCombo(int id, const std::string& text) {
  auto* c = Fenster<wxComboBox>(this, id);
  if (c == nullptr) return;
  // The comparison is case-sensitive. A text that is not in the list is put into the box as free
  // text instead of being lost.
  const int i = c->FindString(W(text), true);
  if (i != wxNOT_FOUND)
    c->SetSelection(i);
  else
    c->ChangeValue(W(text));
}

// The eight texts are assigned by position, so their order must follow the members of
// Klassifizierung. As all are strings, the compiler would not notice two that were swapped.
schorndb::Klassifizierung CDlgSchornDB::LiesKlassen() const {
  return {Combo(IDC_K_TEMPERATUR), Combo(IDC_K_DRUCK),   Combo(IDC_K_KONDENSAT),  Combo(IDC_K_KORROSION),
          Combo(IDC_K_RUSSBRAND),  Combo(IDC_K_ABSTAND), Combo(IDC_K_WIDERSTAND), Combo(IDC_K_WEITERE)};
}

void CDlgSchornDB::ZeigeKlassen(const schorndb::Klassifizierung& k) {
  SetzeCombo(IDC_K_TEMPERATUR, k.temperatur);
  SetzeCombo(IDC_K_DRUCK, k.druck);
  SetzeCombo(IDC_K_KONDENSAT, k.kondensat);
  SetzeCombo(IDC_K_KORROSION, k.korrosion);
  SetzeCombo(IDC_K_RUSSBRAND, k.russbrand);
  SetzeCombo(IDC_K_ABSTAND, k.abstand);
  SetzeCombo(IDC_K_WIDERSTAND, k.widerstand);
  SetzeCombo(IDC_K_WEITERE, k.weitere);
  // With the column present and a temperature class such as "T400" the combined text is locked;
  // with an empty class, or one that does not start with "T", it can be typed.
  if (wxWindow* w = FindWindow(IDC_KLASSI)) w->Enable(!m_bKlassi || k.temperatur.empty() || k.temperatur[0] != 'T');
}

// The argument picks the target: 0 seeks the current manufacturer in the PRIMARY order, 1 is the
// next record, 2 the previous one and 3 the last. When nothing is found the answer is false and
// the controls keep what they show.
bool CDlgSchornDB::GeheZuDatensatz(int art) {
  if (!m_Bauart.IsOpen()) return false;
  m_Bauart.SelectTag("PRIMARY");
  int rc = db::kEof;
  switch (art) {
    case 0: rc = m_Bauart.SeekDouble(static_cast<double>(m_nHersteller)); break;
    case 1:
      // Saving, copying or searching may have moved the table, so the step starts from the record
      // shown. With m_nSatz at 0 there is none, and the step starts where the table stands.
      if (m_nSatz > 0) m_Bauart.Go(m_nSatz);
      rc = m_Bauart.Skip(1);
      // Stepping past the end falls back to the last record, so the dialog stays on a valid one.
      if (rc != db::kSuccess || m_Bauart.Eof()) rc = GeheZuDatensatz(3) ? db::kSuccess : db::kEof;
      break;
    case 2:
      if (m_nSatz > 0) m_Bauart.Go(m_nSatz);
      rc = m_Bauart.Skip(-1);
      // Stepping back from the first record lands on the first record again.
      if (rc != db::kSuccess) rc = m_Bauart.Top();
      break;
    case 3: {
      rc = m_Bauart.Top();
      long letzter = 0;
      // The last record in tag order is found by walking through all of them and remembering each
      // record number. In an empty table letzter stays 0 and the result is kEof.
      for (; rc == db::kSuccess && !m_Bauart.Eof(); rc = m_Bauart.Skip(1)) letzter = m_Bauart.RecNo();
      rc = letzter > 0 ? m_Bauart.Go(letzter) : db::kEof;
      break;
    }
    default: return false;
  }
  if (rc != db::kSuccess || m_Bauart.Eof()) return false;
  ZeigeDatensatz();
  return true;
}

// Takes over the identity of the table's current record first, since the cross-sections below are
// looked up by m_nSysNr. The table must already stand on a valid record.
void CDlgSchornDB::ZeigeDatensatz() {
  CTabBauart& b = m_Bauart;
  m_nSatz = b.RecNo();
  m_nHersteller = b.m_HERSTELLER.Long();
  m_nSysNr = b.m_SYSNR.Long();
  if (auto* c = Fenster<wxComboBox>(this, IDC_HERSTELLER)) {
    const std::string name = m_Herstell.SetQuery(plat::Format("HNR=%ld", m_nHersteller)) == db::kSuccess &&
                                     m_Herstell.RelTop() == db::kSuccess
                                 ? plat::TrimRight(m_Herstell.m_HERSTELLER.Text())
                                 : std::string();
    // The table object is shared, so the filter is removed at once; otherwise later searches would
    // see a single manufacturer. The name was copied out before that.
    m_Herstell.SetQuery("");
    const int i = name.empty() ? wxNOT_FOUND : c->FindString(W(name), true);
    if (i != wxNOT_FOUND)
      c->SetSelection(i);
    else
      c->ChangeValue(W(name));
  }
  SetText(IDC_BEZEICHNUNG, plat::TrimRight(b.m_BEZEICHNUN.Text()));
  SetzeZahl(IDC_WDW, b.m_WDW.Double());
  SetzeIndex(IDC_WDW_GRUPPE, static_cast<int>(b.m_WDWGRUPPE.Long()));
  SetzeZahl(IDC_RAUHIGKEIT, b.m_RAUHIGKEIT.Double());
  SetText(IDC_ZNR, plat::TrimRight(b.m_ZNR.Text()));
  SetzeZahl(IDC_TMAX, b.m_TMAX.Double());
  SetzeZahl(IDC_WINKEL, b.m_MAXWINKEL.Double());
  const std::string klassi = m_bKlassi ? plat::TrimRight(b.m_KLASSI.Text()) : std::string();
  SetText(IDC_KLASSI, klassi);
  if (m_bKlassi) {
    SetText(IDC_CENR, plat::TrimRight(b.m_CENR.Text()));
    SetText(IDC_NORM, plat::TrimRight(b.m_KLNORM.Text()));
  }
  SetText(IDC_GUELTIG, plat::TrimRight(b.m_GUELTIG.Text()));
  // The same table of pairs drives reading here and writing in SchreibeDatensatz, so a further
  // check box needs just one new row there.
  for (const auto& [id, feld] : kSchalter) SetChecked(id, (b.*feld).Bool());
  const int s1 = static_cast<int>(b.m_S1.Long()), s2 = static_cast<int>(b.m_S2.Long());
  SetzeMaterial(IDC_MATERIAL1, s1);
  SetzeMaterial(IDC_MATERIAL2, s2);
  SetzeMaterial(IDC_MATERIAL3, static_cast<int>(b.m_S3.Long()));
  // With a second material the field shows the first layer's own thickness W1, otherwise the wall
  // thickness WA.
  SetzeZahl(IDC_DICKE1, s2 >= 0 ? b.m_W1.Double() : b.m_WA.Double());
  SetzeZahl(IDC_DICKE2, b.m_W2.Double());
  SetzeZahl(IDC_DICKE3, b.m_W3.Double());
  SetzeZahl(IDC_RAUHIGKEIT3, b.m_RAUSEN.Double());
  SetText(IDC_SYSNR, std::to_string(m_nSysNr));
  // Both start at -1, so a system for which no shape is reported shows an empty shape box.
  int form = -1, formSchacht = -1;
  const std::vector<std::string> zeilen = schorndb::QuerschnittZeilen(m_Querschn, m_nSysNr, &form, &formSchacht);
  if (auto* l = Fenster<wxListBox>(this, IDC_LISTE)) {
    l->Clear();
    for (const std::string& z : zeilen) l->Append(W(z));
  }
  SetzeIndex(IDC_FORM, form);
  SetzeIndex(IDC_FORM_SCHACHT, formSchacht);
  const schorndb::Klassifizierung k = schorndb::ZerlegeKlassifizierung(klassi);
  ZeigeKlassen(k);
  // Has to follow the filling of the layer fields and check boxes, because it reads the LAS box
  // and resets those fields when it is off.
  OnLas();
}

// Copies the controls into the table's current record and neither moves nor flushes the table. The
// caller must stand on the right record and have m_nSysNr set.
void CDlgSchornDB::SchreibeDatensatz() {
  CTabBauart& b = m_Bauart;
  const std::string name = plat::Trim(Combo(IDC_HERSTELLER));
  if (!name.empty()) {
    bool neu = false;
    // The typed name is turned into a manufacturer number. A negative answer keeps the former
    // number, and a newly created maker is added to the list at once so that it can be chosen
    // again.
    const long hnr = schorndb::ErmittleHersteller(m_Herstell, name, &neu);
    if (hnr >= 0) m_nHersteller = hnr;
    if (neu)
      if (auto* c = Fenster<wxComboBox>(this, IDC_HERSTELLER)) c->Append(W(name));
  }
  const bool zweite = Material(IDC_MATERIAL2) >= 0 || Zahl(IDC_DICKE2) != 0.0;
  b.m_BEZEICHNUN.Assign(Text(IDC_BEZEICHNUNG));
  // WA holds the whole wall: layers of 2, 30 and 5 give 37, while a single layer of 12 gives 12. A
  // second layer counts as present when it has a material or a thickness.
  b.m_WA.assignDouble(zweite ? Zahl(IDC_DICKE1) + Zahl(IDC_DICKE2) + Zahl(IDC_DICKE3) : Zahl(IDC_DICKE1));
  b.m_WDW.assignDouble(Zahl(IDC_WDW));
  // No selection is -1 and is stored as group 0.
  b.m_WDWGRUPPE.assignLong(std::max(0, Index(IDC_WDW_GRUPPE)));
  b.m_RAUHIGKEIT.assignDouble(Zahl(IDC_RAUHIGKEIT));
  b.m_S1.assignLong(Material(IDC_MATERIAL1));
  b.m_S2.assignLong(Material(IDC_MATERIAL2));
  b.m_S3.assignLong(Material(IDC_MATERIAL3));
  b.m_W1.assignDouble(Zahl(IDC_DICKE1));
  b.m_W2.assignDouble(Zahl(IDC_DICKE2));
  b.m_W3.assignDouble(Zahl(IDC_DICKE3));
  b.m_MAXWINKEL.assignDouble(Zahl(IDC_WINKEL));
  b.m_SYSNR.assignLong(m_nSysNr);
  b.m_HERSTELLER.assignLong(m_nHersteller);
  b.m_ZNR.Assign(Text(IDC_ZNR));
  for (const auto& [id, feld] : kSchalter) (b.*feld).assignBool(Checked(id));
  b.m_RAUSEN.assignDouble(Zahl(IDC_RAUHIGKEIT3));
  b.m_RSCHACHT.assignDouble(Zahl(IDC_RAUHIGKEIT3));
  b.m_TMAX.assignDouble(Zahl(IDC_TMAX));
  const std::string klassi = schorndb::BaueKlassifizierung(LiesKlassen(), Text(IDC_KLASSI));
  // The text is built from the class boxes together with the present text, and is shown again so
  // that the field matches what is stored.
  SetText(IDC_KLASSI, klassi);
  if (m_bKlassi) {
    b.m_KLASSI.Assign(klassi);
    b.m_CENR.Assign(Text(IDC_CENR));
    b.m_KLNORM.Assign(Text(IDC_NORM));
  }
  b.m_GUELTIG.Assign(Text(IDC_GUELTIG));
}

// Between loading and saving, the list box is the only place that holds the edited cross-sections.
std::vector<std::string> CDlgSchornDB::Querschnitte() const {
  std::vector<std::string> z;
  if (auto* l = Fenster<wxListBox>(this, IDC_LISTE))
    for (unsigned i = 0; i < l->GetCount(); ++i) z.push_back(U(l->GetString(i)));
  return z;
}

void CDlgSchornDB::OnNeu() {
  m_bNeu = true;
  // Answering No keeps the entered values as a starting point for the new system. The table is not
  // touched here; the record is appended when it is saved.
  if (QMessageBox("Werte zurücksetzen ?", {}, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    for (const auto& [id, feld] : kSchalter) SetChecked(id, false);
    for (int id : {IDC_BEZEICHNUNG, IDC_DICKE1, IDC_DICKE2, IDC_DICKE3, IDC_RAUHIGKEIT, IDC_RAUHIGKEIT3, IDC_WDW,
                   IDC_ZNR, IDC_TMAX, IDC_KLASSI, IDC_CENR, IDC_NORM})
      SetText(id, "");
    SetzeIndex(IDC_WDW_GRUPPE, 0);
    SetzeIndex(IDC_FORM, -1);
    SetzeIndex(IDC_FORM_SCHACHT, -1);
  }
  for (int id : {IDC_MATERIAL1, IDC_MATERIAL2, IDC_MATERIAL3}) SetzeMaterial(id, -1);
  if (wxWindow* n = FindWindow(IDC_NEU)) n->Disable();
}

void CDlgSchornDB::OnSpeichern() {
  // A new record, or none shown yet: appended under the next system number. Otherwise the record
  // shown is the one overwritten, wherever the table stands.
  if (m_bNeu || m_nSatz == 0) {
    m_bNeu = false;
    if (wxWindow* n = FindWindow(IDC_NEU)) n->Enable();
    m_nSysNr = ++m_nHoechsteSysNr;
    if (m_Bauart.AppendBlank() != db::kSuccess) {
      QMessageBox("Das System kann nicht gespeichert werden.", {}, MB_OK | MB_ICONSTOP);
      return;
    }
    // Remembering the record number makes the next save overwrite this record instead of appending
    // another.
    m_nSatz = m_Bauart.RecNo();
  } else if (m_Bauart.Go(m_nSatz) != db::kSuccess) {
    QMessageBox("Das System kann nicht gespeichert werden.", {}, MB_OK | MB_ICONSTOP);
    return;
  }
  SchreibeDatensatz();
  if (m_Bauart.Flush() != db::kSuccess) {
    QMessageBox("Das System kann nicht gespeichert werden.", {}, MB_OK | MB_ICONSTOP);
    return;
  }
  SetText(IDC_SYSNR, std::to_string(m_nSysNr));
  std::string fehler;
  // The cross-sections are tied to the system by its number and are written after the system's own
  // record. If this step fails, the message appears but the system stays saved.
  if (!schorndb::SchreibeQuerschnitte(m_Querschn, m_nSysNr, Querschnitte(), Index(IDC_FORM), Index(IDC_FORM_SCHACHT),
                                      Zahl(IDC_DICKE1), Zahl(IDC_DICKE3), &fehler))
    QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
}

void CDlgSchornDB::OnKopieren() {
  if (m_nSatz == 0 || m_Bauart.Go(m_nSatz) != db::kSuccess) return;
  // The values are copied out as text before AppendBlank, because the columns then refer to the
  // new blank record. Columns that this table does not have are left out.
  std::vector<std::pair<CTabColumn*, std::string>> werte;
  for (CTabColumn* c : m_Bauart.Columns())
    if (c->IsBound()) werte.emplace_back(c, c->Text());
  if (m_Bauart.AppendBlank() != db::kSuccess) return;
  for (auto& [c, text] : werte) c->Assign(text);
  m_nSysNr = ++m_nHoechsteSysNr;
  // Must come after the loop, which has just copied the old system number into the new record.
  m_Bauart.m_SYSNR.assignLong(m_nSysNr);
  m_Bauart.Flush();
  m_nSatz = m_Bauart.RecNo();
  SetText(IDC_SYSNR, std::to_string(m_nSysNr));
}

void CDlgSchornDB::OnLoeschen() {
  // The confirmation questions are passed in as a callback, so the deleting rule itself needs no
  // window. On false the dialog stays as it is.
  if (!schorndb::LoescheSystem(m_Bauart, m_Querschn, m_nSatz,
                               [](const std::string& t, unsigned typ) { return QMessageBox(t, {}, typ) == IDYES; }))
    return;
  // The remembered number no longer stands for a record to return to, so it is cleared before
  // moving to the manufacturer's first system.
  m_nSatz = 0;
  GeheZuDatensatz(0);
}

void CDlgSchornDB::OnGo() {
  const long nr = std::lround(Zahl(IDC_SYSNR));
  if (m_Bauart.SetQuery(plat::Format("SYSNR=%ld", nr)) == db::kSuccess && m_Bauart.RelTop() == db::kSuccess) {
    // The record number is noted while the filter is active. Then the filter is removed and the
    // table set to that record, so that the next and previous buttons walk through all systems and
    // not only the one found.
    const long satz = m_Bauart.RecNo();
    m_Bauart.SetQuery("");
    m_Bauart.Go(satz);
    ZeigeDatensatz();
    return;
  }
  m_Bauart.SetQuery("");
  QMessageBox("Systemnummer nicht vorhanden", {}, MB_OK);
}

void CDlgSchornDB::OnHersteller() {
  const std::string name = Combo(IDC_HERSTELLER);
  if (m_Herstell.SetQuery("TRIM(HERSTELLER) == " + m_Herstell.QueryText(name) + " .and. VONWAS=2") == db::kSuccess &&
      m_Herstell.RelTop() == db::kSuccess) {
    // The number is read before the filter is removed. GeheZuDatensatz then seeks with it and so
    // shows this maker's first system.
    m_nHersteller = m_Herstell.m_HNR.Long();
    m_Herstell.SetQuery("");
    GeheZuDatensatz(0);
    return;
  }
  m_Herstell.SetQuery("");
}

// The fields of the second and third layer and of the shaft belong to LAS systems. With LAS off,
// the dependent box is cleared and locked, and those fields are reset as well as disabled, so no
// hidden layer values get into the record.
void CDlgSchornDB::OnLas() {
  const bool las = Checked(IDC_LAS);
  if (!las) SetChecked(IDC_LAS_NHL, false);
  if (wxWindow* w = FindWindow(IDC_LAS_NHL)) w->Enable(las);
  const bool schichten = las || Checked(IDC_LAS_NHL);
  for (int id : {IDC_MATERIAL2, IDC_MATERIAL3, IDC_DICKE2, IDC_DICKE3, IDC_RAUHIGKEIT3, IDC_FORM_SCHACHT})
    if (wxWindow* w = FindWindow(id)) w->Enable(schichten);
  if (!schichten) {
    for (int id : {IDC_DICKE2, IDC_DICKE3, IDC_RAUHIGKEIT3}) SetText(id, "0");
    SetzeIndex(IDC_FORM_SCHACHT, -1);
    SetzeMaterial(IDC_MATERIAL2, -1);
    SetzeMaterial(IDC_MATERIAL3, -1);
  }
}

// Group, value and class describe the same resistance, and the handler of each one sets the others
// from it as far as it can.
void CDlgSchornDB::OnWdwGruppe() { SetzeZahl(IDC_WDW, schorndb::WdwWertAusGruppe(Index(IDC_WDW_GRUPPE))); }

void CDlgSchornDB::OnWdwWertVerlassen() {
  const double wert = Zahl(IDC_WDW);
  SetzeCombo(IDC_K_WIDERSTAND, schorndb::WdwKlasseAusWert(wert));
  SetzeIndex(IDC_WDW_GRUPPE, schorndb::WdwGruppeAusWert(wert));
}

// Runs on each change of the text, so incomplete input is normal; a class without a value leaves
// the number and the group alone. Writing the number does not lead back here, as that field reacts
// only to losing the focus.
void CDlgSchornDB::OnWiderstandsKlasse() {
  if (const auto wert = schorndb::WdwWertAusKlasse(Combo(IDC_K_WIDERSTAND))) {
    SetzeZahl(IDC_WDW, *wert);
    SetzeIndex(IDC_WDW_GRUPPE, schorndb::WdwGruppeAusWert(*wert));
  }
}

void CDlgSchornDB::OnTemperaturVerlassen() { SetzeCombo(IDC_K_TEMPERATUR, schorndb::TemperaturKlasse(Zahl(IDC_TMAX))); }

void CDlgSchornDB::OnTemperaturKlasse() {
  const std::string k = Combo(IDC_K_TEMPERATUR);
  // A class without a temperature of its own leaves the number as entered.
  if (const auto t = schorndb::TemperaturAusKlasse(k)) SetzeZahl(IDC_TMAX, *t);
  if (wxWindow* w = FindWindow(IDC_KLASSI)) w->Enable(!k.empty() && k[0] == '-');
}

// This and the next three handlers form two pairs, each linking a check box with a class box in
// both directions. Ticking IDC_FU selects "W" and clearing it "D", and choosing "W" ticks it
// again.
void CDlgSchornDB::OnAlsFu() { SetzeCombo(IDC_K_KONDENSAT, Checked(IDC_FU) ? "W" : "D"); }
void CDlgSchornDB::OnKondensatKlasse() { SetChecked(IDC_FU, Combo(IDC_K_KONDENSAT) == "W"); }
void CDlgSchornDB::OnAlsUeberdruck() { SetzeCombo(IDC_K_DRUCK, Checked(IDC_PUE) ? "P1" : "N1"); }
void CDlgSchornDB::OnDruckKlasse() {
  const std::string k = Combo(IDC_K_DRUCK);
  // Every class not starting with "N" ticks the box, so "P1" sets it and "N1" clears it; an empty
  // class clears it too.
  SetChecked(IDC_PUE, !k.empty() && k[0] != 'N');
}

void CDlgSchornDB::FuegeQuerschnittHinzu(const std::string& zeile) {
  std::string z = zeile;
  // A decimal comma becomes a point, so "13,5" is listed as "13.5".
  std::replace(z.begin(), z.end(), ',', '.');
  if (auto* l = Fenster<wxListBox>(this, IDC_LISTE)) l->Append(W(z));
}

void CDlgSchornDB::OnQuerschnittHinzu() {
  static const char* const filter[] = {"R", "Q", "O", "O"};
  // Asks for one cross-section, limited to the given shape: index 1 gives the filter "Q*", while
  // no selection gives "*" for all shapes. An empty optional means the user cancelled.
  auto frage = [this](int form) -> std::optional<std::string> {
    CDlgInnTHin d(this);
    d.m_strModus = form >= 0 && form <= 3 ? std::string(filter[form]) + "*" : std::string("*");
    d.m_bMitX = true;
    d.Zeige();
    if (d.ShowModal() != wxID_OK) return std::nullopt;
    return d.m_strErgebnis;
  };
  const auto innen = frage(Index(IDC_FORM));
  if (!innen) return;
  std::string zeile = *innen;
  if (Index(IDC_FORM_SCHACHT) >= 0)
    if (const auto schacht = frage(Index(IDC_FORM_SCHACHT))) zeile += "(" + *schacht + ")";
  FuegeQuerschnittHinzu(zeile);
}

// Like adding and clearing, this changes the list box only; the table follows when the system is
// saved.
void CDlgSchornDB::OnQuerschnittLoeschen() {
  if (auto* l = Fenster<wxListBox>(this, IDC_LISTE); l != nullptr && l->GetSelection() != wxNOT_FOUND)
    l->Delete(static_cast<unsigned>(l->GetSelection()));
}

void CDlgSchornDB::OnQuerschnitteLeeren() {
  if (auto* l = Fenster<wxListBox>(this, IDC_LISTE)) l->Clear();
}
