/*
 * Builds a document window from two panes, keeps the divider in step with the main window's size
 * and moves the focus between the panes. The constructor asks the factory for both panes and puts
 * them into the splitter. Aktualisiere passes a change to those panes that prove to be a
 * CDokumentAnsicht. A drag of the divider is stored in m_nGezogen, and OnSize feeds it to
 * LinkeBreite at every later resize.
 */
#include "shell/ui/splitter_frame.h"

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "shell/ui/doc_adapter.h"
#include "shell/ui/document_views.h"

namespace {

// An absent factory function and one that returns null both end in an empty panel, so the splitter
// gets a window in either case.
wxWindow* Bereich(const CAnsichtsFabrik::Fabrik& fabrik, wxWindow* eltern, CZenthorDoc& dok) {
  wxWindow* w = fabrik ? fabrik(eltern, dok) : nullptr;
  if (w == nullptr) w = new wxPanel(eltern, wxID_ANY);
  return w;
}

}  // namespace

CSplitterFrame::CSplitterFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* eltern, CZenthorDoc& dok,
                               const CAnsichtsFabrik& fabrik)
    : wxDocMDIChildFrame(doc, view, eltern, wxID_ANY, doc->GetUserReadableName()) {
  if (wxMenuBar* menue = wxXmlResource::Get()->LoadMenuBar("129")) SetMenuBar(menue);
  m_pSplitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_3D);
  m_pLinks = Bereich(fabrik.htmlBereich, m_pSplitter, dok);
  m_pRechts = Bereich(fabrik.hauptAnsicht, m_pSplitter, dok);
  m_pSplitter->SetMinimumPaneSize(10);
  // 130 is only a starting position; OnSize replaces it.
  m_pSplitter->SplitVertically(m_pLinks, m_pRechts, 130);
  // The user's drag of the divider (the splitter reports only those) is kept.
  m_pSplitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, [this](wxSplitterEvent& e) {
    m_nGezogen = e.GetSashPosition();
    e.Skip();
  });
  Bind(wxEVT_SIZE, &CSplitterFrame::OnSize, this);
  // The title follows the document's modified mark, whoever changed it.
  Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
    if (auto* adapter = dynamic_cast<CZenthorWxDoc*>(GetDocument())) adapter->TitelAktualisieren();
    e.Skip();
  });
}

CDokumentAnsicht* CSplitterFrame::Ansicht() const { return dynamic_cast<CDokumentAnsicht*>(m_pRechts); }

CDokumentAnsicht* CSplitterFrame::HtmlAnsicht() const { return dynamic_cast<CDokumentAnsicht*>(m_pLinks); }

void CSplitterFrame::Aktualisiere(int hint) {
  if (CDokumentAnsicht* ansicht = Ansicht()) ansicht->OnAktualisieren(hint);
  if (CDokumentAnsicht* html = HtmlAnsicht()) html->OnAktualisieren(hint);
}

CSplitterFrame* CSplitterFrame::Von(wxWindow* fenster) {
  for (wxWindow* w = fenster; w != nullptr; w = w->GetParent())
    if (auto* frame = dynamic_cast<CSplitterFrame*>(w)) return frame;
  return nullptr;
}

// Without a drag, 1600 gives 400 (a quarter), 1000 gives 300 (kWerteBreite) and 500 gives 250 (the
// half wins). A drag to 700 in a width of 600 is cut to 590, so the right pane keeps 10 pixels.
int CSplitterFrame::LinkeBreite(int breite, int gezogen) {
  const int haelfte = breite / 2;
  const int wunsch = gezogen > 0 ? gezogen : std::max(breite / 4, kWerteBreite);
  return std::max(10, std::min(wunsch, gezogen > 0 ? breite - 10 : haelfte));
}

// m_nGezogen is not changed here, so a dragged width that a narrow window cuts short comes back
// when the window grows.
void CSplitterFrame::OnSize(wxSizeEvent& e) {
  e.Skip();
  const wxWindow* eltern = GetMDIParent() != nullptr ? GetMDIParent()->GetClientWindow() : nullptr;
  const int breite = eltern != nullptr ? eltern->GetClientSize().x : GetClientSize().x;
  m_pSplitter->SetSashPosition(LinkeBreite(breite, m_nGezogen));
}

int CSplitterFrame::WechsleBereich(bool vorwaerts) {
  wxWindow* const bereiche[] = {m_pLinks, m_pRechts};
  constexpr int kAnzahl = 2;
  int jetzt = m_nAktiverBereich;
  // The focus usually sits in a control deep inside a pane, so the search climbs through the
  // parents. If it meets neither pane, the last active one stays the starting point.
  for (wxWindow* w = wxWindow::FindFocus(); w != nullptr && w != this; w = w->GetParent()) {
    if (w == m_pLinks) jetzt = 0;
    if (w == m_pRechts) jetzt = 1;
  }
  // Going back adds kAnzahl - 1 instead of subtracting 1, which keeps the operand of % from going
  // negative: from pane 0 back is (0 + 1) % 2 = 1.
  m_nAktiverBereich = (jetzt + (vorwaerts ? 1 : kAnzahl - 1)) % kAnzahl;
  bereiche[m_nAktiverBereich]->SetFocus();
  return m_nAktiverBereich;
}
