/*
 * Shows the measure pages and connects their toggles directly to the numbers they change. A page
 * is constructed first and prepared later: Vorbereiten calls the virtual BindeKnoepfe, which hands
 * each toggle the address of its value. On the pressure page a click in the sketch runs through
 * KlickInSkizze, which changes m_Auswahl and then brings the title, the toggles and the sketch up
 * to date. The sketch holds a reference to that same m_Auswahl, so a repaint is enough to show a
 * new choice.
 */
#include "pages/pge_msn.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "calc/installation_structure.h"
#include "document/commands.h"
#include "platform/report/raster.h"
#include "platform/text/text.h"
#include "uilib/command_ids.h"

namespace rep = plat::report;

namespace {
// The first four ids are looked up among the template's controls; kSkizze is given to the window
// that the page creates itself.
constexpr int kAnweisung = 1501;
constexpr int kSkizzenPlatz = 1390;
constexpr int kGruppeAllgemein = 1310;
constexpr int kGruppeFeuerstaette = 1311;
constexpr int kSkizze = 4711;
// The installation's module commands and the calculation accept the sheet.
constexpr int kSeitenBefehle[] = {qkcmd::ID_BERECHNEN, qkcmd::ID_AUFSTELLRAUM, qkcmd::ID_GRUNDDATEN, qkcmd::ID_AUFBAU};
}  // namespace

CZntPropPage::CZntPropPage(int vorlage, const char* titel) : CQUARNPropPage(vorlage, 0, nullptr), m_pTitel(titel) {
  for (int befehl : kSeitenBefehle)
    Bind(
        wxEVT_MENU,
        [this, befehl](wxCommandEvent&) {
          // The command is noted before the sheet ends, so that GemerkterBefehl can still tell
          // afterwards which one it was.
          m_nBefehl = befehl;
          SaveAndEnd();
        },
        WxCommandId(befehl));
}

void CZntPropPage::OnInitDialog() {
  CQUARNPropPage::OnInitDialog();
  Vorbereiten();
}

// Kept out of the constructor because BindeKnoepfe is virtual and the derived page does not exist
// yet at that point. OnInitDialog calls it too, and the flag turns every call after the first into
// a no-op. Layout comes last, since binding wraps texts and may replace the sketch's place.
void CZntPropPage::Vorbereiten() {
  if (m_bVorbereitet) return;
  m_bVorbereitet = true;
  if (wxWindow* g = FindWindow(kGruppeAllgemein)) g->SetForegroundColour(wxColour(0, 0, 255));
  BindeKnoepfe();
  Layout();
}

namespace {
const char* SeitenTitel(pages::MsnSeite seite) {
  switch (seite) {
    case pages::MsnSeite::Druck: return "Druckbedingung nicht erfüllt";
    case pages::MsnSeite::Temperatur: return "Temperaturbedingung nicht erfüllt";
    default: return "min. Abgasgeschwindigkeit nicht erfüllt";
  }
}
int SeitenVorlage(pages::MsnSeite seite) {
  switch (seite) {
    case pages::MsnSeite::Druck: return 378;
    case pages::MsnSeite::Temperatur: return 379;
    default: return 380;
  }
}
}  // namespace

// The text beside a toggle (its id with a 9 appended) breaks into lines of a narrow column.
void CPgeMsn::WickleText(int knopf) {
  // Toggle 1320, for example, has its text in control 13209. The cast gives null when that control
  // is missing or is no static text, and then nothing is wrapped.
  if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(knopf * 10 + 9))) text->Wrap(FromDIP(230));
}

CPgeMsn::CPgeMsn(pages::MsnSeite seite, COpti_M& opti)
    : CZntPropPage(SeitenVorlage(seite), SeitenTitel(seite)), m_Seite(seite), m_Opti(opti) {}

void CPgeMsn::BindeKnoepfe() {
  // The toggles keep addresses inside m_Opti, so the object passed to the constructor must outlive
  // the page.
  std::int32_t* feld = pages::MassnahmenFeld(m_Opti, m_Seite);
  for (const pages::CMassnahmeKnopf& k : pages::MassnahmenMehrfach(m_Seite)) {
    m_Knoepfe.Binde(this, k.id, k.bild, &feld[k.massnahme]);
    WickleText(k.id);
  }
}

CPgeMsn_P::CPgeMsn_P(COpti_M& opti, CAufBauE* aufbau)
    : CPgeMsn(pages::MsnSeite::Druck, opti), m_pAufbau(aufbau), m_Auswahl(opti) {}

void CPgeMsn_P::BindeKnoepfe() {
  CPgeMsn::BindeKnoepfe();
  for (const pages::CMassnahmeKnopf& k : pages::MassnahmenJeFeuerstaette()) {
    // These toggles work on the buffer in m_Auswahl and not on m_Opti; Schreibe passes the buffer
    // on.
    m_JeFeuerstaette.Binde(this, k.id, k.bild, &m_Auswahl.werte[k.massnahme]);
    WickleText(k.id);
  }
  if (wxWindow* g = FindWindow(kGruppeFeuerstaette)) g->SetForegroundColour(wxColour(0, 0, 255));
  if (auto* a = dynamic_cast<wxStaticText*>(FindWindow(kAnweisung))) {
    a->SetForegroundColour(wxColour(0, 128, 0));
    a->Wrap(FromDIP(220));
  }
  // The sketch takes the place the template keeps for it.
  if (wxWindow* platz = FindWindow(kSkizzenPlatz)) {
    // The sketch gets the placeholder's parent, which may be a panel, because a sizer can only
    // hold windows of its own parent. Size and sizer position are taken over before Destroy, as
    // the placeholder leaves its sizer when it goes.
    m_pSkizze = new CMsnSkizze(platz->GetParent(), m_pAufbau, m_Auswahl);
    m_pSkizze->SetMinSize(platz->GetMinSize());
    if (wxSizer* s = platz->GetContainingSizer()) s->Replace(platz, m_pSkizze);
    platz->Destroy();
    m_pSkizze->klick = [this](const wxPoint& p) { KlickInSkizze(p); };
  }
  SetzeTitel();
}

void CPgeMsn_P::SetzeTitel() {
  if (auto* g = dynamic_cast<wxStaticBox*>(FindWindow(kGruppeFeuerstaette)))
    g->SetLabel(wxString::FromUTF8(
        plat::Format(pages::kTxtFeuerstaettenMassnahmen.Lade().c_str(), m_Auswahl.Belegung(), m_Auswahl.Platz())));
}

// Waehle must run first, since the title, the toggles and the sketch all read m_Auswahl. The
// toggles stay bound to the same elements, so they need Aktualisiere to show the values now held
// there.
bool CPgeMsn_P::KlickInSkizze(const wxPoint& punkt) {
  int belegung = 0, platz = 0;
  if (m_pAufbau == nullptr || !m_pAufbau->TrefferElement(punkt.x, punkt.y, belegung, platz)) return false;
  m_Auswahl.Waehle(belegung, platz);
  SetzeTitel();
  m_JeFeuerstaette.Aktualisiere();
  Layout();
  if (m_pSkizze != nullptr) m_pSkizze->Refresh();
  return true;
}

void CPgeMsn_P::Schreibe() { m_Auswahl.Schreibe(); }

CMsnSkizze::CMsnSkizze(wxWindow* parent, CAufBauE* aufbau, const pages::CDruckAuswahl& auswahl)
    : wxWindow(parent, kSkizze, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE),
      m_pAufbau(aufbau),
      m_Auswahl(auswahl) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CMsnSkizze::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    Refresh();
    e.Skip();
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    // An empty std::function would throw when called, so a sketch without a receiver ignores the
    // click.
    if (klick) klick(e.GetPosition());
    e.Skip();
  });
}

void CMsnSkizze::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize groesse = GetClientSize();
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // Reset before the early return, so that Markiert reports all zeros when nothing could be drawn.
  m_Markiert = CSkizzenRechteck();
  if (m_pAufbau == nullptr || groesse.x <= 0 || groesse.y <= 0) return;
  const rep::Image bild = rep::RasterizeDrawing(
      [this, groesse](rep::Canvas& c, const rep::Rect&) {
        m_Markiert =
            pages::DrawMassnahmeSkizze(*m_pAufbau, c, groesse.x, groesse.y, m_Auswahl.Belegung(), m_Auswahl.Platz());
      },
      groesse.x, groesse.y);
  ++m_nZeichnungen;
  if (bild.Empty()) return;
  wxImage img(bild.width, bild.height);
  unsigned char* ziel = img.GetData();
  const std::size_t n = static_cast<std::size_t>(bild.width) * static_cast<std::size_t>(bild.height);
  // Copies four bytes per pixel into three and drops alpha: pixel 2 is read from bytes 8 to 10 and
  // written to bytes 6 to 8.
  for (std::size_t i = 0; i < n; ++i) {
    ziel[3 * i] = bild.rgba[4 * i];
    ziel[3 * i + 1] = bild.rgba[4 * i + 1];
    ziel[3 * i + 2] = bild.rgba[4 * i + 2];
  }
  dc.DrawBitmap(wxBitmap(img), 0, 0);
}
