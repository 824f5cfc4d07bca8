#include "shell/ui/diagram_window.h"

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "platform/report/raster.h"

CQUARNDiagrammFenster::CQUARNDiagrammFenster(wxWindow* eltern, std::unique_ptr<CWndDiagBasis> diagramm, long stil)
    : wxWindow(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, stil | wxFULL_REPAINT_ON_RESIZE, "DIAG"),
      m_pDiagramm(std::move(diagramm)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The canvas has one unit per pixel here; fonts are sized for the screen's resolution.
  const double proPunkt = GetDPI().y > 0 ? GetDPI().y / 72.0 : 96.0 / 72.0;
  m_pDiagramm->m_XAchse.m_dEinheitenProPunkt = proPunkt;
  m_pDiagramm->m_YAchse.m_dEinheitenProPunkt = proPunkt;
  Bind(wxEVT_PAINT, &CQUARNDiagrammFenster::OnPaint, this);
}

CQUARNDiagrammFenster* CQUARNDiagrammFenster::CreateFromControl(wxWindow* dialog, int id, long stil,
                                                                std::unique_ptr<CWndDiagBasis> diagramm) {
  if (dialog == nullptr || diagramm == nullptr) return nullptr;
  const std::string name = std::to_string(id);
  // An XRC "unknown" placeholder: a container the resource system made under the control's name
  // (or that name with "_container"), into which it puts the window.
  if (dialog->FindWindow(name + "_container") != nullptr) {
    auto* fenster = new CQUARNDiagrammFenster(dialog, std::move(diagramm), stil);
    if (wxXmlResource::Get()->AttachUnknownControl(name, fenster, dialog)) {
      fenster->SetName("DIAG");  // the resource system names it after the placeholder
      return fenster;
    }
    diagramm = std::move(fenster->m_pDiagramm);
    fenster->Destroy();
  }
  // Any other control with that id: the diagram takes its rectangle and its place in the sizer.
  wxWindow* platz = dialog->FindWindow(id);
  if (platz == nullptr) return nullptr;
  auto* fenster = new CQUARNDiagrammFenster(platz->GetParent(), std::move(diagramm), stil);
  fenster->SetSize(platz->GetRect());
  if (wxSizer* sizer = platz->GetContainingSizer()) sizer->Replace(platz, fenster);
  platz->Destroy();
  return fenster;
}

void CQUARNDiagrammFenster::Zeichne(plat::report::Canvas& canvas, const plat::report::Rect& rect) {
  m_pDiagramm->DrawToDC(canvas, rect, true);
}

void CQUARNDiagrammFenster::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize groesse = GetClientSize();
  wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
  std::unique_ptr<wxGraphicsContext> gc(renderer != nullptr ? renderer->CreateContext(dc) : nullptr);
  auto* cr = gc != nullptr ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (cr == nullptr) return;
  const plat::report::Rect rect{0, 0, double(groesse.x), double(groesse.y)};
  plat::report::DrawOnCairo([this](plat::report::Canvas& c, const plat::report::Rect& r) { Zeichne(c, r); }, cr, rect);
}
