/*
 * Draws the type list with the output at the right edge and reports the marked entry, so that the
 * page can place its information window beside the list. The item data of an entry is its record
 * number in the table that m_Tabelle supplies. OnDrawItem notices a new marked entry while
 * painting and defers the callback; VerbindeTypListe supplies both callbacks.
 */
#include "pages/heat_generator_type_combo.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "calc/heat_generator.h"
#include "foundation/tab_accessories.h"
#include "pages/core/heat_generator_type_info.h"
#include "pages/heat_generator_info_window.h"
#include "pages/heat_generator_page.h"
#include "pages/manufacturer_info_dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(CComboWrzTyp, CMyComboBox);

std::string CComboWrzTyp::LeistungsText(int eintrag) const {
  CTabWaerme* t = m_Tabelle ? m_Tabelle() : nullptr;
  if (t == nullptr || eintrag < 0 || eintrag >= static_cast<int>(GetCount())) return {};
  return waerme::LeistungsText(*t, static_cast<long>(GetItemData(eintrag)));
}

void CComboWrzTyp::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // The control itself and entries without a table draw as every combo box does.
  if (item == wxNOT_FOUND || (flags & wxODCB_PAINTING_CONTROL) != 0 || !m_Tabelle || m_Tabelle() == nullptr) {
    CMyComboBox::OnDrawItem(dc, rect, item, flags);
    return;
  }
  const wxString typ = GetString(static_cast<unsigned>(item));
  if (typ.empty()) return;
  const wxString leistung = wxString::FromUTF8(LeistungsText(item));
  // Restored after the two texts, since the same device context goes on to draw other entries.
  const wxColour altVorn = dc.GetTextForeground();
  const bool markiert = (flags & wxODCB_PAINTING_SELECTED) != 0;
  if (markiert) dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
  const wxSize gTyp = dc.GetTextExtent(typ);
  const wxSize gLeistung = dc.GetTextExtent(leistung);
  dc.DrawText(typ, rect.x + 2, rect.y + (rect.height - gTyp.y) / 2);
  // Right-aligned: with rect.x 0, width 200 and a text 40 wide, GetRight() is 199 and the text
  // starts at 157.
  dc.DrawText(leistung, rect.GetRight() - 2 - gLeistung.x, rect.y + (rect.height - gLeistung.y) / 2);
  dc.SetTextForeground(altVorn);
  // A repaint of the same entry must not report it again, so m_nMarkiert remembers the last one.
  // It is mutable because the drawing method is const.
  if (markiert && item != m_nMarkiert && m_BeiMarkierung) {
    m_nMarkiert = item;
    // Beside the list: right of the entry, past the list's scroll bar, at the combo's lower edge.
    wxPoint neben = GetScreenPosition();
    // Without a popup control, x stays at the left edge of the combo box.
    if (wxComboPopup* popup = const_cast<CComboWrzTyp*>(this)->GetPopupControl();
        popup != nullptr && popup->GetControl() != nullptr)
      neben.x = popup->GetControl()->GetScreenPosition().x + rect.GetRight() +
                wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + wxSystemSettings::GetMetric(wxSYS_EDGE_X);
    neben.y = GetScreenPosition().y + GetSize().y;
    const int eintrag = item;
    const auto rueckruf = m_BeiMarkierung;
    // Outside the paint: the window may move and repaint.
    const_cast<CComboWrzTyp*>(this)->CallAfter([rueckruf, eintrag, neben] { rueckruf(eintrag, neben); });
  }
}

// --- the heat-generator page's use of it -------------------------------------------------------------

void CDlgWaerme::VerbindeTypListe() {
  auto* typ = dynamic_cast<CComboWrzTyp*>(Typ());
  if (typ == nullptr) return;
  typ->m_Tabelle = [this] { return Tabelle(); };
  typ->m_BeiMarkierung = [this](int eintrag, const wxPoint& neben) {
    CTabWaerme* t = Tabelle();
    // The call arrives deferred from OnDrawItem; by then the list may have closed, and the window
    // must not appear after it.
    if (Info() == nullptr || Typ() == nullptr || t == nullptr || !Typ()->IsPopupShown()) return;
    if (Info()->ZeigeDatensatz(*t, static_cast<long>(Typ()->GetItemData(eintrag)), Modul())) {
      Info()->Position(neben, wxSize(0, 0));
      Info()->Show();
    }
  };
  typ->Bind(wxEVT_COMBOBOX_DROPDOWN, [typ](wxCommandEvent& e) {
    typ->NeuAufgeklappt();
    // Skip passes the event on, so other handlers of the drop-down still see it.
    e.Skip();
  });
}

void CDlgWaerme::OnHerstellerInfo() {
  CTabHerstell* h = m_Kontext.herstell ? m_Kontext.herstell() : nullptr;
  // GetCurSel is below 0 while no manufacturer is chosen, and then there is no item data to use as
  // a record number.
  if (h == nullptr || Hersteller() == nullptr || Hersteller()->GetCurSel() < 0) return;
  CDlgHrstInfo dlg(this, *h, static_cast<long>(Hersteller()->GetItemData(Hersteller()->GetCurSel())));
  dlg.ShowModal();
}
