/*
 * Edits four rows of curve coefficients and draws two diagrams of them. The fields are tied to the
 * values inside the object that Kurven returns, so that object has to outlive the page. A mode
 * choice or a checked value leaves through Melde as a message to the partner page, which
 * SetzePartner must have set before; Anzeigen is the way back, bringing curves, mode and visible
 * rows into the fields and diagrams. ZeichneNeu is the common last step of whatever changes the
 * picture.
 */
#include "pages/appliance_curves_page.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "calc/appliance_curves.h"
#include "calc/heat_generator.h"
#include "pages/heat_generator_multi_page.h"
#include "pages/module_pages.h"
#include "pages/page_messages.h"
#include "platform/report/raster.h"
#include "shell/core/diagram_curves.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace rep = plat::report;

namespace {

constexpr int kVorlage = 346;
constexpr int kHilfe = 136;
constexpr int kNorm = 1609;
constexpr int kFrei = 1610;
constexpr int kSchriftAchsen = 75;  // the axis labels in tenths of a point, smaller than the default

// The ids of one row in the order of the curve set's values: y0..y2 with steady state, y0..y2
// without, b0..b4.
constexpr int kZeilen[4][11] = {
    {1232, 1233, 1234, 1218, 1219, 1220, 1224, 1225, 1226, 1230, 1285},
    {1235, 1236, 1237, 1221, 1222, 1223, 1227, 1228, 1229, 1231, 1282},
    {1268, 1269, 1270, 1262, 1263, 1264, 1274, 1275, 1276, 1277, 1283},
    {1271, 1272, 1273, 1265, 1266, 1267, 1278, 1279, 1280, 1281, 1284},
};

// The values of a set in the order of kZeilen.
std::vector<CWerte*> Werte(CWRZKennlinieFaktoren& s) {
  // The pointers lead into `s` itself, not to copies. Positions 0 to 5 are the temperatures and 6
  // to 10 the draughts; OnInitDialog splits the list there.
  return {&s.m_Mit[0], &s.m_Mit[1], &s.m_Mit[2], &s.m_Ohne[0], &s.m_Ohne[1], &s.m_Ohne[2],
          &s.m_B[0],   &s.m_B[1],   &s.m_B[2],   &s.m_B[3],    &s.m_B[4]};
}

}  // namespace

// --- the diagram window ------------------------------------------------------------------------

CKurvenFenster::CKurvenFenster(wxWindow* eltern, std::unique_ptr<CWndDiagBasis> diagramm)
    : wxWindow(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "DIAG"),
      m_pDiagramm(std::move(diagramm)) {
  // wxAutoBufferedPaintDC in OnPaint requires this style, which also stops the background from
  // being erased separately.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // One canvas unit per pixel; fonts are sized for the screen's resolution.
  const double proPunkt = GetDPI().y > 0 ? GetDPI().y / 72.0 : 96.0 / 72.0;
  // At 96 dpi a point is 96 / 72 = 1.33 units, so the axis labels of 7.5 points come out 10 pixels
  // high. The same ratio serves when no resolution is reported.
  m_pDiagramm->m_XAchse.m_dEinheitenProPunkt = proPunkt;
  m_pDiagramm->m_YAchse.m_dEinheitenProPunkt = proPunkt;
  Bind(wxEVT_PAINT, &CKurvenFenster::OnPaint, this);
}

// Defined here because the header only declares CWndDiagBasis, and the unique_ptr needs the
// complete type to delete it.
CKurvenFenster::~CKurvenFenster() = default;

void CKurvenFenster::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize groesse = GetClientSize();
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // A window without area is left before the rasterizer is asked for an image of no size.
  if (groesse.x <= 0 || groesse.y <= 0) return;
  const rep::Image bild = rep::RasterizeDrawing(
      [this](rep::Canvas& c, const rep::Rect& r) { m_pDiagramm->DrawToDC(c, r, true); }, groesse.x, groesse.y);
  ++m_nZeichnungen;
  if (bild.Empty()) return;
  wxImage img(bild.width, bild.height);
  unsigned char* ziel = img.GetData();
  const std::size_t n = static_cast<std::size_t>(bild.width) * static_cast<std::size_t>(bild.height);
  // Repacks four bytes per pixel into the three of wxImage and drops the alpha: pixel 2 moves from
  // bytes 8 to 10 to bytes 6 to 8.
  for (std::size_t i = 0; i < n; ++i) {
    ziel[3 * i] = bild.rgba[4 * i];
    ziel[3 * i + 1] = bild.rgba[4 * i + 1];
    ziel[3 * i + 2] = bild.rgba[4 * i + 2];
  }
  dc.DrawBitmap(wxBitmap(img), 0, 0);
}

// --- the page ----------------------------------------------------------------------------------

CDlgWrzKennlinien::CDlgWrzKennlinien(CWRZKennlinie* kurven) : CZntDialog(kVorlage, kurven, kHilfe) {}

// The unchecked cast holds because the constructor accepts nothing but a CWRZKennlinie.
CWRZKennlinie& CDlgWrzKennlinien::Kurven() { return *static_cast<CWRZKennlinie*>(Daten()); }

const std::vector<int>& CDlgWrzKennlinien::KoeffizientenIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (const auto& zeile : kZeilen) v.insert(v.end(), std::begin(zeile), std::end(zeile));
    return v;
  }();
  return ids;
}

// The diagrams and handlers are set up before Anzeigen fills and draws the page, and the partner
// is looked for last, so that it meets a finished page.
void CDlgWrzKennlinien::OnInitDialog() {
  if (auto* s = dynamic_cast<wxScrolledWindow*>(FindWindow("seiteninhalt"))) {
    // The area and its group boxes hand the fields' messages on to the page.
    auto leite = [](wxWindow& von) {
      // Each window passes the message to its own parent, so it climbs step by step, and the
      // answer travels back to the sender through SetErgebnis.
      von.Bind(QK_EVT_FENSTER_NACHRICHT, [ziel = von.GetParent()](CFensterNachricht& e) {
        e.SetErgebnis(SendeNachricht(ziel, e.Nachricht(), e.WParam(), e.LParam()));
      });
    };
    for (wxWindow* kind : s->GetChildren())
      if (dynamic_cast<wxStaticBox*>(kind) != nullptr) leite(*kind);
    leite(*s);
    s->SetScrollRate(10, 10);
    s->SetMinSize(wxSize(200, 150));
    SetMinSize(wxSize(200, 150));
  }
  // The diagrams take the places of their placeholders.
  auto ersetze = [this](int id, CWndDiagKennlinie_WRZ::Art art) -> CKurvenFenster* {
    wxWindow* platz = FindWindow(id);
    if (platz == nullptr) return nullptr;
    // The new window has an id of its own, so from here on it is reached through m_pTw and m_pPw,
    // not by the placeholder's id. Both stay null if the placeholder is missing.
    auto* f = new CKurvenFenster(platz->GetParent(), std::make_unique<CWndDiagKennlinie_WRZ>(art, kSchriftAchsen));
    f->SetMinSize(platz->GetMinSize());
    f->SetSize(platz->GetRect());
    // The swap must come before Destroy: a destroyed window drops out of its sizer, and the slot
    // would be lost.
    if (wxSizer* sizer = platz->GetContainingSizer()) sizer->Replace(platz, f);
    platz->Destroy();
    return f;
  };
  m_pTw = ersetze(1544, CWndDiagKennlinie_WRZ::Art::TW);
  m_pPw = ersetze(1545, CWndDiagKennlinie_WRZ::Art::PW);

  for (int id : {1310, 1311, 1312, 1313}) Felder().AddHighlightId(id);
  for (int id = 1377; id <= 1388; ++id)
    if (wxWindow* w = FindWindow(id)) w->SetForegroundColour(wxColour(0, 128, 0));
  for (int id : {1376, 1389})
    if (wxWindow* w = FindWindow(id)) w->SetForegroundColour(wxColour(128, 0, 0));

  // Temperatures of the four rows, then their draughts.
  CWRZKennlinie& k = Kurven();
  for (int teil = 0; teil < 2; ++teil)
    for (auto& satz : k.m_Satz) {
      const std::vector<CWerte*> werte = Werte(satz);
      // The first pass takes positions 0 to 5 of each set, the second 6 to 10.
      for (std::size_t i = teil == 0 ? 0 : 6; i < (teil == 0 ? 6u : 11u); ++i) {
        Felder().AddWert(werte[i]);
        CParsedEdit::SubclassWert(werte[i], this);
      }
    }

  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnNachEN13384(); }, kNorm);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnFreiEingebbar(); }, kFrei);
  // The message carries the address of the checked value as a number; the cast turns it back into
  // the pointer.
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t wert) -> std::intptr_t {
    return OnWertPruefen(reinterpret_cast<CWerte*>(wert));
  });
  ZeichneLegende();

  Anzeigen(k, m_nModus, m_bTeillast, m_bEinstellwert);
  // The heat-generator page made before this one takes it as its partner now.
  if (GetParent() != nullptr)
    for (wxWindow* kind : GetParent()->GetChildren())
      if (auto* seite = dynamic_cast<CDlgWaermeM*>(kind); seite != nullptr && &seite->Modul().m_Kennlinie == &k) {
        // The partner is recognised by address: its module must hold this very curve object, not
        // an equal one. The first match ends the search.
        seite->VerbindeKennlinien(this);
        break;
      }
}

int CDlgWrzKennlinien::UpdateData(int store) {
  // Curves after the standard are derived from the heat generator's values and shown read-only:
  // nothing typed can be stored, and storing their rounded texts back would change the curves
  // of a heat generator that was only looked at.
  if (store && m_nModus == MODUS_NORM) return 1;
  // Loading passes in both modes, so Anzeigen can fill the read-only fields as well.
  return CZntDialog::UpdateData(store);
}

// Neither pointer is owned. Melde and the diagrams use them later, so they must be replaced or set
// to null before the page or module behind them goes away.
void CDlgWrzKennlinien::SetzePartner(wxWindow* seite, CWaerme* modul) {
  m_pPartner = seite;
  m_pModul = modul;
  for (CKurvenFenster* f : {m_pTw, m_pPw})
    if (f != nullptr)
      if (auto* d = dynamic_cast<CWndDiagKennlinie_WRZ*>(&f->Diagramm())) d->m_pWaerme = modul;
  ZeichneNeu();
}

void CDlgWrzKennlinien::Anzeigen(const CWRZKennlinie& kurven, int modus, bool teillast, bool einstellwert) {
  CWRZKennlinie& k = Kurven();
  // The values are copied into the existing object because the fields are tied to it; pointing the
  // page at `kurven` would leave them on the old values.
  if (&kurven != &k) k = kurven;
  m_nModus = modus;
  m_bTeillast = teillast;
  m_bEinstellwert = einstellwert;
  for (int zeile = 0; zeile < 4; ++zeile)
    for (int id : kZeilen[zeile]) {
      auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id));
      if (e == nullptr) continue;
      e->SetReadOnly(modus == MODUS_NORM);
      // The first two rows are always visible. With only `teillast` set, rows 0 to 2 show and row
      // 3 is hidden.
      e->Show(zeile < 2 || (zeile == 2 && teillast) || (zeile == 3 && einstellwert));
    }
  // SetValue sends no wxEVT_RADIOBUTTON, so showing a mode does not report it to the partner
  // again.
  if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(modus == MODUS_NORM ? kNorm : kFrei))) r->SetValue(true);
  UpdateData(0);
  Layout();
  ZeichneNeu();
}

// Calls the handler itself because SetValue raises no event, so each call notifies the partner.
// The mode is set first, so a partner that asks for Modus() meanwhile gets the new one. The
// fields' read-only state changes only in Anzeigen.
void CDlgWrzKennlinien::SetzeNormModus(bool norm) {
  m_nModus = norm ? MODUS_NORM : MODUS_FREI;
  if (wxWindow* b = FindWindow(kNorm)) b->Enable(norm);
  if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(norm ? kNorm : kFrei))) r->SetValue(true);
  if (norm)
    OnNachEN13384();
  else
    OnFreiEingebbar();
}

// Without a partner the report is dropped. The pointer is cast to wxWindow* before it becomes a
// number, so the receiver has to turn it back into exactly that type.
void CDlgWrzKennlinien::Melde(int code) {
  if (m_pPartner != nullptr)
    SendeNachricht(m_pPartner, seiten::WM_PARTNER, static_cast<std::uintptr_t>(code),
                   reinterpret_cast<std::intptr_t>(static_cast<wxWindow*>(this)));
}

void CDlgWrzKennlinien::OnNachEN13384() { Melde(MELDUNG_NORM); }

void CDlgWrzKennlinien::OnFreiEingebbar() {
  Melde(MELDUNG_FREI);
  // The focus follows the report, since the partner reacts within that call. A page not on screen
  // must not draw the focus to itself.
  if (wxWindow* e = FindWindow(1218); e != nullptr && e->IsShownOnScreen()) e->SetFocus();
}

// The redraw comes last so that the diagrams also show what the partner changed in response to the
// edit.
int CDlgWrzKennlinien::OnWertPruefen(CWerte* wert) {
  Felder().OnWertPruefen(wert);
  Melde(MELDUNG_BEARBEITET);
  ZeichneNeu();
  return 1;
}

void CDlgWrzKennlinien::ZeichneNeu() {
  for (CKurvenFenster* f : {m_pTw, m_pPw})
    if (f != nullptr) {
      // The range must be fresh before the repaint, which Refresh only queues.
      if (auto* d = dynamic_cast<CWndDiagBasis*>(&f->Diagramm())) d->BerechneBereich();
      f->Refresh();
    }
}

void CDlgWrzKennlinien::ZeichneLegende() {
  // Under each label a line in its curves' colour, as long as the longest label is wide.
  wxWindow* laengste = FindWindow(1613);
  const int laenge = laengste != nullptr ? laengste->GetBestSize().x : 40;
  const std::pair<int, wxColour> linien[] = {
      {1611, wxColour(0, 0, 255)}, {1612, wxColour(255, 0, 0)}, {1613, wxColour(0, 128, 0)}};
  for (const auto& [id, farbe] : linien) {
    wxWindow* l = FindWindow(id);
    wxSizer* sizer = l != nullptr ? l->GetContainingSizer() : nullptr;
    if (sizer == nullptr) continue;
    int index = 0;
    // Finds the label's position in its sizer; a label at position 2 gets its line inserted at 3,
    // directly after it.
    for (wxSizerItem* item : sizer->GetChildren()) {
      if (item->GetWindow() == l) break;
      ++index;
    }
    auto* linie = new wxPanel(l->GetParent(), wxID_ANY, wxDefaultPosition, wxSize(laenge, 2));
    linie->SetBackgroundColour(farbe);
    linie->SetMinSize(wxSize(laenge, 2));
    sizer->Insert(static_cast<std::size_t>(index) + 1, linie, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
  }
}

// --- registration ------------------------------------------------------------------------------

void RegistriereKennlinienSeiten(CSeitenRegister& reg) {
  reg.Registriere(kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    auto* kurven = dynamic_cast<CWRZKennlinie*>(daten);
    // Null data fails the cast just like data of another class, and the factory then gives no
    // page.
    if (kurven == nullptr) return nullptr;
    return std::make_unique<CDlgWrzKennlinien>(kurven);
  });
  // The heat-generator page of a multiple occupancy works with the curve page.
  reg.Registriere(102, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    auto* modul = dynamic_cast<CWaerme*>(daten);
    if (modul == nullptr) return nullptr;
    // One template number serves two page classes; the document decides which when the page is
    // made.
    if (modul->Dokument().IstMehrfach()) return std::make_unique<CDlgWaermeM>(modul, StandardWaermeKontext());
    return std::make_unique<CDlgWaerme>(modul, StandardWaermeKontext());
  });
}
