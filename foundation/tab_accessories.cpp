/*
 * Describes the fields and index tags of three tables and looks records up in them. Each
 * constructor passes its static layout to the base and then calls Construct with the path, before
 * any query or seek. The methods position the table by query, seek or record number and then read
 * the column members, so values belong to the record reached last. The list fills store record
 * numbers with which the value queries return to a record.
 */
#include "foundation/tab_accessories.h"

#include "foundation/tab_texts.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

// --- HERSTELL ------------------------------------------------------------------------------------

const CTabLayout& CTabHerstell::Layout() {
  // The column members name these fields by text, so a field renamed here must be renamed there
  // too. GetName relies on PRIMARY being ordered by HNR.
  static const CTabLayout layout{"HERSTELL",
                                 {{"HERSTELLER", 'C', 50, 0},
                                  {"STRASSE", 'C', 50, 0},
                                  {"PLZPOSTFAC", 'N', 20, 5},
                                  {"PLZ", 'N', 20, 5},
                                  {"ORT", 'C', 50, 0},
                                  {"TEL", 'C', 50, 0},
                                  {"FAX", 'C', 50, 0},
                                  {"INFO", 'M', 10, 0},
                                  {"VONWAS", 'N', 20, 5},
                                  {"HNR", 'N', 20, 5},
                                  {"BRST", 'C', 60, 0},
                                  {"EMAIL", 'C', 50, 0},
                                  {"WWW", 'C', 50, 0},
                                  {"NAME", 'C', 50, 0}},
                                 {{"PRIMARY", "HNR"}, {"KEY_V", "VONWAS"}},
                                 "PRIMARY",
                                 true,
                                 false};
  return layout;
}

CTabHerstell::CTabHerstell(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) {
  Construct(path);
  // The manufacturer once numbered 45 is 524 today; documents and systems refer to 524.
  SetQuery("HNR=45");
  if (RelTop() == db::kSuccess) {
    m_HNR.assignLong(524);
    Flush();
    // HNR is the key of PRIMARY, so the index is rebuilt after the change for GetName to find the
    // record under 524.
    Reindex();
  }
  // Lifts the restriction to number 45, so that the whole table can be reached again.
  SetQuery({});
}

int CTabHerstell::FindHersteller(std::string_view name) {
  // The whole name must match: "=" would take a manufacturer whose name only begins with it.
  SetQuery("HERSTELLER==" + QueryText(name));
  if (RelTop() != db::kSuccess) return -1;
  return static_cast<int>(m_HNR.Long());
}

std::string CTabHerstell::GetName(long hnr) {
  SelectTag("PRIMARY");
  // The key is numeric, hence the seek by double instead of by text.
  if (SeekDouble(static_cast<double>(hnr)) != db::kSuccess) return {};
  std::string name = m_NAME.Text();
  return name.empty() ? m_HERSTELLER.Text() : name;
}

// --- ZETAZUB -------------------------------------------------------------------------------------

const CTabLayout& CTabZetaZub::Layout() {
  // FillComboBox rebuilds the PRIMARY expression as its seek key and FillList seeks in the TYP
  // tag, so a change to either expression must be carried into those methods.
  static const CTabLayout layout{"ZETAZUB",
                                 {{"HERSTELLER", 'C', 50, 0},
                                  {"BEZ", 'C', 50, 0},
                                  {"ZOFFEN", 'N', 7, 3},
                                  {"ZZU", 'N', 7, 3},
                                  {"POFFEN", 'N', 7, 3},
                                  {"PZU", 'N', 7, 3},
                                  {"TYP", 'N', 2, 0},
                                  {"DIN", 'N', 2, 0}},
                                 {{"PRIMARY", "TRIM(HERSTELLER)+STR(TYP,2,0)"}, {"TYP", "TYP"}},
                                 "PRIMARY",
                                 true,
                                 false};
  return layout;
}

CTabZetaZub::CTabZetaZub(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

void CTabZetaZub::GetOeffnung(long recNo, double& druckverlust, double& zeta, int& flag) {
  // The results are preset before the record is sought, so a failed Go leaves defined values. A
  // record with POFFEN 12.5 gives pressure loss 12.5, zeta 0 and flag 1.
  druckverlust = 0.0;
  zeta = 0.0;
  flag = 1;
  if (Go(recNo) != db::kSuccess) return;
  if (m_POFFEN.Double() == 0.0) {
    zeta = m_ZOFFEN.Double();
    flag = 0;
  } else {
    druckverlust = m_POFFEN.Double();
  }
}

void CTabZetaZub::GetWerte(long recNo, double& offen, double& zu) {
  offen = 0.0;
  zu = 0.0;
  if (Go(recNo) != db::kSuccess) return;
  offen = m_ZOFFEN.Double();
  zu = m_ZZU.Double();
}

void CTabZetaZub::GetGrenzen(long recNo, int& von, int& bis) {
  // The presets span the groups 1 to 6 and stay when the record cannot be reached.
  von = 1;
  bis = 6;
  if (Go(recNo) != db::kSuccess) return;
  von = static_cast<int>(m_ZOFFEN.Long());
  bis = static_cast<int>(m_ZZU.Long());
}

void CTabZetaZub::FillList(CTabListSink& list, const std::string& aktuell, int art) {
  list.ResetContent();
  if (art == kSchalldaempfer || art == kNebenluft) {
    list.AddString(LoadStringOr(kIdsFreieEingabe, "freie Eingabe"));
  } else if (art == kAbgasklappe) {
    list.AddString(LoadStringOr(kIdsNichtVorhanden, "nicht vorhanden"));
    list.AddString(LoadStringOr(kIdsTypUnbekannt, "vorhanden, Typ unbekannt"));
    list.AddString(LoadStringOr(kIdsDin3388Mechanisch, "nach DIN3388-2 (mechanisch)"));
    list.AddString(LoadStringOr(kIdsDin3388Thermisch, "nach DIN3388-4 (thermisch)"));
    list.AddString(LoadStringOr(kIdsRueckstroemsicherung, "Rückströmsicherung"));
  }
  SelectTag("TYP");
  for (int rc = SeekDouble(art); rc == db::kSuccess; rc = SeekNextDouble(art)) {
    const std::string name = m_HERSTELLER.Text();
    // The TYP tag delivers one record per accessory, so a manufacturer with several of them comes
    // up repeatedly; the search in the list keeps the first. It also covers the fixed entries
    // added above.
    if (list.FindStringExact(name) < 0) list.AddString(name);
  }
  const int sel = list.FindStringExact(aktuell);
  // An unknown `aktuell` falls back to entry 0, which is the fixed entry for the three kinds
  // handled above.
  list.SetCurSel(sel >= 0 ? sel : 0);
  SelectTag("PRIMARY");
}

void CTabZetaZub::FillComboBox(CTabListSink& list, const std::string& hersteller, const std::string& aktuell, int art) {
  list.ResetContent();
  SelectTag("PRIMARY");
  // The key of PRIMARY, TRIM(HERSTELLER)+STR(TYP,2,0).
  const std::string key = plat::Format("%s%2d", hersteller.c_str(), art);
  for (int rc = Seek(key); rc == db::kSuccess; rc = SeekNext(key)) {
    const int index = list.AddString(m_BEZ.Text());
    // The record number goes to the index AddString returned, and a negative index gets none.
    if (index >= 0) list.SetItemData(index, RecNo());
  }
  // Without a match the negative index is passed on and nothing is selected, unlike in FillList.
  list.SetCurSel(list.FindStringExact(aktuell));
}

// --- SONST ---------------------------------------------------------------------------------------

const CTabLayout& CTabSonst::Layout() {
  static const CTabLayout layout{
      "SONST", {{"KEY", 'C', 5, 0}, {"BEZ", 'C', 50, 0}, {"WERTE", 'M', 10, 0}}, {{"PRIMARY", "KEY"}}, "PRIMARY", false,
      false};
  return layout;
}

CTabSonst::CTabSonst(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }
