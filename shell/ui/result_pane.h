// The narrow left pane of a calculation window: the summary of the calculation's results as an
// HTML page (shell/core/result_pane_page.h builds it; this window only shows it).
//
// The page is built afresh from its template whenever the document changes, so old rows never
// survive a refresh. Links in the rows are not followed: the pane shows results, it is no
// browser, and a row text must never open anything.
#pragma once

#include <wx/html/htmlwin.h>

#include <string>

#include "shell/ui/document_views.h"

class CZenthorDoc;

class CFunkView : public wxHtmlWindow, public CDokumentAnsicht {
 public:
  CFunkView(wxWindow* parent, CZenthorDoc* doc, wxWindowID id = wxID_ANY);

  void SetDokument(CZenthorDoc* doc) { m_pDoc = doc; }
  // Rebuilds the page from the document's chimney top (called on every document change).
  void Aktualisiere();
  // The page last shown.
  const std::string& GetSeite() const { return m_strSeite; }

  // CDokumentAnsicht: the pane never keeps its window open, and shows every change of the
  // document (a calculation, undo, a changed input).
  bool OnSchliessen(int) override { return true; }
  void OnAktualisieren(int) override { Aktualisiere(); }

 protected:
  void OnLinkClicked(const wxHtmlLinkInfo& link) override;

 private:
  CZenthorDoc* m_pDoc;
  std::string m_strSeite;
};
