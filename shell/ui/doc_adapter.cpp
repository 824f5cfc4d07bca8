#include "shell/ui/doc_adapter.h"

#include <wx/docmdi.h>
#include <wx/toplevel.h>

#include <exception>

#include "document/calc_document.h"
#include "foundation/ui_hooks.h"
#include "shell/ui/document_views.h"
#include "shell/ui/gui_app.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/splitter_frame.h"

// --- document -----------------------------------------------------------------------------------

CZenthorWxDoc::CZenthorWxDoc(CZenthorGuiApp& app, CZenthorDoc& doc) : m_App(app), m_pDok(&doc) {}

CZenthorWxDoc::~CZenthorWxDoc() {
  // The window has gone: the calculation document leaves the program with it.
  if (m_pDok != nullptr) m_App.DokumentFensterGeschlossen(*this);
}

bool CZenthorWxDoc::IsModified() const { return m_pDok != nullptr && m_pDok->IsModified(); }

void CZenthorWxDoc::Modify(bool mod) {
  if (m_pDok != nullptr && m_pDok->IsModified() != mod) m_pDok->SetModifiedFlag(mod);
  wxDocument::Modify(mod);
  TitelAktualisieren();
}

bool CZenthorWxDoc::OnSaveModified() {
  if (m_pDok == nullptr || !m_pDok->IsModified()) return true;
  const std::string name = GetUserReadableName().utf8_string();
  switch (QMessageBox("Änderungen in " + name + " speichern?", {}, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return Save();
    case IDNO: return true;
    default: return false;
  }
}

bool CZenthorWxDoc::DoSaveDocument(const wxString& datei) {
  if (m_pDok == nullptr) return false;
  try {
    m_pDok->OnSaveDocument(datei.utf8_string());
  } catch (const std::exception& e) {
    QMessageBox(e.what(), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

bool CZenthorWxDoc::DoOpenDocument(const wxString&) {
  // Documents are read by the application object before they get a window.
  return false;
}

bool CZenthorWxDoc::OnCloseDocument() {
  // The contents belong to the calculation document, which goes with the adapter.
  NotifyClosing();
  return true;
}

wxString CZenthorWxDoc::FensterTitel() const {
  wxString titel = GetUserReadableName();
  if (IsModified()) titel += " *";
  return titel;
}

void CZenthorWxDoc::TitelAktualisieren() {
  for (wxView* v : GetViewsVector()) {
    if (auto* f = dynamic_cast<wxTopLevelWindow*>(v->GetFrame())) f->SetTitle(FensterTitel());
  }
}

// --- view ---------------------------------------------------------------------------------------

bool CZenthorWxView::OnCreate(wxDocument* doc, long flags) {
  auto* adapter = dynamic_cast<CZenthorWxDoc*>(doc);
  if (adapter == nullptr || adapter->Dokument() == nullptr) return false;
  CZenthorGuiApp& app = static_cast<CZenthorDocTemplate*>(doc->GetDocumentTemplate())->App();
  CMainFrame* eltern = app.MainFrame();
  if (eltern == nullptr) return false;
  auto* frame = new CSplitterFrame(doc, this, eltern, *adapter->Dokument(), app.Ansichten());
  SetFrame(frame);
  frame->SetTitle(adapter->FensterTitel());
  frame->Show(true);
  return wxView::OnCreate(doc, flags);
}

void CZenthorWxView::OnUpdate(wxView* sender, wxObject* hint) {
  if (auto* adapter = dynamic_cast<CZenthorWxDoc*>(GetDocument())) adapter->TitelAktualisieren();
  wxView::OnUpdate(sender, hint);
}

void CZenthorWxView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  auto* adapter = dynamic_cast<CZenthorWxDoc*>(GetDocument());
  if (activate && adapter != nullptr && adapter->Dokument() != nullptr) {
    auto& tmpl = *static_cast<CZenthorDocTemplate*>(GetDocument()->GetDocumentTemplate());
    tmpl.App().SetCurrentDocument(adapter->Dokument());
  }
}

bool CZenthorWxView::OnClose(bool deleteWindow) { return wxView::OnClose(deleteWindow); }

// --- template -----------------------------------------------------------------------------------

CZenthorDocTemplate::CZenthorDocTemplate(wxDocManager* manager, CZenthorGuiApp& app, const wxString& beschreibung,
                                         const wxString& filter, const wxString& endung)
    : wxDocTemplate(manager, beschreibung, filter, wxString(), endung, "CZenthorDoc", "CZenthorView", nullptr, nullptr,
                    wxTEMPLATE_VISIBLE),
      m_App(app) {}

wxDocument* CZenthorDocTemplate::DoCreateDocument() {
  if (m_pNaechstes == nullptr) return nullptr;
  CZenthorDoc* doc = m_pNaechstes;
  m_pNaechstes = nullptr;
  return new CZenthorWxDoc(m_App, *doc);
}

wxView* CZenthorDocTemplate::DoCreateView() { return new CZenthorWxView; }
