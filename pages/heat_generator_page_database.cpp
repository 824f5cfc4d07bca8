// The heat-generator page's product-database buttons: the search and its take-over.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/ui_hooks.h"
#include "pages/air_connection_dialog.h"
#include "pages/core/heat_generator_request.h"
#include "pages/core/heat_generator_text_import.h"
#include "pages/heat_generator_page.h"
#include "pages/heat_generator_search_dialog.h"
#include "platform/dbase/types.h"
#include "platform/mail/mail.h"
#include "platform/text/text.h"
#include "uilib/core/user_data.h"

namespace {
constexpr int kSuchen = 1239;
constexpr int kBrennstoff = 123;
constexpr int kViewer = 1734;
constexpr int kTextImport = 1735;
constexpr int kVonKam = 1494;
constexpr int kHersteller = 107;
constexpr int kAnfrage = 1757;
constexpr int kZwischenablageTakt = 400;  // ms between two looks at the clipboard
}  // namespace

// Handlers for the search and request buttons sit on the controls themselves, those for text
// import, the outside import and the viewer on the page, keyed by id, so these still work when the
// control isn't found. Bind adds to what is there: a second call would run each command twice per
// click.
void CDlgWaerme::BindeProduktDatenbank() {
  if (wxWindow* b = FindWindow(kSuchen)) {
    b->Enable(Tabelle() != nullptr);
    b->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnWrzSuchen(); });
  }
  // The import controls stay hidden as the template has them; their commands work all the same.
  if (wxWindow* b = FindWindow(kTextImport)) b->Enable();
  if (wxWindow* b = FindWindow(kVonKam)) b->Enable();
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnTextImport(); }, kTextImport);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnVonKam(); }, kVonKam);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnViewer(); }, kViewer);
  if (wxWindow* b = FindWindow(kAnfrage)) {
    b->Enable();
    b->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAnfrage(); });
  }
}

void CDlgWaerme::OnWrzSuchen() {
  // Stores the fields in the module first, because the dialog's presets below are read from it.
  UpdateData(1);
  CWaerme& w = Modul();
  CTabWaerme* t = Tabelle();
  CdlgWrzSuche dialog(this, t, m_Kontext.herstell ? m_Kontext.herstell() : nullptr, w, Anlagenart());
  dialog.SetzeVorgaben(Brstnr(), w.m_Hersteller.m_strWert);
  // 0 stands for no hit: the dialog was left without OK, or OK came with no row marked. The module
  // then stays as the fields left it.
  const long satz = dialog.ShowModal() == wxID_OK ? dialog.Datensatz() : 0;
  if (satz > 0 && t != nullptr && t->Go(satz) == plat::dbase::kSuccess) {
    w.LeseDatensatz(*t);
    // The type name is kept aside because refilling the lists and switching the fuel may change
    // it; it is put back before the manufacturer step reads the module.
    const std::string typ = w.m_Typ.m_strWert;
    FuelleHerstellerListe();
    UpdateData(0);
    OnBrennstoffart();
    w.m_Typ.m_strWert = typ;
    UpdateData(0);
    OnHerstellerGewaehlt();
    // The lists moved the table: the take-over remembers the record that was found.
    t->Go(satz);
    UebernehmeAuswahl();
  }
  if (wxWindow* c = FindWindow(kBrennstoff)) c->SetFocus();
}

// --- appliances from text ------------------------------------------------------------------------

// While the viewer is on: the air-connection dialog (a child of the page, not shown until a block
// arrives), the timer that looks at the clipboard, and the last clipboard text seen, so that the
// same text is not taken twice (the clipboard is never emptied: it belongs to the user).
struct CWaermeImport {
  bool viewer = false;
  // Set only while the viewer is on; ParseFeuerstaette takes a null pointer as "do not ask about
  // the air connection".
  CLuftAnschluss* luft = nullptr;
  wxTimer timer;
  std::string letzterText;
  bool aktiv = false;  // a block is being taken: the timer does nothing meanwhile
};

namespace {

// The lookup captures the bare table pointer, so the result must not outlive the table. With no
// open table istHersteller stays empty.
waerme::ZuordnungsQuellen Quellen(CTabHerstell* herstell) {
  waerme::ZuordnungsQuellen q;
  if (herstell != nullptr && herstell->IsOpen())
    q.istHersteller = [herstell](const std::string& name) { return herstell->FindHersteller(name) >= 0; };
  const std::string ordner = GetProgPfad();
  q.datei = ordner + AddBackslash(ordner) + "Zuordnung.dat";
  return q;
}

}  // namespace

// Works on a separate block, so text that is not an appliance leaves the page's module untouched.
// A parsed block replaces the module, runs through the same display and take-over steps as a
// search hit, and is then stored.
bool CDlgWaerme::ParseFeuerstaette(const std::string& text) {
  CWaerme block(m_pModul->m_pAufBau);
  block.m_nStrukturArt = m_pModul->m_nStrukturArt;
  CTabHerstell* herstell = m_Kontext.herstell ? m_Kontext.herstell() : nullptr;
  if (!waerme::ParseFeuerstaette(text, block, Quellen(herstell))) return false;
  if (wxWindow* haupt = wxGetTopLevelParent(this)) haupt->Raise();
  // Cancelling this dialog does not drop the block: it goes on with the values from the text
  // alone.
  if (m_pImport && m_pImport->luft != nullptr && m_pImport->luft->ShowModal() == wxID_OK) {
    CLuftAnschluss& l = *m_pImport->luft;
    block.m_LuftAnschluss.m_nWert = l.Art();
    if (l.Art() != 0) {
      std::string d = l.Durchmesser();
      // The diameter may be typed with a decimal comma: "80,5" becomes "80.5" before the
      // conversion.
      std::replace(d.begin(), d.end(), ',', '.');
      block.m_DhLuft.m_dWert = plat::AtoF(d);
    }
    block.m_Typ.m_strWert += " " + l.Groesse();
  }
  const std::time_t jetzt = m_Kontext.jetzt ? m_Kontext.jetzt() : std::time(nullptr);
  std::tm zeit{};
  localtime_r(&jetzt, &zeit);
  // tm_year counts from 1900, so 124 gives "2024".
  block.m_Baujahr.m_strWert = std::to_string(zeit.tm_year + 1900);
  *m_pModul = block;
  const std::string typ = m_pModul->m_Typ.m_strWert;
  UpdateData(0);
  OnBrennstoffart();
  m_pModul->m_Typ.m_strWert = typ;
  UpdateData(0);
  UebernehmeAuswahl();
  // Cleared after the take-over, which remembers a record: this appliance comes from text and
  // belongs to none, and saving must start from that.
  m_nDatensatz = m_nTypDatensatz = 0;
  if (wxWindow* h = FindWindow(kHersteller)) h->SetFocus();
  // Switched off for this one save, so that a run over many blocks doesn't stop for questions,
  // then back on for saves by the user.
  m_bNachfragen = false;
  OnWrzSpeichern();
  m_bNachfragen = true;
  return true;
}

// Counts the blocks that were accepted: three blocks with one refused give 2. A readable file
// without a usable block gives 0, distinct from -1.
int CDlgWaerme::ImportiereTextDatei(const std::string& datei) {
  std::ifstream in(datei, std::ios::binary);
  if (!in) return -1;
  std::stringstream inhalt;
  inhalt << in.rdbuf();
  int anzahl = 0;
  for (const std::string& block : waerme::BloeckeAusDatei(inhalt.str()))
    if (ParseFeuerstaette(block)) ++anzahl;
  return anzahl;
}

void CDlgWaerme::OnTextImport() {
  wxFileDialog dialog(this, wxFileSelectorPromptStr, {}, {}, "Text Dateien (*.txt)|*.txt",
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  wxWindow* haupt = wxGetTopLevelParent(this);
  if (haupt != nullptr) haupt->Hide();
  ImportiereTextDatei(dialog.GetPath().utf8_string());
  if (haupt != nullptr) haupt->Show();
}

bool CDlgWaerme::ViewerAn() const { return m_pImport && m_pImport->viewer; }

// Toggles by its own state, not by the checkbox, which is set to match at the end.
void CDlgWaerme::OnViewer() {
  if (!m_pImport) {
    m_pImport = std::make_shared<CWaermeImport>();
    // Bound once, when the state is created; binding at every switch-on would look at the
    // clipboard several times per tick.
    m_pImport->timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PruefeZwischenablage(); });
  }
  CWaermeImport& imp = *m_pImport;
  if (imp.viewer) {
    imp.timer.Stop();
    imp.viewer = false;
    if (imp.luft != nullptr) imp.luft->Destroy();
    // The null pointer keeps later text imports from using the destroyed dialog.
    imp.luft = nullptr;
  } else {
    imp.viewer = true;
    imp.luft = new CLuftAnschluss(this);
    // What stands on the clipboard now was there before the viewer: it is not taken.
    imp.letzterText.clear();
    if (wxTheClipboard->Open()) {
      wxTextDataObject daten;
      if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(daten))
        imp.letzterText = daten.GetText().utf8_string();
      wxTheClipboard->Close();
    }
    imp.timer.Start(kZwischenablageTakt);
  }
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kViewer))) c->SetValue(imp.viewer);
}

void CDlgWaerme::PruefeZwischenablage() {
  // The modal dialog inside ParseFeuerstaette keeps handling events, so the timer goes on firing;
  // aktiv stops a second block from starting within the first.
  if (!m_pImport || !m_pImport->viewer || m_pImport->aktiv) return;
  std::string text;
  // When another program holds the clipboard, this look is skipped and the next tick tries again.
  if (!wxTheClipboard->Open()) return;
  wxTextDataObject daten;
  if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(daten))
    text = daten.GetText().utf8_string();
  // Closed before parsing, since the dialog may stay open for long and other programs need the
  // clipboard meanwhile.
  wxTheClipboard->Close();
  CWaermeImport& imp = *m_pImport;
  if (text.empty() || text == imp.letzterText) return;
  // Remembered before parsing, so text that is no block is tried once and not at every tick.
  // Copying A, B, A still takes A twice, as only the last text is compared.
  imp.letzterText = text;
  imp.aktiv = true;
  // The same state object lives on when the viewer is switched off during the dialog.
  std::shared_ptr<CWaermeImport> halten = m_pImport;
  ParseFeuerstaette(text);
  halten->aktiv = false;
}

void CDlgWaerme::OnVonKam() {
  if (wxWindow* c = FindWindow(kBrennstoff)) c->SetFocus();
}

// --- the e-mail request --------------------------------------------------------------------------

void CDlgWaerme::OnAnfrage() {
  UpdateData(1);
  const std::string adresse = waerme::AnfrageAdresse();
  std::string brief;
  {
    // The busy cursor ends with this inner block, before a message box can appear.
    wxBusyCursor warten;
    const CAnwenderDaten a = LiesAnwenderDatei(AnwenderDatei());
    const std::string version = plat::Format("%s (%s/%d)\n", "QK13384", "6.27", theDatenbank.GetDBVersion());
    brief = waerme::AnfrageBrief(*m_pModul, Anlagenart(), Mehrfach(), {a.name1, a.name2, a.strasse, a.plzort, a.tel},
                                 version);
  }
  if (!plat::IsMailAvailable()) {
    QMessageBox("Die Unterstützung für das Mailsystem kann nicht geladen werden.", {}, MB_OK | MB_ICONSTOP);
    return;
  }
  const plat::MailResult r = plat::SendMail(waerme::AnfrageNachricht(brief, adresse));
  if (r.status != plat::MailStatus::Handed) QMessageBox("Fehler bei \"Nachricht senden\".", {}, MB_OK | MB_ICONSTOP);
  if (wxWindow* h = FindWindow(kHersteller)) h->SetFocus();
}
