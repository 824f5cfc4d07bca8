/*
 * Lists the fans of one manufacturer and country and proposes the one whose curve pressure is the
 * lowest that still meets the demand. SucheSauger filters the table with a query, walks it in
 * ascending VOLMAX and leaves record numbers as item data in the list; GetKoeffizienten goes to a
 * record by such a number. GetKennlinienDruck and GetDiagrammGrenzen read whatever record is
 * current, and SucheSauger moves it, so the wanted fan must be made current before they are
 * called.
 */
#include "foundation/tab_fans.h"

#include <cmath>

#include "foundation/tab_texts.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

const CTabLayout& CTabSauger::Layout() {
  static const CTabLayout layout{"SAUGER",
                                 {{"BEZEICHNUN", 'C', 30, 0},
                                  {"TYP", 'C', 30, 0},
                                  {"VOLMIN", 'N', 20, 5},
                                  {"VOLMAX", 'N', 20, 5},
                                  {"A", 'C', 15, 0},
                                  {"B", 'C', 15, 0},
                                  {"C", 'C', 15, 0},
                                  {"D", 'C', 15, 0},
                                  {"LAND", 'C', 4, 0},
                                  {"BMP", 'C', 8, 0},
                                  {"HERSTELLER", 'N', 11, 0},
                                  {"EINSATZ", 'N', 2, 0},
                                  {"OMEGA", 'N', 7, 1}},
                                 {{"HERSTELLER", "HERSTELLER"},
                                  {"PRIMARY", "STR(HERSTELLER)+LAND+STR(EINSATZ)+STR(VOLMAX)"},
                                  {"LAND", "LAND+STR(EINSATZ)"}},
                                 "PRIMARY",
                                 true,
                                 false};
  return layout;
}

// Construct runs in the body because the column members are initialised only after CTabBase; they
// must exist by then.
CTabSauger::CTabSauger(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

bool CTabSauger::SucheSauger(CTabListSink& list, double volumen, double druck, std::string& vorschlag, int hersteller,
                             std::string& aktuell, int einsatz, double dichte) {
  list.ResetContent();
  vorschlag.clear();
  double bester = 9999999999999.0;

  const std::string land = plat::GetProfileString("Sauger", "Land", "D");
  // Manufacturer 12 with usage 2 reads the entry "12_2". An empty entry means no preference;
  // otherwise only fans whose display text contains it, letter case included, can be proposed.
  const std::string bevorzugt = plat::GetProfileString("Sauger", plat::Format("%d_%d", hersteller, einsatz), "");

  // The country comes from the settings: it enters the query as a value, never as expression text.
  SetQuery(plat::Format("HERSTELLER=%d .and. LAND=", hersteller) + QueryText(plat::Format("%-4s", land.c_str())),
           "STR(VOLMAX)");
  for (int rc = RelTop(); rc == db::kSuccess; rc = RelSkip(1)) {
    const std::string bez = m_BEZEICHNUN.Text();
    const std::string typ = m_TYP.Text();
    const std::string text = typ.empty() ? bez : plat::Format("%s (%s)", bez.c_str(), typ.c_str());
    const int index = list.AddString(text);
    // A refused entry has a negative index and gets no item data, but the fan still takes part in
    // the proposal below.
    if (index >= 0) list.SetItemData(index, RecNo());

    // Fans that do not reach the volume flow are listed but give no pressure there (the fans come
    // in ascending VOLMAX, so every one before them did not reach it either).
    double p = 0.0;
    if (m_VOLMAX.Double() > volumen) {
      const double a = m_A.Double(), b = m_B.Double(), c = m_C.Double(), d = m_D.Double();
      const double v = volumen;
      // Example: A=0, B=-0.001, C=0, D=100 at 200 m³/h gives 100 - 40 = 60 Pa; at density 0.9 the
      // next line makes it 60 * 0.9 / 1.2 = 45 Pa.
      p = d + (c * v + (a * v * v * v + b * v * v));
      p = (dichte / kKennlinienDichte) * p;
    }
    const bool kandidat = text.empty() || bevorzugt.empty() || text.find(bevorzugt) != std::string::npos;
    // Equal pressures: the later fan (larger VOLMAX) wins.
    if (kandidat && p >= druck && p <= bester) {
      bester = p;
      vorschlag = text;
    }
  }

  // Text from a tab onwards is not part of the fan's name and is cut off before the search. A text
  // that remains wins over the proposal, and the result is true whether or not the list contains
  // it.
  const std::size_t tab = aktuell.find('\t');
  if (tab != std::string::npos) aktuell = plat::TrimRight(aktuell.substr(0, tab));
  if (!aktuell.empty()) {
    list.SelectString(aktuell);
    return true;
  }
  aktuell = vorschlag;
  // Without a proposal nothing is selected: an empty text would pick the first fan, which was not
  // found suitable.
  if (!aktuell.empty() && list.SelectString(aktuell) >= 0) return true;
  vorschlag = LoadStringOr(kIdsKeinSauger, "Keinen passenden Rauchsauger gefunden.");
  return false;
}

bool CTabSauger::GetKoeffizienten(long recNo, double& a, double& b, double& c, double& d, double& volMin,
                                  double& volMax, std::string& bmp, double& omega) {
  // On failure the output arguments keep their old values.
  if (Go(recNo) != db::kSuccess) return false;
  a = m_A.Double();
  b = m_B.Double();
  c = m_C.Double();
  d = m_D.Double();
  volMin = m_VOLMIN.Double();
  volMax = m_VOLMAX.Double();
  bmp = m_BMP.Text();
  omega = m_OMEGA.Double();
  return true;
}

double CTabSauger::GetKennlinienDruck(double volumen) const {
  const double a = m_A.Double(), b = m_B.Double(), c = m_C.Double(), d = m_D.Double();
  const double v = volumen;
  return d + (b * v * v + a * v * v * v + c * v);
}

void CTabSauger::GetDiagrammGrenzen(double& druckMax, double& volumenMax) const {
  // Adding a full step before truncating puts the limit strictly above the value: D=120 gives
  // trunc(3.4) * 50 = 150, and D=150 gives 200, not 150.
  druckMax = std::trunc((m_D.Double() + 50.0) / 50.0) * 50.0;
  volumenMax = std::trunc((m_VOLMAX.Double() + 500.0) / 500.0) * 500.0;
}
