// The tender in wx's document manager: one SDI template for ".velk" and a wx document that stands
// for the program's tender document.
//
// The program object keeps its one tender document for its whole run (the extension holds
// pointers into it), so the adapter refers to it rather than owning a second one; reading, saving
// and the modified flag are the core document's.
#pragma once

#include <wx/docview.h>

class CVELKDoc;
class CVelkGuiProgramm;

class CVelkWxDoc : public wxDocument {
 public:
  CVelkWxDoc(CVelkGuiProgramm& app, CVELKDoc& doc) : m_App(app), m_Doc(doc) {}
  CVELKDoc& Dokument() { return m_Doc; }
  CVelkGuiProgramm& App() { return m_App; }

  bool IsModified() const override;
  void Modify(bool modified) override;
  bool OnSaveDocument(const wxString& datei) override;
  bool OnOpenDocument(const wxString& datei) override;
  bool OnNewDocument() override;
  // The program asks its own question before a tender is replaced or the program ends.
  bool OnSaveModified() override;
  // The document stays when the frame swaps its view (wx would delete a document without views).
  void OnChangedViewList() override {}

 private:
  CVelkGuiProgramm& m_App;
  CVELKDoc& m_Doc;
};

// The ".velk" template: its documents are the program's tender.
class CVelkVorlage : public wxDocTemplate {
 public:
  CVelkVorlage(wxDocManager* manager, CVelkGuiProgramm& app);

 protected:
  wxDocument* DoCreateDocument() override;
  wxView* DoCreateView() override;

 private:
  CVelkGuiProgramm& m_App;
};
