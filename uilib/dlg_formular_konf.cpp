/*
 * Edits the page margins of a report form and, in the configuration variant, its print options.
 * Both constructors bind the values to controls, load the stored settings into the values and let
 * Zeige push them to the screen. From then on UpdateData(1) brings the controls into the values
 * and UpdateData(0) goes the other way. m_bOptionen separates the two variants: without it no
 * option value is bound or written.
 */
#include "uilib/dlg_formular_konf.h"

#include "foundation/units.h"
#include "foundation/value_context.h"
#include "platform/text/text.h"
#include "uilib/parsed_edit.h"
#include "uilib/ui_program.h"

using namespace xrc_steuerung;

namespace {

// The form and the form kind the program of `fenster` prints with (none without a program).
std::string ProgrammFormular(const wxWindow* fenster, bool mehrfach) {
  const CUiProgramm* programm = UiProgramm(fenster);
  return programm ? programm->DruckFormular(mehrfach) : std::string();
}
int ProgrammFormularArt(const wxWindow* fenster) {
  const CUiProgramm* programm = UiProgramm(fenster);
  return programm ? programm->FormularArt() : 0;
}

}  // namespace

CRandWert::CRandWert(int id) {
  Init(static_cast<std::uint16_t>(id), 0, 0, CMD_HILFE, EING_UDOUBLE, EH_CM, EH_CM, 0, STATUS_BENUTZER, 200, kRandMin,
       kRandMax);
}

void CRandWert::SetText(const std::string& text) {
  PushModifiedText();
  std::string t = text;
  const std::string& sep = GetDecimalSeparator();
  // The parser gets a point as decimal separator: with "," set, " 1,5 " becomes " 1.5 ", is
  // trimmed and gives 1.5. Only the first separator is replaced.
  if (!sep.empty() && sep != ".")
    if (const auto pos = t.find(sep); pos != std::string::npos) t.replace(pos, sep.size(), ".");
  double zahl = 0;
  if (!plat::ParseDouble(plat::Trim(t), zahl)) zahl = -1;  // no number: outside the limits
  m_dAnzeige = m_dWert = zahl;
}

namespace {
// The option values in their order: control id and member.
struct OptionsFeld {
  int id;
  int CDruckOptionen::*wert;
};
// Index i here belongs to m_Optionen[i] in Binde, SetzeOptionen and Optionen: index 5 is control
// 1433 and the member detail. A new row also needs a larger m_Optionen.
constexpr OptionsFeld kOptionen[] = {
    {1502, &CDruckOptionen::farbe},    {1041, &CDruckOptionen::kopfdruck}, {1042, &CDruckOptionen::absenderdruck},
    {1043, &CDruckOptionen::gebaeude}, {1292, &CDruckOptionen::formular},  {1433, &CDruckOptionen::detail},
    {1741, &CDruckOptionen::hrstWrz},  {1009, &CDruckOptionen::hrstVerb},  {1010, &CDruckOptionen::hrstSchorn}};
}  // namespace

CDlgFormularKonf::CDlgFormularKonf(wxWindow* parent, bool mehrfach)
    : CQuarnXrcDialog(163, parent, 1, 245),
      m_bOptionen(true),
      m_bMehrfach(mehrfach),
      m_strForm(ProgrammFormular(parent, mehrfach)) {
  if (!Geladen()) return;
  Binde();
  for (int id : {1310, 1311, 1312}) AddHighlightId(id);
  SetzeRaender(LiesSeitenraender(m_strForm));
  SetzeOptionen(LiesDruckOptionen(ProgrammFormularArt(this)));
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAusdruckArt(); }, 1292);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAusdruckArt(); }, 1293);
  if (wxWindow* farbe = FindWindow(1502)) farbe->Disable();
  // The multiple variant has no choice between the two print kinds, so the radio pair is hidden.
  if (m_bMehrfach)
    for (int id : {1292, 1293})
      if (wxWindow* w = FindWindow(id)) w->Hide();
  Zeige();
  Fit();
}

CDlgFormularKonf::CDlgFormularKonf(wxWindow* parent, const std::string& formPfad)
    : CQuarnXrcDialog(455, parent, 1, 245), m_bOptionen(false), m_strForm(formPfad) {
  if (!Geladen()) return;
  Binde();
  for (int id : {1310, 1311, 1432}) AddHighlightId(id);
  SetzeRaender(LiesSeitenraender(m_strForm));
  Zeige();
  Fit();
}

void CDlgFormularKonf::Binde() {
  for (CRandWert* r : {&m_Oben, &m_Links}) {
    CParsedEdit::SubclassWert(r, this);
    AddWert(r);
  }
  if (!m_bOptionen) return;
  for (std::size_t i = 0; i < std::size(kOptionen); ++i) {
    m_Optionen[i].Init(static_cast<std::uint16_t>(kOptionen[i].id), 0, 0, 0, CWerte::EING_INT, 0, 0, 0, 0, 0, 0, 0);
    AddWert(&m_Optionen[i]);
  }
}

void CDlgFormularKonf::SetzeRaender(const CSeitenraender& r) {
  m_Oben.m_dWert = r.oben;
  m_Links.m_dWert = r.links;
}

void CDlgFormularKonf::SetzeOptionen(const CDruckOptionen& o) {
  for (std::size_t i = 0; i < std::size(kOptionen); ++i) m_Optionen[i].m_nWert = o.*kOptionen[i].wert;
}

void CDlgFormularKonf::Zeige() {
  if (m_bOptionen) {
    // Short print clears and locks the detail option.
    CDruckOptionen o = Optionen();
    const CFormularAnsicht ansicht = FormularAnsicht(o, m_bMehrfach);
    // FormularAnsicht may have changed the options, so they go back into the values before
    // UpdateData(0) shows them.
    SetzeOptionen(o);
    if (wxWindow* d = FindWindow(1433)) d->Enable(ansicht.detailAktiv);
  }
  UpdateData(0);
  Layout();
}

CSeitenraender CDlgFormularKonf::Raender() const { return {m_Oben.m_dWert, m_Links.m_dWert}; }

CDruckOptionen CDlgFormularKonf::Optionen() const {
  // Starts from the stored options and overlays the bound ones, so a member without a row in
  // kOptionen keeps its stored value.
  CDruckOptionen o = LiesDruckOptionen(ProgrammFormularArt(this));
  if (!m_bOptionen) return o;
  for (std::size_t i = 0; i < std::size(kOptionen); ++i) o.*kOptionen[i].wert = m_Optionen[i].m_nWert;
  return o;
}

void CDlgFormularKonf::OnAusdruckArt() {
  // The store pass must come first: Zeige works from the values and would otherwise reset the
  // radio button just clicked. The margins are then read again from the form, which replaces
  // margins typed but not yet saved.
  UpdateData(1);
  SetzeRaender(LiesSeitenraender(m_strForm));
  Zeige();
}

void CDlgFormularKonf::SaveAndEnd() {
  if (!UpdateData(1)) return;
  ERandPruefung pruefung = ERandPruefung::kOk;
  const CDruckOptionen o = Optionen();
  // The margin dialog passes null for the options, so just the margins are handed over. On refusal
  // the check result picks the field to focus: 1040 for the left margin, otherwise 1039.
  if (!UebernimmFormularKonfiguration(m_strForm, Raender(), m_bOptionen ? &o : nullptr, &pruefung)) {
    if (wxWindow* f = FindWindow(pruefung == ERandPruefung::kLinks ? 1040 : 1039)) f->SetFocus();
    return;
  }
  Beende(wxID_OK);
}
