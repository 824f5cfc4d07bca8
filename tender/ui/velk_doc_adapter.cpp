/*
 * Passes wx's document calls on to the program and its one tender document. Opening goes through
 * the program, so that the views and the recent list follow; saving and the modified flag go
 * straight to the document.
 */
#include "tender/ui/velk_doc_adapter.h"

#include "tender/model/tender_document.h"
#include "tender/ui/list_view.h"
#include "tender/ui/velk_gui_app.h"

bool CVelkWxDoc::IsModified() const { return m_Doc.IsModified(); }

void CVelkWxDoc::Modify(bool modified) { m_Doc.SetModifiedFlag(modified); }

bool CVelkWxDoc::OnSaveDocument(const wxString& datei) { return m_Doc.OnSaveDocument(datei.utf8_string()); }

bool CVelkWxDoc::OnOpenDocument(const wxString& datei) { return m_App.OpenDocumentFile(datei.utf8_string()); }

bool CVelkWxDoc::OnNewDocument() {
  m_Doc.OnNewDocument();
  return true;
}

bool CVelkWxDoc::OnSaveModified() {
  // True lets wx go on. The question comes last, so it is asked neither at the program's end nor
  // for an unchanged tender.
  return m_App.Endet() || !m_Doc.IsModified() || m_App.ModifiziertesAngebotErsetzen();
}

CVelkVorlage::CVelkVorlage(wxDocManager* manager, CVelkGuiProgramm& app)
    : wxDocTemplate(manager, "VELK (*.velk)", "*.velk", "", "velk", "VELK", "Liste", nullptr, nullptr,
                    wxTEMPLATE_VISIBLE),
      m_App(app) {}

// Each wx document made here refers to the same tender.
wxDocument* CVelkVorlage::DoCreateDocument() { return new CVelkWxDoc(m_App, m_App.Dokument()); }

wxView* CVelkVorlage::DoCreateView() { return new CVELKView(m_App); }
