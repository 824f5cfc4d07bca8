/*
 * Holds the shared dialogs for places, users, print forms, remarks, printers and addresses,
 * together with the XRC base and control helpers they are built on. Each dialog loads its
 * template, stops its constructor if that failed, then connects the buttons and shows its data.
 * The record dialogs work directly on a table handed in by the caller: they compare the shown
 * fields with the copy taken at loading before they move to another record. Sub-dialogs that move
 * the same table report a record number, and the calling dialog then positions the table and
 * reloads.
 */
#include "uilib/common_dialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xh_richtext.h>
#include <wx/xrc/xmlres.h>

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "foundation/units.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "uilib/core/messages.h"
#include "uilib/core/printer_setup.h"
#include "uilib/core/record_browsing.h"
#include "uilib/core/remark_library.h"
#include "uilib/parsed_edit.h"
#include "uilib/resources.h"
#include "uilib/window_message.h"

namespace {

// The conversion goes through c_str(), so a text ends at its first zero byte.
wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

template <class T>
T* Fenster(const wxWindow* w, int id) {
  // Gives null both when the id is missing from the template and when the control has another
  // type, so one test covers both.
  return dynamic_cast<T*>(w->FindWindow(id));
}

void Melde(unsigned text) {
  // Text number 0 means there is nothing to report, which lets callers pass on a result without
  // checking it.
  if (text != 0) QMessageBox(LoadString(text), {}, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

// --- list sink ---------------------------------------------------------------------------------------

void CListBoxSink::ResetContent() { list_->Clear(); }
int CListBoxSink::AddString(const std::string& text) { return list_->Append(W(text)); }
// The number is stored in the client data pointer itself and nothing is allocated. Unlike the
// combo box's list, this sink does not check the index, so it must name an existing row.
void CListBoxSink::SetItemData(int index, std::intptr_t data) {
  list_->SetClientData(static_cast<unsigned>(index), reinterpret_cast<void*>(data));
}
std::intptr_t CListBoxSink::GetItemData(int index) const {
  return reinterpret_cast<std::intptr_t>(list_->GetClientData(static_cast<unsigned>(index)));
}
int CListBoxSink::GetCount() const { return static_cast<int>(list_->GetCount()); }
std::string CListBoxSink::GetText(int index) const { return U(list_->GetString(static_cast<unsigned>(index))); }
// A negative index clears the selection. The result is read back from the list box, so it tells
// what is really selected.
int CListBoxSink::SetCurSel(int index) {
  list_->SetSelection(index < 0 ? wxNOT_FOUND : index);
  return GetCurSel();
}
int CListBoxSink::GetCurSel() const { return list_->GetSelection(); }

// --- base ---------------------------------------------------------------------------------------------

CXrcDialog::CXrcDialog(wxWindow* parent, const char* name) {
  // The resources have to be loaded before LoadDialog can find the template by name.
  LadeRessourcen();
  // The rich text control of the remark editor and the internal values is not among wx's
  // standard handlers.
  static const bool richText = (wxXmlResource::Get()->AddHandler(new wxRichTextCtrlXmlHandler), true);
  (void)richText;
  // LoadDialog builds the window into this object. Its result is remembered, and derived
  // constructors must test Geladen() before they touch a control, since after a failure there are
  // none.
  SetzeGeladen(wxXmlResource::Get()->LoadDialog(this, parent, name));
}

namespace {

void SetzeTips(wxWindow* dlg, std::initializer_list<std::pair<int, const char*>> tips) {
  // The profile switch is on unless it was set to 0; then no tips are attached.
  if (plat::GetProfileInt("Global", "ToolTip", 1) == 0) return;
  for (const auto& [id, text] : tips)
    if (wxWindow* w = dlg->FindWindow(id)) w->SetToolTip(W(text));
}

}  // namespace

namespace xrc_steuerung {

// Tries the control types in turn and returns the text of the first that fits. A missing control
// or another type gives an empty text, the same as an empty field.
std::string Text(const wxWindow* dlg, int id) {
  if (auto* t = Fenster<wxTextCtrl>(dlg, id)) return U(t->GetValue());
  if (auto* c = Fenster<wxComboBox>(dlg, id)) return U(c->GetValue());
  if (auto* s = Fenster<wxStaticText>(dlg, id)) return U(s->GetLabel());
  return {};
}

void SetText(wxWindow* dlg, int id, const std::string& text, bool alsEingabe) {
  if (auto* t = Fenster<wxTextCtrl>(dlg, id)) {
    t->ChangeValue(W(text));
    // ChangeValue resets the modified mark and sends no event, so a text that should count as
    // typed has to be marked afterwards.
    if (alsEingabe) t->MarkDirty();
  } else if (auto* c = Fenster<wxComboBox>(dlg, id)) {
    c->ChangeValue(W(text));
  } else if (auto* st = Fenster<wxStaticText>(dlg, id)) {
    st->SetLabel(W(text));
  }
}

bool Checked(const wxWindow* dlg, int id) {
  if (auto* c = Fenster<wxCheckBox>(dlg, id)) return c->GetValue();
  if (auto* r = Fenster<wxRadioButton>(dlg, id)) return r->GetValue();
  return false;
}

void SetChecked(wxWindow* dlg, int id, bool on) {
  if (auto* c = Fenster<wxCheckBox>(dlg, id)) c->SetValue(on);
  if (auto* r = Fenster<wxRadioButton>(dlg, id)) r->SetValue(on);
}

}  // namespace xrc_steuerung

// --- base with typed values -----------------------------------------------------------------------

CQuarnXrcDialog::CQuarnXrcDialog(int templateId, wxWindow* parent, int promptMode, int helpContext)
    : CXrcSteuerung(templateId, parent, nullptr, promptMode) {
  m_Felder.m_nHelpContext = helpContext;
  // The base falls back to an empty dialog when the template is missing.
  SetzeGeladen(!GetChildren().empty());
}

// --- places --------------------------------------------------------------------------------------------

CDlgOrte::CDlgOrte(wxWindow* parent, CTabPlzOrt& tab) : CXrcDialog(parent, "1541"), m_Tab(tab) {
  // Without the template there are no controls to connect, and the table is left at its position.
  if (!Geladen()) return;
  if (auto* hinweis = FindWindow(1556)) hinweis->SetForegroundColour(*wxRED);
  if (plat::GetProfileInt("Global", "ToolTip", 1) != 0) {
    const std::pair<int, const char*> tips[] = {{wxID_OK, "PLZ, geodätische Höhe und Ortsnamen übernehmen."},
                                                {wxID_HELP, "Hilfe über die Eingabemaske."},
                                                {wxID_CANCEL, "Eingabemaske verlassen, ohne Änderungen zu übernehmen."},
                                                {1052, "Neuen Datensatz anlegen, Ort speichern."},
                                                {1057, "Geänderten Ort speichern."},
                                                {1053, "Aktuellen Ort löschen."},
                                                {1056, "Ort suchen."},
                                                {1054, "Vorherigen Ort bearbeiten."},
                                                {1055, "Nachfolgenden Ort bearbeiten."}};
    for (const auto& [id, text] : tips)
      if (wxWindow* w = FindWindow(id)) w->SetToolTip(W(text));
  }
  Knopf(1052, &CDlgOrte::OnNeu);
  Knopf(1053, &CDlgOrte::OnLoeschen);
  Knopf(1057, &CDlgOrte::OnAktuell);
  Knopf(1056, &CDlgOrte::OnSuche);
  Knopf(1054, &CDlgOrte::OnZurueck);
  Knopf(1055, &CDlgOrte::OnVor);
  Knopf(wxID_OK, &CDlgOrte::OnOK);
  // The search is held as a function so that it can be replaced. It returns the chosen record
  // number, or 0 when the search is cancelled.
  m_Suche = [this](CTabPlzOrt& t) {
    CDlgOrteSearch suche(this, t);
    return suche.ShowModal() == wxID_OK ? suche.Gewaehlt() : 0;
  };
  m_Tab.Top();
  Lade();
  Fit();
}

COrtFelder CDlgOrte::Gezeigt() const { return {Text(1045), Text(1046), Text(1047), Text(1062)}; }

// The notice is shown or hidden to suit the fields on each call, which is why the layout follows.
void CDlgOrte::Zeige(const COrtFelder& f) {
  SetText(1045, f.plz);
  SetText(1046, f.ort);
  SetText(1047, f.land);
  SetText(1062, f.hoehe);
  if (wxWindow* hinweis = FindWindow(1556)) hinweis->Show(HoeheUnbekannt(f));
  Layout();
}

// Behind the last record the mask is shown empty. m_Geladen keeps the fields as they were read,
// and Verlassen and OnOK later compare the input with it.
void CDlgOrte::Lade() {
  m_Geladen = m_Tab.Eof() ? COrtFelder{} : LiesOrt(m_Tab);
  Zeige(m_Geladen);
}

// The leading :: is needed: without it the name would find this method and call itself without
// end.
void CDlgOrte::Melde(unsigned text) { ::Melde(text); }

// On failure the method returns before Lade(), so the typed fields stay in the mask.
void CDlgOrte::OnNeu() {
  if (!NeuerOrt(m_Tab, Gezeigt())) {
    QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Lade();
}

void CDlgOrte::OnLoeschen() {
  LoescheOrt(m_Tab);
  Lade();
}

void CDlgOrte::OnAktuell() {
  if (!SchreibeOrt(m_Tab, Gezeigt())) QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
  Lade();
}

void CDlgOrte::OnSuche() {
  if (!Verlassen()) return;
  // The search moves the shared table, so the present record number is noted first and handed to
  // NachOrtsSuche together with the choice.
  const long bisher = m_Tab.RecNo();
  const long gewaehlt = m_Suche ? m_Suche(m_Tab) : 0;
  NachOrtsSuche(m_Tab, gewaehlt, bisher);
  Lade();
}

// Decides whether the current record may be left; the callers stay on it when this is false.
// Behind the last record there is nothing to compare, so leaving is allowed at once.
bool CDlgOrte::Verlassen() { return m_Tab.Eof() || OrtVorUebergabe(m_Tab, Gezeigt(), m_Geladen, 19008); }

// The check has to come before the move, because OrtVorUebergabe gets the table on the record
// being left. After the move a message may follow, and the fields are read afresh.
void CDlgOrte::OnZurueck() {
  if (!Verlassen()) return;
  Melde(BlaetternText(BlaettereZurueck(m_Tab)));
  Lade();
}

void CDlgOrte::OnVor() {
  if (!Verlassen()) return;
  Melde(BlaetternText(BlaettereVor(m_Tab)));
  Lade();
}

// The result is the text shown in the mask, captured once so that the check and the caller see the
// same fields. If the check refuses, the dialog stays open.
void CDlgOrte::OnOK() {
  const COrtFelder gezeigt = Gezeigt();
  if (!m_Tab.Eof() && !OrtVorUebergabe(m_Tab, gezeigt, m_Geladen)) return;
  m_Ergebnis = gezeigt;
  Beende(wxID_OK);
}

// The initialisers can already look up the list box because the base constructor has loaded the
// controls by then.
CDlgOrteSearch::CDlgOrteSearch(wxWindow* parent, CTabPlzOrt& tab, int sortierung, bool hoehenHinweis)
    : CXrcDialog(parent, "1542"),
      m_Tab(tab),
      m_Suche(tab),
      m_Liste(Fenster<wxListBox>(this, 1539)),
      m_bHoehenHinweis(hoehenHinweis) {
  if (!Geladen()) return;
  auto* liste = Fenster<wxListBox>(this, 1539);
  liste->SetFont(wxFont(wxFontInfo(liste->GetFont().GetPointSize()).FaceName("Liberation Mono")));
  if (auto* hinweis = FindWindow(1552)) {
    hinweis->SetForegroundColour(*wxRED);
    hinweis->Hide();
  }
  m_Suche.SetSortierung(sortierung, m_Liste);
  // Setting a radio button from code raises no event, so the list, filled just above, is not built
  // a second time.
  SetChecked(sortierung == COrteSuche::kNachPlz ? 1540 : 1541, true);
  Bind(
      wxEVT_TEXT, [this](wxCommandEvent&) { OnFilter(); }, 1551);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSortierung(); }, 1540);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSortierung(); }, 1541);
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { OnAuswahl(); }, 1539);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1539);
  Knopf(wxID_OK, &CDlgOrteSearch::OnOK);
  Fit();
}

// Changes made by the program raise no list event, so the follow-up of a selection is called
// directly, and only for a result of 0 or more.
void CDlgOrteSearch::OnFilter() {
  if (m_Suche.FilterGeaendert(Text(1551), m_Liste) >= 0) OnAuswahl();
}

void CDlgOrteSearch::OnSortierung() {
  m_Suche.SetSortierung(Checked(1540) ? COrteSuche::kNachPlz : COrteSuche::kNachNamen, m_Liste);
  // The focus returns to the filter field so that the user can go on typing after changing the
  // order.
  if (wxWindow* f = FindWindow(1551)) f->SetFocus();
}

void CDlgOrteSearch::OnAuswahl() {
  const long satz = m_Suche.Auswahl(m_Liste);
  // Checking the height means moving the table to the chosen record, where Go returns 0 on
  // success. The notice appears exactly when the stored height is -99.
  if (m_bHoehenHinweis && satz > 0 && m_Tab.Go(satz) == 0) {
    if (wxWindow* hinweis = FindWindow(1552)) hinweis->Show(m_Tab.m_GEOH.Long() == -99);
    Layout();
  }
}

void CDlgOrteSearch::OnOK() {
  // Reads the selection once more before closing, so that Gewaehlt() matches the row selected now.
  m_Suche.Auswahl(m_Liste);
  Beende(wxID_OK);
}

// --- users ---------------------------------------------------------------------------------------------

namespace {
// The order must match AnwenderTexte: entry i here is the control for text i there. Entry 2,
// control 1050, for example shows name3.
constexpr int kAnwenderFelder[] = {1038, 1039, 1050, 1040, 1041, 1043, 1042, 1049, 1047, 1048};
}

// Creates one text value for each user field and connects it to its control. The overview of
// stored users is a replaceable function that returns 0 when it is cancelled.
CDlgAnwender::CDlgAnwender(wxWindow* parent, const CAnwenderDaten& daten, CTabAnwender* tab)
    : CQuarnXrcDialog(178, parent, 0, 23), m_pTab(tab) {
  if (!Geladen()) return;
  for (std::size_t i = 0; i < 10; ++i) {
    InitTextWert(m_Texte[i], kAnwenderFelder[i]);
    AddWert(&m_Texte[i]);
  }
  Knopf(1731, &CDlgAnwender::OnHinzufuegen);
  Knopf(1733, &CDlgAnwender::OnUebersicht);
  m_Uebersicht = [this](CTabAnwender& t) {
    CDlgMandanten dlg(this, t);
    return dlg.ShowModal() == wxID_OK ? dlg.Gewaehlt() : 0L;
  };
  Zeige(daten);
  Fit();
}

namespace {
// Returns a pointer into the passed record, so it is valid only as long as that record; `i` must
// be below 10.
std::string* AnwenderTexte(CAnwenderDaten& d, std::size_t i) {
  std::string* texte[] = {&d.name1, &d.name2, &d.name3, &d.strasse, &d.plzort,
                          &d.fax,   &d.tel,   &d.handy, &d.email,   &d.www};
  return texte[i];
}
}  // namespace

CAnwenderDaten CDlgAnwender::Daten() const {
  CAnwenderDaten d;
  for (std::size_t i = 0; i < 10; ++i) *AnwenderTexte(d, i) = m_Texte[i].m_strWert;
  return d;
}

void CDlgAnwender::Zeige(const CAnwenderDaten& d) {
  // AnwenderTexte hands out writable pointers and needs a record that is not const, hence the
  // copy.
  CAnwenderDaten kopie = d;
  for (std::size_t i = 0; i < 10; ++i) m_Texte[i].m_strWert = *AnwenderTexte(kopie, i);
  UpdateData(0);
}

// UpdateData(1) brings the typed text into the values first, because Daten() reads the values and
// not the controls. Without a table nothing is added.
void CDlgAnwender::OnHinzufuegen() {
  UpdateData(1);
  if (m_pTab) AnwenderHinzufuegen(*m_pTab, Daten());
}

// The input is taken over before the overview opens. The mask is replaced only if a record was
// chosen and could be read; otherwise it stays as typed.
void CDlgAnwender::OnUebersicht() {
  if (!m_pTab || !m_Uebersicht) return;
  UpdateData(1);
  const long satz = m_Uebersicht(*m_pTab);
  CAnwenderDaten d;
  if (satz > 0 && HoleAnwender(*m_pTab, satz, d)) Zeige(d);
}

void CDlgAnwender::SaveAndEnd() {
  if (!UpdateData(1)) return;
  // A file that cannot be written is reported and the dialog stays open, so nothing is lost.
  if (!SchreibeAnwenderDatei(Daten(), AnwenderDatei())) return;
  Beende(wxID_OK);
}

CDlgMandanten::CDlgMandanten(wxWindow* parent, CTabAnwender& tab) : CXrcDialog(parent, "529"), m_Tab(tab) {
  if (!Geladen()) return;
  auto* liste = Fenster<wxListCtrl>(this, 1733);
  // The four columns share the width equally: a list 400 wide gives 100 to each.
  const int breite = liste->GetClientSize().x / 4;
  for (const char* titel : {"Name 1", "Name 2", "Straße", "Ort"})
    liste->AppendColumn(W(titel), wxLIST_FORMAT_LEFT, breite);
  Knopf(1732, &CDlgMandanten::OnLoeschen);
  Knopf(wxID_OK, &CDlgMandanten::OnOK);
  Bind(
      wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); }, 1733);
  FillList();
  Fit();
}

// Rows are inserted in the order of m_Zeilen, so a row number is also an index into it.
// MandantAusZeile depends on this, and sorting the control on its own would break the link.
void CDlgMandanten::FillList() {
  auto* liste = Fenster<wxListCtrl>(this, 1733);
  liste->DeleteAllItems();
  m_Zeilen = MandantenListe(m_Tab);
  long i = 0;
  for (const auto& z : m_Zeilen) {
    liste->InsertItem(i, W(z.name1));
    liste->SetItem(i, 1, W(z.name2));
    liste->SetItem(i, 2, W(z.strasse));
    liste->SetItem(i, 3, W(z.ort));
    liste->SetItemData(i, z.satz);
    ++i;
  }
}

int CDlgMandanten::Zeilen() const { return Fenster<wxListCtrl>(this, 1733)->GetItemCount(); }

void CDlgMandanten::Waehle(int zeile) {
  Fenster<wxListCtrl>(this, 1733)->SetItemState(zeile, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Gives -1 when no row is selected; the callers pass that straight to MandantAusZeile.
int CDlgMandanten::GewaehlteZeile() const {
  return static_cast<int>(Fenster<wxListCtrl>(this, 1733)->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void CDlgMandanten::OnLoeschen() {
  const long satz = MandantAusZeile(m_Zeilen, GewaehlteZeile());
  if (satz <= 0) return;
  LoescheMandant(m_Tab, satz);
  // Deleting shifts the rows, so both m_Zeilen and the control are rebuilt rather than one line
  // being removed.
  FillList();
}

void CDlgMandanten::OnOK() {
  m_nGewaehlt = MandantAusZeile(m_Zeilen, GewaehlteZeile());
  // Without a valid row the dialog ends as cancelled, so wxID_OK guarantees a record number above
  // 0.
  Beende(m_nGewaehlt > 0 ? wxID_OK : wxID_CANCEL);
}

// --- forms ---------------------------------------------------------------------------------------------

CRandWert::CRandWert(int id) {
  Init(static_cast<std::uint16_t>(id), 0, 0, CMD_HILFE, EING_UDOUBLE, EH_CM, EH_CM, 0, STATUS_BENUTZER, 200, kRandMin,
       kRandMax);
}

// Accepts the user's decimal separator by turning its first occurrence into a point: with a comma
// as separator, "2,5" becomes "2.5" and the value 2.5. Shown value and stored value are equal
// because both are kept in centimetres.
void CRandWert::SetText(const std::string& text) {
  PushModifiedText();
  std::string t = text;
  const std::string& sep = GetDecimalSeparator();
  if (!sep.empty() && sep != ".")
    if (const auto pos = t.find(sep); pos != std::string::npos) t.replace(pos, sep.size(), ".");
  double zahl = 0;
  if (!plat::ParseDouble(plat::Trim(t), zahl)) zahl = -1;  // no number: outside the limits
  m_dAnzeige = m_dWert = zahl;
}

namespace {
// The option values in their order: control id and member.
struct OptionsFeld {
  int id;
  int CDruckOptionen::*wert;
};
// The member pointers let one loop read, write and connect the options. m_Optionen is indexed by
// position in this table, so Binde, SetzeOptionen and Optionen all rely on its order.
constexpr OptionsFeld kOptionen[] = {
    {1502, &CDruckOptionen::farbe},    {1041, &CDruckOptionen::kopfdruck}, {1042, &CDruckOptionen::absenderdruck},
    {1043, &CDruckOptionen::gebaeude}, {1292, &CDruckOptionen::formular},  {1433, &CDruckOptionen::detail},
    {1741, &CDruckOptionen::hrstWrz},  {1009, &CDruckOptionen::hrstVerb},  {1010, &CDruckOptionen::hrstSchorn}};
}  // namespace

// Sets up the version with print options. Margins and options go into the values first, and
// Zeige() at the end brings them to the controls. For multiple printing the two radio buttons 1292
// and 1293 are hidden.
CDlgFormularKonf::CDlgFormularKonf(wxWindow* parent, bool mehrfach)
    : CQuarnXrcDialog(163, parent, 1, 245),
      m_bOptionen(true),
      m_bMehrfach(mehrfach),
      m_strForm(KonfigurationsFormular(mehrfach)) {
  if (!Geladen()) return;
  Binde();
  for (int id : {1310, 1311, 1312}) AddHighlightId(id);
  SetzeRaender(LiesSeitenraender(m_strForm));
  SetzeOptionen(LiesDruckOptionen());
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAusdruckArt(); }, 1292);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAusdruckArt(); }, 1293);
  if (wxWindow* farbe = FindWindow(1502)) farbe->Disable();
  if (m_bMehrfach)
    for (int id : {1292, 1293})
      if (wxWindow* w = FindWindow(id)) w->Hide();
  Zeige();
  Fit();
}

// Sets up the version for one form given by its path. It handles margins only, so the option
// values are neither connected nor saved.
CDlgFormularKonf::CDlgFormularKonf(wxWindow* parent, const std::string& formPfad)
    : CQuarnXrcDialog(455, parent, 1, 245), m_bOptionen(false), m_strForm(formPfad) {
  if (!Geladen()) return;
  Binde();
  for (int id : {1310, 1311, 1432}) AddHighlightId(id);
  SetzeRaender(LiesSeitenraender(m_strForm));
  Zeige();
  Fit();
}

// Must run before the first UpdateData, since only values added here are exchanged with the
// controls. The option part is skipped when the dialog has no options.
void CDlgFormularKonf::Binde() {
  for (CRandWert* r : {&m_Oben, &m_Links}) {
    CParsedEdit::SubclassWert(r, this);
    AddWert(r);
  }
  if (!m_bOptionen) return;
  for (std::size_t i = 0; i < std::size(kOptionen); ++i) {
    m_Optionen[i].Init(static_cast<std::uint16_t>(kOptionen[i].id), 0, 0, 0, CWerte::EING_INT, 0, 0, 0, 0, 0, 0, 0);
    AddWert(&m_Optionen[i]);
  }
}

void CDlgFormularKonf::SetzeRaender(const CSeitenraender& r) {
  m_Oben.m_dWert = r.oben;
  m_Links.m_dWert = r.links;
}

void CDlgFormularKonf::SetzeOptionen(const CDruckOptionen& o) {
  for (std::size_t i = 0; i < std::size(kOptionen); ++i) m_Optionen[i].m_nWert = o.*kOptionen[i].wert;
}

void CDlgFormularKonf::Zeige() {
  if (m_bOptionen) {
    // Short print clears and locks the detail option.
    CDruckOptionen o = Optionen();
    // FormularAnsicht may change the options passed to it, so they are written back to the values
    // before UpdateData(0) shows them.
    const CFormularAnsicht ansicht = FormularAnsicht(o, m_bMehrfach);
    SetzeOptionen(o);
    if (wxWindow* d = FindWindow(1433)) d->Enable(ansicht.detailAktiv);
  }
  UpdateData(0);
  Layout();
}

CSeitenraender CDlgFormularKonf::Raender() const { return {m_Oben.m_dWert, m_Links.m_dWert}; }

CDruckOptionen CDlgFormularKonf::Optionen() const {
  // Starts from the stored options, so an option without a control in this dialog keeps its saved
  // value. The version without options returns the stored set unchanged.
  CDruckOptionen o = LiesDruckOptionen();
  if (!m_bOptionen) return o;
  for (std::size_t i = 0; i < std::size(kOptionen); ++i) o.*kOptionen[i].wert = m_Optionen[i].m_nWert;
  return o;
}

// The new choice is read from the controls first. The margins are then loaded again from the form,
// so margins typed but not yet saved are replaced.
void CDlgFormularKonf::OnAusdruckArt() {
  UpdateData(1);
  SetzeRaender(LiesSeitenraender(m_strForm));
  Zeige();
}

void CDlgFormularKonf::SaveAndEnd() {
  if (!UpdateData(1)) return;
  ERandPruefung pruefung = ERandPruefung::kOk;
  const CDruckOptionen o = Optionen();
  // A null pointer tells the callee that this version has no options to save. If saving is
  // refused, the focus goes to control 1040 when the left margin is at fault and to 1039
  // otherwise, and the dialog stays open.
  if (!UebernimmFormularKonfiguration(m_strForm, Raender(), m_bOptionen ? &o : nullptr, &pruefung)) {
    if (wxWindow* f = FindWindow(pruefung == ERandPruefung::kLinks ? 1040 : 1039)) f->SetFocus();
    return;
  }
  Beende(wxID_OK);
}

// --- remarks -------------------------------------------------------------------------------------------

CDlgMatchCode::CDlgMatchCode(wxWindow* parent, CTabBemerkung& tab) : CXrcDialog(parent, "1543"), m_Tab(tab) {
  if (!Geladen()) return;
  // Limits the code to 20 characters while it is being typed.
  if (auto* e = Fenster<wxTextCtrl>(this, 1547)) e->SetMaxLength(20);
  Knopf(wxID_OK, &CDlgMatchCode::OnOK);
  Fit();
}

void CDlgMatchCode::OnOK() {
  m_strCode = Text(1547);
  // A result above 0 means the code is already in use, and the user is asked before it is
  // replaced. Any answer but yes returns to the field with the dialog still open.
  m_nErsetzt = GleicherMatchcode(m_Tab, m_strCode);
  if (m_nErsetzt > 0 && QMessageBox(LoadString(10915), {}, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    if (wxWindow* e = FindWindow(1547)) e->SetFocus();
    return;
  }
  Beende(wxID_OK);
}

CDlgBemDBV2::CDlgBemDBV2(wxWindow* parent, CTabBemerkung& tab)
    : CXrcDialog(parent, "389"), m_Tab(tab), m_Liste(Fenster<wxListBox>(this, 1059)) {
  if (!Geladen()) return;
  if (plat::GetProfileInt("Global", "ToolTip", 1) != 0) {
    if (wxWindow* w = FindWindow(wxID_OK)) w->SetToolTip(W("Bemerkung aus der Datenbank übernehmen."));
    if (wxWindow* w = FindWindow(wxID_CANCEL))
      w->SetToolTip(W("Eingabemaske verlassen, ohne Änderungen zu übernehmen."));
    if (wxWindow* w = FindWindow(3)) w->SetToolTip(W("Ausgewählte Bemerkung löschen."));
  }
  Liste()->SetFont(wxFont(wxFontInfo(Liste()->GetFont().GetPointSize()).FaceName("Liberation Mono")));
  FuelleBemerkungsListe(m_Tab, m_Liste);
  // The list starts without a selection, so a remark has to be picked deliberately.
  m_Liste.SetCurSel(-1);
  Knopf(wxID_OK, &CDlgBemDBV2::OnOK);
  Knopf(3, &CDlgBemDBV2::OnLoeschen);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1059);
  Fit();
}

// Packing is done once on closing and only if something was deleted, not after each deletion. The
// table therefore has to outlive the dialog.
CDlgBemDBV2::~CDlgBemDBV2() {
  if (m_bGeloescht) PackeBemerkungen(m_Tab);
}

wxListBox* CDlgBemDBV2::Liste() const { return Fenster<wxListBox>(this, 1059); }

// The text is read only on OK, so a cancelled dialog leaves m_strText as it was.
void CDlgBemDBV2::OnOK() {
  m_strText = LadeTextbaustein(m_Tab, m_Liste);
  Beende(wxID_OK);
}

void CDlgBemDBV2::OnLoeschen() {
  // The flag is only ever set here, so one successful deletion is enough and a later failed one
  // does not cancel the packing.
  if (LoescheTextbaustein(m_Tab, m_Liste)) m_bGeloescht = true;
}

// --- printers ------------------------------------------------------------------------------------------

CDlgDruckerDEF::CDlgDruckerDEF(wxWindow* parent) : CXrcDialog(parent, "437") {
  if (!Geladen()) return;
  SetText(1595, GespeicherterDruckerName(1));
  SetText(1597, GespeicherterDruckerName(2));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Definiere(1); }, 1596);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Definiere(2); }, 1598);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  // Lets the user choose a printer and fills `wahl` only when the choice is confirmed. An empty
  // printer list is reported with the error found, or with a general text if there is none, and
  // counts as not chosen.
  m_Einrichten = [this](plat::report::PrinterSettings& wahl) {
    std::string fehler;
    const std::vector<std::string> drucker = VerfuegbareDrucker(&fehler);
    if (drucker.empty()) {
      QMessageBox(FormatString(19004, {"", fehler.empty() ? std::string("keine Drucker") : fehler}), {},
                  MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    CDlgDruckerWahl dlg(this, drucker);
    if (dlg.ShowModal() != wxID_OK) return false;
    wahl = dlg.Wahl();
    return true;
  };
  Fit();
}

// Handles both printers: 1 shows its name in control 1595, the other in 1597. The shown name
// changes only after DefiniereDrucker has succeeded, so a cancelled or failed choice leaves the
// old one.
void CDlgDruckerDEF::Definiere(int n) {
  plat::report::PrinterSettings wahl;
  if (!m_Einrichten || !m_Einrichten(wahl)) return;
  std::string name;
  if (DefiniereDrucker(n, wahl, &name)) SetText(n == 1 ? 1595 : 1597, name);
  Layout();
}

CDlgDruckerWahl::CDlgDruckerWahl(wxWindow* parent, const std::vector<std::string>& drucker)
    : CXrcDialog(parent, "5437") {
  if (!Geladen()) return;
  auto* liste = Fenster<wxListBox>(this, 5438);
  for (const auto& d : drucker) liste->Append(W(d));
  // The first printer is preselected, so confirming at once gives a usable choice. Selecting in an
  // empty list is avoided.
  if (!drucker.empty()) liste->SetSelection(0);
  if (auto* papier = Fenster<wxComboBox>(this, 5439)) {
    for (const char* p : {"A4", "A3", "Letter"}) papier->Append(p);
    papier->SetValue("A4");
  }
  if (auto* seiten = Fenster<wxComboBox>(this, 5440)) {
    for (const char* s : {"one-sided", "two-sided-long-edge", "two-sided-short-edge"}) seiten->Append(s);
    seiten->SetValue("one-sided");
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  Fit();
}

// Reads the controls directly, so it must be called while the dialog object still exists. Empty
// fields add no entry to the options, and without a selected printer the name is not set.
plat::report::PrinterSettings CDlgDruckerWahl::Wahl() const {
  plat::report::PrinterSettings s;
  auto* liste = Fenster<wxListBox>(this, 5438);
  if (liste && liste->GetSelection() != wxNOT_FOUND) s.name = U(liste->GetStringSelection());
  if (const std::string p = Text(5439); !p.empty()) s.options["media"] = p;
  if (const std::string d = Text(5440); !d.empty()) s.options["sides"] = d;
  return s;
}

// --- addresses -----------------------------------------------------------------------------------------

namespace {
// One field of the address book: control id, the text it shows and its length limit (0: none).
struct AdrFeld {
  int id;
  std::string CAdressFelder::*text;
  unsigned long grenze;
};
// The fields of both versions first, then those of the second; the place is the fifth.
const AdrFeld kAdrFelder[] = {
    {1042, &CAdressFelder::name1, 50},      {1043, &CAdressFelder::name2, 50},   {1044, &CAdressFelder::strasse, 50},
    {1045, &CAdressFelder::plz, 5},         {1046, &CAdressFelder::ort, 50},     {1047, &CAdressFelder::land, 50},
    {1048, &CAdressFelder::telefon, 20},    {1049, &CAdressFelder::telefax, 20}, {1050, &CAdressFelder::ansprech, 50},
    {1051, &CAdressFelder::bemerkung, 250}, {1061, &CAdressFelder::match, 10},   {1063, &CAdressFelder::handy, 15},
    {1059, &CAdressFelder::email, 0},       {1060, &CAdressFelder::url, 0}};
// These numbers are positions in kAdrFelder: the first ten entries belong to both versions, place
// is entry 4 and remark entry 9. Inserting a field before them means changing the constants too.
constexpr std::size_t kAdrFelderV1 = 10;
constexpr std::size_t kAdrOrt = 4;
constexpr std::size_t kAdrBemerkung = 9;
constexpr int kAdrOrtCombo = 1543;
}  // namespace

// Builds either version of the address book from the same table of fields. The extended one adds
// four fields, tips, selection keys and the place list. After the values and messages are
// connected, the first record is shown.
CDlgAdr::CDlgAdr(wxWindow* parent, CTabAdresse& tab, CTabPlzOrt* orte, bool erweitert)
    : CQuarnXrcDialog(erweitert ? 387 : 176, parent, 1, 80), m_Tab(tab), m_pOrte(orte), m_bErweitert(erweitert) {
  if (!Geladen()) return;
  if (!m_Tab.IsOpen()) QMessageBox(LoadString(193), {}, MB_OK | MB_ICONEXCLAMATION);
  if (erweitert)
    SetzeTips(this, {{1539, "Liste aller erfassten Adressen."},
                     {1538, "Liste alle erfasster Orte."},
                     {1058, "Adresse nach Empfänger übernehmen."},
                     {4, "Adresse nach Standort übernehmen."},
                     {1052, "Neuer Datensatz anlegen, Maske löschen."},
                     {1057, "Adresse speichern."},
                     {1053, "Aktuelle Adresse löschen."},
                     {1056, "Adresse suchen."},
                     {1054, "Vorherige Adresse bearbeiten."},
                     {1055, "Nachfolgende Adresse bearbeiten."},
                     {wxID_HELP, "Hilfe über die Eingabemaske."},
                     {wxID_CANCEL, "Eingabemaske verlassen, ohne Änderungen zu übernehmen."}});
  const std::size_t anzahl = AnzahlFelder();
  for (std::size_t i = 0; i < anzahl; ++i) {
    const AdrFeld& f = kAdrFelder[i];
    // The second version shows the place in its combo box; the edit stays hidden.
    const int id = erweitert && i == kAdrOrt ? kAdrOrtCombo : f.id;
    // Postcode, place and match code offer a selection in the extended version; they get a prompt
    // text of their own and the extra command flag.
    const bool auswahl = erweitert && (f.id == 1045 || f.id == 1046 || f.id == 1061);
    InitTextWert(m_Werte[i], id, auswahl ? (f.id == 1061 ? 19010 : 19009) : 0,
                 CWerte::CMD_HILFE | (auswahl ? CWerte::CMD_AUSWAHL : 0));
    CParsedEdit::SubclassWert(&m_Werte[i], this);
    // The remark is a memo: exchanged whole by UpdateData, past the base's field length.
    if (i != kAdrBemerkung) AddWert(&m_Werte[i]);
    // The limit applies only to single-line edits with a limit above 0, so for instance the e-mail
    // and URL fields stay unlimited.
    if (auto* e = Fenster<wxTextCtrl>(this, id); e && e->IsSingleLine() && f.grenze > 0) e->SetMaxLength(f.grenze);
  }
  if (erweitert)
    if (wxWindow* ort = FindWindow(1046)) ort->Hide();
  Knopf(1052, &CDlgAdr::OnNeu);
  Knopf(1053, &CDlgAdr::OnLoeschen);
  Knopf(1057, &CDlgAdr::OnSpeichern);
  Knopf(1056, &CDlgAdr::OnSuche);
  Knopf(1054, &CDlgAdr::OnZurueck);
  Knopf(1055, &CDlgAdr::OnVor);
  Knopf(1539, &CDlgAdr::OnListe);
  Knopf(1538, &CDlgAdr::OnOrte);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebergabe(1058); }, 1058);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebergabe(4); }, 4);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnOrt(); }, kAdrOrtCombo);
  // The fields report Page Up and Page Down, which browse like "&<" and "&>".
  BindeNachricht(*this, QUARNM_TASTE, [this](std::uintptr_t taste, std::intptr_t) -> std::intptr_t {
    // Page Up moves back and Page Down forward; other keys are accepted without effect.
    if (taste == WXK_PAGEUP) OnTaste(true);
    if (taste == WXK_PAGEDOWN) OnTaste(false);
    return 1;
  });
  BindeNachricht(*this, QUARNM_AUSWAHL, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    return OnAuswahl(reinterpret_cast<CWerte*>(l));
  });
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    return OnWertGeaendert(reinterpret_cast<CWerte*>(l));
  });
  // The place combo box is no field control: F4 in it is passed on as the fields pass it.
  if (wxWindow* combo = FindWindow(kAdrOrtCombo))
    combo->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& e) {
      // The message is posted for the place value, so OnAuswahl treats it like the same key
      // pressed in a field.
      if (e.GetKeyCode() == WXK_F4)
        PosteNachricht(this, QUARNM_AUSWAHL, 0, reinterpret_cast<std::intptr_t>(&m_Werte[kAdrOrt]));
      e.Skip();
    });
  // Cancelling gives -1 here, not 0 as in the two functions below, because OnSuche tests for -1.
  m_Suche = [this](CTabAdresse& t) {
    CDlgAdrSuche suche(this, t);
    return suche.ShowModal() == wxID_OK ? suche.Ergebnis() : -1L;
  };
  m_Ortsuche = [this](CTabPlzOrt& t, int sortierung) {
    CDlgOrteSearch suche(this, t, sortierung);
    return suche.ShowModal() == wxID_OK ? suche.Gewaehlt() : 0L;
  };
  m_Liste = [this](CTabAdresse& t) {
    CDlgAdrSucheV2 liste(this, t);
    return liste.ShowModal() == wxID_OK ? liste.Gewaehlt() : 0L;
  };
  // An empty table is not positioned at all; Lade() then decides by Eof() whether to show an empty
  // mask.
  if (m_Tab.RecCount() > 0) m_Tab.Top();
  Lade();
  Fit();
}

// The id is the one the value was set up with: in the extended version the place is found under
// 1543, and 1046 gives null.
CWString* CDlgAdr::Wert(int id) {
  for (CWString& w : m_Werte)
    if (w.m_nID == id) return &w;
  return nullptr;
}

std::size_t CDlgAdr::AnzahlFelder() const { return m_bErweitert ? std::size(kAdrFelder) : kAdrFelderV1; }

// Extends the base exchange by the remark, which was deliberately not added as a value. The
// returned result is that of the base alone.
int CDlgAdr::UpdateData(int store) {
  const int ergebnis = CQuarnXrcDialog::UpdateData(store);
  if (auto* memo = Fenster<wxTextCtrl>(this, 1051)) {
    if (store)
      m_Werte[kAdrBemerkung].m_strWert = U(memo->GetValue());
    else
      memo->ChangeValue(W(m_Werte[kAdrBemerkung].m_strWert));
  }
  return ergebnis;
}

CAdressFelder CDlgAdr::Gezeigt() {
  UpdateData(1);
  // Starting from the loaded record keeps the fields this version does not show: the simple dialog
  // handles 10 of 14, and the other four would otherwise be lost on saving.
  CAdressFelder f = m_Geladen;
  for (std::size_t i = 0; i < AnzahlFelder(); ++i) f.*kAdrFelder[i].text = m_Werte[i].m_strWert;
  return f;
}

void CDlgAdr::Zeige(const CAdressFelder& f) {
  for (std::size_t i = 0; i < AnzahlFelder(); ++i) m_Werte[i].m_strWert = f.*kAdrFelder[i].text;
  UpdateData(0);
}

// The copy in m_Geladen is the yardstick for later changes, so each move of the table has to be
// followed by this call.
void CDlgAdr::Lade() {
  m_Geladen = m_Tab.Eof() ? CAdressFelder{} : LiesAdresse(m_Tab);
  Zeige(m_Geladen);
}

// The state of the button itself serves as memory: OnNeu disables it after creating a record and
// OnSpeichern enables it again.
bool CDlgAdr::NeuAktiv() const {
  const wxWindow* neu = FindWindow(1052);
  return neu && neu->IsEnabled();
}

void CDlgAdr::OnTaste(bool zurueck) {
  if (zurueck)
    OnZurueck();
  else
    OnVor();
}

// Neither writes the record nor closes the dialog: it takes over the input and moves the focus to
// the next control. Saving is left to OnSpeichern and closing to OnUebergabe.
void CDlgAdr::SaveAndEnd() {
  UpdateData(1);
  if (wxWindow* fokus = FindFocus()) fokus->Navigate(wxNavigationKeyEvent::IsForward);
}

// Opens the selection that suits the field: the address list for the match code, the place search
// by name or by postcode for the other two. A result of 1 means the request was dealt with, even
// if no place table is there or the search was cancelled.
int CDlgAdr::OnAuswahl(CWerte* wert) {
  if (!m_bErweitert || !wert) return 0;
  if (wert->m_nID == 1061) {
    OnListe();
    return 1;
  }
  const bool ort = wert->m_nID == kAdrOrtCombo;
  if (!ort && wert->m_nID != 1045) return 0;
  if (!m_pOrte || !m_Ortsuche) return 1;
  // The whole mask is read before the search opens, so that afterwards only place, postcode and
  // country are replaced and the other input survives.
  CAdressFelder f = Gezeigt();
  const long satz = m_Ortsuche(*m_pOrte, ort ? COrteSuche::kNachNamen : COrteSuche::kNachPlz);
  if (satz > 0 && m_pOrte->Go(satz) == 0) {
    f.ort = plat::TrimRight(m_pOrte->m_ORT.Text());
    f.plz = plat::TrimRight(m_pOrte->m_PLZ.Text());
    f.land = plat::TrimRight(m_pOrte->m_LAND.Text());
    Zeige(f);
  }
  return 1;
}

// Only a change of the postcode has a consequence, and the value is accepted in every case.
int CDlgAdr::OnWertGeaendert(CWerte* wert) {
  if (wert && wert->m_nID == 1045) OnPlz();
  return 1;
}

// Same rule as in the places dialog: false keeps the current record, and behind the last record
// there is nothing to check.
bool CDlgAdr::Verlassen() {
  return m_Tab.Eof() || AdresseVorUebergabe(m_Tab, Gezeigt(), m_Geladen, m_bErweitert, 19007);
}

void CDlgAdr::OnNeu() {
  if (!Verlassen()) return;
  if (!NeueAdresse(m_Tab)) {
    QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Lade();
  // Locked until OnSpeichern has run, so that a second new record is not started from the button
  // meanwhile.
  if (wxWindow* neu = FindWindow(1052)) neu->Disable();
}

void CDlgAdr::OnLoeschen() {
  LoescheAdresse(m_Tab);
  Lade();
}

void CDlgAdr::OnSpeichern() {
  if (!SchreibeAdresse(m_Tab, Gezeigt(), m_bErweitert)) QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
  Lade();
  if (wxWindow* neu = FindWindow(1052)) neu->Enable();
}

void CDlgAdr::OnSuche() {
  if (!Verlassen()) return;
  const long satz = m_Suche ? m_Suche(m_Tab) : -1;
  if (satz == -1) return;
  // A cancelled search has already returned above, so the table moves only for a hit.
  m_Tab.Go(satz);
  if (wxWindow* name = FindWindow(1042)) name->SetFocus();
  Lade();
}

void CDlgAdr::OnZurueck() {
  if (!Verlassen()) return;
  Melde(BlaetternText(BlaettereZurueck(m_Tab)));
  Lade();
}

void CDlgAdr::OnVor() {
  if (!Verlassen()) return;
  Melde(BlaetternText(BlaettereVor(m_Tab)));
  Lade();
}

// The closing code names the button pressed, 1058 or 4, so the caller can tell where the address
// is to go. A refused check keeps the dialog open.
void CDlgAdr::OnUebergabe(int code) {
  if (!m_Tab.Eof() && !AdresseVorUebergabe(m_Tab, Gezeigt(), m_Geladen, m_bErweitert)) return;
  Beende(code);
}

void CDlgAdr::OnPlz() {
  if (!m_bErweitert || !m_pOrte) return;
  CAdressFelder f = Gezeigt();
  CTabStringList liste;
  PlzEingegeben(*m_pOrte, f, liste);
  if (auto* combo = Fenster<wxComboBox>(this, kAdrOrtCombo)) {
    // Clear() also empties the text of the combo box, so the list has to be refilled before
    // Zeige() writes the place into it.
    combo->Clear();
    for (const auto& t : liste.Texts()) combo->Append(W(t));
  }
  Zeige(f);
}

void CDlgAdr::OnOrt() {
  if (!m_bErweitert || !m_pOrte) return;
  CAdressFelder f = Gezeigt();
  // The mask is rewritten only when OrtGewaehlt reports success; otherwise the input stays as it
  // is.
  if (OrtGewaehlt(*m_pOrte, f)) Zeige(f);
}

void CDlgAdr::OnListe() {
  if (m_Tab.RecCount() <= 0 || !m_Liste) return;
  if (!Verlassen()) return;
  const long bisher = m_Tab.RecNo();
  const long gewaehlt = m_Liste(m_Tab);
  // The list moves the shared table while the user browses, so without a choice the table goes
  // back to the record noted before.
  m_Tab.Go(gewaehlt > 0 ? gewaehlt : bisher);
  Lade();
}

void CDlgAdr::OnOrte() {
  if (!m_pOrte) return;
  CDlgOrte ortDlg(this, *m_pOrte);
  if (ortDlg.ShowModal() != wxID_OK) return;
  // The mask is read after the place dialog was confirmed, and only place, postcode and country
  // are taken from its result.
  CAdressFelder f = Gezeigt();
  f.ort = ortDlg.Ergebnis().ort;
  f.plz = ortDlg.Ergebnis().plz;
  f.land = ortDlg.Ergebnis().land;
  Zeige(f);
}

// Connects the list and fills it last. The chosen record is kept as a number in m_nGewaehlt, where
// 0 means none.
CDlgAdrSucheV2::CDlgAdrSucheV2(wxWindow* parent, CTabAdresse& tab)
    : CXrcDialog(parent, "1540"), m_Tab(tab), m_Liste(Fenster<wxListBox>(this, 1061)) {
  if (!Geladen()) return;
  Liste()->SetFont(wxFont(wxFontInfo(Liste()->GetFont().GetPointSize()).FaceName("Liberation Mono")));
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { OnAuswahl(); }, 1061);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1061);
  Knopf(wxID_OK, &CDlgAdrSucheV2::OnOK);
  Knopf(3, &CDlgAdrSucheV2::OnLoeschen);
  Fuelle();
  Fit();
}

wxListBox* CDlgAdrSucheV2::Liste() const { return Fenster<wxListBox>(this, 1061); }

void CDlgAdrSucheV2::Fuelle() { FuelleAdressListe(m_Tab, m_Liste, m_nGewaehlt); }

void CDlgAdrSucheV2::OnAuswahl() {
  // The detail fields are emptied first, so that no old address remains if no row is selected or
  // the record cannot be reached.
  for (int id : {1042, 1043, 1044, 1223}) SetText(id, {});
  const int zeile = m_Liste.GetCurSel();
  if (zeile < 0) return;
  // The record number is taken from the text of the row itself, so the row format and
  // SatzAusAdressZeile have to stay in step.
  m_nGewaehlt = SatzAusAdressZeile(m_Liste.GetText(zeile));
  if (m_Tab.Go(m_nGewaehlt) != 0) return;
  SetText(1042, m_Tab.m_NAME1.Text());
  SetText(1043, m_Tab.m_NAME2.Text());
  SetText(1223, m_Tab.m_PLZ.Text() + " " + m_Tab.m_ORT.Text());
  SetText(1044, m_Tab.m_STRASSE.Text());
}

void CDlgAdrSucheV2::OnLoeschen() {
  const int zeile = m_Liste.GetCurSel();
  if (zeile < 0) return;
  const long satz = SatzAusAdressZeile(m_Liste.GetText(zeile));
  if (m_Tab.Go(satz) == 0) LoescheAdresse(m_Tab);
  // Forgets the choice if it was the deleted record, so that OK without a new selection does not
  // return it.
  if (satz == m_nGewaehlt) m_nGewaehlt = 0;
  Fuelle();
  Liste()->SetFocus();
}

void CDlgAdrSucheV2::OnOK() {
  const int zeile = m_Liste.GetCurSel();
  // If no row is selected, the record chosen earlier stays in force.
  if (zeile >= 0) m_nGewaehlt = SatzAusAdressZeile(m_Liste.GetText(zeile));
  Beende(wxID_OK);
}

CDlgAdrSuche::CDlgAdrSuche(wxWindow* parent, CTabAdresse& tab) : CXrcDialog(parent, "177"), m_Tab(tab) {
  if (!Geladen()) return;
  Knopf(4, &CDlgAdrSuche::OnSuchen);
  Knopf(wxID_OK, &CDlgAdrSuche::OnOK);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1055);
  Fit();
}

// Replaces the earlier hits with those for the search text and selects the first, so that OK works
// without a further click.
void CDlgAdrSuche::OnSuchen() {
  auto* liste = Fenster<wxListBox>(this, 1055);
  liste->Clear();
  for (const auto& t : SucheAdressen(m_Tab, Text(1054))) {
    const int i = liste->Append(W(t.name1));
    // The record number is kept in the client data pointer; the step over intptr_t adapts the
    // width of long to that of a pointer.
    liste->SetClientData(static_cast<unsigned>(i), reinterpret_cast<void*>(static_cast<std::intptr_t>(t.satz)));
  }
  if (liste->GetCount() > 0) liste->SetSelection(0);
}

// Without a selected row the result is -1, the same value the address dialog uses for a cancelled
// search, so its record stays where it is.
void CDlgAdrSuche::OnOK() {
  auto* liste = Fenster<wxListBox>(this, 1055);
  const int i = liste->GetSelection();
  m_nErgebnis =
      i == wxNOT_FOUND
          ? -1
          : static_cast<long>(reinterpret_cast<std::intptr_t>(liste->GetClientData(static_cast<unsigned>(i))));
  Beende(wxID_OK);
}

// The path is emptied before the dialog opens, so after a cancel the caller's former path is gone;
// one who wants to keep it has to pass a separate string. Only existing folders can be chosen.
bool CFolderBrowse::Browse(wxWindow* owner, const std::string& titel, std::string& pfad) {
  pfad.clear();
  wxDirDialog dlg(owner, W(titel), wxEmptyString, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dlg.ShowModal() != wxID_OK) return false;
  pfad = U(dlg.GetPath());
  return true;
}
