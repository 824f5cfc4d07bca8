#include "tender/ui/grid_heads.h"

#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <algorithm>

#include "tender/ui/core/row_painter.h"
#include "tender/ui/quarn_grid.h"

void SetzeKoepfe(wxPanel& koepfe, const CQUARNGrid& gitter, const std::vector<std::pair<int, std::string>>& texte) {
  koepfe.DestroyChildren();
  for (const velkui::CZelle& z : gitter.Zellen()) {
    const auto k = std::find_if(texte.begin(), texte.end(), [&](const auto& t) { return t.first == z.id; });
    if (k == texte.end()) continue;
    // Only the cells of the row's first text line carry a heading.
    if (z.rect.top > 2) continue;
    const int links = static_cast<int>(z.rect.left) + 4;  // the grid's border
    const int breite = std::max(8, static_cast<int>(z.rect.right - z.rect.left) - 4);
    const bool rechts = velkui::RechtsBuendig(z.id);
    const wxString text = wxString::FromUTF8(k->second);
    wxClientDC dc(&koepfe);
    dc.SetFont(koepfe.GetFont());
    const wxSize mass = dc.GetMultiLineTextExtent(text);
    // A heading wider than its cell reaches into the neighbour on the side away from its text edge.
    const int w = std::max(breite, mass.GetWidth() + 2);
    auto* t = new wxStaticText(&koepfe, wxID_ANY, text, wxPoint(rechts ? links + 2 + breite - w : links + 2, 1),
                               wxSize(w, mass.GetHeight()), wxST_NO_AUTORESIZE | (rechts ? wxALIGN_RIGHT : 0));
    t->SetForegroundColour(wxColour(0, 0, 128));
  }
}
