#include "tender/ui/article_choice_row.h"

#include <wx/toplevel.h>

#include "tender/model/article_line.h"
#include "tender/ui/quarn_grid.h"
#include "uilib/window_message.h"

CLstDlgArtikel::CLstDlgArtikel(CQUARNGrid* grid) : CAnzeigeZeile(grid, 1080) {
  SetBackgroundColour(wxColour(134, 134, 245));
  Einrichten();
  BindeNachricht(*this, kNachricht1070, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    // The dialog that holds the grid (the grid itself may sit in a placeholder of its template).
    SendeNachricht(wxGetTopLevelParent(Gitter()), kNachricht1070, 0, 0);
    return 1;
  });
  for (wxWindow* kind : GetChildren())
    kind->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { SendeNachricht(this, kNachricht1070, 0, 0); });
}

std::vector<CWerte*> CLstDlgArtikel::Werte(CVelkArtikel& a) {
  return {&a.Bezeichnung1, &a.EP, &a.ArtNr, &a.SysText, &a.Durchm, &a.Match};
}
