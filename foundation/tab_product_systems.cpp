/*
 * Describes the record layouts and index tags of four product tables and answers lookups on BAUART
 * and MATERIAL. A lookup by system number selects the tag that holds the number, seeks, copies the
 * wanted column and then selects PRIMARY again. Seeks and walks move the current record, which the
 * column members read, so a caller that still needs its own record must note the position
 * beforehand.
 */
#include "foundation/tab_product_systems.h"

#include "platform/text/text.h"

namespace db = plat::dbase;

// --- BAUART --------------------------------------------------------------------------------------

const CTabLayout& CTabBauart::Layout() {
  // A field entry gives name, dBASE type, width and decimals. The width includes the decimal
  // point, so WA with 6 and 4 holds at most 9.9999. PRIMARY sorts by manufacturer, which is why a
  // search by system number needs KEY_SYS.
  static const CTabLayout layout{
      "BAUART",
      {{"BEZEICHNUN", 'C', 60, 0}, {"WA", 'N', 6, 4},       {"WDW", 'N', 6, 3},        {"WDWGRUPPE", 'N', 2, 0},
       {"RAUHIGKEIT", 'N', 6, 4},  {"WDWINDEX", 'N', 2, 0}, {"S1", 'N', 3, 0},         {"S2", 'N', 3, 0},
       {"S3", 'N', 3, 0},          {"S4", 'N', 3, 0},       {"S5", 'N', 3, 0},         {"W1", 'N', 6, 4},
       {"W2", 'N', 6, 4},          {"W3", 'N', 6, 4},       {"W4", 'N', 6, 4},         {"W5", 'N', 6, 4},
       {"MAXWINKEL", 'N', 6, 3},   {"SYSNR", 'N', 5, 0},    {"VERWENDUNG", 'N', 5, 0}, {"HERSTELLER", 'N', 4, 0},
       {"TYP", 'N', 3, 0},         {"ZNR", 'C', 50, 0},     {"KATINDEX", 'N', 3, 0},   {"VERB", 'L', 1, 0},
       {"FU", 'L', 1, 0},          {"SCHACHT", 'L', 1, 0},  {"EROHR", 'L', 1, 0},      {"PUE", 'L', 1, 0},
       {"LAS_HL", 'L', 1, 0},      {"LAS_NHL", 'L', 1, 0},  {"AUFSATZ", 'L', 1, 0},    {"RAUSEN", 'N', 6, 4},
       {"TMAX", 'N', 5, 1},        {"SCHORN", 'L', 1, 0},   {"WDWCALC", 'L', 1, 0},    {"SHFT_NH", 'L', 1, 0},
       {"SHFT_GLH", 'L', 1, 0},    {"SHFT_GEH", 'L', 1, 0}, {"RSCHACHT", 'N', 6, 4},   {"KLASSI", 'C', 100, 0},
       {"CENR", 'C', 20, 0},       {"KLNORM", 'C', 20, 0},  {"GUELTIG", 'C', 4, 0}},
      {{"PRIMARY", "HERSTELLER"}, {"KEY_SYS", "SYSNR"}},
      "PRIMARY",
      true,
      false};
  return layout;
}

CTabBauart::CTabBauart(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

// The value is copied while the sought record is current, before the tag changes back. PRIMARY is
// selected on a miss as well, so both outcomes leave the same order.
double CTabBauart::GetWA(long sysnr) {
  double wa = 0.0;
  SelectTag("KEY_SYS");
  if (SeekDouble(static_cast<double>(sysnr)) == db::kSuccess) wa = m_WA.Double();
  SelectTag("PRIMARY");
  return wa;
}

// A result of 0 can also be a stored 0; the caller cannot tell it from an unknown system number.
double CTabBauart::GetMaxWinkel(long sysnr) {
  double winkel = 0.0;
  SelectTag("KEY_SYS");
  if (SeekDouble(static_cast<double>(sysnr)) == db::kSuccess) winkel = m_MAXWINKEL.Double();
  SelectTag("PRIMARY");
  return winkel;
}

bool CTabBauart::IsLAS(long sysnr) {
  bool las = false;
  SelectTag("KEY_SYS");
  // The flags are read only after a successful seek, because otherwise the columns do not belong
  // to the system asked for. One of the two is enough.
  if (SeekDouble(static_cast<double>(sysnr)) == db::kSuccess) las = m_LAS_HL.Bool() || m_LAS_NHL.Bool();
  SelectTag("PRIMARY");
  return las;
}

// The text is copied into a string of its own, so later movements in the table do not change the
// result.
std::string CTabBauart::GetBezeichnung(long sysnr) {
  std::string text;
  SelectTag("KEY_SYS");
  if (SeekDouble(static_cast<double>(sysnr)) == db::kSuccess) text = m_BEZEICHNUN.Text();
  SelectTag("PRIMARY");
  return text;
}

bool CTabBauart::FindBezeichnung(std::string_view bezeichnung, long* recNo) {
  // The whole designation must match ("==", trailing blanks aside): with "=" a designation that is
  // only the beginning of another one, or an empty one, would find that other system.
  SetQuery("BEZEICHNUN==" + QueryText(bezeichnung));
  // Success means that at least one record meets the query. The query is not cleared here, so code
  // that continues with this table has to reckon with it.
  const bool found = RelTop() == db::kSuccess;
  if (recNo) *recNo = RecNo();
  return found;
}

// --- MATERIAL ------------------------------------------------------------------------------------

const CTabLayout& CTabMaterial::Layout() {
  // MATNR as PRIMARY gives FillComboBox its order by number; TAG_BEZ serves the search by name in
  // Exists.
  static const CTabLayout layout{"MATERIAL",
                                 {{"BEZ", 'C', 50, 0},
                                  {"MATNR", 'N', 20, 5},
                                  {"LUFT", 'L', 1, 0},
                                  {"EROHR", 'L', 1, 0},
                                  {"SCHACHT", 'L', 1, 0},
                                  {"DAEMM", 'L', 1, 0},
                                  {"WAND", 'L', 1, 0}},
                                 {{"PRIMARY", "MATNR"}, {"TAG_BEZ", "BEZ"}},
                                 "PRIMARY",
                                 true,
                                 false};
  return layout;
}

CTabMaterial::CTabMaterial(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

// Searching "Beton" when only "Betonstein" is stored, the seek succeeds but the comparison fails,
// and SeekNext goes on until no name begins with the text. After a hit SeekNext still runs once
// before the loop ends, so do not rely on the matching record being current afterwards.
bool CTabMaterial::Exists(std::string_view name) {
  // The seek finds every name that begins with the text; only an equal name counts.
  const std::string wanted = plat::TrimRight(name);
  bool found = false;
  SelectTag("TAG_BEZ");
  // An empty text would be the beginning of every name, so it is answered with false without a
  // seek.
  if (!wanted.empty())
    for (int rc = Seek(wanted); rc == db::kSuccess && !found; rc = SeekNext(wanted)) found = m_BEZ.Text() == wanted;
  SelectTag("PRIMARY");
  return found;
}

// Walks the whole table in the order of the selected tag, so the order by material number depends
// on PRIMARY being selected at the call.
void CTabMaterial::FillComboBox(CTabListSink& list, unsigned useFlags, bool keepContents, bool dash) {
  if (!keepContents) list.ResetContent();
  if (dash) list.AddString("-");
  for (int rc = Top(); rc == db::kSuccess; rc = Skip(1)) {
    // kAlle is compared as a whole and therefore also takes materials without any use flag.
    // Otherwise one common use is enough: 6 (kERohr and kSchacht) takes a material marked only
    // SCHACHT, and 0 takes none.
    const bool take = useFlags == kAlle || (m_LUFT.Bool() && (useFlags & kLuft)) ||
                      (m_EROHR.Bool() && (useFlags & kERohr)) || (m_SCHACHT.Bool() && (useFlags & kSchacht)) ||
                      (m_DAEMM.Bool() && (useFlags & kDaemm)) || (m_WAND.Bool() && (useFlags & kWand));
    if (!take) continue;
    const int index = list.AddString(plat::TrimRight(m_BEZ.Text()));
    // A negative index means there is no entry to attach the number to. Material 12 is stored as
    // -12; the "-" entry gets no item data here.
    if (index >= 0) list.SetItemData(index, -m_MATNR.Long());
  }
}

// --- MATKENNW ------------------------------------------------------------------------------------

const CTabLayout& CTabMatKennw::Layout() {
  // MATNR has three digits here, so material numbers above 999 do not fit, although the field in
  // MATERIAL is wider. PRIMARY holds the number alone, while PRIM2 also tells records of one
  // material apart by temperature and thickness.
  static const CTabLayout layout{
      "MATKENNW",
      {{"MATNR", 'N', 3, 0}, {"WDW", 'N', 9, 4}, {"WLZ", 'N', 9, 4}, {"TEMP", 'N', 5, 1}, {"SDICKE", 'N', 6, 3}},
      {{"PRIMARY", "MATNR"}, {"PRIM2", "STR(MATNR)+STR(TEMP)+STR(SDICKE)"}},
      "PRIMARY",
      true,
      false};
  return layout;
}

CTabMatKennw::CTabMatKennw(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

// --- QUERSCHN ------------------------------------------------------------------------------------

const CTabLayout& CTabQuerschn::Layout() {
  // These keys are texts of fixed width, so a search text must be padded in the same way. System
  // 42 with form 1 has the PRIMARY key "   42 1"; FINDWA appends the widths, 0.15 and 0.2 as
  // "0.1500.200". K_QFORM writes the form with one character, PRIMARY with two, so their search
  // texts are not interchangeable.
  static const CTabLayout layout{"QUERSCHN",
                                 {{"QFORM", 'N', 2, 0},
                                  {"SYSNR", 'N', 5, 0},
                                  {"WEITE1", 'N', 6, 3},
                                  {"WEITE2", 'N', 6, 3},
                                  {"WA", 'N', 6, 4},
                                  {"QFORM_S", 'N', 2, 0},
                                  {"W1_S", 'N', 6, 3},
                                  {"W2_S", 'N', 6, 3},
                                  {"WA_S", 'N', 6, 4}},
                                 {{"K_SYS", "STR(SYSNR,5)"},
                                  {"K_QFORM", "STR(QFORM,1)"},
                                  {"K_WEITE", "STR(WEITE1, 5, 3)+STR(WEITE2, 5, 3)"},
                                  {"PRIMARY", "STR(SYSNR,5)+STR(QFORM,2)"},
                                  {"FINDWA", "STR(SYSNR,5)+STR(QFORM,2)+STR(WEITE1, 5, 3)+STR(WEITE2, 5, 3)"}},
                                 "PRIMARY",
                                 true,
                                 false};
  return layout;
}

CTabQuerschn::CTabQuerschn(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }
