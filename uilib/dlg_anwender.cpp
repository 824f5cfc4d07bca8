/*
 * Edits the user's address data through ten text values bound to edits. Data enters by Zeige,
 * which fills the values and then the controls; it leaves by Daten, which reads only the values,
 * so a store pass (UpdateData(1)) has to run first. OK writes the data to a file, while the table
 * serves adding and the overview.
 */
#include "uilib/dlg_anwender.h"

#include "foundation/tab_office.h"
#include "uilib/dlg_mandanten.h"

using namespace xrc_steuerung;

namespace {
// Same order as the members in AnwenderTexte: index 5 pairs control 1043 with fax, index 6 pairs
// 1042 with tel.
constexpr int kAnwenderFelder[] = {1038, 1039, 1050, 1040, 1041, 1043, 1042, 1049, 1047, 1048};
}

CDlgAnwender::CDlgAnwender(wxWindow* parent, const CAnwenderDaten& daten, CTabAnwender* tab)
    : CQuarnXrcDialog(178, parent, 0, 23), m_pTab(tab) {
  if (!Geladen()) return;
  for (std::size_t i = 0; i < 10; ++i) {
    InitTextWert(m_Texte[i], kAnwenderFelder[i]);
    AddWert(&m_Texte[i]);
  }
  Knopf(1731, &CDlgAnwender::OnHinzufuegen);
  Knopf(1733, &CDlgAnwender::OnUebersicht);
  m_Uebersicht = [this](CTabAnwender& t) {
    CDlgMandanten dlg(this, t);
    return dlg.ShowModal() == wxID_OK ? dlg.Gewaehlt() : 0L;
  };
  Zeige(daten);
  Fit();
}

namespace {
std::string* AnwenderTexte(CAnwenderDaten& d, std::size_t i) {
  std::string* texte[] = {&d.name1, &d.name2, &d.name3, &d.strasse, &d.plzort,
                          &d.fax,   &d.tel,   &d.handy, &d.email,   &d.www};
  return texte[i];
}
}  // namespace

CAnwenderDaten CDlgAnwender::Daten() const {
  CAnwenderDaten d;
  for (std::size_t i = 0; i < 10; ++i) *AnwenderTexte(d, i) = m_Texte[i].m_strWert;
  return d;
}

void CDlgAnwender::Zeige(const CAnwenderDaten& d) {
  // AnwenderTexte hands out non-const pointers, hence the copy.
  CAnwenderDaten kopie = d;
  for (std::size_t i = 0; i < 10; ++i) m_Texte[i].m_strWert = *AnwenderTexte(kopie, i);
  UpdateData(0);
}

void CDlgAnwender::OnHinzufuegen() {
  UpdateData(1);
  if (m_pTab) AnwenderHinzufuegen(*m_pTab, Daten());
}

void CDlgAnwender::OnUebersicht() {
  if (!m_pTab || !m_Uebersicht) return;
  UpdateData(1);
  const long satz = m_Uebersicht(*m_pTab);
  CAnwenderDaten d;
  // A cancelled overview gives 0 and leaves the shown texts alone.
  if (satz > 0 && HoleAnwender(*m_pTab, satz, d)) Zeige(d);
}

void CDlgAnwender::SaveAndEnd() {
  if (!UpdateData(1)) return;
  // A file that cannot be written is reported and the dialog stays open, so nothing is lost.
  if (!SchreibeAnwenderDatei(Daten(), AnwenderDatei())) return;
  Beende(wxID_OK);
}
