// The wx document and view that stand for a calculation document.
//
// The application object owns the calculation documents and creates them (new, open, command-line
// jobs); wx's document manager only keeps track of their windows. So the wx document is a thin
// adapter: it points at the calculation document, answers the manager's questions (modified,
// title, save, close) from it, carries the document's commands and tells the application when
// its window has gone. The templates make these adapters; wx's own file reading is never used.
#pragma once

#include <wx/docview.h>

#include <string>

class CZenthorDoc;
class CZenthorGuiApp;
class CDokumentAnsicht;

class CZenthorWxDoc : public wxDocument {
 public:
  CZenthorWxDoc(CZenthorGuiApp& app, CZenthorDoc& doc);
  ~CZenthorWxDoc() override;

  CZenthorDoc* Dokument() const { return m_pDok; }
  CZenthorGuiApp& App() const { return m_App; }
  // The calculation document goes away by the application's hand: the adapter lets go of it.
  void Loesen() { m_pDok = nullptr; }

  bool IsModified() const override;
  void Modify(bool mod) override;
  bool OnSaveModified() override;
  bool OnCloseDocument() override;
  bool Close() override;
  bool Save() override;
  bool SaveAs() override;
  bool DoSaveDocument(const wxString& datei) override;
  bool DoOpenDocument(const wxString& datei) override;

  // The title of the document window: the file name (or the default name) and "*" while changed.
  wxString FensterTitel() const;
  void TitelAktualisieren();
  // The main view of the document's window, when it takes part (see document_views.h).
  CDokumentAnsicht* Ansicht() const;
  // Tells the view that the window closes with `code`; false when the view keeps it open.
  bool SchliessCode(int code);
  // Tells the views of a change and renews the title.
  void Aktualisiere(int hint);

  // The document's commands (also reachable by their menu and tool-bar ids).
  void Berechne();
  void OptimiereQuerschnitt();
  void RueckgaengigOderWieder(bool rueckgaengig);
  void SendeMail();

 private:
  void BindeBefehle();
  // The extension and filter of this document's kind for the save dialog.
  std::string Endung() const;
  std::string Filter() const;

  CZenthorGuiApp& m_App;
  CZenthorDoc* m_pDok;
};

class CZenthorWxView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView* sender, wxObject* hint) override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

 protected:
  // The frames route commands to this view object (the document window's directly, the main
  // frame's through the document manager); the main view window of the document window is where
  // the menu, tool-bar and sketch-bar commands of a calculation are handled, so it sees them
  // first. What it leaves goes on to the document.
  bool TryBefore(wxEvent& e) override;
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
