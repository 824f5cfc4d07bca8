// The window of a curve diagram: it takes the place of a placeholder of a dialog resource and
// paints its diagram through the report canvas on the paint context's cairo context, so the
// screen shows what the report prints.
#pragma once

#include <wx/window.h>

#include <memory>

#include "shell/core/diagram_curves.h"

class CQUARNDiagrammFenster : public wxWindow {
 public:
  // Window styles the pages pass (with or without starting a tab group).
  static constexpr long kStilGruppe = wxTAB_TRAVERSAL | wxCLIP_CHILDREN;
  static constexpr long kStil = wxCLIP_CHILDREN;

  CQUARNDiagrammFenster(wxWindow* eltern, std::unique_ptr<CWndDiagBasis> diagramm, long stil = kStil);

  // Puts a new diagram window in place of the placeholder `id` of `dialog` (an XRC "unknown"
  // object named by its number, or any child window with that id): the placeholder goes and the
  // diagram takes its position and size. Null when the dialog has no such placeholder.
  static CQUARNDiagrammFenster* CreateFromControl(wxWindow* dialog, int id, long stil,
                                                  std::unique_ptr<CWndDiagBasis> diagramm);

  CWndDiagBasis& Diagramm() { return *m_pDiagramm; }
  // Draws the diagram onto `canvas` in `rect` as the window paints it.
  void Zeichne(plat::report::Canvas& canvas, const plat::report::Rect& rect);

 private:
  void OnPaint(wxPaintEvent& event);

  std::unique_ptr<CWndDiagBasis> m_pDiagramm;
};
