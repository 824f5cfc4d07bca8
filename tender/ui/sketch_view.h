// The sketch view (CVELKSkizzeView, form 109): the tender's drawn build-up on a white ground,
// with the component bar beside it. The main frame switches to it with "Skizze"; it prints the
// sketch through the print part and leaves the tender's print kind as it found it.
#pragma once

#include <wx/docview.h>

class CVelkGuiProgramm;
class CVelkMainFrame;
class CQUARNFormView;
class wxWindow;
class wxPaintEvent;

class CVELKSkizzeView : public wxView {
 public:
  explicit CVELKSkizzeView(CVelkGuiProgramm& app) : m_App(app) {}
  ~CVELKSkizzeView() override;

  // Creates the view's window in the main frame and shows the component bar, filled from the
  // tender's first section.
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  // Hides the component bar.
  bool OnClose(bool deleteWindow) override;

  CQUARNFormView* Fenster() const { return m_pFenster; }
  // The window the sketch is drawn on.
  wxWindow* Flaeche() const { return m_pFlaeche; }
  // Draws the sketch anew (after a quantity changed).
  void Neuzeichnen();
  // Paints since the view was made (for the tests: a paint changes nothing else).
  int Gemalt() const { return m_nGemalt; }

 private:
  void OnPaint(wxPaintEvent& e);

  CVelkGuiProgramm& m_App;
  CQUARNFormView* m_pFenster = nullptr;
  wxWindow* m_pFlaeche = nullptr;
  int m_nGemalt = 0;
};

// A print of the sketch in print mode `modus` (1 printer 1, 2 printer 2, 4 with the print target,
// 5 the preview): kind 20 without articles for the run, the tender's kind and article setting
// restored afterwards. False when it could not run.
bool SkizzeDrucken(CVelkGuiProgramm& app, int modus);

// The component bar in the frame (hidden), "Skizze" with its enabling and check mark, and the
// print commands of the shown sketch beside the list's.
void RegistriereSkizze(CVelkMainFrame& frame, CVelkGuiProgramm& app);
