/*
 * Puts a bar of navigation buttons above a dialog's own content and turns a click on one of them
 * into a result code, a target and a section index. The free functions hold the rules as small
 * tables and sums; OnInitDialog asks them for sizes, pictures and states and builds the controls
 * from the answers. The flags, the section counts and the incoming target must be set before
 * OnInitDialog, which reads them once. A click runs from the button's handler through
 * KnopfGeklickt to Klick and ends in SaveAndEnd.
 */
#include "pages/alternate_page.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "platform/profile/profile.h"

namespace alternativ {

// Either condition alone selects the medium pictures: width 1024 with text height 16 gives 84 and
// "M_", width 800 with height 17 gives 104 and no prefix.
CKnopfGroesse KnopfGroesse(int bildschirmBreite, int textHoehe) {
  if (bildschirmBreite < 800 || textHoehe < 17) return {84, "M_"};
  return {104, ""};
}

// Mirrors Klick: the pressed button is the one whose click records this number, as the target or,
// for buttons 0 and 1, as the result code. An unlisted target comes back unchanged, so 12 gives
// {-1, 12}.
CGedrueckt GedrueckterKnopf(int ziel) {
  switch (ziel) {
    case 2: return {2, 0};
    case 3: return {6, 0};
    case 4: return {4, 4};
    case 5: return {3, 5};
    case 7: return {5, 0};
    case 40001: return {0, 40006};
    case 40006: return {1, 2};
    default: return {-1, ziel};
  }
}

// On false `klick` keeps what it held. In the section group the index runs through both triples,
// so index 4 gives target 4 and section 1.
bool Klick(bool abschnittsGruppe, int index, CKlick& klick) {
  if (abschnittsGruppe) {
    if (index < 0 || index > 5) return false;
    klick = {1, index < 3 ? 5 : 4, index % 3};
    return true;
  }
  switch (index) {
    case 0: klick = {40001, -1, -1}; return true;
    case 1: klick = {40006, -1, -1}; return true;
    // Buttons 2 to 4 reset the section to 0, so one chosen earlier does not carry over; the other
    // main buttons leave it alone.
    case 2: klick = {1, 2, 0}; return true;
    case 3: klick = {1, 5, 0}; return true;
    case 4: klick = {1, 4, 0}; return true;
    case 5: klick = {1, 7, -1}; return true;
    case 6: klick = {1, 3, -1}; return true;
    default: return false;
  }
}

std::vector<bool> AbschnittsKnoepfe(int anzahl) { return {anzahl >= 1, anzahl >= 1, anzahl >= 2}; }

// Index 1 with "M_" gives "M_HEIZ_B_N" and "M_HEIZ_B_D", plus "M_HEIZ_B_N" for focus and
// "M_HEIZ_B_U" for disabled. An index outside 0 to 6 gives four empty names.
CKnopfBilder HauptknopfBilder(int index, const std::string& praefix) {
  // The stems in the bar's order; the buttons that can be switched off have a disabled picture.
  static const char* const kStamm[] = {"GRUND", "HEIZ", "WRZ", "VERB", "SCHORN", "KOPF", "NLV"};
  if (index < 0 || index > 6) return {};
  const std::string stamm = praefix + kStamm[index] + "_B_";
  CKnopfBilder b{stamm + "N", stamm + "D", {}, {}};
  // These are the same three buttons that OnInitDialog enables by flag; the two places must stay
  // in step.
  if (index == 1 || index == 5 || index == 6) {
    b.fokus = stamm + "N";
    b.gesperrt = stamm + "U";
  }
  return b;
}

// Counts from 1, unlike the button indexes: 2 gives "ZWEI_B_N" and "ZWEI_B_D".
CKnopfBilder AbschnittsknopfBilder(int nummer) {
  static const char* const kStamm[] = {"EINS", "ZWEI", "DREI"};
  if (nummer < 1 || nummer > 3) return {};
  const std::string stamm = std::string(kStamm[nummer - 1]) + "_B_";
  return {stamm + "N", stamm + "D", {}, {}};
}

// Takes the larger of size and reference in each direction, then adds the margins: 300 × 400
// against a reference of 500 × 350 becomes 510 × 448.
CWachstum Wachstum(int breite, int hoehe, int refBreite, int refHoehe) {
  const int c = breite < refBreite ? refBreite - breite : 0;
  const int e = hoehe < refHoehe ? refHoehe - hoehe : 0;
  return {breite + c + 10, hoehe + e + 48};
}

}  // namespace alternativ

namespace {
// The buttons' texts in the order of the bar.
const char* const kHauptTexte[] = {"Grunddaten",  "Heizraum", "Feuerstätte", "Verbindung",
                                   "Schornstein", "Kopf",     "Nebenluft"};
}  // namespace

CDLGZntAlternate::CDLGZntAlternate(int vorlage, CQUARNBase* daten, int helpId)
    : CZntDialog(vorlage, daten, helpId), m_bAlternativ(plat::GetProfileInt("Global", "Alternate", 0) != 0) {}

wxSize CDLGZntAlternate::ReferenzGroesse(wxWindow& fenster) {
  // 368 × 317 dialog units of the system's dialog font, but never more than the screen leaves
  // for the window with its bar (the dialog must stay whole on an 800 × 600 screen).
  static const wxSize referenz = [&fenster] {
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const int nummer = wxDisplay::GetFromWindow(&fenster);
    const wxRect frei = wxDisplay(nummer == wxNOT_FOUND ? 0u : static_cast<unsigned>(nummer)).GetClientArea();
    // Multiplying before the integer division keeps the fraction. A character of 8 × 16 gives 736
    // × 634; with a free area of 800 × 600 the height is then cut to 480.
    return wxSize(std::min(368 * dc.GetCharWidth() / 4, frei.width - 40),
                  std::min(317 * dc.GetCharHeight() / 8, frei.height - 120));
  }();
  return referenz;
}

namespace {

// Without a normal picture the button stays bare, which OnInitDialog tests to fall back on a
// digit. A pressed button takes the pressed picture for its focus state too, so gaining the focus
// does not make it look released.
void SetzeBilder(wxButton& k, const alternativ::CKnopfBilder& namen, bool gedrueckt) {
  const wxBitmap normal = alternativ::KnopfBild(gedrueckt ? namen.gedrueckt : namen.normal);
  if (!normal.IsOk()) return;
  k.SetBitmap(normal);
  k.SetBitmapPressed(alternativ::KnopfBild(namen.gedrueckt));
  if (!namen.fokus.empty()) k.SetBitmapFocus(alternativ::KnopfBild(gedrueckt ? namen.gedrueckt : namen.fokus));
  if (!namen.gesperrt.empty()) k.SetBitmapDisabled(alternativ::KnopfBild(namen.gesperrt));
}

}  // namespace

// In the plain mode nothing is created, so Hauptknopf and Abschnittsknopf answer null.
void CDLGZntAlternate::OnInitDialog() {
  if (!m_bAlternativ) return;
  const int nummer = wxDisplay::GetFromWindow(this);
  const wxRect schirm = wxDisplay(nummer == wxNOT_FOUND ? 0u : static_cast<unsigned>(nummer)).GetGeometry();
  // The text height of the page's own font decides between the medium and the large pictures.
  const alternativ::CKnopfGroesse groesse = alternativ::KnopfGroesse(schirm.width, GetCharHeight());
  const alternativ::CGedrueckt gedrueckt = alternativ::GedrueckterKnopf(m_nZiel);
  m_nGedrueckt = gedrueckt.knopf;
  // The bar goes above the page's own content; the pressed button shows its pressed picture.
  auto* leiste = new wxBoxSizer(wxHORIZONTAL);
  for (int i = 0; i < 7; ++i) {
    auto* k = new wxButton(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(groesse.breite, 24),
                           wxBU_EXACTFIT | wxBORDER_NONE);
    const alternativ::CKnopfBilder namen = alternativ::HauptknopfBilder(i, groesse.praefix);
    SetzeBilder(*k, namen, i == m_nGedrueckt);
    m_HauptBilder.push_back(i == m_nGedrueckt ? namen.gedrueckt : namen.normal);
    k->SetToolTip(wxString::FromUTF8(kHauptTexte[i]));
    k->SetMinSize(wxSize(groesse.breite, 24));
    // The index is captured by value, since the loop variable is gone when the click comes.
    k->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { KnopfGeklickt(false, i); });
    leiste->Add(k);
    m_Haupt.push_back(k);
  }
  m_Haupt[1]->Enable(m_bHeizraum);
  m_Haupt[5]->Enable(m_bKopf);
  m_Haupt[6]->Enable(m_bNebenluft);
  auto* abschnitte = new wxBoxSizer(wxHORIZONTAL);
  const std::vector<bool> verb = alternativ::AbschnittsKnoepfe(m_nAbschnitteVerb);
  const std::vector<bool> schorn = alternativ::AbschnittsKnoepfe(m_nAbschnitteSchorn);
  // With a section target, the section's button shows pressed.
  const int gedrueckterAbschnitt = m_nZiel == 5 ? m_nAbschnitt : m_nZiel == 4 ? 3 + m_nAbschnitt : -1;
  for (int i = 0; i < 6; ++i) {
    auto* k =
        new wxButton(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(21, 15), wxBU_EXACTFIT | wxBORDER_NONE);
    SetzeBilder(*k, alternativ::AbschnittsknopfBilder(i % 3 + 1), i == gedrueckterAbschnitt);
    if (!k->GetBitmap().IsOk()) k->SetLabel(wxString::Format("%d", i % 3 + 1));
    k->SetMinSize(wxSize(21, 15));
    k->Enable(i < 3 ? verb[static_cast<std::size_t>(i)] : schorn[static_cast<std::size_t>(i - 3)]);
    k->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { KnopfGeklickt(true, i); });
    abschnitte->Add(k, 0, wxRIGHT, i == 2 ? 24 : 0);
    m_Abschnitte.push_back(k);
  }
  // Has to follow the choice of the section button above, which still needs the incoming target.
  if (m_nZiel == 4 || m_nZiel == 5)
    m_nZiel = 0;  // the section button shows it
  else
    m_nZiel = gedrueckt.ziel;
  if (m_nGedrueckt >= 0) m_Haupt[static_cast<std::size_t>(m_nGedrueckt)]->SetFocus();
  // A dialog smaller than the reference grows to it, its content in the middle below the bar.
  const wxSize vorher = GetClientSize();
  const wxSize referenz = ReferenzGroesse(*this);
  const alternativ::CWachstum w = alternativ::Wachstum(vorher.x, vorher.y, referenz.x, referenz.y);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(leiste, 0, wxALIGN_CENTRE_HORIZONTAL | wxTOP, 3);
  alles->Add(abschnitte, 0, wxALIGN_CENTRE_HORIZONTAL | wxTOP, 8);
  if (wxSizer* inhalt = GetSizer()) {
    // The false keeps the page's old sizer alive; SetSizer would otherwise delete it before it is
    // added below the bar.
    SetSizer(alles, false);
    alles->Add(inhalt, 1, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  } else {
    SetSizer(alles);
  }
  SetMinClientSize(wxSize(w.breite, w.hoehe));
  SetClientSize(wxSize(w.breite, w.hoehe));
  // Bound only here, so a plain page gets no frame.
  Bind(wxEVT_PAINT, &CDLGZntAlternate::OnPaint, this);
  Layout();
}

// A -1 from Klick leaves the member as it is. The whole choice is recorded before SaveAndEnd runs;
// a refused index changes nothing and leaves the page open.
void CDLGZntAlternate::KnopfGeklickt(bool abschnittsGruppe, int index) {
  alternativ::CKlick klick;
  if (!alternativ::Klick(abschnittsGruppe, index, klick)) return;
  SetResultCode(klick.ergebnis);
  if (klick.ziel >= 0) m_nZiel = klick.ziel;
  if (klick.abschnitt >= 0) m_nAbschnitt = klick.abschnitt;
  SaveAndEnd();
}

wxButton* CDLGZntAlternate::Hauptknopf(int index) const {
  return index >= 0 && index < static_cast<int>(m_Haupt.size()) ? m_Haupt[static_cast<std::size_t>(index)] : nullptr;
}

wxButton* CDLGZntAlternate::Abschnittsknopf(int index) const {
  return index >= 0 && index < static_cast<int>(m_Abschnitte.size()) ? m_Abschnitte[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

// The frame around the content, in the heading's background colour.
void CDLGZntAlternate::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const CUeberschriftFarbe& f = Ueberschrift().hintergrund;
  dc.SetPen(wxPen(wxColour(f.rot, f.gruen, f.blau), 5));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  const wxSize c = GetClientSize();
  // With a client area of 500 × 400 the frame starts at (3, 30), measures 494 × 342 and so ends 28
  // pixels above the lower edge.
  dc.DrawRectangle(3, 30, c.x - 6, c.y - 58);
}
