// The wx document and view that stand for a calculation document.
//
// The application object owns the calculation documents and creates them (new, open, command-line
// jobs); wx's document manager only keeps track of their windows. So the wx document is a thin
// adapter: it points at the calculation document, answers the manager's questions (modified,
// title, close) from it and tells the application when its window has gone. The templates make
// these adapters; wx's own file reading and writing is never used.
#pragma once

#include <wx/docview.h>

class CZenthorDoc;
class CZenthorGuiApp;

class CZenthorWxDoc : public wxDocument {
 public:
  CZenthorWxDoc(CZenthorGuiApp& app, CZenthorDoc& doc);
  ~CZenthorWxDoc() override;

  CZenthorDoc* Dokument() const { return m_pDok; }
  // The calculation document goes away by the application's hand: the adapter lets go of it.
  void Loesen() { m_pDok = nullptr; }

  bool IsModified() const override;
  void Modify(bool mod) override;
  bool OnSaveModified() override;
  bool OnCloseDocument() override;
  bool DoSaveDocument(const wxString& datei) override;
  bool DoOpenDocument(const wxString& datei) override;
  // The title of the document window: the file name (or the default name) and "*" while changed.
  wxString FensterTitel() const;
  void TitelAktualisieren();

 private:
  CZenthorGuiApp& m_App;
  CZenthorDoc* m_pDok;
};

class CZenthorWxView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView* sender, wxObject* hint) override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  bool OnClose(bool deleteWindow) override;
};

// One template per document kind; its CreateDocument makes an adapter for the calculation document
// the application hands over through SetNaechstes.
class CZenthorDocTemplate : public wxDocTemplate {
 public:
  CZenthorDocTemplate(wxDocManager* manager, CZenthorGuiApp& app, const wxString& beschreibung, const wxString& filter,
                      const wxString& endung);
  void SetNaechstes(CZenthorDoc* doc) { m_pNaechstes = doc; }
  CZenthorGuiApp& App() const { return m_App; }

 protected:
  wxDocument* DoCreateDocument() override;
  wxView* DoCreateView() override;

 private:
  CZenthorGuiApp& m_App;
  CZenthorDoc* m_pNaechstes = nullptr;
};
