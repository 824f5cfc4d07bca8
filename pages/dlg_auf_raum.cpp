/*
 * Lets the user choose one of four kinds of supply air for an installation room and adapts the
 * pressure field, the picture and the duct's tree entry to it. OnInitDialog binds values and
 * handlers and applies the stored kind through WendeArtAn; a click goes through WaehleArt to the
 * same method. WendeArtAn fetches the rule from pages::ZuluftArtRegel, applies it and calls
 * LeitungsEintrag, which tells the owner to add or remove the entry. m_nBild carries the chosen
 * picture to OnPaint.
 */
#include "pages/dlg_auf_raum.h"

#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/treectrl.h>

#include "calc/installation_room.h"
#include "pages/basic_pages.h"
#include "pages/core/room_rules.h"
#include "pages/dlg_rauh_aus.h"
#include "pages/master_dialog.h"
#include "pages/page_messages.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace seiten;

namespace {
// Indexed by the kind of supply air, so the order must match the values of m_ZuluftArt: kind 3 is
// control 1126, not 1124, which is the pressure field.
constexpr int kArten[] = {1121, 1122, 1123, 1126};
constexpr int kDruck = 1124;
}  // namespace

CDlgAufRaum::CDlgAufRaum(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten, kHilfe), m_pRaum(dynamic_cast<CAufRaum*>(daten)) {
  Felder().m_nHelpContext = kHilfe;
}

void CDlgAufRaum::OnInitDialog() {
  HebeGruppenHervor(*this, {1271, 1272});
  if (m_pRaum == nullptr) return;
  Felder().AddWert(&m_pRaum->m_ZuluftArt);
  CParsedEdit::SubclassWert(&m_pRaum->m_Foerderdruck, this);
  Felder().AddWert(&m_pRaum->m_Foerderdruck);
  for (int i = 0; i < 4; ++i)
    Bind(
        wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { WaehleArt(i); }, kArten[i]);
  BindeNachricht(*this, QUARNM_AUSWAHL, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    // Only the duct's roughness opens the selection; the message is acknowledged with 1 for other
    // values too.
    if (m_pRaum != nullptr && reinterpret_cast<CWerte*>(l) == &m_pRaum->m_Leitung.m_r) RauhigkeitAuswahl();
    return 1;
  });
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    if (e.IsShown()) LeitungsEintrag();
    e.Skip();
  });
  if (wxWindow* bild = FindWindow(1641)) bild->Bind(wxEVT_PAINT, &CDlgAufRaum::OnPaint, this);
  // False marks this as the display of a stored kind and not a click, a difference the rule
  // receives as its second argument.
  WendeArtAn(false);
  UpdateData(0);
  if (m_pRaum->m_ZuluftArt.m_nWert == CAufRaum::ZULUFT_MANUELL)
    if (wxWindow* e = FindWindow(kDruck)) e->SetFocus();
}

void CDlgAufRaum::WendeArtAn(bool klick) {
  const int art = m_pRaum->m_ZuluftArt.m_nWert;
  const pages::CZuluftArtRegel r = pages::ZuluftArtRegel(art, klick);
  // The rule may impose pressure and status. Without that, the manual kind only marks the value as
  // the user's and keeps its number, and for the other kinds both remain unchanged.
  if (r.setztDruck) {
    m_pRaum->m_Foerderdruck.m_dWert = r.druck;
    m_pRaum->m_Foerderdruck.m_nStatus = r.status;
  } else if (art == CAufRaum::ZULUFT_MANUELL) {
    m_pRaum->m_Foerderdruck.m_nStatus = CWerte::STATUS_BENUTZER;
  }
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(kDruck))) {
    e->SetReadOnly(!r.editierbar);
    e->Show(r.sichtbar);
    if (!r.sichtbar)
      e->EnableField(false);
    else
      e->EnableField(true);
  }
  for (int id : {1125, XRCID("1124_label")})
    if (wxWindow* w = FindWindow(id)) w->Show(r.sichtbar);
  m_nBild = r.bild;
  // A kind outside 0..3 ticks the first button but is not corrected in the object.
  if (auto* radio = dynamic_cast<wxRadioButton*>(FindWindow(kArten[art >= 0 && art <= 3 ? art : 0])))
    radio->SetValue(true);
  LeitungsEintrag();
  Layout();
  if (wxWindow* bild = FindWindow(1641)) bild->Refresh();
}

void CDlgAufRaum::WaehleArt(int art) {
  if (m_pRaum == nullptr) return;
  // Stores a typed pressure before the rule can replace it. The new kind must be set before
  // WendeArtAn, which reads it from the object.
  UpdateData(1);
  m_pRaum->m_ZuluftArt.m_nWert = art;
  WendeArtAn(true);
  UpdateData(0);
}

// Runs on each change of kind and whenever the page is shown, so the owner can receive the same
// message repeatedly and must cope with an entry that already exists or is already gone.
void CDlgAufRaum::LeitungsEintrag() {
  if (m_pRaum == nullptr || Owner() == nullptr) return;
  if (m_pRaum->m_ZuluftArt.m_nWert == CAufRaum::ZULUFT_LEITUNG)
    SendeNachricht(Owner(), WM_BAUM_ERGAENZEN, 0, 0);
  else
    SendeNachricht(Owner(), WM_BAUM_LOESCHEN, 1, 0);
}

void CDlgAufRaum::ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) {
  if (m_pRaum == nullptr) return;
  HaengeSeitenEintragAn(baum, eintrag, "Verbrennungsluftleitung", 1, m_pRaum->m_Leitung.m_nEingabeStatus);
}

bool CDlgAufRaum::RauhigkeitAuswahl() {
  if (m_pRaum == nullptr) return false;
  // A set m_RauhigkeitWahl takes the place of the dialog. The lambda is called at once and yields
  // 0.0 when the dialog is cancelled.
  const double r = m_RauhigkeitWahl ? m_RauhigkeitWahl() : [this] {
    CDlgRauhAus dlg(this);
    return dlg.ShowModal() == wxID_OK ? dlg.m_dRauhigkeit : 0.0;
  }();
  // 0.0 stands for no choice, so a roughness of exactly 0 cannot be taken over this way.
  if (r == 0.0) return false;
  UpdateData(1);
  m_pRaum->m_Leitung.m_r.m_dWert = r;
  m_pRaum->m_Leitung.m_r.m_nStatus = CWerte::STATUS_BENUTZER;
  UpdateData(0);
  return true;
}

void CDlgAufRaum::Uebernehmen() {
  // The module's take-over sets the completion state; the page only stores its fields.
  UpdateData(1);
}

void CDlgAufRaum::SaveAndEnd() {
  if (!UpdateData(1)) return;
  if (m_pRaum != nullptr) {
    const int status = Felder().ValidateAll();
    // The duct gets the result of this page's fields, replacing its previous status, before the
    // room is passed on for its own status.
    m_pRaum->m_Leitung.m_nEingabeStatus = status;
    pages::RaumStatusMitLeitung(*m_pRaum, status);
  }
  CZntDialog::SaveAndEnd();
}

// The kinds' pictures: a room with an opening in its wall, rooms joined by a ventilation network,
// or a duct from outside into the room.
void CDlgAufRaum::OnPaint(wxPaintEvent& e) {
  // The handler belongs to the dialog but is bound to the picture window, so the window to draw on
  // comes from the event.
  auto* bild = dynamic_cast<wxWindow*>(e.GetEventObject());
  if (bild == nullptr) return;
  // Must be created even when nothing is drawn, because wxWidgets requires a wxPaintDC in every
  // paint handler; hence it precedes the return for picture 0.
  wxPaintDC dc(bild);
  if (m_nBild == 0) return;
  const wxSize g = bild->GetClientSize();
  dc.SetPen(wxPen(wxColour(60, 60, 60), 2));
  dc.SetBrush(wxBrush(wxColour(240, 240, 240)));
  const int raumB = g.x / 2, raumH = g.y * 2 / 3;
  // In an area of 200 by 120 the room is 100 by 80 at (50, 36), which leaves 4 pixels below it.
  const int x0 = g.x / 4, y0 = g.y - raumH - 4;
  dc.DrawRectangle(x0, y0, raumB, raumH);
  dc.SetBrush(wxBrush(wxColour(200, 80, 40)));
  dc.DrawRectangle(x0 + raumB / 3, y0 + raumH - 30, 24, 26);  // the heat generator
  dc.SetPen(wxPen(wxColour(0, 90, 200), 3));
  switch (m_nBild) {
    case 60:  // an opening to the outside
      dc.DrawLine(x0 - 20, y0 + raumH / 2, x0 + 12, y0 + raumH / 2);
      dc.DrawLine(x0 + 6, y0 + raumH / 2 - 6, x0 + 12, y0 + raumH / 2);
      dc.DrawLine(x0 + 6, y0 + raumH / 2 + 6, x0 + 12, y0 + raumH / 2);
      break;
    case 61:  // a second room joined to this one
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(x0 + raumB, y0, raumB / 2, raumH);
      dc.DrawLine(x0 + raumB + 20, y0 + raumH / 2, x0 + raumB - 10, y0 + raumH / 2);
      break;
    // Taken for every other non-zero picture number. The short second line ends at the right edge
    // of the heat generator, 24 pixels from its left side.
    default:  // a duct from the roof down to the heat generator
      dc.DrawLine(x0 + raumB / 3 + 30, 2, x0 + raumB / 3 + 30, y0 + raumH - 18);
      dc.DrawLine(x0 + raumB / 3 + 30, y0 + raumH - 18, x0 + raumB / 3 + 24, y0 + raumH - 18);
      break;
  }
}
