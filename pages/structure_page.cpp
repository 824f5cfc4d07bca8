/*
 * The page keeps its controls and one CAufBauE in step: UpdateData(1) stores the choices,
 * UpdateData(0) shows the stored ones, and the handlers run the rules in pages between the two.
 * The supply decides which arrangements the tree holds, so the tree is refilled before an
 * arrangement is selected in it. A loaded variant fills the structure in one go, and a later
 * manual choice drops its name. Three flags steer this: m_bBereit lets UpdateData work, m_bFuellen
 * mutes the tree's events, and m_bLaden keeps the variant's name while the page itself sets the
 * controls.
 */
#include "pages/structure_page.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "calc/installation_structure.h"
#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "pages/list_index.h"
#include "pages/picture_combo.h"
#include "pages/variant_dialog.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

namespace {

constexpr int IDC_VARIANTE = 1670;
constexpr int IDC_BETRIEBSART = 1666;
constexpr int IDC_BETRIEB = 1667;
constexpr int IDC_ZULUFT = 1668;
constexpr int IDC_LAGE = 1669;
constexpr int IDC_ANORDNUNG = 1671;
constexpr int IDC_ABSCHNITTE = 1674;
constexpr int IDC_AUFSATZ = 1675;
constexpr int IDC_ABGAS_ABLUFT = 1320;
constexpr int IDC_UEBERSTROEM = 1321;
constexpr int IDC_UEBERSTROEM_LABEL = 1677;
constexpr int IDC_SPEICHERN = 1672;
constexpr int IDC_LOESCHEN = 1537;
constexpr int IDC_HINWEIS = 1799;

// The code an item of the arrangement tree stands for (0 for a group).
class CAnordnung : public wxTreeItemData {
 public:
  explicit CAnordnung(std::uint32_t code) : code(code) {}
  std::uint32_t code;
};

// Our own picture of an arrangement: a framed square with the icon's number, a shaft drawn as two
// walls when the number is one of the shaft pictures' (every second).
wxBitmap AnordnungsBild(int nummer) {
  // The size must match the 32 by 32 image list that Bilder() adds the picture to.
  wxBitmap bild(32, 32, 24);
  wxMemoryDC dc(bild);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(wxColour(90, 90, 90)));
  dc.SetBrush(wxBrush(wxColour(255, 220, 170)));
  dc.DrawRectangle(12, 2, 8, 28);  // the chimney
  // Number 4 gets the two walls left and right of the chimney, number 5 only the chimney.
  if (nummer % 2 == 0) {
    dc.SetPen(wxPen(wxColour(0, 0, 160), 2));
    dc.DrawLine(8, 4, 8, 30);
    dc.DrawLine(24, 4, 24, 30);
  }
  dc.SetFont(wxFont(wxFontInfo(7)));
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(wxString::Format("%d", nummer), 1, 20);
  // The bitmap has to leave the device context before it is handed on, since a bitmap still
  // selected there may not be used elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bild;
}

}  // namespace

// The cast gives null when the data is not a CAufBauE; OnInitDialog then stops early and the page
// stays passive. The two questions are kept as functions so that a caller can replace the dialogs
// through the setters.
CDlgAufbau::CDlgAufbau(CQUARNBase* daten) : CZntDialog(kVorlage, daten, 99), m_pAufbau(dynamic_cast<CAufBauE*>(daten)) {
  m_Frage = [](const std::string& frage) { return QMessageBox(frage, {}, MB_YESNO | MB_ICONQUESTION) == IDYES; };
  m_NamensFrage = [this]() -> std::optional<std::string> {
    CDlgVariante dlg(this);
    if (dlg.ShowModal() != wxID_OK) return std::nullopt;
    return dlg.Name();
  };
}

// The table is packed (when a variant was deleted) as the store ends.
CDlgAufbau::~CDlgAufbau() = default;

// Null is a normal answer: UpdateData asks for every list id and uses it to tell the picture
// combos from the plain choices.
CCustComboBox* CDlgAufbau::BildCombo(int id) const {
  for (CCustComboBox* c : m_BildCombos)
    if (c->GetId() == id) return c;
  return nullptr;
}

// Supply 1 has its own list, every other value shares the second. Each is built on first use and
// then kept, because the tree only borrows it through SetImageList.
wxImageList& CDlgAufbau::Bilder(int zuluft) {
  std::unique_ptr<wxImageList>& liste = zuluft == 1 ? m_pBilderUnabhaengig : m_pBilderAbhaengig;
  if (!liste) {
    liste = std::make_unique<wxImageList>(32, 32, false, 10);
    // The order counts: the tree items name their picture by its position in this list.
    for (int nummer : pages::ArrangementIcons(zuluft)) liste->Add(AnordnungsBild(nummer));
  }
  return *liste;
}

// The order matters: the controls come first, then the variant table and the tree, then m_bBereit,
// and only then the variants, whose loading already needs a working UpdateData. An early return
// leaves m_bBereit false.
void CDlgAufbau::OnInitDialog() {
  if (m_pAufbau == nullptr) return;
  m_pBaum = dynamic_cast<wxTreeCtrl*>(FindWindow(IDC_ANORDNUNG));
  m_pVarianten = dynamic_cast<wxComboBox*>(FindWindow(IDC_VARIANTE));
  if (m_pBaum == nullptr || m_pVarianten == nullptr) return;
  // The tree scrolls: its items' widths do not widen the page.
  m_pBaum->SetMinSize(wxSize(360, 130));
  m_pVarianten->SetMinSize(wxSize(160, -1));
  const struct {
    int id;
    std::vector<std::string> eintraege;
  } bildCombos[] = {{IDC_BETRIEBSART, pages::OperatingModeEntries()},
                    {IDC_BETRIEB, pages::OperationEntries()},
                    {IDC_ZULUFT, pages::SupplyEntries()},
                    {IDC_LAGE, pages::PositionEntries()}};
  for (const auto& b : bildCombos) {
    auto* combo = new CCustComboBox(this, b.id);
    for (const std::string& e : b.eintraege) combo->AddItem(e);
    // The template reserves a place by name, "bild1666" for the operating mode. A combo without a
    // place is hidden but still kept, so the lookups below find it.
    if (!wxXmlResource::Get()->AttachUnknownControl(wxString::Format("bild%d", b.id), combo, this)) combo->Hide();
    // Attaching gives the control the id of its placeholder's name; BildCombo searches by the
    // page's own id, so that is put back.
    combo->SetId(b.id);
    combo->SetMinSize(wxSize(140, -1));
    m_BildCombos.push_back(combo);
  }
  BildCombo(IDC_ZULUFT)->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnZuluft(); });
  BildCombo(IDC_BETRIEBSART)->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnBetriebsart(); });
  BildCombo(IDC_BETRIEB)->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnAuswahlGeaendert(); });
  BildCombo(IDC_LAGE)->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnAuswahlGeaendert(); });
  FuelleListe(*this, IDC_ABSCHNITTE, pages::SectionEntries());
  for (int id : {IDC_AUFSATZ, IDC_ABGAS_ABLUFT, IDC_UEBERSTROEM}) FuelleListe(*this, id, pages::NoYesEntries());
  if (wxWindow* aufsatz = FindWindow(IDC_AUFSATZ))
    aufsatz->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnAuswahlGeaendert(); });
  m_pBaum->Bind(wxEVT_TREE_SEL_CHANGED, &CDlgAufbau::OnBaumAuswahl, this);
  m_pVarianten->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnVariante(); });
  // F2 on the variant list makes the chosen variant the default (the field key of the lists).
  m_pVarianten->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    // Plain F2 ends here and is not passed on; with a modifier the key goes its usual way.
    if (e.GetKeyCode() == WXK_F2 && !e.HasAnyModifiers()) {
      Voreinstellung();
      return;
    }
    e.Skip();
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { SpeichereVariante(); }, IDC_SPEICHERN);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { LoescheVariante(); }, IDC_LOESCHEN);
  // Without the table there is no store: the list stays empty and the variant handlers return at
  // once.
  if (theDatenbank.m_pVariante != nullptr)
    m_pVariantenTab = std::make_unique<pages::VariantStore>(*theDatenbank.m_pVariante);
  FuelleAnordnungsbaum();
  m_bBereit = true;
  // This may load a variant right away, through OnVariante.
  FuelleVarianten();
  ZeigeUeberstroemung();
}

// A nonzero store copies from the controls to the structure, 0 the other way. Before the page is
// ready nothing is exchanged and the answer is 1.
int CDlgAufbau::UpdateData(int store) {
  if (!m_bBereit || m_pAufbau == nullptr) return 1;
  CAufBauE& a = *m_pAufbau;
  const std::vector<CListIndex> listen = {{IDC_BETRIEBSART, &a.m_Betriebsart},
                                          {IDC_BETRIEB, &a.m_NassTrocken},
                                          {IDC_ZULUFT, &a.m_Zuluft},
                                          {IDC_LAGE, &a.m_Lage},
                                          {IDC_ABSCHNITTE, &a.m_AbsSchorn},
                                          {IDC_AUFSATZ, &a.m_Aufsatz},
                                          {IDC_ABGAS_ABLUFT, &a.m_AbgasAbluft},
                                          {IDC_UEBERSTROEM, &a.m_Ueberstroem}};
  const int ok = CZntDialog::UpdateData(store);
  // The picture combos are found by their own pointers: their place in the template has an id
  // of its own.
  for (const CListIndex& l : listen) {
    if (CCustComboBox* c = BildCombo(l.id)) {
      if (store) {
        // A combo with no selection leaves the stored value as it was.
        if (c->GetCurSel() >= 0) l.wert->m_nWert = c->GetCurSel();
      } else {
        // A stored value outside the list shows no selection: with three entries, 2 selects the
        // last one, while 3 or -1 selects nothing.
        c->SetCurSel(l.wert->m_nWert >= 0 && l.wert->m_nWert < c->Anzahl() ? l.wert->m_nWert : -1);
      }
    }
  }
  TauscheListIndex(*this, listen, store);
  if (store) {
    // Code 0 means no item or a group, and must not replace the stored arrangement.
    if (GewaehlterCode() != 0) a.SetAnordnung(GewaehlterCode());
  } else {
    // Selecting an item raises the tree's change event, which would drop the variant's name. The
    // old flag is put back instead of false because a caller such as OnVariante may have set it
    // already.
    const bool laden = m_bLaden;
    m_bLaden = true;
    SelektiereAnordnung();
    m_bLaden = laden;
  }
  return ok;
}

std::uint32_t CDlgAufbau::GewaehlterCode() const {
  if (m_pBaum == nullptr) return 0;
  const wxTreeItemId sel = m_pBaum->GetSelection();
  if (!sel.IsOk()) return 0;
  const auto* d = dynamic_cast<CAnordnung*>(m_pBaum->GetItemData(sel));
  return d != nullptr ? d->code : 0;
}

// The tree is filled for the stored supply, so a new supply has to be in the structure before this
// is called. The flag mutes the selection events that deleting items can raise.
void CDlgAufbau::FuelleAnordnungsbaum() {
  m_bFuellen = true;
  const int zuluft = m_pAufbau->m_Zuluft.m_nWert;
  m_pBaum->DeleteAllItems();
  m_pBaum->SetImageList(&Bilder(zuluft));
  const wxTreeItemId wurzel = m_pBaum->AddRoot(wxString());
  for (const pages::ArrangementItem& oben : pages::ArrangementTree(zuluft)) {
    // The tree owns the item data and deletes it together with the item.
    const wxTreeItemId o =
        m_pBaum->AppendItem(wurzel, wxString::FromUTF8(oben.Text()), oben.bild, -1, new CAnordnung(oben.code));
    for (const pages::ArrangementItem& kind : oben.kinder)
      m_pBaum->AppendItem(o, wxString::FromUTF8(kind.Text()), kind.bild, -1, new CAnordnung(kind.code));
    if (!oben.kinder.empty()) m_pBaum->Expand(o);
  }
  m_bFuellen = false;
}

// The path gives positions, not items, so the tree must have been filled for the same supply. With
// oben 2 and kind 1, two steps lead to the third top item and one more to its second child; a
// negative kind stays on the top item.
void CDlgAufbau::SelektiereAnordnung() {
  const std::optional<pages::TreePath> pfad =
      pages::FindArrangement(m_pAufbau->m_Zuluft.m_nWert, m_pAufbau->GetAnordnung());
  // An arrangement the tree does not hold leaves nothing selected, and the flag keeps that from
  // counting as the user's choice.
  if (!pfad) {
    m_bFuellen = true;
    m_pBaum->Unselect();
    m_bFuellen = false;
    return;
  }
  wxTreeItemIdValue c1;
  wxTreeItemId item = m_pBaum->GetFirstChild(m_pBaum->GetRootItem(), c1);
  for (int i = 0; i < pfad->oben && item.IsOk(); ++i) item = m_pBaum->GetNextSibling(item);
  if (item.IsOk() && pfad->kind >= 0) {
    wxTreeItemIdValue c2;
    item = m_pBaum->GetFirstChild(item, c2);
    for (int i = 0; i < pfad->kind && item.IsOk(); ++i) item = m_pBaum->GetNextSibling(item);
  }
  if (item.IsOk()) {
    m_pBaum->SelectItem(item);
    m_pBaum->EnsureVisible(item);
  }
}

void CDlgAufbau::OnBaumAuswahl(wxTreeEvent& e) {
  if (m_bFuellen || m_pAufbau == nullptr) return;
  const wxTreeItemId item = e.GetItem();
  if (!item.IsOk()) return;
  // A group stands for no arrangement: its first item is chosen instead.
  if (m_pBaum->GetItemParent(item) == m_pBaum->GetRootItem() && m_pBaum->ItemHasChildren(item)) {
    wxTreeItemIdValue c;
    const wxTreeItemId erstes = m_pBaum->GetFirstChild(item, c);
    if (erstes.IsOk()) {
      // The selection waits until the current event is done, so that the tree does not change its
      // selection inside its own handler. The new selection raises its own event, and that one
      // stores the code.
      m_pBaum->CallAfter([this, erstes] { m_pBaum->SelectItem(erstes); });
      return;
    }
  }
  // A top item without children carries its code itself and is handled like a child.
  const auto* d = dynamic_cast<CAnordnung*>(m_pBaum->GetItemData(item));
  if (d != nullptr && d->code != 0) m_pAufbau->SetAnordnung(d->code);
  LoescheVariantenName();
}

// A choice made by hand no longer matches the named variant, so both the stored name and the
// list's selection go. While the page is loading this does nothing.
void CDlgAufbau::LoescheVariantenName() {
  if (m_bLaden) return;
  pages::ClearVariant(*m_pAufbau);
  if (m_pVarianten != nullptr) m_pVarianten->SetSelection(wxNOT_FOUND);
}

// The controls are stored first so that the rule judges the current choices, and shown again last
// so that they match whatever the rule left in the structure.
void CDlgAufbau::ZeigeUeberstroemung() {
  UpdateData(1);
  const bool sichtbar = pages::ApplyTransferOpening(*m_pAufbau);
  for (int id : {IDC_UEBERSTROEM, IDC_UEBERSTROEM_LABEL})
    if (wxWindow* w = FindWindow(id)) w->Show(sichtbar);
  Layout();
  UpdateData(0);
}

// The new supply is stored, its rule applied, and the tree rebuilt before UpdateData(0) looks for
// the arrangement in it.
void CDlgAufbau::OnZuluft() {
  UpdateData(1);
  const int zuluft = m_pAufbau->m_Zuluft.m_nWert;
  const bool laden = m_bLaden;
  m_bLaden = true;  // ChangeSupply clears the variant itself, below
  pages::ChangeSupply(*m_pAufbau, zuluft);
  FuelleAnordnungsbaum();
  UpdateData(0);
  ZeigeUeberstroemung();
  // The flag must be back first, since LoescheVariantenName does nothing while it is set. If it
  // was already set on entry, the name stays.
  m_bLaden = laden;
  LoescheVariantenName();
}

// No separate store is needed, as ZeigeUeberstroemung begins with one.
void CDlgAufbau::OnBetriebsart() {
  LoescheVariantenName();
  ZeigeUeberstroemung();
}

void CDlgAufbau::OnAuswahlGeaendert() {
  UpdateData(1);
  LoescheVariantenName();
}

// Entry i of the list belongs to record m_Saetze[i]; both are always filled and shortened
// together.
void CDlgAufbau::FuelleVarianten() {
  m_pVarianten->Clear();
  m_Saetze.clear();
  if (!m_pVariantenTab) return;
  const std::vector<pages::VariantEntry> eintraege = m_pVariantenTab->List();
  for (const pages::VariantEntry& e : eintraege) {
    m_pVarianten->Append(wxString::FromUTF8(e.name));
    m_Saetze.push_back(e.satz);
  }
  const int index = pages::InitialVariantIndex(eintraege, *m_pAufbau);
  m_pVarianten->SetSelection(index);
  // SetSelection raises no event, so the variant is loaded by a direct call; without a selection
  // the call returns at once.
  OnVariante();
}

void CDlgAufbau::OnVariante() {
  const int sel = m_pVarianten->GetSelection();
  if (sel == wxNOT_FOUND || !m_pVariantenTab || sel >= static_cast<int>(m_Saetze.size())) return;
  std::string grund;
  // Everything set from here on comes from the variant, so the events it raises must not clear the
  // variant's name.
  m_bLaden = true;
  const bool geladen = m_pVariantenTab->Load(m_Saetze[static_cast<std::size_t>(sel)], *m_pAufbau, &grund);
  if (geladen) {
    // The loaded choices are shown before the transfer-opening rule stores the fields again.
    FuelleAnordnungsbaum();
    UpdateData(0);
    ZeigeUeberstroemung();
  } else {
    // The page keeps its choices; the list shows the variant they belong to, if any.
    int bisher = wxNOT_FOUND;
    for (unsigned i = 0; i < m_pVarianten->GetCount(); ++i)
      if (!m_pAufbau->m_VariantenName.m_strWert.empty() &&
          m_pVarianten->GetString(i).utf8_string() == m_pAufbau->m_VariantenName.m_strWert)
        bisher = static_cast<int>(i);
    m_pVarianten->SetSelection(bisher);
    if (!grund.empty()) ZeigeHinweis(grund);
  }
  m_bLaden = false;
}

void CDlgAufbau::SpeichereVariante() {
  if (!m_pVariantenTab) return;
  // The controls are stored first, so the variant gets what the page shows at this moment.
  UpdateData(1);
  const std::optional<std::string> name = m_NamensFrage ? m_NamensFrage() : std::nullopt;
  if (!name) return;
  // On failure neither the list nor the stored name changes.
  const std::optional<long> satz = m_pVariantenTab->Save(*name, *m_pAufbau);
  if (!satz) {
    ZeigeHinweis("Die Variante konnte nicht gespeichert werden.");
    return;
  }
  // The entry and its record number are appended as a pair, and the new entry is the last one:
  // with four records it is index 3.
  m_pVarianten->Append(wxString::FromUTF8(*name));
  m_Saetze.push_back(*satz);
  m_pVarianten->SetSelection(static_cast<int>(m_Saetze.size()) - 1);
  // The choices are now those of the chosen entry.
  m_pAufbau->m_VariantenName.m_strWert = *name;
}

void CDlgAufbau::LoescheVariante() {
  const int sel = m_pVarianten->GetSelection();
  if (sel == wxNOT_FOUND || !m_pVariantenTab || sel >= static_cast<int>(m_Saetze.size())) return;
  const std::string name = m_pVarianten->GetString(static_cast<unsigned>(sel)).utf8_string();
  // A missing question function counts as a no.
  if (!m_Frage || !m_Frage(pages::DeleteVariantQuestion(name))) return;
  // The table goes first: if it refuses, the list and the record numbers still match it.
  if (!m_pVariantenTab->Delete(m_Saetze[static_cast<std::size_t>(sel)])) {
    ZeigeHinweis("Die Variante konnte nicht gelöscht werden.");
    return;
  }
  m_pVarianten->Delete(static_cast<unsigned>(sel));
  m_Saetze.erase(m_Saetze.begin() + sel);
  // The count passed here is the one after the removal.
  const int neu = pages::SelectionAfterDelete(sel, static_cast<int>(m_Saetze.size()));
  m_pVarianten->SetSelection(neu);
  // With the last variant gone there is nothing to load, only the reference to it to clear.
  if (neu == wxNOT_FOUND) {
    pages::ClearVariant(*m_pAufbau);
    return;
  }
  OnVariante();
}

// False when there is no structure; otherwise the answer of the storing function, which the F2
// handler ignores.
bool CDlgAufbau::Voreinstellung() {
  if (m_pAufbau == nullptr) return false;
  return pages::StoreDefaultVariant(*m_pAufbau);
}

// The hint is kept for Hinweis(), shown on the page if the label exists, and sent to the owner's
// prompt line.
void CDlgAufbau::ZeigeHinweis(const std::string& text) {
  m_strHinweis = text;
  if (auto* hinweis = dynamic_cast<wxStaticText*>(FindWindow(IDC_HINWEIS))) {
    hinweis->SetLabel(wxString::FromUTF8(text));
    // The text wraps 20 pixels inside the page but never below 100: a width of 600 gives 580, a
    // width of 90 gives 100.
    hinweis->Wrap(std::max(100, GetClientSize().x - 20));
    Layout();
  }
  // The message carries the address of this local copy, which is valid only until the function
  // returns.
  std::string meldung = text;
  if (Owner() != nullptr)
    SendeNachricht(Owner(), QUARNM_PROMPT, PROMPT_FEHLER, reinterpret_cast<std::intptr_t>(&meldung));
}
