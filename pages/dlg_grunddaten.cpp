/*
 * Shows the site's basic data, with one set of edits serving three cases of ambient temperatures.
 * Five values stay bound for the page's whole life, while the seven per-case edits are bound to
 * the chosen case and rebound on each change. Each change stores the fields, swaps the values,
 * adapts the labels and reloads. The height can also come from the place search or be made the
 * proposal, both through messages that carry the address of the value concerned.
 */
#include "pages/dlg_grunddaten.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "calc/basic_data.h"
#include "calc/installation_structure.h"
#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "pages/basic_pages.h"
#include "pages/core/basic_data_view.h"
#include "pages/core/basic_texts.h"
#include "uilib/core/messages.h"
#include "uilib/dlg_orte_search.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr int kFallCombo = 1685;
// The edits bound to the values of one case, in the order of CGrunddaten's per-case members.
constexpr int kFallFelder[] = {1077, 1092, 1078, 1079, 1090, 1085, 1080};

// The order must match kFallFelder, as BindeFallWerte pairs the two by position: entry 0 ties edit
// 1077 to m_Tuo, entry 6 ties 1080 to m_Tuh. The case is used as an index without a check, so
// callers pass 0 to 2.
std::vector<CWDouble*> FallWerte(CGrunddaten& g, int fall) {
  const auto s = static_cast<std::size_t>(fall);
  return {&g.m_Tuo[s], &g.m_Tuo_f[s], &g.m_Tul[s], &g.m_Tuu[s], &g.m_Tuu_f[s], &g.m_Tub[s], &g.m_Tuh[s]};
}

void Zeige(wxWindow& seite, int id, bool sichtbar) {
  if (wxWindow* w = seite.FindWindow(id)) w->Show(sichtbar);
}

// An empty text leaves the label from the resource in place.
void Beschrifte(wxWindow& seite, int id, const std::string& text) {
  if (text.empty()) return;
  if (wxWindow* w = seite.FindWindow(id)) w->SetLabel(wxString::FromUTF8(text));
}

}  // namespace

CDlgGrunddaten::CDlgGrunddaten(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten, kHilfe), m_pDaten(dynamic_cast<CGrunddaten*>(daten)) {
  Felder().m_nHelpContext = kHilfe;
}

void CDlgGrunddaten::OnInitDialog() {
  HebeGruppenHervor(*this, {1274, 1275, 1276, 1277});
  if (m_pDaten == nullptr) return;
  CGrunddaten& g = *m_pDaten;
  for (CWDouble* w : {&g.m_GeoH, &g.m_Se, &g.m_Sh, &g.m_Tl, &g.m_Tl_neb}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  CDokumentAbfrage& doc = g.Dokument();
  const pages::CAussenluftLabels labels = pages::AussenluftLabels(doc.IstMehrfach());
  Beschrifte(*this, 1431, labels.druck);
  Beschrifte(*this, 1088, labels.temperatur);
  if (!doc.IstMehrfach() && m_bNebenluftVerbergen)
    for (int id : {1074, 1075, 1088}) Zeige(*this, id, false);
  FillComboStrings(kFallCombo, pages::kTxtFallErster, pages::kTxtFallLetzter);
  // Only the height is entered here; the rest shows what the profile and the structure set.
  for (int id : {1068, 1069, 1072, 1074, 1077, 1092, 1078, 1079, 1090, 1085, 1080})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->SetReadOnly(true);
  const CAufBauE* aufbau = doc.Aufbau();
  // Without a structure, column 0 decides the case.
  m_nFall = pages::GrunddatenFall(aufbau != nullptr ? aufbau->GetSchachtSpalte() : 0);
  // Case 0 is bound first so that the closing WechsleFall has a bound case to release. If the
  // structure gives case 2, that call takes the values of case 0 off the field list and binds
  // those of case 2.
  m_nVorigerFall = 0;
  BindeFallWerte(0, true);
  if (auto* combo = dynamic_cast<wxChoice*>(FindWindow(kFallCombo))) {
    combo->SetSelection(m_nFall);
    combo->Bind(wxEVT_CHOICE, [this, combo](wxCommandEvent&) { WechsleFall(combo->GetSelection()); });
  }
  BindeNachricht(*this, QUARNM_AUSWAHL, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    // The message carries the address of the value it concerns. Only the height is handled here;
    // for other values the answer 0 reports the message as not handled.
    if (m_pDaten == nullptr || reinterpret_cast<CWerte*>(l) != &m_pDaten->m_GeoH) return 0;
    OrtAuswahl();
    return 1;
  });
  // F2 on the height makes it the proposal; on any other field it only stores the fields.
  BindeNachricht(*this, QUARNM_VOREINSTELLUNG, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    UpdateData(1);
    if (m_pDaten != nullptr && reinterpret_cast<CWerte*>(l) == &m_pDaten->m_GeoH) HoeheAlsVorschlag();
    return 1;
  });
  // The event comes from the picture while the handler belongs to the page, so OnPaint takes the
  // window to draw on from the event.
  if (wxWindow* bild = FindWindow(1641)) bild->Bind(wxEVT_PAINT, &CDlgGrunddaten::OnPaint, this);
  WechsleFall(m_nFall);
}

// Releasing a case only takes its values off the field list; the edits change over when the next
// case is bound. Callers therefore release the old case and then bind the new one.
void CDlgGrunddaten::BindeFallWerte(int fall, bool binden) {
  const std::vector<CWDouble*> werte = FallWerte(*m_pDaten, fall);
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (binden) {
      // The per-case edits show the values of the case chosen; the edit of a value is its field.
      if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(kFallFelder[i]))) e->BindeWert(werte[i]);
      Felder().AddWert(werte[i]);
    } else {
      Felder().RemoveWert(werte[i]);
    }
  }
}

void CDlgGrunddaten::WechsleFall(int fall) {
  if (m_pDaten == nullptr) return;
  // Out-of-range input falls back to case 0, including the -1 a combo without a selection answers.
  if (fall < 0 || fall > 2) fall = 0;
  // Stored while the edits still belong to the old case; after the rebinding their contents would
  // land in the values of the new one.
  UpdateData(1);
  BindeFallWerte(m_nVorigerFall, false);
  BindeFallWerte(fall, true);
  m_nFall = fall;
  m_nVorigerFall = fall;
  // Needed when the case was set from code or corrected above. Setting the selection raises no
  // choice event, so this does not call back into the method.
  if (auto* combo = dynamic_cast<wxChoice*>(FindWindow(kFallCombo)); combo != nullptr && combo->GetSelection() != fall)
    combo->SetSelection(fall);
  SetzeBeschriftung();
  UpdateData(0);
}

void CDlgGrunddaten::SetzeBeschriftung() {
  const pages::CGrunddatenAnsicht a = pages::GrunddatenAnsicht(m_nFall);
  Zeige(*this, 1078, a.freienFeld);
  Zeige(*this, 1082, a.freienFeld);
  Zeige(*this, 1686, a.hinweisWieMuendung);
  Zeige(*this, 1688, a.hinweisLangOben);
  for (int id : {1090, 1091, 1692}) Zeige(*this, id, a.kaltLangFeld);
  Zeige(*this, 1693, a.hinweisLangUnten);
  Beschrifte(*this, 1687, a.labelFreien);
  Beschrifte(*this, 1689, a.labelMuendung);
  Beschrifte(*this, 1690, a.labelMuendungFeucht);
  Beschrifte(*this, 1691, a.labelKalt);
  // Both hint labels get the same text; the flags above decide which of the two positions shows
  // it.
  Beschrifte(*this, 1688, a.hinweisLang);
  Beschrifte(*this, 1693, a.hinweisLang);
  // The cached best size still belongs to the old labels and has to be dropped before the new
  // layout.
  InvalidateBestSize();
  Layout();
}

bool CDlgGrunddaten::OrtAuswahl() {
  CTabPlzOrt* orte = m_pOrte != nullptr ? m_pOrte : theDatenbank.m_pPlzOrt;
  if (m_pDaten == nullptr || orte == nullptr) return false;
  const long satz = m_Ortsuche ? m_Ortsuche(*orte) : [&] {
    CDlgOrteSearch suche(this, *orte, COrteSuche::kNachNamen, true);
    return suche.ShowModal() == wxID_OK ? suche.Gewaehlt() : 0L;
  }();
  if (satz <= 0 || orte->Go(satz) != 0) return false;
  const double hoehe = orte->m_GEOH.Double();
  // A place without a height leaves the page as it was.
  if (hoehe == CTabPlzOrt::kNichtGefunden) return false;
  // Stores what is typed in the other fields before the reload below rewrites them all. The height
  // is set afterwards, or this store would overwrite it with the edit's old text.
  UpdateData(1);
  m_pDaten->m_GeoH.m_dWert = hoehe;
  m_pDaten->m_GeoH.m_nStatus = CWerte::STATUS_VORSCHLAG;
  // Clears the edit's modified mark, so the height from the table does not count as typed.
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1064))) e->DiscardEdits();
  if (orte->m_JPG.IsBound()) m_pDaten->Dokument().Fakt(DQ_ORTSNUMMER, orte->m_ID.Long());
  UpdateData(0);
  return true;
}

// Works on the stored height, not on the edit's text, so the fields must be stored first, as the
// F2 handler does.
void CDlgGrunddaten::HoeheAlsVorschlag() {
  if (m_pDaten == nullptr) return;
  // The record writes its proposal with a decimal point whatever the locale.
  m_pDaten->fnSetVorschlag();
  m_pDaten->fnGetVorschlag(&m_pDaten->m_GeoH);
  UpdateData(0);
}

void CDlgGrunddaten::SaveAndEnd() {
  // A failed store keeps the page open. Otherwise the result of the validation is recorded before
  // the base class ends the page.
  if (!UpdateData(1)) return;
  if (m_pDaten != nullptr) m_pDaten->m_nEingabeStatus = Felder().ValidateAll();
  CZntDialog::SaveAndEnd();
}

// A sketch of the site: a house on the ground, its height above sea level marked by an arrow.
void CDlgGrunddaten::OnPaint(wxPaintEvent& e) {
  auto* bild = dynamic_cast<wxWindow*>(e.GetEventObject());
  if (bild == nullptr) return;
  wxPaintDC dc(bild);
  const wxSize g = bild->GetClientSize();
  // y grows downwards, so the ground lies 6 pixels above the sea-level line. In a picture 60
  // pixels high, sea level is at 58, the ground at 52 and the top of the walls at 34.
  const int boden = g.y - 8;
  dc.SetPen(wxPen(wxColour(0, 0, 128), 1));
  dc.DrawLine(2, g.y - 2, g.x - 2, g.y - 2);  // sea level
  dc.SetPen(wxPen(wxColour(0, 100, 0), 2));
  dc.DrawLine(40, boden, g.x - 4, boden);  // ground
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(wxColour(230, 230, 230)));
  const int haus = g.x / 2;
  dc.DrawRectangle(haus, boden - 18, 34, 18);
  // The roof overhangs the 34-pixel wall by 3 pixels on each side, with its ridge over the middle
  // at haus + 17.
  const wxPoint dach[] = {{haus - 3, boden - 18}, {haus + 17, boden - 32}, {haus + 37, boden - 18}};
  dc.DrawPolygon(3, dach);
  dc.SetBrush(wxBrush(wxColour(150, 60, 40)));
  // Drawn after the roof so that it covers the slope; its top stands 4 pixels above the ridge.
  dc.DrawRectangle(haus + 24, boden - 36, 6, 14);  // the chimney
  dc.SetPen(wxPen(wxColour(200, 0, 0), 1));
  dc.DrawLine(20, g.y - 2, 20, boden);
  dc.DrawLine(16, boden + 4, 20, boden);
  dc.DrawLine(24, boden + 4, 20, boden);
  dc.SetTextForeground(wxColour(200, 0, 0));
  // The lower bound keeps the letter inside a very low picture.
  dc.DrawText("z", 25, std::max(0, boden - 14));
}
