// A document window: an MDI child frame split into the HTML pane (left) and the main view
// (right). The panes come from the application's view factory; a pane nobody supplies is an
// empty panel.
#pragma once

#include <wx/docmdi.h>

class wxSplitterWindow;
class CZenthorDoc;
struct CAnsichtsFabrik;

class CSplitterFrame : public wxDocMDIChildFrame {
 public:
  CSplitterFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* eltern, CZenthorDoc& dok,
                 const CAnsichtsFabrik& fabrik);

  wxSplitterWindow* Splitter() const { return m_pSplitter; }
  wxWindow* HtmlBereich() const { return m_pLinks; }
  wxWindow* HauptAnsicht() const { return m_pRechts; }

 private:
  wxSplitterWindow* m_pSplitter;
  wxWindow* m_pLinks;
  wxWindow* m_pRechts;
};
