/*
 * Opens the appliance and fuel tables, renumbers the fuels of user-saved appliances, hands out
 * appliance numbers and fills the shared fuel list. CTabWaerme opens its file, unbinds columns an
 * older structure uses differently, and only then runs the conversion if the settings ask for it.
 * The last appliance number is kept per process, not per table object, so it survives closing and
 * reopening until ResetNextId. CTabBrst copies the matching fuels into BrennstoffListe;
 * FindBrennstoff searches only that copy, so LoadBrennstoffe has to run first.
 */
#include "foundation/tab_heat_generators.h"

#include "foundation/fuel_list.h"
#include "platform/profile/profile.h"

namespace db = plat::dbase;

namespace {

// The last appliance number handed out in this program run (0: not looked up yet). It outlives
// the table object, which is closed and opened again with the heat-generator page.
int g_nLetzteWrzNr = 0;

// Old fuel numbers 0 .. 13 and their current numbers.
constexpr int kNeueNummer[14] = {14, 6, 0, 1, 0, 1, 0, 1, 4, 5, 11, 15, 16, 13};

}  // namespace

// --- WAERMEDB ------------------------------------------------------------------------------------

const CTabLayout& CTabWaerme::Layout() {
  // The old and the current fuel number have parallel tags: PRIMARY and KEY_H_BRST contain
  // BRENNSTOFF, while PRIM_E and KEY_H_B_E have the same structure with BRST. A change to either
  // number therefore affects its own pair of keys.
  static const CTabLayout layout{
      "WAERMEDB",
      {{"BRENNSTOFF", 'N', 2, 0}, {"QN", 'N', 12, 5},         {"QF", 'N', 12, 5},     {"ETA", 'N', 10, 5},
       {"CO2", 'N', 10, 5},       {"O2", 'N', 10, 5},         {"M", 'N', 10, 5},      {"TW", 'N', 10, 5},
       {"PW", 'N', 10, 5},        {"PWU", 'N', 10, 5},        {"QFORM", 'N', 2, 0},   {"DHW", 'N', 10, 5},
       {"L1", 'N', 10, 5},        {"L2", 'N', 10, 5},         {"QN_TL", 'N', 12, 5},  {"QF_TL", 'N', 12, 5},
       {"ETA_TL", 'N', 10, 5},    {"CO2_TL", 'N', 10, 5},     {"O2_TL", 'N', 10, 5},  {"M_TL", 'N', 10, 5},
       {"TW_TL", 'N', 10, 5},     {"PW_TL", 'N', 10, 5},      {"PWU_TL", 'N', 10, 5}, {"VOL", 'N', 10, 5},
       {"VOL_TL", 'N', 10, 5},    {"FEU_BR", 'N', 10, 5},     {"FEU_H", 'N', 10, 5},  {"TLFLAG", 'N', 1, 0},
       {"VOLFLAG", 'N', 1, 0},    {"VOLO2", 'N', 10, 5},      {"QF_F", 'N', 1, 0},    {"ETA_F", 'N', 1, 0},
       {"CO2_F", 'N', 1, 0},      {"M_F", 'N', 1, 0},         {"PW_F", 'N', 1, 0},    {"QF_F_TL", 'N', 1, 0},
       {"ETA_F_TL", 'N', 1, 0},   {"CO2_F_TL", 'N', 1, 0},    {"M_F_TL", 'N', 1, 0},  {"PW_F_TL", 'N', 1, 0},
       {"PWUFLAG", 'N', 1, 0},    {"HERSTELLER", 'C', 50, 0}, {"TYP", 'C', 50, 0},    {"TYPSOUND", 'C', 10, 0},
       {"BAUJAHR", 'C', 50, 0},   {"HAND", 'L', 1, 0},        {"DHA", 'N', 10, 5},    {"KENNZEICH", 'C', 20, 0},
       {"ERFASSDAT", 'C', 10, 0}, {"QST", 'C', 16, 0},        {"PST", 'C', 16, 0},    {"BRST", 'N', 2, 0},
       {"BETA", 'N', 5, 2},       {"KONZ", 'N', 1, 0},        {"CENR", 'C', 20, 0},   {"WRZNR", 'N', 6, 0},
       {"PFMAX", 'N', 10, 5}},
      {{"PRIMARY", "LEFT(HERSTELLER,15)+TYP+STR(BRENNSTOFF)+STR(QN,10,1)+LEFT(BAUJAHR,10)"},
       {"KEY_H", "HERSTELLER"},
       {"KEY_H_BRST", "HERSTELLER+STR(BRENNSTOFF)"},
       {"KEY_T", "TYP"},
       {"KEY_B", "BAUJAHR"},
       {"KEY_QN", "QN"},
       {"KEY_TSND", "TYPSOUND"},
       {"PRIM_E", "LEFT(HERSTELLER,15)+TYP+STR(BRST)+STR(QN,10,1)+LEFT(BAUJAHR,10)", {}, 0, true},
       {"KEY_H_B_E", "HERSTELLER+STR(BRST)"},
       {"KEY_WRZNR", "WRZNR"}},
      "KEY_H",
      true,
      false};
  return layout;
}

CTabWaerme::CTabWaerme(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) {
  Construct(path);
  // Files without PST are of an older structure in which these names are not the columns meant.
  if (IsOpen() && Data()->FieldIndex("PST") < 0)
    for (CTabColumn* column :
         {static_cast<CTabColumn*>(&m_DHA), static_cast<CTabColumn*>(&m_KENNZEICH),
          static_cast<CTabColumn*>(&m_ERFASSDAT), static_cast<CTabColumn*>(&m_QST), static_cast<CTabColumn*>(&m_PST)})
      column->Unbind();
  // Nothing here resets the entry, so the conversion runs at each construction while it is set.
  // Repeating it gives the same result, because BRENNSTOFF is only read and BRST only written.
  if (plat::GetProfileInt("Datenbank", "WDBNeu", 0) != 0) KonvertiereBrennstoffe();
}

// Old 0 becomes 14 and old 13 stays 13, while 14 or a negative number gives -1. Several old
// numbers share a new one (2, 4 and 6 all become 0), so the mapping cannot be reversed.
int CTabWaerme::NeueBrennstoffNummer(int alt) { return alt >= 0 && alt <= 13 ? kNeueNummer[alt] : -1; }

void CTabWaerme::KonvertiereBrennstoffe() {
  // Older files can lack the BRST column; without it there is nowhere to put the new number.
  if (!IsOpen() || !m_BRST.IsBound()) return;
  // Limits the walk to records saved by users; the other appliances keep the BRST they came with.
  SetQuery("HAND=.T. .and. BRENNSTOFF <> -1");
  int pending = 0;
  for (int rc = RelTop(); rc == db::kSuccess; rc = RelSkip(1)) {
    const int neu = NeueBrennstoffNummer(m_BRENNSTOFF.Int());
    if (neu < 0) continue;  // other numbers keep their BRST
    m_BRST.assignLong(neu);
    // Changes are flushed in groups of ten: 23 converted records flush after the 10th and the
    // 20th, and the last three after the loop.
    if (++pending == 10) {
      Flush();
      pending = 0;
    }
  }
  if (pending > 0) Flush();
  // The filter has to go, or later relation walks would still see only the users' records. The
  // reindex follows because the loop has changed BRST, which is part of the PRIM_E and KEY_H_B_E
  // keys.
  SetQuery({});
  Reindex();
}

// Only the first call scans the file: with 41 as the largest WRZNR it returns 42, and the next
// call returns 43 without reading. The number is not written to a record here, so one that is
// never saved simply leaves a gap.
int CTabWaerme::GetNextId() {
  if (!IsOpen()) return 0;
  if (g_nLetzteWrzNr == 0) {
    const long current = RecNo();
    const long count = RecCount();
    long largest = 0;
    for (long r = 1; r <= count; ++r)  // deleted records too: their numbers are taken
      if (Go(r) == db::kSuccess && m_WRZNR.Long() > largest) largest = m_WRZNR.Long();
    // The scan moves the current record, so the caller's position is restored, provided it was on
    // an existing record.
    if (current >= 1 && current <= count) Go(current);
    // An empty file leaves 0 here, so the first number handed out is 1.
    g_nLetzteWrzNr = static_cast<int>(largest);
  }
  return ++g_nLetzteWrzNr;
}

void CTabWaerme::ResetNextId() { g_nLetzteWrzNr = 0; }

// --- BRST ----------------------------------------------------------------------------------------

const CTabLayout& CTabBrst::Layout() {
  static const CTabLayout layout{
      "BRST",
      {{"BRST", 'C', 20, 0},  {"BRSTNR", 'N', 2, 0}, {"RESID", 'N', 5, 0},  {"GRUPPE", 'N', 2, 0},
       {"CO2MAX", 'N', 6, 2}, {"FM1", 'N', 5, 2},    {"FM2", 'N', 6, 3},    {"FR_OK", 'N', 7, 4},
       {"FR_MK", 'N', 7, 4},  {"FC0", 'N', 5, 1},    {"FC1", 'N', 6, 3},    {"FC2", 'N', 9, 6},
       {"FC3", 'N', 7, 4},    {"FW", 'N', 5, 0},     {"FS1", 'N', 6, 1},    {"FS2", 'N', 6, 1},
       {"FX1", 'N', 6, 1},    {"FX2", 'N', 6, 3},    {"FX3", 'N', 6, 1},    {"ATMO", 'N', 1, 0},
       {"FLAG_A", 'N', 1, 0}, {"FLAG_O", 'N', 1, 0}, {"FLAG_L", 'N', 1, 0}, {"FLAG_B", 'N', 1, 0},
       {"RESID1", 'N', 5, 0}, {"RESID2", 'N', 5, 0}, {"AKTIV", 'L', 1, 0},  {"HU", 'N', 5, 2}},
      {{"BRSTNR", "brstnr"}},
      "BRSTNR",
      false,
      false};
  return layout;
}

CTabBrst::CTabBrst(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

// The kind selects both the flag that admits a fuel and the column its RESID is read from. The
// pointer resid carries both decisions: null means the fuel does not belong to the kind, which is
// also the outcome for an unknown kind.
int CTabBrst::LoadBrennstoffe(int art) {
  // Clearing comes first, so indexes obtained from FindBrennstoff before this call must be looked
  // up again.
  BrennstoffListe.Clear();
  int nichtGeladen = 0;
  for (int rc = Top(); rc == db::kSuccess; rc = Skip(1)) {
    if (m_AKTIV.IsBound() && !m_AKTIV.Bool()) continue;
    const CNumericCol* resid = nullptr;
    switch (art) {
      case 0: resid = m_FLAG_A.Long() != 0 ? &m_RESID : nullptr; break;
      case 1: resid = m_FLAG_O.Long() != 0 ? &m_RESID1 : nullptr; break;
      case 2: resid = m_FLAG_L.Long() != 0 ? &m_RESID : nullptr; break;
      case 3: resid = m_FLAG_B.Long() != 0 ? &m_RESID2 : nullptr; break;
      default: break;
    }
    if (!resid) continue;
    CBrennstoff b;
    b.CO2MAX = m_CO2MAX.Double();
    b.FM1 = m_FM1.Double();
    b.FM2 = m_FM2.Double();
    b.FR_OK = m_FR_OK.Double();
    b.FR_MK = m_FR_MK.Double();
    b.FC0 = m_FC0.Double();
    b.FC1 = m_FC1.Double();
    b.FC2 = m_FC2.Double();
    b.FC3 = m_FC3.Double();
    b.FW = m_FW.Double();
    b.GRUPPE = static_cast<std::int32_t>(m_GRUPPE.Long());
    b.FX1 = m_FX1.Double();
    b.FX2 = m_FX2.Double();
    b.FX3 = m_FX3.Double();
    b.FS1 = m_FS1.Double();
    b.FS2 = m_FS2.Double();
    b.RESID = static_cast<std::int32_t>(resid->Long());
    b.ATMO = static_cast<std::int32_t>(m_ATMO.Long());
    b.BRSTNR = static_cast<std::int32_t>(m_BRSTNR.Long());
    b.HU = m_HU.Double();
    // A full list keeps its 30 fuels; the others of the kind are counted, never written past it.
    if (!BrennstoffListe.Add(b)) ++nichtGeladen;
  }
  // With 33 matching fuels and room for 30 the result is 3; a caller can tell from it that the
  // list is incomplete.
  return nichtGeladen;
}

int CTabBrst::FindBrennstoff(int brstnr) { return BrennstoffListe.Find(brstnr); }
