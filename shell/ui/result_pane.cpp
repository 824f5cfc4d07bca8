#include "shell/ui/result_pane.h"

#include "document/calc_document.h"
#include "shell/core/result_pane_page.h"

CFunkView::CFunkView(wxWindow* parent, CZenthorDoc* doc, wxWindowID id)
    : wxHtmlWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO), m_pDoc(doc) {
  // The template's div keeps 3 pixels from the edges; the page's text is Arial at 13 pixels.
  SetBorders(3);
  SetStandardFonts(10, "Liberation Sans", "Liberation Mono");
  Aktualisiere();
}

void CFunkView::Aktualisiere() {
  std::string zeilen;
  if (m_pDoc != nullptr) m_pDoc->m_SKopf.GetInfoHtml(zeilen);
  m_strSeite = ergebnisseite::BaueSeite(zeilen);
  SetPage(wxString::FromUTF8(m_strSeite));
}

void CFunkView::OnLinkClicked(const wxHtmlLinkInfo&) {}
