/*
 * Checks how a document and its window live and end together. The tests open the bundled sample
 * through the application, reach its frame by way of the wx adapter and its first view, and then
 * look at the split panes, the active document and both document lists. Closing is tried from the
 * window's side and from the document's side, and failed opens must leave nothing behind. The last
 * test takes a picture of the main frame and checks the file.
 */
#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include <filesystem>

#include "document/calc_document.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/splitter_frame.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

// Goes from the document to its adapter, to the adapter's first view and to that view's frame.
// Null means there is no adapter, no view or a frame of another type, so callers assert the result
// before using it. The list holds generic pointers, hence the cast to wxView.
CSplitterFrame* FensterVon(CZenthorGuiApp& app, const CZenthorDoc& doc) {
  CZenthorWxDoc* adapter = app.FensterDokument(doc);
  if (adapter == nullptr) return nullptr;
  const wxList& views = adapter->GetViews();
  if (views.empty()) return nullptr;
  return dynamic_cast<CSplitterFrame*>(static_cast<wxView*>(views.GetFirst()->GetData())->GetFrame());
}

using DokumentFenster = ShellGuiTest;

TEST_F(DokumentFenster, OpenedDocumentGetsASplitWindowAndBecomesActive) {
  std::string fehler;
  CZenthorDoc* doc = app_->OpenDocumentFile(beispiel_, &fehler);
  ASSERT_NE(nullptr, doc) << fehler;
  CSplitterFrame* frame = FensterVon(*app_, *doc);
  ASSERT_NE(nullptr, frame);
  EXPECT_TRUE(frame->Splitter()->IsSplit());
  EXPECT_FALSE(doc->IsModified());
  guitest::Verarbeite();
  EXPECT_FALSE(doc->IsModified()) << "opening and showing changes nothing";
  EXPECT_EQ(wxString("Beispiel.JX1"), frame->GetTitle());
  EXPECT_EQ(doc, app_->ActiveFrameDocument());
  EXPECT_EQ(1u, app_->DocManager().GetDocumentsVector().size());
}

// The result pane's width: a quarter of the main window, but never narrower than its value column
// (at 800 pixels a quarter would hide the values) nor wider than half; a width the user dragged
// the divider to stays through every resize.
TEST_F(DokumentFenster, TheResultPaneShowsItsValuesAndKeepsADraggedWidth) {
  // `gezogen` is the width the user dragged to, 0 if the divider was never moved; `links` is the
  // expected width of the left pane.
  struct Fall {
    int breite, gezogen, links;
  };
  // Without dragging, 1280 / 4 = 320 and 1600 / 4 = 400. At 800 a quarter is 200, so the value
  // column's width applies; at 500 that width is cut to half, 250. A dragged 420 stays at 800
  // although half is 400, but at 300 it is held to 290, which leaves 10 pixels for the other pane.
  const Fall faelle[] = {
      {1280, 0, 320},   {1600, 0, 400},  {800, 0, CSplitterFrame::kWerteBreite}, {500, 0, 250}, {800, 420, 420},
      {1280, 420, 420}, {300, 420, 290},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(f.links, CSplitterFrame::LinkeBreite(f.breite, f.gezogen)) << f.breite << " / " << f.gezogen;

  CZenthorDoc* doc = app_->OpenDocumentFile(beispiel_);
  ASSERT_NE(nullptr, doc);
  CSplitterFrame* frame = FensterVon(*app_, *doc);
  ASSERT_NE(nullptr, frame);
  app_->MainFrame()->SetSize(800, 600);
  guitest::Verarbeite();
  frame->SendSizeEvent();
  guitest::Verarbeite();
  EXPECT_GE(frame->Splitter()->GetSashPosition(), CSplitterFrame::kWerteBreite) << "the values show at 800 wide";
  // The user drags the divider: the splitter reports it, and a resize keeps it.
  frame->Splitter()->SetSashPosition(360);
  // SetSashPosition sends no event, so the test sends the one a real drag would cause; from it the
  // frame learns the width to keep.
  wxSplitterEvent gezogen(wxEVT_SPLITTER_SASH_POS_CHANGED, frame->Splitter());
  gezogen.SetSashPosition(360);
  frame->Splitter()->ProcessWindowEvent(gezogen);
  // A quarter of 1000 would be 250, so 360 after this resize can only be the dragged width.
  app_->MainFrame()->SetSize(1000, 700);
  guitest::Verarbeite();
  frame->SendSizeEvent();
  guitest::Verarbeite();
  EXPECT_EQ(360, frame->Splitter()->GetSashPosition());
}

// Closes from the window's side, through the document manager. `doc` and `adapter` are not touched
// after that, since closing removes both.
TEST_F(DokumentFenster, ClosingTheWindowTakesTheDocumentOutOfTheProgram) {
  CZenthorDoc* doc = app_->OpenDocumentFile(beispiel_);
  ASSERT_NE(nullptr, doc);
  CZenthorWxDoc* adapter = app_->FensterDokument(*doc);
  ASSERT_NE(nullptr, adapter);
  ASSERT_TRUE(app_->DocManager().CloseDocument(adapter));
  guitest::Verarbeite();
  EXPECT_TRUE(app_->Dokumente().empty());
  EXPECT_EQ(nullptr, app_->ActiveFrameDocument());
  EXPECT_TRUE(app_->DocManager().GetDocumentsVector().empty());
}

// The other direction: the program closes the document, and the adapter has to leave the manager's
// list too.
TEST_F(DokumentFenster, ClosingTheDocumentClosesItsWindow) {
  CZenthorDoc* doc = app_->OpenDocumentFile(beispiel_);
  ASSERT_NE(nullptr, doc);
  app_->CloseDocument(doc);
  guitest::Verarbeite();
  EXPECT_TRUE(app_->Dokumente().empty());
  EXPECT_TRUE(app_->DocManager().GetDocumentsVector().empty());
}

TEST_F(DokumentFenster, FileThatCannotBeReadLeavesNoWindowAndNoDocument) {
  const std::string kaputt = prog_ + "/kaputt.JX1";
  apptest::WriteAll(kaputt, "kein Dokument");
  // One file exists with content that is no document, the other does not exist; both must return
  // null and give a reason.
  for (const std::string& pfad : {kaputt, prog_ + "/fehlt.JX1"}) {
    std::string fehler;
    EXPECT_EQ(nullptr, app_->OpenDocumentFile(pfad, &fehler)) << pfad;
    EXPECT_FALSE(fehler.empty());
  }
  EXPECT_TRUE(app_->Dokumente().empty());
  EXPECT_TRUE(app_->DocManager().GetDocumentsVector().empty());
}

TEST_F(DokumentFenster, PanesComeFromTheRegisteredViewsElsePlaceholders) {
  CZenthorDoc* ohne = app_->OpenDocumentFile(beispiel_);
  ASSERT_NE(nullptr, ohne);
  CSplitterFrame* f1 = FensterVon(*app_, *ohne);
  ASSERT_NE(nullptr, f1);
  EXPECT_NE(nullptr, dynamic_cast<wxPanel*>(f1->HtmlBereich()));

  CZenthorDoc* gesehen = nullptr;
  // Registered after the first window was built, so only the second one gets this view. The
  // function keeps a reference to `gesehen` and records which document it was called for.
  app_->Ansichten().hauptAnsicht = [&](wxWindow* eltern, CZenthorDoc& doc) -> wxWindow* {
    gesehen = &doc;
    // The parent window owns the control and deletes it; the id 4711 lets the test recognise it
    // below.
    return new wxStaticText(eltern, 4711, "Hauptansicht");
  };
  CZenthorDoc* mit = app_->OpenDocumentFile(beispiel_);
  ASSERT_NE(nullptr, mit);
  CSplitterFrame* f2 = FensterVon(*app_, *mit);
  ASSERT_NE(nullptr, f2);
  EXPECT_EQ(mit, gesehen);
  EXPECT_EQ(4711, f2->HauptAnsicht()->GetId());
  // The view must sit directly in the splitter, which can only manage its own children as panes.
  EXPECT_EQ(f2->Splitter(), f2->HauptAnsicht()->GetParent());
}

// Pictures for a person to look at, in the build's screenshots/ folder; checked here for their
// structure: the file is a PNG of the window's size and shows more than one colour.
using ScreenshotShell = ShellGuiTest;

TEST_F(ScreenshotShell, MainFrameWithTheSample) {
  ASSERT_NE(nullptr, app_->OpenDocumentFile(beispiel_));
  CMainFrame* frame = app_->MainFrame();
  ASSERT_NE(nullptr, frame);
  frame->SetSize(1024, 768);
  // A picture taken before the frame is on the screen could not show its content.
  ASSERT_TRUE(guitest::WarteBis([&] { return frame->IsShownOnScreen(); }));
  const std::string datei = guitest::Bildschirmfoto(*frame, "main_frame_sample");
  ASSERT_FALSE(datei.empty());
  wxImage bild;
  ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
  EXPECT_EQ(frame->GetSize(), bild.GetSize());
  EXPECT_GT(guitest::Bildinhalt(wxBitmap(bild)), 0.01);
}

}  // namespace
