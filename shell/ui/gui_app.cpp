#include "shell/ui/gui_app.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/menu.h>

#include "calc/module.h"
#include "document/calc_document.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/mail/mail.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "shell/core/help_book.h"
#include "shell/ui/calculation_ui_program.h"
#include "shell/ui/dde_source.h"
#include "shell/ui/dialog_commands.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/shell_dialogs.h"
#include "shell/ui/start_dialog.h"
#include "shell/ui/start_windows.h"
#include "uilib/command_ids.h"
#include "uilib/file_dialog.h"

CZenthorGuiApp::CZenthorGuiApp()
    : m_pDocManager(std::make_unique<wxDocManager>(0, false)), m_pDesigner(std::make_unique<CDesignerHook>()) {
  m_pDocManager->SetMaxDocsOpen(1000);
  m_pVorlageEinfach =
      new CZenthorDocTemplate(m_pDocManager.get(), *this, wxString::FromUTF8(LoadString(1336)), "*.jx1", "jx1");
  m_pVorlageMehrfach =
      new CZenthorDocTemplate(m_pDocManager.get(), *this, wxString::FromUTF8(LoadString(1337)), "*.jx3", "jx3");
  // The new command creates its document through the application, as every document is.
  m_pDocManager->Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnFileNew(); }, wxID_NEW);
  m_pDocManager->Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnFileOpen(); }, wxID_OPEN);
}

CZenthorGuiApp::~CZenthorGuiApp() {
  // The windows go before the documents they show and the main frame before the document manager.
  for (auto& [doc, fenster] : m_Fenster) fenster->Loesen();
  m_Fenster.clear();
  m_pDocManager->CloseDocuments(true);
  if (m_pStartScreen) delete m_pStartScreen.get();
  delete m_pMainFrame;  // normally closed by the user already; its destructor clears the pointer
  m_pHilfe.reset();
  m_pDde.reset();
}

CZenthorWxDoc* CZenthorGuiApp::FensterDokument(const CZenthorDoc& doc) const {
  const auto it = m_Fenster.find(&doc);
  return it != m_Fenster.end() ? it->second : nullptr;
}

// --- start-up -----------------------------------------------------------------------------------------

void CZenthorGuiApp::ShowStartScreen() {
  if (m_pStartScreen) {
    m_pStartScreen->Raise();
    return;
  }
  m_pStartScreen = new CDlgEroeffnen;
  m_pStartScreen->ZeigeGemalt();
}

bool CZenthorGuiApp::CreateMainFrame() {
  m_Zuletzt.Lesen();
  if (m_pMainFrame == nullptr) {
    m_pMainFrame = new CMainFrame(*this, m_pDocManager.get());
    // The dialogs and controls of every window below the main frame ask the program through it.
    m_pUiProgramm = std::make_unique<CZenthorUiProgramm>(*this, m_pMainFrame);
    GibUiProgramm(*m_pMainFrame, m_pUiProgramm.get());
    // The common dialogs' commands of the menus and tool bars.
    for (int id : kDialogBefehle) {
      m_pMainFrame->Bind(
          wxEVT_MENU,
          [this](wxCommandEvent& ev) {
            if (!FuehreDialogBefehlAus(ProgramCommandId(ev.GetId()), m_pMainFrame, *this, ActiveFrameDocument()))
              ev.Skip();
          },
          WxCommandId(id));
    }
  }
  BedieneDdeImEventLoop();
  return true;
}

void CZenthorGuiApp::RunUserDataDialog() { AnwenderDialog(*this, m_pMainFrame); }

void CZenthorGuiApp::ShowMainWindow(CKommandoAuftrag::Fenster zustand) {
  if (m_pMainFrame == nullptr) return;
  switch (zustand) {
    case CKommandoAuftrag::Fenster::Versteckt: m_pMainFrame->Show(false); break;
    case CKommandoAuftrag::Fenster::Maximiert:
      m_pMainFrame->Maximize(true);
      m_pMainFrame->Show(true);
      break;
    default: m_pMainFrame->Show(true);
  }
  if (m_pStartScreen) m_pStartScreen->Raise();
}

namespace {

// Keeps the start dialog in the middle of the main window and on top while it runs. A window
// manager maps the maximised frame some events after it was shown, so the frame takes its size
// only after the dialog was made; and it stacks a window it did not give the focus below the
// focused one. The dialog centres itself again when the frame changes its size and comes to the
// top whenever it is shown or centred.
class CStartDialogLage : public wxEvtHandler {
 public:
  CStartDialogLage(wxDialog& dialog, wxWindow* rahmen) : m_Dialog(dialog), m_pRahmen(rahmen) {
    m_Dialog.Bind(wxEVT_SHOW, &CStartDialogLage::OnZeigen, this);
    if (m_pRahmen != nullptr) m_pRahmen->Bind(wxEVT_SIZE, &CStartDialogLage::OnRahmenGroesse, this);
  }
  ~CStartDialogLage() override {
    if (m_pRahmen != nullptr) m_pRahmen->Unbind(wxEVT_SIZE, &CStartDialogLage::OnRahmenGroesse, this);
    m_Dialog.Unbind(wxEVT_SHOW, &CStartDialogLage::OnZeigen, this);
  }

 private:
  void OnZeigen(wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) CallAfter(&CStartDialogLage::Ausrichten);
  }
  void OnRahmenGroesse(wxSizeEvent& e) {
    e.Skip();
    if (m_Dialog.IsShown()) CallAfter(&CStartDialogLage::Ausrichten);
  }
  void Ausrichten() {
    if (!m_Dialog.IsShown()) return;
    m_Dialog.CentreOnParent();
    m_Dialog.Raise();
  }

  wxDialog& m_Dialog;
  wxWindow* m_pRahmen;
};

}  // namespace

int CZenthorGuiApp::RunStartDialog() {
  CDlgOpen dlg(m_pMainFrame, plat::StartFolder());
  CStartDialogLage lage(dlg, m_pMainFrame);
  return dlg.ShowModal();
}

int CZenthorGuiApp::ScreenWidth() const {
  const wxRect r = wxDisplay(0U).GetGeometry();
  return r.GetWidth();
}

// --- documents ----------------------------------------------------------------------------------------

CZenthorDoc* CZenthorGuiApp::ActiveFrameDocument() const {
  auto* adapter = dynamic_cast<CZenthorWxDoc*>(m_pDocManager->GetCurrentDocument());
  return adapter != nullptr ? adapter->Dokument() : nullptr;
}

void CZenthorGuiApp::CreateDocumentWindow(CZenthorDoc& doc) {
  if (m_pMainFrame == nullptr || Vorlage(doc.IsMehrfach()) == nullptr || FensterDokument(doc) != nullptr) return;
  auto* vorlage = static_cast<CZenthorDocTemplate*>(Vorlage(doc.IsMehrfach()));
  vorlage->SetNaechstes(&doc);
  wxDocument* wd = vorlage->CreateDocument(wxString::FromUTF8(doc.GetPathName()), wxDOC_SILENT);
  vorlage->SetNaechstes(nullptr);
  auto* adapter = dynamic_cast<CZenthorWxDoc*>(wd);
  if (adapter == nullptr) return;
  m_Fenster[&doc] = adapter;
  if (!doc.GetPathName().empty()) {
    adapter->SetDocumentSaved(true);
    MerkeZuletztGeoeffnet(doc.GetPathName());
  }
  adapter->TitelAktualisieren();
}

void CZenthorGuiApp::CloseDocumentWindow(CZenthorDoc& doc) {
  CZenthorWxDoc* adapter = FensterDokument(doc);
  if (adapter == nullptr) return;
  m_Fenster.erase(&doc);
  adapter->Loesen();
  adapter->DeleteAllViews();
}

void CZenthorGuiApp::DokumentFensterGeschlossen(CZenthorWxDoc& fenster) {
  CZenthorDoc* doc = fenster.Dokument();
  fenster.Loesen();
  if (doc == nullptr) return;
  m_Fenster.erase(doc);
  CloseDocument(doc);
}

void CZenthorGuiApp::FuerJedesDokumentMenue(const std::function<void(wxMenuBar&)>& f) {
  for (auto& [doc, adapter] : m_Fenster) {
    for (wxView* v : adapter->GetViewsVector()) {
      auto* frame = dynamic_cast<wxFrame*>(v->GetFrame());
      if (frame != nullptr && frame->GetMenuBar() != nullptr) f(*frame->GetMenuBar());
    }
  }
}

// --- open and the recent files ------------------------------------------------------------------------

void CZenthorGuiApp::OnFileOpen() {
  // The active window closes its open input page first.
  if (CZenthorDoc* aktiv = ActiveFrameDocument()) {
    if (CZenthorWxDoc* adapter = FensterDokument(*aktiv)) adapter->SchliessCode(-4);
  }
  CDateiWahl wahl;
  wahl.ordner = CZenthorDoc::DokumentOrdner();
  wahl.dateiname = "*.jx?";
  wahl.filter = LoadString(1338);
  wahl.endung = "jx1";
  const std::optional<std::string> pfad = WaehleDatei(m_pMainFrame, wahl);
  if (pfad) OeffneMitMeldung(*pfad);
}

CZenthorDoc* CZenthorGuiApp::OeffneMitMeldung(const std::string& pfad) {
  std::string fehler;
  CZenthorDoc* doc = OpenDocumentFile(plat::NormalizePath(pfad), &fehler);
  if (doc == nullptr) QMessageBox(pfad + ": " + fehler, {}, MB_OK | MB_ICONEXCLAMATION);
  return doc;
}

void CZenthorGuiApp::MerkeZuletztGeoeffnet(const std::string& pfad) {
  if (pfad.empty()) return;
  m_Zuletzt.Hinzufuegen(pfad);
  m_Zuletzt.Schreiben();
  if (m_pMainFrame != nullptr) m_pMainFrame->AktualisiereZuletztGeoeffnet();
}

void CZenthorGuiApp::OeffneZuletztGeoeffnet(std::size_t index) {
  if (index >= m_Zuletzt.Anzahl()) return;
  const std::string pfad = m_Zuletzt.Eintraege()[index];
  if (OeffneMitMeldung(pfad) == nullptr) {
    m_Zuletzt.Entfernen(index);
    m_Zuletzt.Schreiben();
    if (m_pMainFrame != nullptr) m_pMainFrame->AktualisiereZuletztGeoeffnet();
  }
}

// --- program commands ---------------------------------------------------------------------------------

void CZenthorGuiApp::OnAppAbout() {
  CAboutDlg dlg(m_pMainFrame);
  dlg.ShowModal();
}

bool CZenthorGuiApp::MailProgrammVorhanden() {
  if (m_nMailProgramm < 0) m_nMailProgramm = plat::IsMailAvailable() ? 1 : 0;
  return m_nMailProgramm == 1;
}

std::string CZenthorGuiApp::HilfeBuch() { return hilfe::BuchPfad(); }

bool CZenthorGuiApp::HatHilfe() const { return hilfe::Vorhanden(); }

void CZenthorGuiApp::ShowHelpTopic(int topic, unsigned command) {
  if (!HatHilfe()) return;
  if (!m_pHilfe) {
    // The book is a zip archive, read through wx's archive file system.
    static const bool archivLeser = [] {
      wxFileSystem::AddHandler(new wxArchiveFSHandler);
      return true;
    }();
    (void)archivLeser;
    m_pHilfe = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, m_pMainFrame);
    if (!m_pHilfe->AddBook(wxFileName(wxString::FromUTF8(HilfeBuch())))) {
      m_pHilfe.reset();
      return;
    }
  }
  if (command == HILFE_INDEX || command == HILFE_ZUR_HILFE)
    m_pHilfe->DisplayContents();
  else if (!m_pHilfe->Display(topic))
    m_pHilfe->Display(1);
}

void CZenthorGuiApp::PostCloseMainWindow() {
  CZenthorApp::PostCloseMainWindow();
  if (m_pMainFrame != nullptr) m_pMainFrame->GetEventHandler()->CallAfter([f = m_pMainFrame] { f->Close(); });
}

void CZenthorGuiApp::PostCommand(int id) {
  if (m_pMainFrame == nullptr) return;
  wxQueueEvent(m_pMainFrame, new wxCommandEvent(wxEVT_MENU, WxCommandId(id)));
}

// --- runs ---------------------------------------------------------------------------------------------

bool CZenthorGuiApp::FuehreLaufAus(CZenthorDoc& doc, const std::function<void()>& lauf) {
  if (LaeuftBerechnung()) return false;
  m_pLaufDokument = &doc;
  try {
    lauf();
  } catch (...) {
    m_pLaufDokument = nullptr;
    throw;
  }
  m_pLaufDokument = nullptr;
  return true;
}

// A run started through FuehreLaufAus, or one a document runs by itself (direct print calculates
// first): each document knows whether it is in a run.
CZenthorDoc* CZenthorGuiApp::LaufDokument() const {
  if (m_pLaufDokument != nullptr) return m_pLaufDokument;
  for (CZenthorDoc* doc : Dokumente())
    if (doc->IstImLauf()) return doc;
  return nullptr;
}

bool CZenthorGuiApp::DarfSchliessen(CZenthorDoc& doc) {
  if (&doc != m_pLaufDokument && !doc.IstImLauf()) return true;
  if (QMessageBox("Die Berechnung läuft noch.\nSoll sie abgebrochen werden?", {}, MB_YESNO | MB_ICONQUESTION) == IDYES)
    doc.SetAbbruch(2);
  return false;
}

bool CZenthorGuiApp::DarfBeenden(bool kannAblehnen) {
  CZenthorDoc* lauf = LaufDokument();
  if (lauf == nullptr) return true;
  if (!kannAblehnen) {
    lauf->SetAbbruch(2);
    return true;
  }
  return DarfSchliessen(*lauf);
}

void CZenthorGuiApp::HauptfensterWeg(CMainFrame& frame) {
  if (m_pMainFrame != &frame) return;
  m_pMainFrame = nullptr;
  // Closing the frame has closed the documents and deleted the templates.
  m_pVorlageEinfach = nullptr;
  m_pVorlageMehrfach = nullptr;
}

void CZenthorGuiApp::BedieneDdeImEventLoop() {
  // A service registered after the frame was made is watched from now on.
  if (!m_pDde || !m_pDde->Aktiv()) m_pDde = std::make_unique<CDdeQuelle>();
}
