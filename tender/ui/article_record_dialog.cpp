/*
 * Fills the edit dialog of a catalogue article from a record, checks what was typed and passes the
 * record on to be stored or deleted. For a stored article the constructor also loads dimensions,
 * names and assignments; from then on m_Satz is the state the handlers share. Saving and deleting
 * both go through Lesen, which copies the controls back into m_Satz and stops at the first number
 * it cannot read. Ablehnen reports a refusal and leaves the dialog open, while Ende closes it
 * after success or cancel.
 */
#include "tender/ui/article_record_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/ui/velk_resources.h"

namespace {

constexpr int kArtNr = 1022, kMatch = 1007, kBez1 = 1008, kBez2 = 1009, kPreis = 1011, kArt = 1044, kSort = 1224,
              kGruppe = 1225, kSysteme = 1154, kDurchmesser = 1155, kLoeschen = 1121, kMassbez = 1122;
// The three arrays run in parallel with m_M: index i is the same dimension in label, value field
// and name field, so their order must stay matched.
constexpr int kStatics[10] = {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1202, 1203};
constexpr int kWerte[10] = {1038, 1039, 1040, 1041, 1042, 1043, 1047, 1048, 1049, 1050};
constexpr int kNamen[10] = {1046, 1034, 1035, 1036, 1037, 1045, 1051, 1052, 1053, 1054};
constexpr struct {
  int id;
  long laenge;
} kLaengen[] = {{kArtNr, 30}, {kMatch, 15}, {kBez1, 64}, {kBez2, 64},
                {kPreis, 8},  {kArt, 32},   {kSort, 7},  {kGruppe, 3}};

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// A number typed with a comma or a point; false for anything else.
bool Zahl(const std::string& text, double& wert) {
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  // A blank field counts as 0 and is accepted.
  const auto a = t.find_first_not_of(' ');
  if (a == std::string::npos) {
    wert = 0.0;
    return true;
  }
  char* ende = nullptr;
  const double w = std::strtod(t.c_str() + a, &ende);
  while (ende != nullptr && *ende == ' ') ++ende;
  // The whole text must be used up: "12,5 " gives 12.5, but "1.234,50" becomes "1.234.50" and is
  // refused. Overflow and nan fail the finite test. On refusal wert keeps its old value.
  if (ende == nullptr || *ende != '\0' || !std::isfinite(w)) return false;
  wert = w;
  return true;
}

// Writes a number in the form Zahl reads back: 12.5 with two places becomes "12,50".
std::string Zahltext(double w, int stellen) {
  std::string s = plat::Format("%.*f", stellen, w);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

// db and systeme are kept as references and must outlive the dialog.
CDlgDbBearbeiten::CDlgDbBearbeiten(wxWindow* parent, CDaBa& db, const CSystemVector& systeme, bool inEuro,
                                   velkui::CArtikelSatz satz)
    : m_Db(db), m_Systeme(systeme), m_bInEuro(inEuro), m_Satz(std::move(satz)) {
  VelkRessourcen().LoadDialog(this, parent, "192");
  for (const auto& l : kLaengen)
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(l.id))) t->SetMaxLength(l.laenge);
  for (int id : kNamen)
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->SetMaxLength(24);
  for (int id : kWerte)
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->SetMaxLength(6);

  // The dimensions and their label set of a stored article; defaults otherwise.
  if (!m_Satz.neu) {
    // The label set is looked up by the number held in werte, so the dimensions have to be loaded
    // first.
    m_Db.LoadMasze(m_Satz.vorherArtNr, m_Satz.werte);
    if (m_Db.LoadZuord(m_Satz.werte.m_ZuordNr, m_Satz.namen) && m_Satz.namen.m_ZuordNr != 0)
      m_Satz.zuordNr = m_Satz.namen.m_ZuordNr;
  }
  for (int i = 0; i < CMaszNamen::kAnzahl; ++i)
    if (m_Satz.namen.m_M[static_cast<std::size_t>(i)].Text().empty())
      m_Satz.namen.m_M[static_cast<std::size_t>(i)] = CQUARNString(velkui::StandardMassname(i));

  SetText(kArtNr, m_Satz.artNr);
  SetText(kMatch, m_Satz.match);
  SetText(kBez1, m_Satz.bez1);
  SetText(kBez2, m_Satz.bez2);
  SetText(kPreis, Zahltext(m_Satz.preis, 2));
  SetText(kArt, m_Satz.namen.m_Bezeich.Text());
  SetText(kSort, m_Satz.sort);
  SetText(kGruppe, std::to_string(m_Satz.artGr));
  for (int i = 0; i < 10; ++i) {
    SetText(kWerte[i], Zahltext(m_Satz.werte.m_M[static_cast<std::size_t>(i)].m_dWert, 0));
    SetText(kNamen[i], m_Satz.namen.m_M[static_cast<std::size_t>(i)].Text());
  }
  ZeigeLabels(true);

  if (auto* l = dynamic_cast<wxListBox*>(FindWindow(kSysteme)))
    for (const auto& t : velkui::SystemEintraege(m_Systeme)) l->Append(W(t));
  if (!m_Satz.neu) {
    std::vector<std::string> systemeGewaehlt, durchmesserGewaehlt;
    velkui::Zuordnungen(m_Db, m_Satz.vorherArtNr, systemeGewaehlt, durchmesserGewaehlt);
    // The diameter list depends on the selected systems. Selecting by code sends no listbox event,
    // so OnSystemeGeaendert is called by hand, and diameters can be selected only once it has
    // filled their list.
    Waehle(kSysteme, systemeGewaehlt);
    OnSystemeGeaendert();
    Waehle(kDurchmesser, durchmesserGewaehlt);
  }

  if (auto* t = FindWindow(kArt))
    t->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      OnKillFocusBauteilart();
    });
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSystemeGeaendert(); }, kSysteme);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnMassbezeichnung(); }, kMassbez);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoeschen(); }, kLoeschen);
  // Handled without Skip, so wxDialog's own OK handling does not close the dialog and a refused
  // save leaves it open.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnSpeichern(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Ende(wxID_CANCEL); }, wxID_CANCEL);
  Fit();
  CentreOnParent();
}

std::string CDlgDbBearbeiten::Text(int id) const {
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) return t->GetValue().utf8_string();
  if (auto* s = dynamic_cast<wxStaticText*>(FindWindow(id))) return s->GetLabel().utf8_string();
  return {};
}

void CDlgDbBearbeiten::SetText(int id, const std::string& text) {
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->ChangeValue(W(text));
}

void CDlgDbBearbeiten::Waehle(int liste, const std::vector<std::string>& eintraege) {
  auto* l = dynamic_cast<wxListBox*>(FindWindow(liste));
  if (l == nullptr) return;
  for (const auto& e : eintraege) {
    const int i = l->FindString(W(e), true);
    if (i != wxNOT_FOUND) l->SetSelection(i);
  }
}

std::vector<std::string> CDlgDbBearbeiten::Gewaehlt(int liste) const {
  std::vector<std::string> t;
  auto* l = dynamic_cast<wxListBox*>(FindWindow(liste));
  if (l == nullptr) return t;
  wxArrayInt auswahl;
  l->GetSelections(auswahl);
  // Sorted so that the texts come back in list order, whatever order the control reports the
  // selection in.
  std::sort(auswahl.begin(), auswahl.end());
  for (int i : auswahl) t.push_back(l->GetString(static_cast<unsigned>(i)).utf8_string());
  return t;
}

std::vector<std::string> CDlgDbBearbeiten::Eintraege(int liste) const {
  std::vector<std::string> t;
  if (auto* l = dynamic_cast<wxListBox*>(FindWindow(liste)))
    for (unsigned i = 0; i < l->GetCount(); ++i) t.push_back(l->GetString(i).utf8_string());
  return t;
}

void CDlgDbBearbeiten::ZeigeLabels(bool mitTaste) {
  for (int i = 0; i < 10; ++i) {
    const std::string name = m_Satz.namen.m_M[static_cast<std::size_t>(i)].Text();
    if (auto* s = dynamic_cast<wxStaticText*>(FindWindow(kStatics[i])))
      s->SetLabel(W(mitTaste ? velkui::MassLabel(name, i) : name));
  }
}

void CDlgDbBearbeiten::OnKillFocusBauteilart() {
  const std::string art = Text(kArt);
  // An unchanged kind must stop here: loading it again would overwrite names the user has typed.
  if (art == m_Satz.namen.m_Bezeich.Text()) return;
  CMaszNamen namen;
  m_Satz.zuordNr = velkui::LadeBauteilart(m_Db, art, namen);
  // The kind is stored as typed, whatever the lookup put there, so that the next comparison finds
  // it unchanged.
  namen.m_Bezeich = CQUARNString(art);
  m_Satz.namen = namen;
  for (int i = 0; i < 10; ++i) SetText(kNamen[i], namen.m_M[static_cast<std::size_t>(i)].Text());
  ZeigeLabels(false);
}

void CDlgDbBearbeiten::OnSystemeGeaendert() {
  auto* d = dynamic_cast<wxListBox*>(FindWindow(kDurchmesser));
  if (d == nullptr) return;
  // Clearing also drops the diameter selection, which has to be made again after a change of
  // systems.
  d->Clear();
  for (const auto& t : velkui::DurchmesserDerSysteme(m_Db, m_Systeme, Gewaehlt(kSysteme))) d->Append(W(t));
}

void CDlgDbBearbeiten::OnMassbezeichnung() {
  m_bLabels = !m_bLabels;
  // On leaving the name edits, their texts go into m_Satz before ZeigeLabels builds the labels
  // from it.
  if (!m_bLabels)
    for (int i = 0; i < 10; ++i) m_Satz.namen.m_M[static_cast<std::size_t>(i)] = CQUARNString(Text(kNamen[i]));
  for (int i = 0; i < 10; ++i) {
    if (auto* s = FindWindow(kStatics[i])) s->Show(!m_bLabels);
    if (auto* t = FindWindow(kNamen[i])) t->Show(m_bLabels);
  }
  if (!m_bLabels) ZeigeLabels(true);
  if (m_bLabels)
    if (auto* t = FindWindow(kNamen[0])) t->SetFocus();
  Layout();
}

void CDlgDbBearbeiten::Ende(int ergebnis) {
  // EndModal is allowed only while the dialog is modal; otherwise the return code is set and the
  // window hidden.
  if (IsModal()) {
    EndModal(ergebnis);
  } else {
    SetReturnCode(ergebnis);
    Hide();
  }
}

void CDlgDbBearbeiten::Ablehnen(const std::string& meldung, int feld) {
  m_strMeldung = meldung;
  QMessageBox(meldung, "Datensatz bearbeiten", MB_OK | MB_ICONEXCLAMATION);
  if (feld != 0)
    if (auto* w = FindWindow(feld)) {
      w->SetFocus();
      if (auto* t = dynamic_cast<wxTextCtrl*>(w)) t->SelectAll();
    }
}

// Returns false at the first unreadable number. m_Satz may then be partly updated, which the next
// call makes good by reading every field again.
bool CDlgDbBearbeiten::Lesen() {
  m_Satz.artNr = Text(kArtNr);
  m_Satz.match = Text(kMatch);
  m_Satz.bez1 = Text(kBez1);
  m_Satz.bez2 = Text(kBez2);
  m_Satz.sort = Text(kSort);
  if (!Zahl(Text(kPreis), m_Satz.preis)) {
    Ablehnen("Stückpreis: bitte eine Zahl eingeben.", kPreis);
    return false;
  }
  double gruppe = 0.0;
  if (!Zahl(Text(kGruppe), gruppe)) {
    Ablehnen("Artikelgruppe: bitte eine Zahl eingeben.", kGruppe);
    return false;
  }
  // The fraction is cut off: "2,9" gives group 2.
  m_Satz.artGr = static_cast<int>(gruppe);
  for (int i = 0; i < 10; ++i) {
    double w = 0.0;
    if (!Zahl(Text(kWerte[i]), w)) {
      Ablehnen(m_Satz.namen.m_M[static_cast<std::size_t>(i)].Text() + ": bitte eine Zahl eingeben.", kWerte[i]);
      return false;
    }
    m_Satz.werte.m_M[static_cast<std::size_t>(i)].m_dWert = w;
  }
  // The kind left without leaving its field counts as left.
  if (Text(kArt) != m_Satz.namen.m_Bezeich.Text()) OnKillFocusBauteilart();
  // Read after a possible reload of the kind, which rewrites these fields. Text works on hidden
  // controls too, so the names are picked up whether or not they are being edited.
  for (int i = 0; i < 10; ++i) m_Satz.namen.m_M[static_cast<std::size_t>(i)] = CQUARNString(Text(kNamen[i]));
  m_Satz.systeme = Gewaehlt(kSysteme);
  m_Satz.durchmesser = Gewaehlt(kDurchmesser);
  return true;
}

bool CDlgDbBearbeiten::OnSpeichern() {
  if (!Lesen()) return false;
  const velkui::CSpeicherung e = velkui::SpeichereArtikel(m_Db, m_Systeme, m_Satz, m_bInEuro);
  if (!e.ok) {
    Ablehnen(e.meldung, e.feld);
    return false;
  }
  Ende(wxID_OK);
  return true;
}

bool CDlgDbBearbeiten::OnLoeschen() {
  // The fields are read before a delete too, so an unreadable number stops it just as it stops a
  // save.
  if (!Lesen()) return false;
  const velkui::CSpeicherung e = velkui::LoescheArtikel(m_Db, m_Satz);
  if (!e.ok) {
    Ablehnen(e.meldung, e.feld);
    return false;
  }
  Ende(wxID_OK);
  return true;
}
