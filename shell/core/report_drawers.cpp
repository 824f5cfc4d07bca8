// The schematic drawers of the calculation report, registered at every start of the program.
#include "document/calc_document.h"
#include "exchange/report_print_job.h"
#include "shell/core/navigator_drawing.h"

namespace nav {

void RegistriereReportZeichner() {
  CReportZeichner z = GetReportZeichner();
  z.schema = [](CZenthorDoc& doc, rep::Canvas& canvas, const rep::Rect& rect, int index) {
    CNavigate* wurzel = doc.m_pNavigator.get();
    if (wurzel != nullptr && !doc.IsMehrfach()) RenderToPrinter(*wurzel, doc, canvas, rect, index);
  };
  z.schemaMehrfach = [](CZenthorDoc& doc, rep::Canvas& canvas, const rep::Rect& rect, int) {
    CNavigate* kopf = doc.m_pNavigator.get();
    if (kopf != nullptr && doc.IsMehrfach()) RenderSchematic(*kopf, doc, canvas, rect);
  };
  z.metafile = [](CZenthorDoc& doc, rep::Canvas& canvas, const rep::Rect& rect, int) {
    // Like the report's schematic, the picture exists only for a tree with a chimney section.
    CNavigate* wurzel = doc.m_pNavigator.get();
    if (wurzel == nullptr) return;
    int w = 0, s = 0, v = 0;
    wurzel->CountNodes(w, s, v);
    if (doc.m_AufBau.m_Aufsatz.m_nWert != 0) --s;
    if (s > 0) RenderNavigatorMetafile(canvas, rect);
  };
  SetReportZeichner(std::move(z));
}

}  // namespace nav
