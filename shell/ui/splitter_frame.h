// A document window: an MDI child frame with the document menu (129), split into the HTML pane
// (left) and the main view (right). The panes come from the application's view factory; a pane
// nobody supplies is an empty panel. The left pane takes a quarter of the main window's width, but
// at least what its value column needs (at most half the width); once the user has dragged the
// divider, the pane keeps the dragged width through every resize.
#pragma once

#include <wx/docmdi.h>

class wxSplitterWindow;
class CZenthorDoc;
class CDokumentAnsicht;
struct CAnsichtsFabrik;

class CSplitterFrame : public wxDocMDIChildFrame {
 public:
  CSplitterFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* eltern, CZenthorDoc& dok,
                 const CAnsichtsFabrik& fabrik);

  wxSplitterWindow* Splitter() const { return m_pSplitter; }
  wxWindow* HtmlBereich() const { return m_pLinks; }
  wxWindow* HauptAnsicht() const { return m_pRechts; }
  // The main view as the window's partner in closing and updating; null for a placeholder.
  CDokumentAnsicht* Ansicht() const;
  // The HTML pane as a partner in updating; null for a placeholder.
  CDokumentAnsicht* HtmlAnsicht() const;
  // Tells both panes that the document changed (`hint` as CDokumentAnsicht::OnAktualisieren).
  void Aktualisiere(int hint);
  // The document window that holds `fenster` (null when none does).
  static CSplitterFrame* Von(wxWindow* fenster);
  // The width the result pane needs to show its labels and its value column [pixel].
  static constexpr int kWerteBreite = 300;
  // The left pane's width for a main window client area `breite` wide [pixel]; `gezogen` is the
  // width the user dragged the divider to (0 while the user has not).
  static int LinkeBreite(int breite, int gezogen = 0);
  // The pane keys (F6, Shift+F6): the focus goes to the next or previous pane, counted from the
  // pane that holds it (else from the last one the keys chose; at first the main view). Answers
  // the pane now active: 0 the HTML pane, 1 the main view.
  int WechsleBereich(bool vorwaerts);
  int AktiverBereich() const { return m_nAktiverBereich; }

 private:
  void OnSize(wxSizeEvent& e);
  wxSplitterWindow* m_pSplitter;
  int m_nGezogen = 0;  // the width the user dragged the left pane to [pixel]; 0: not dragged
  wxWindow* m_pLinks;
  wxWindow* m_pRechts;
  int m_nAktiverBereich = 1;
};
