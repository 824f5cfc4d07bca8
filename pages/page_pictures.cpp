// The pictures of the page base: sketches of the picture table played into a control of the page,
// and the navigator schematic over control 1067.
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <memory>

#include "foundation/database.h"
#include "foundation/tab_pictures.h"
#include "pages/core/picture_playback.h"
#include "pages/page_base.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "platform/report/raster.h"

namespace rep = plat::report;

namespace {

CTabPict* BildTabelle() { return theDatenbank.m_pPict; }

}  // namespace

void CZntDialog::DrawBild(wxDC& dc, int id, long bildNr) {
  wxWindow* platz = FindWindow(id);
  CTabPict* tabelle = BildTabelle();
  m_GezeigteBilder[id] = 0;
  if (platz == nullptr || tabelle == nullptr || bildNr <= 0) return;
  const std::unique_ptr<CEnhMetafile> bild = tabelle->GetPicture(bildNr);
  if (!bild) return;
  const wxSize g = platz->GetClientSize();
  if (g.x <= 0 || g.y <= 0) return;
  const rep::Rect ziel{0, 0, static_cast<double>(g.x), static_cast<double>(g.y)};
  const rep::Drawing zeichnung = [&bild](rep::Canvas& c, const rep::Rect& r) { pages::SpieleBild(*bild, c, r); };
  m_GezeigteBilder[id] = bildNr;
  // As the main view draws: the report canvas on the device context's own cairo surface, or a
  // raster of the control's size where the context has none.
  if (wxGraphicsContext* gc = dc.GetGraphicsContext())
    if (auto* cr = static_cast<cairo_t*>(gc->GetNativeContext())) {
      rep::DrawOnCairo(zeichnung, cr, ziel);
      return;
    }
  const rep::Image raster = rep::RasterizeDrawing(zeichnung, g.x, g.y);
  if (raster.Empty()) return;
  wxImage img(raster.width, raster.height);
  unsigned char* pixel = img.GetData();
  const std::size_t n = static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < 3; ++k) pixel[3 * i + k] = raster.rgba[4 * i + k];
  dc.DrawBitmap(wxBitmap(img), 0, 0);
}

void CZntDialog::BindeBild(int id, std::function<long()> nummer) {
  wxWindow* platz = FindWindow(id);
  if (platz == nullptr) return;
  platz->SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The control is a child of the page (or of one of its panels); it dies with the page.
  platz->Bind(wxEVT_PAINT, [this, platz, id, nummer = std::move(nummer)](wxPaintEvent&) {
    wxPaintDC dc(platz);
    dc.SetBackground(wxBrush(platz->GetParent()->GetBackgroundColour()));
    dc.Clear();
    DrawBild(dc, id, nummer ? nummer() : 0);
  });
  platz->Bind(wxEVT_SIZE, [platz](wxSizeEvent& e) {
    platz->Refresh();
    e.Skip();
  });
}

long CZntDialog::GezeigtesBild(int id) const {
  const auto it = m_GezeigteBilder.find(id);
  return it == m_GezeigteBilder.end() ? 0 : it->second;
}

void CZntDialog::ErzeugeNavigatorBild() {
  if (m_pNavigatorKnoten == nullptr || m_pNavigatorDoc == nullptr || !m_NavigatorMacher || m_pNavigatorBild != nullptr)
    return;
  if (plat::GetProfileInt("Global", "Navigate", 1) == 0 || FindWindow(seiten::IDC_NAVIGATOR) == nullptr) return;
  m_pNavigatorBild = m_NavigatorMacher(m_pNavigatorKnoten, *m_pNavigatorDoc, *this, seiten::IDC_NAVIGATOR);
}
