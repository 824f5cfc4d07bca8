/*
 * Asks for the measures of one new cross-section and turns them into a list text. The caller sets
 * the mode, calls Zeige to fit the fields to it, and then runs the dialog. On OK the measures are
 * checked together, and only a valid set fills the result and closes the dialog.
 */
#include "pages/dlg_inn_t_hin.h"

#include "foundation/strings.h"
#include "foundation/units.h"
#include "pages/core/basic_texts.h"
#include "pages/core/inner_dimensions.h"
#include "platform/text/text.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace xrc_steuerung;

namespace {
void InitWert(CWDouble& w, int id, int label, unsigned meldung, double min, double max) {
  w.Init(static_cast<std::uint16_t>(id), 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, EH_M, EH_M,
         static_cast<std::uint16_t>(label), 0, static_cast<std::uint16_t>(meldung), min, max);
  w.m_dWert = 0.0;
}
}  // namespace

CDlgInnTHin::CDlgInnTHin(wxWindow* parent) : CQuarnXrcDialog(kVorlage, parent, 1, 204) {
  // The values are set up before the check for a loaded resource, so they are initialised even if
  // the dialog has no controls. Messages 63 and 69 are the ones SaveAndEnd shows for the same
  // limits.
  InitWert(m_A, 1175, 1179, 63, pages::kNeuMin, pages::kNeuMax);
  InitWert(m_B, 1178, 1180, 63, pages::kNeuMin, pages::kNeuMax);
  InitWert(m_Dicke, 1182, 1183, 69, pages::kDickeMin, pages::kDickeMax);
  if (!Geladen()) return;
  for (CWDouble* w : {&m_A, &m_B, &m_Dicke}) {
    CParsedEdit::SubclassWert(w, this);
    AddWert(w);
  }
}

void CDlgInnTHin::Zeige() {
  std::string modus = m_strModus;
  m_bDicke = false;
  // The star and whatever follows it are cut off: "Q*" becomes mode Q with a wall thickness. A
  // text with nothing before the star, or an empty one, falls back to R.
  if (const std::size_t stern = modus.find('*'); stern != std::string::npos) {
    modus.erase(stern);
    m_bDicke = true;
  }
  m_cModus = modus.empty() ? 'R' : modus[0];
  for (int id : {1181, 1182, 1183})
    if (wxWindow* w = FindWindow(id)) w->Show(m_bDicke);
  for (int id : {1177, 1178, 1180})
    if (wxWindow* w = FindWindow(id)) w->Show(m_cModus == 'O');
  const pages::Text label = m_cModus == 'O'   ? pages::kTxtLichteWeite1
                            : m_cModus == 'Q' ? pages::kTxtLichteWeite
                                              : pages::kTxtDurchmesserFeld;
  if (wxWindow* l = FindWindow(1176)) l->SetLabel(W(label.Lade()));
  UpdateData(0);
  Layout();
  Fit();
}

void CDlgInnTHin::SaveAndEnd() {
  if (!UpdateData(1)) return;
  // Fields the mode hides count as 0, so a value left in them reaches neither the check nor the
  // text.
  const double b = m_cModus == 'O' ? m_B.m_dWert : 0.0;
  const double dicke = m_bDicke ? m_Dicke.m_dWert : 0.0;
  const pages::CNeuFehler fehler = pages::PruefeNeuenQuerschnitt(m_cModus, m_A.m_dWert, b, dicke);
  if (fehler != pages::CNeuFehler::Keiner) {
    const bool istDicke = fehler == pages::CNeuFehler::Dicke;
    const std::string meldung = istDicke ? plat::Format(LoadString(69).c_str(), pages::kDickeMin, pages::kDickeMax)
                                         : plat::Format(LoadString(63).c_str(), pages::kNeuMin, pages::kNeuMax);
    std::string text = meldung;
    Felder().OnPrompt(PROMPT_FEHLER, &text);
    // The focus goes to the field at fault: thickness, then width b, and dimension a for whatever
    // remains. The dialog stays open and the result text is not touched.
    const int feld = istDicke ? 1182 : fehler == pages::CNeuFehler::B ? 1178 : 1175;
    if (wxWindow* w = FindWindow(feld)) w->SetFocus();
    return;
  }
  m_strErgebnis = pages::NeuerQuerschnittText(m_cModus, m_A.m_dWert, b, dicke, m_bMitX);
  Beende(wxID_OK);
}
