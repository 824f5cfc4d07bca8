/*
 * Binds a grid row's fields to the values of whichever article line is current and moves them when
 * the line changes. Text typed for the old line is stored before the binding is dropped.
 */
#include "tender/ui/display_row_editor.h"

#include "tender/model/article_line.h"
#include "tender/ui/quarn_grid.h"
#include "uilib/parsed_edit.h"

CAnzeigeZeile::CAnzeigeZeile(CQUARNGrid* grid, int templateId) : CDlgListBox(grid, templateId) {
  // The wheel scrolls the grid.
  Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { Gitter()->GetEventHandler()->ProcessEvent(e); });
}

CAnzeigeZeile::~CAnzeigeZeile() = default;

void CAnzeigeZeile::OnArtikelGewaehlt(CQUARNListeGrid* zeile) {
  // Has to run while the fields are still bound to the old line.
  if (m_pZeile != nullptr) UpdateData(true);
  LeereFelder();
  m_pZeile = dynamic_cast<CVelkArtikel*>(zeile);
  if (m_pZeile == nullptr) {
    OnKeinArtikel();
    return;
  }
  SetDaten(m_pZeile);
  for (CWerte* w : Werte(*m_pZeile)) {
    CParsedEdit::SubclassWert(w, this);
    AddWert(w);
  }
  UpdateData(false);
  Refresh();
}

void CAnzeigeZeile::OnKeinArtikel() {
  m_pZeile = nullptr;
  LeereFelder();
  for (wxWindow* kind : GetChildren())
    if (auto* e = dynamic_cast<CParsedEdit*>(kind)) {
      // Points the field at a value the editor owns, so it no longer refers to a line that may go
      // away.
      e->BindeWert(&m_Leer);
      e->ChangeValue("");
    }
}
