/*
 * Runs the tender program with windows: it builds the frame, document and view, starts the core
 * program and binds the menu commands to their actions. Start-up first creates the window, then
 * lets the core open its files, and leaves posted commands and the start dialog to the event loop.
 * Either the list view or the sketch view exists, and code that refreshes the display checks for
 * the list first. Commands that replace the tender ask about unsaved changes beforehand, and files
 * opened or saved go to the front of the recent list.
 */
#include "tender/ui/velk_gui_app.h"

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <algorithm>

#include "foundation/dde.h"
#include "foundation/framework_commands.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "tender/articledb/tender_database.h"
#include "tender/model/tender_document.h"
#include "tender/ui/about_dialog.h"
#include "tender/ui/catalogue_commands.h"
#include "tender/ui/chimney_creation_command.h"
#include "tender/ui/core/las_transfer.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/dlg_email_format.h"
#include "tender/ui/dlg_gaeb.h"
#include "tender/ui/dlg_las_beleg.h"
#include "tender/ui/document_dialogs.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/presets_dialog.h"
#include "tender/ui/print_windows.h"
#include "tender/ui/row_editor_commands.h"
#include "tender/ui/sketch_view.h"
#include "tender/ui/start_dialog.h"
#include "tender/ui/start_screen.h"
#include "tender/ui/update_notice.h"
#include "tender/ui/velk_doc_adapter.h"
#include "uilib/core/user_data.h"
#include "uilib/dlg_anwender.h"
#include "uilib/file_dialog.h"

// The DDE service's socket watched by the event loop: what waits is served at once, in dialogs too.
class CDdeBedienung : public wxEventLoopSourceHandler {
 public:
  // Without a server or a valid descriptor m_pQuelle stays null and the object does nothing.
  CDdeBedienung() {
    CDDESrv* srv = CDDESrv::GetServer();
    const int fd = srv != nullptr ? srv->GetFd() : -1;
    if (fd >= 0) m_pQuelle = wxEventLoopBase::AddSourceForFD(fd, this, wxEVENT_SOURCE_INPUT | wxEVENT_SOURCE_EXCEPTION);
  }
  // Deleting the source ends the watching, so the loop no longer calls this handler.
  ~CDdeBedienung() override { delete m_pQuelle; }
  CDdeBedienung(const CDdeBedienung&) = delete;
  CDdeBedienung& operator=(const CDdeBedienung&) = delete;
  void OnReadWaiting() override { Bediene(); }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override { Bediene(); }

 private:
  // The server is fetched anew at each call, so no pointer to one that has gone is kept.
  static void Bediene() {
    if (CDDESrv* srv = CDDESrv::GetServer()) srv->ServePending();
  }
  wxEventLoopSource* m_pQuelle = nullptr;
};

namespace {

// One document at a time, and four recent files.
class CVelkDocManager : public wxDocManager {
 public:
  // Initialize runs here and not in the base constructor, because there the virtual call would not
  // yet reach the OnCreateFileHistory below and the history would get its default size.
  CVelkDocManager() : wxDocManager(0, false) { Initialize(); }
  wxFileHistory* OnCreateFileHistory() override { return new wxFileHistory(4); }
};

constexpr const char* kFilter = "VELK (*.velk)|*.velk||";
constexpr const char* kZuletztAbschnitt = "Recent File List";
constexpr std::size_t kZuletztAnzahl = 4;

// What the tender model asks of the views, answered by the list view of the program's frame.
class CListenAnsicht : public CVelkAnsicht {
 public:
  // Each answer looks up the current view afresh, since the view is replaced when the frame
  // switches. Without a list view the requests to it are dropped.
  explicit CListenAnsicht(CVelkGuiProgramm& app) : m_App(app) {}
  void AbschnitteNeuZeigen(int tab) override {
    if (CVELKView* v = m_App.Liste()) v->ShowAbschnitte(tab);
  }
  void AbschnittSeiteZeigen(bool zeigen) override {
    if (CVELKView* v = m_App.Liste())
      if (v->Fenster() != nullptr) v->Fenster()->Show(zeigen);
  }
  // Number and text are not used; the view sets its tab texts itself.
  void TabText(int, const std::string&) override {
    if (CVELKView* v = m_App.Liste()) v->SetTabTexte();
  }
  void SummenAnzeigen() override {
    if (CVELKView* v = m_App.Liste()) v->Summen();
  }
  bool HauptfensterAktiv() const override {
    return m_App.Hauptfenster() != nullptr && m_App.Hauptfenster()->IsActive();
  }
  void FelderZeigen() override {
    if (CVELKView* v = m_App.Liste()) v->ZeigeProjekt();
  }
  void AbschnittZeigen(int nummer, int) override {
    // Sections are numbered from 1 and tabs from 0, so section 3 is tab 2.
    if (CVELKView* v = m_App.Liste()) v->ShowAbschnitte(nummer - 1);
  }
  void WaehrungZeigen(const std::string&) override {
    if (CVELKView* v = m_App.Liste()) v->Summen();
  }
  void ProjektZeigen(const std::string&) override {
    if (CVELKView* v = m_App.Liste()) v->ZeigeProjekt();
  }
  void ZurListe() override {
    if (CVelkMainFrame* f = m_App.Hauptfenster()) f->WechsleAnsicht(velkcmd::ID_LISTE);
  }
  // 0 means the first tab as well as no list view.
  int AktuellerTab() const override { return m_App.Liste() != nullptr ? m_App.Liste()->AktuellerTab() : 0; }

 private:
  CVelkGuiProgramm& m_App;
};

}  // namespace

CVelkGuiProgramm::CVelkGuiProgramm(std::unique_ptr<CVelkErweiterung> erweiterung)
    : CVelkProgramm(std::move(erweiterung)), m_pDocManager(std::make_unique<CVelkDocManager>()) {
  // The program has a single tender, so the manager is held to one document.
  m_pDocManager->SetMaxDocsOpen(1);
  new CVelkVorlage(m_pDocManager.get(), *this);  // owned by the manager
}

// Takes things down against their dependencies: first the model loses its link to the views, then
// DDE requests stop, then view and frame go. The manager follows once no view refers to its
// document, and the upgrade hook is given back last.
CVelkGuiProgramm::~CVelkGuiProgramm() {
  m_bEndet = true;  // the manager closes its document without a question
  SetAnsicht(nullptr);
  m_pDde.reset();
  SchliesseAnsicht();
  if (m_pFrame != nullptr) {
    m_pFrame->ProgrammEndet();
    m_pFrame->Destroy();
    m_pFrame = nullptr;
  }
  m_pDocManager.reset();
  m_pUpdateHinweis.reset();
}

bool CVelkGuiProgramm::Starte(const std::vector<std::string>& args) {
  // The command line is read ahead of InitInstance, because the start screen has to be decided on
  // before that longer step.
  const CVelkKommandoZeile vorab = LiesVelkKommandoZeile(args);
  // Installed before InitInstance, so an upgrade during the start-up already finds the notice.
  m_pUpdateHinweis = std::make_unique<CUpdateHinweisRegistrierung>();
  if (!vorab.OhneStartbild()) {
    auto* start = new CDlgStart;
    m_pStart = start;
    start->Show();
  }
  // The main frame and its view exist before the start-up opens a tender into them.
  if (!ErstelleHauptfenster()) return false;
  if (!InitInstance(args)) return false;
  const std::vector<std::string> geoeffnet = m_Zuletzt;  // opened by the start-up
  LiesZuletzt();
  // Each call puts its name in front, so the list is walked from the back: for A, B first B and
  // then A is noted, and A ends up first again.
  for (auto it = geoeffnet.rbegin(); it != geoeffnet.rend(); ++it) MerkeZuletzt(*it);
  m_pFrame->Platzieren(HauptfensterVersteckt());
  ZeigeAlles();
  // DDE requests are watched from here on, when the window and the tender exist for them.
  m_pDde = std::make_unique<CDdeBedienung>();
  // Both calls wait for the event loop and run in the order of posting, so posted commands come
  // before the start dialog.
  if (HatAuftraege()) wxTheApp->CallAfter([this] { RunPostedCommands(); });
  if (StartdialogFaellig()) wxTheApp->CallAfter([this] { Startwahl(); });
  return true;
}

bool CVelkGuiProgramm::HauptfensterVersteckt() const {
  const CVelkKommandoZeile& k = Kommando();
  // With m_bUlmo the mode decides: 0 hides the window, another value shows it. m_bPortal and
  // m_bCad hide it in any mode.
  return (k.m_bUlmo && m_nUlmoModus == 0) || k.m_bPortal || k.m_bCad;
}

bool CVelkGuiProgramm::StartdialogFaellig() const {
  const CVelkKommandoZeile& k = Kommando();
  // The switch that suppresses the start screen suppresses this dialog too.
  return !m_bGeoeffnet && !m_bLoadPrj && !k.OhneStartbild();
}

bool CVelkGuiProgramm::ErstelleHauptfenster() {
  // A second call changes nothing, so commands and document are not set up twice.
  if (m_pFrame != nullptr) return true;
  m_pFrame = new CVelkMainFrame(*this);
  RegistriereBefehle();
  wxDocTemplate* vorlage = m_pDocManager->GetTemplates().empty()
                               ? nullptr
                               : static_cast<wxDocTemplate*>(m_pDocManager->GetTemplates().GetFirst()->GetData());
  if (vorlage == nullptr) return false;
  // The document is made directly and not through the manager, so template, name and title have to
  // be set by hand before it is added.
  m_pWxDoc = new CVelkWxDoc(*this, Dokument());
  m_pWxDoc->SetDocumentTemplate(vorlage);
  m_pWxDoc->SetDocumentName(vorlage->GetDocumentName());
  m_pWxDoc->SetTitle("VELK");
  m_pDocManager->AddDocument(m_pWxDoc);
  NeueAnsicht();
  SetAnsicht(std::make_unique<CListenAnsicht>(*this));
  return m_pListe != nullptr;
}

void CVelkGuiProgramm::NeueAnsicht() {
  if (m_pFrame == nullptr || m_pWxDoc == nullptr) return;
  // The old view goes first, so m_pListe and m_pSkizze are not both set. If OnCreate fails below,
  // both stay null.
  SchliesseAnsicht();
  // The frame says which view is wanted; ListeAktiv in the document is brought in line with it.
  if (m_pFrame->AngezeigteAnsicht() == velkcmd::ID_SKIZZE) {
    Dokument().ListeAktiv = 0;
    auto* skizze = new CVELKSkizzeView(*this);
    skizze->SetDocument(m_pWxDoc);
    if (!skizze->OnCreate(m_pWxDoc, 0)) {
      delete skizze;
      return;
    }
    m_pSkizze = skizze;
    m_pDocManager->ActivateView(skizze);
    return;
  }
  Dokument().ListeAktiv = 1;
  auto* ansicht = new CVELKView(*this);
  ansicht->SetDocument(m_pWxDoc);
  if (!ansicht->OnCreate(m_pWxDoc, 0)) {
    delete ansicht;
    return;
  }
  m_pListe = ansicht;
  m_pDocManager->ActivateView(ansicht);
}

void CVelkGuiProgramm::SchliesseAnsicht() {
  if (m_pSkizze != nullptr) {
    CVELKSkizzeView* alt = m_pSkizze;
    // The member is cleared before closing, so calls that arrive while the view closes find no
    // view instead of a half-closed one.
    m_pSkizze = nullptr;
    alt->OnClose(true);
    m_pWxDoc->RemoveView(alt);
    delete alt;
  }
  if (m_pListe == nullptr) return;
  CVELKView* alt = m_pListe;
  m_pListe = nullptr;
  alt->OnClose(true);
  // The document loses its last view here and still lives on, because CVelkWxDoc overrides
  // OnChangedViewList to do nothing.
  m_pWxDoc->RemoveView(alt);
  delete alt;
}

void CVelkGuiProgramm::ZeigeAlles() {
  // While the sketch is shown there is no list, and the refresh is left out. Otherwise the display
  // returns to the first tab.
  if (m_pListe == nullptr) return;
  m_pListe->ShowAbschnitte(0);
  m_pListe->Summen();
  m_pListe->ZeigeProjekt();
}

void CVelkGuiProgramm::RegistriereBefehle() {
  CVelkMainFrame& f = *m_pFrame;
  f.Registriere(qkid::ID_FILE_NEW, [this] { OnFileNew(); });
  f.Registriere(qkid::ID_FILE_OPEN, [this] { OnFileOpen(); });
  f.Registriere(qkid::ID_FILE_SAVE, [this] { OnFileSave(); });
  f.Registriere(qkid::ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
  f.Registriere(qkid::ID_APP_ABOUT, [this] { OnAppAbout(); });
  // Close without force can be refused, so the frame still has a chance to ask about unsaved
  // changes.
  f.Registriere(qkid::ID_APP_EXIT, [this] { m_pFrame->Close(); });
  f.Registriere(velk::ID_DDE_ZENTHOR, [this] { OnUebernahme(); });
  RegistriereGaeb(*this);
  RegistriereSchornsteinErstellen(*this);
  RegistriereLasUebernahme(*this);
  RegistriereEmail(*this);
  f.Registriere(velkcmd::ID_ANWENDER, [this] { AnwenderDialog(); });
  RegistriereDokumentDialoge(f, *this);
  f.Registriere(velkcmd::ID_OPTIONEN, [this] {
    if (Voreinstellungen(m_pFrame, Dokument(), m_pListe)) ZeigeAlles();
  });
  // While the list is shown: adding needs more than one section, merging a section with a
  // quantity or a text block.
  const auto liste = [this] { return m_pListe != nullptr && Dokument().ListeAktiv != 0; };
  f.Registriere(
      velkcmd::ID_ABSCHNITT_NEU,
      [this] {
        Dokument().OnAbschnittHinzufuegen();
        // The view goes to the last section: with three sections that is tab 2.
        if (m_pListe != nullptr) m_pListe->ShowAbschnitte(static_cast<int>(Dokument().Abschnitte.size()) - 1);
      },
      [this, liste] { return liste() && Dokument().Abschnitte.size() > 1; });
  f.Registriere(
      velkcmd::ID_ZUSAMMENFASSEN, [this] { OnZusammenfassen(); },
      [this, liste] {
        if (!liste()) return false;
        for (const auto& a : Dokument().Abschnitte)
          if (a->MitMenge) return true;
        return false;
      });
  // The empty third argument sets no condition for the command; the function after it tells
  // whether this order is the current one.
  f.Registriere(
      velkcmd::ID_SORT_VORGABE,
      [this] {
        Dokument().OnSortVorgabe();
        ZeigeAlles();
      },
      {}, [this] { return Dokument().SortModus == 0; });
  f.Registriere(
      velkcmd::ID_SORT_LVNR,
      [this] {
        Dokument().OnSortLvNr();
        ZeigeAlles();
      },
      {}, [this] { return Dokument().SortModus == 1; });
  f.Registriere(velkcmd::ID_MISCHKAL_ZURUECK, [this] {
    Dokument().OnMischkalRueckgaengig();
    ZeigeAlles();
  });
  RegistriereZeilenBefehle(f, *this);
  RegistriereDruckBefehle(f, *this);
  RegistriereSkizze(f, *this);
  RegistriereKatalogDialoge(*this);
}

void CVelkGuiProgramm::HauptfensterNachVorn() {
  // Runs with a hidden main window stay hidden, even when another part asks for the window.
  if (m_pFrame == nullptr || HauptfensterVersteckt()) return;
  if (m_pFrame->IsIconized()) m_pFrame->Iconize(false);
  m_pFrame->Show();
  m_pFrame->Raise();
}

// True means that the current tender may be given up: it is unchanged, the user answered No, or
// the save worked.
bool CVelkGuiProgramm::ModifiziertesAngebotErsetzen() {
  if (!Dokument().IsModified()) return true;
  const std::string titel = Dokument().GetTitle().empty() ? std::string("Unbenannt") : Dokument().GetTitle();
  const int antwort =
      QMessageBox("Möchten Sie die Änderungen an " + titel + " speichern?", "VELK", MB_YESNOCANCEL | MB_ICONQUESTION);
  if (antwort == IDCANCEL) return false;
  if (antwort == IDNO) return true;
  // A save that fails or is cancelled returns false, so the caller stops and the changes stay in
  // the program.
  return OnFileSave();
}

bool CVelkGuiProgramm::OpenDocumentFile(const std::string& pfad) {
  // The list is brought back before loading, because ZeigeAlles needs it to show the new tender.
  if (m_pFrame != nullptr && m_pFrame->AngezeigteAnsicht() != velkcmd::ID_LISTE)
    m_pFrame->WechsleAnsicht(velkcmd::ID_LISTE);
  // After a failed load neither the recent list nor the shown data are touched.
  if (!CVelkProgramm::OpenDocumentFile(pfad)) return false;
  MerkeZuletzt(pfad);
  ZeigeAlles();
  return true;
}

void CVelkGuiProgramm::PostCommand(int id) {
  // This command bypasses the queue of the base class and goes straight to the handler with the
  // file choice.
  if (id == velk::ID_DDE_ZENTHOR && wxTheApp != nullptr) {
    // A take-over that AUTO or another program asks for: with windows the user may pick the
    // companion file when the calculation program does not answer.
    wxTheApp->CallAfter([this] { OnUebernahme(); });
    return;
  }
  CVelkProgramm::PostCommand(id);
  // The posted command runs from the event loop, never inside the DDE transaction that posted it.
  if (wxTheApp != nullptr)
    wxTheApp->CallAfter([this] {
      // A command may open a dialog whose event loop delivers the next call while the first still
      // runs; the flag keeps the commands from being nested.
      if (m_bBefehleLaufen) return;
      m_bBefehleLaufen = true;
      RunPostedCommands();
      m_bBefehleLaufen = false;
      ZeigeAlles();
    });
}

void CVelkGuiProgramm::AnwenderDialog() {
  // The program's nine texts by their keys in "Anwender.dat" (the dialog's tenth, name 3, is kept
  // by the dialog's own file).
  static constexpr const char* kSchluessel[9] = {"Name1", "Name2", "Strasse", "PLZOrt", "TEL",
                                                 "FAX",   "eMail", "WWW",     "Handy"};
  CAnwenderDaten daten = LiesAnwenderDatei(AnwenderDatei());
  // The program's current texts replace those from the file before the dialog shows them.
  // m_Anwender must not have more entries than the nine keys, since the same index runs through
  // both.
  for (std::size_t i = 0; i < m_Anwender.size(); ++i)
    if (std::string* t = AnwenderText(daten, kSchluessel[i])) *t = m_Anwender[i];
  CTabAnwender* tab = m_pVelkDatenbank != nullptr ? m_pVelkDatenbank->m_pAnwender : nullptr;
  // A hidden frame is not used as parent, so the dialog can appear on its own.
  CDlgAnwender dlg(m_pFrame != nullptr && m_pFrame->IsShown() ? m_pFrame : nullptr, daten, tab);
  if (dlg.ShowModal() != wxID_OK) return;
  const CAnwenderDaten neu = dlg.Daten();
  // Changes reach the program's texts after OK; any other end leaves m_Anwender as it was.
  for (std::size_t i = 0; i < m_Anwender.size(); ++i)
    if (const std::string* t = AnwenderText(neu, kSchluessel[i])) m_Anwender[i] = *t;
}

void CVelkGuiProgramm::ProjektdatenDialog() { ProjektdatenBefehl(*this); }

void CVelkGuiProgramm::MerkeZuletzt(const std::string& name) {
  // `name` may be an entry of the list itself (a recent file opened again): keep a copy before the
  // list moves its entries.
  const std::string pfad = name;
  // Removing the name first avoids duplicates: A, B, C, D becomes C, A, B, D when C is opened
  // again, and E, A, B, C when E is new.
  m_Zuletzt.erase(std::remove(m_Zuletzt.begin(), m_Zuletzt.end(), pfad), m_Zuletzt.end());
  m_Zuletzt.insert(m_Zuletzt.begin(), pfad);
  if (m_Zuletzt.size() > kZuletztAnzahl) m_Zuletzt.resize(kZuletztAnzahl);
  m_pDocManager->AddFileToHistory(wxString::FromUTF8(pfad));
  // The list outlives the run: [Recent File List] "File1" (the newest) to "File4".
  for (std::size_t i = 0; i < kZuletztAnzahl; ++i) {
    const std::string schluessel = "File" + std::to_string(i + 1);
    // Places beyond the list's end are written empty, so no old entry stays behind in them.
    plat::WriteProfileString(kZuletztAbschnitt, schluessel.c_str(), i < m_Zuletzt.size() ? m_Zuletzt[i].c_str() : "");
  }
}

void CVelkGuiProgramm::LiesZuletzt() {
  m_Zuletzt.clear();
  for (std::size_t i = 0; i < kZuletztAnzahl; ++i) {
    const std::string pfad = plat::GetProfileString(kZuletztAbschnitt, "File" + std::to_string(i + 1), "");
    // Empty and repeated entries are passed over without ending the loop: A, empty, A, B gives A,
    // B.
    if (!pfad.empty() && std::find(m_Zuletzt.begin(), m_Zuletzt.end(), pfad) == m_Zuletzt.end())
      m_Zuletzt.push_back(pfad);
  }
}

void CVelkGuiProgramm::OnFileNew() {
  // The question comes before the first change, so Cancel leaves the tender untouched.
  if (!ModifiziertesAngebotErsetzen()) return;
  CVELKDoc& doc = Dokument();
  doc.OnNewDocument();
  // The path of the previous file must not stay with the new tender, or a save could go to that
  // file.
  doc.SetPathNameOnly("");
  // Cleared after the set-up steps above, so an untouched new tender does not raise the question
  // about saving.
  doc.SetModifiedFlag(false);
  // The sketch stays only when the new tender has one; it then shows the new tender's components.
  if (m_pFrame != nullptr && m_pFrame->AngezeigteAnsicht() == velkcmd::ID_SKIZZE) {
    if (doc.SkizzeMoeglich() == 0)
      m_pFrame->WechsleAnsicht(velkcmd::ID_LISTE);
    else
      NeueAnsicht();
  }
  // The project data follow a new tender, except the one of the start-up and the start choice.
  if (doc.ProjektdatenAbfragen != 0 && doc.ErsteNeuanlage == 0 && doc.StartAuswahl == 0) StartNeuesProjekt(*this);
  // Both marks are used up here, so that the next new tender can ask for its project data.
  doc.StartAuswahl = 0;
  doc.ErsteNeuanlage = 0;
  ZeigeAlles();
}

void CVelkGuiProgramm::OnFileOpen() {
  if (m_pFrame != nullptr && m_pFrame->AngezeigteAnsicht() != velkcmd::ID_LISTE)
    m_pFrame->WechsleAnsicht(velkcmd::ID_LISTE);
  CDateiWahl wahl;
  wahl.filter = kFilter;
  wahl.endung = "velk";
  wahl.ordner = DatenOrdner();
  wahl.dateiname = "*.velk";
  const std::optional<std::string> datei = WaehleDatei(m_pFrame, wahl);
  if (!datei) return;
  // Asked after a file was picked: cancelling the file dialog costs no question, and cancelling
  // the question leaves the tender open.
  if (!ModifiziertesAngebotErsetzen()) return;
  OpenDocumentFile(*datei);
}

namespace {

// The save dialog on the proposed path (data folder, title, ".velk").
velk::DateiWahl SpeicherDialog(wxWindow* eltern) {
  // The document gets this function and calls it with its proposed path when it needs one; the
  // parent window is captured by value because the call comes later.
  return [eltern](const std::string& vorschlag) -> std::optional<std::string> {
    CDateiWahl wahl;
    wahl.speichern = true;
    wahl.filter = kFilter;
    wahl.endung = "velk";
    // "/daten/Haus.velk" is split into the folder "/daten" and the name "Haus.velk"; without a
    // slash the folder is empty and the whole proposal is the name.
    const auto schraeg = vorschlag.rfind('/');
    wahl.ordner = schraeg == std::string::npos ? std::string() : vorschlag.substr(0, schraeg);
    wahl.dateiname = schraeg == std::string::npos ? vorschlag : vorschlag.substr(schraeg + 1);
    return WaehleDatei(eltern, wahl);
  };
}

}  // namespace

bool CVelkGuiProgramm::OnFileSave() {
  const bool ok = Dokument().OnFileSave(SpeicherDialog(m_pFrame));
  // The path is read after saving, since the dialog may have given the tender a new one.
  if (ok) MerkeZuletzt(Dokument().GetPathName());
  return ok;
}

bool CVelkGuiProgramm::OnFileSaveAs() {
  const bool ok = Dokument().OnFileSaveAs(SpeicherDialog(m_pFrame));
  if (ok) MerkeZuletzt(Dokument().GetPathName());
  return ok;
}

void CVelkGuiProgramm::OnAppAbout() {
  CAboutDlg dlg(m_pFrame);
  dlg.ShowModal();
}

velk::Uebernahme CVelkGuiProgramm::LasUebernahme(const std::string& text) {
  const velk::Uebernahme ergebnis =
      velkui::LasUebernahme(*this, text, [this](velkui::CLasBelegung& b) { return LasBelegDialog(*this, b); });
  if (ergebnis == velk::Uebernahme::Konvertiert) ZeigeAlles();
  return ergebnis;
}

void CVelkGuiProgramm::OnUebernahme() {
  // The calculation program is asked first over DDE; only when none answers, the companion file
  // the user picks is read.
  velk::Uebernahme ergebnis = OnDdeZenthor();
  // Any other result counts as an answer, and no file is asked for. If the file dialog is
  // cancelled the result stays Nichts and the display is not refreshed.
  if (ergebnis == velk::Uebernahme::Nichts) {
    CDateiWahl wahl;
    wahl.filter = "Berechnung (*.qk)|*.qk||";
    wahl.ordner = DatenOrdner();
    wahl.dateiname = "*.qk";
    if (const std::optional<std::string> datei = WaehleDatei(m_pFrame, wahl)) ergebnis = OnDdeZenthor(*datei);
  }
  if (ergebnis == velk::Uebernahme::Konvertiert) ZeigeAlles();
}

void CVelkGuiProgramm::OnZusammenfassen() {
  CDateiWahl wahl;
  wahl.filter = kFilter;
  wahl.ordner = DatenOrdner();
  wahl.dateiname = "*.velk";
  const std::optional<std::string> datei = WaehleDatei(m_pFrame, wahl);
  if (!datei) return;  // cancelled: the tender stays as it is
  // The display is rebuilt when the document reports that the merge worked.
  if (Dokument().OnProjekteZusammenfassen(*datei)) ZeigeAlles();
}

int CVelkGuiProgramm::Startwahl() {
  if (m_pFrame == nullptr) return 0;
  // The dialog shows m_Zuletzt in its own order, so the chosen row is also the index into that
  // list.
  CDlgOpen dlg(m_pFrame, m_Zuletzt, true);
  const int code = dlg.ShowModal();
  switch (code) {
    case CDlgOpen::kNeu:
      // A new project of the start choice asks for its project data once.
      Dokument().StartAuswahl = 1;
      OnFileNew();
      StartNeuesProjekt(*this);
      break;
    case CDlgOpen::kZuletzt:
      // The index is checked against the list before use, as -1 stands for no choice.
      if (dlg.GewaehlterEintrag() >= 0 && dlg.GewaehlterEintrag() < static_cast<int>(m_Zuletzt.size()))
        OpenDocumentFile(m_Zuletzt[static_cast<std::size_t>(dlg.GewaehlterEintrag())]);
      break;
    case CDlgOpen::kAnderes: OnFileOpen(); break;
    case CDlgOpen::kUebernahme: OnUebernahme(); break;
    case CDlgOpen::kLuftAbgas: OnLasUebernahme(*this); break;
    // Close(true) sends a close event that cannot be vetoed, unlike the menu's exit command.
    case CDlgOpen::kBeenden: m_pFrame->Close(true); break;
    default: break;
  }
  // The pointer is checked again, because the choice above may have changed the view.
  if (m_pListe != nullptr) m_pListe->ShowAbschnitte(0);
  return code;
}

bool CVelkGuiProgramm::DarfBeenden() { return ModifiziertesAngebotErsetzen(); }

void CVelkGuiProgramm::HauptfensterWeg(CVelkMainFrame& frame) {
  // A frame that goes away by itself is forgotten here, so the destructor does not destroy it
  // again. The comparison keeps another frame from clearing the current pointer.
  if (m_pFrame == &frame) m_pFrame = nullptr;
}
