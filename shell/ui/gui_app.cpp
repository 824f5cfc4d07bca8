#include "shell/ui/gui_app.h"

#include <wx/display.h>
#include <wx/docview.h>

#include "document/calc_document.h"
#include "shell/ui/dde_source.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/main_frame.h"
#include "uilib/command_ids.h"

CZenthorGuiApp::CZenthorGuiApp() : m_pDocManager(std::make_unique<wxDocManager>(0, false)) {
  m_pDocManager->SetMaxDocsOpen(1000);
  m_pVorlageEinfach =
      new CZenthorDocTemplate(m_pDocManager.get(), *this, wxString::FromUTF8("Einfachbelegung"), "*.jx1", "jx1");
  m_pVorlageMehrfach =
      new CZenthorDocTemplate(m_pDocManager.get(), *this, wxString::FromUTF8("Mehrfachbelegung"), "*.jx3", "jx3");
}

CZenthorGuiApp::~CZenthorGuiApp() {
  // The windows go before the documents they show and the main frame before the document manager.
  for (auto& [doc, fenster] : m_Fenster) fenster->Loesen();
  m_Fenster.clear();
  m_pDocManager->CloseDocuments(true);
  delete m_pMainFrame;  // normally closed by the user already; its destructor clears the pointer
  m_pDde.reset();
}

void CZenthorGuiApp::HauptfensterWeg(CMainFrame& frame) {
  if (m_pMainFrame != &frame) return;
  m_pMainFrame = nullptr;
  // Closing the frame has closed the documents and deleted the templates.
  m_pVorlageEinfach = nullptr;
  m_pVorlageMehrfach = nullptr;
}

CZenthorWxDoc* CZenthorGuiApp::FensterDokument(const CZenthorDoc& doc) const {
  const auto it = m_Fenster.find(&doc);
  return it != m_Fenster.end() ? it->second : nullptr;
}

bool CZenthorGuiApp::CreateMainFrame() {
  if (m_pMainFrame == nullptr) m_pMainFrame = new CMainFrame(*this, m_pDocManager.get());
  BedieneDdeImEventLoop();
  return true;
}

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
}

int CZenthorGuiApp::ScreenWidth() const {
  const wxRect r = wxDisplay(0U).GetGeometry();
  return r.GetWidth();
}

CZenthorDoc* CZenthorGuiApp::ActiveFrameDocument() const {
  auto* adapter = dynamic_cast<CZenthorWxDoc*>(m_pDocManager->GetCurrentDocument());
  return adapter != nullptr ? adapter->Dokument() : nullptr;
}

void CZenthorGuiApp::PostCloseMainWindow() {
  CZenthorApp::PostCloseMainWindow();
  if (m_pMainFrame != nullptr) m_pMainFrame->GetEventHandler()->CallAfter([f = m_pMainFrame] { f->Close(); });
}

void CZenthorGuiApp::PostCommand(int id) {
  if (m_pMainFrame == nullptr) return;
  wxQueueEvent(m_pMainFrame, new wxCommandEvent(wxEVT_MENU, WxCommandId(id)));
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
  if (!doc.GetPathName().empty()) adapter->SetDocumentSaved(true);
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

void CZenthorGuiApp::BedieneDdeImEventLoop() {
  if (!m_pDde) m_pDde = std::make_unique<CDdeQuelle>();
}
