#include "shell/ui/splitter_frame.h"

#include <wx/panel.h>
#include <wx/splitter.h>

#include "shell/ui/document_views.h"

namespace {

wxWindow* Bereich(const CAnsichtsFabrik::Fabrik& fabrik, wxWindow* eltern, CZenthorDoc& dok) {
  wxWindow* w = fabrik ? fabrik(eltern, dok) : nullptr;
  if (w == nullptr) w = new wxPanel(eltern, wxID_ANY);
  return w;
}

}  // namespace

CSplitterFrame::CSplitterFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* eltern, CZenthorDoc& dok,
                               const CAnsichtsFabrik& fabrik)
    : wxDocMDIChildFrame(doc, view, eltern, wxID_ANY, doc->GetUserReadableName()) {
  m_pSplitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_3D);
  m_pLinks = Bereich(fabrik.htmlBereich, m_pSplitter, dok);
  m_pRechts = Bereich(fabrik.hauptAnsicht, m_pSplitter, dok);
  m_pSplitter->SetMinimumPaneSize(20);
  m_pSplitter->SplitVertically(m_pLinks, m_pRechts, 200);
}
