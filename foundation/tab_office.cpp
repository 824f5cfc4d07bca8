/*
 * Gives access to the office tables: addresses, remarks, users, postcodes, info texts and
 * variants. Each class describes its file in Layout and opens it in its constructor; the address,
 * user and postcode tables also have a constructor that takes the layout from the caller. Most of
 * the logic is in CTabPlzOrt, whose searches share one current record and one selected tag, so the
 * order of calls matters there. LookupPlz also reports the ID of a place it finds to a handler
 * that all postcode tables share.
 */
#include "foundation/tab_office.h"

#include "platform/text/text.h"

namespace db = plat::dbase;

namespace {

// A static inside a function is created on first use, so a handler can be installed at any point
// of program start. Returning a reference lets SetOrtsnummerHandler replace it in place.
CTabPlzOrt::OrtsnummerHandler& Ortsnummer() {
  static CTabPlzOrt::OrtsnummerHandler handler;
  return handler;
}

}  // namespace

// --- ADRESSE -------------------------------------------------------------------------------------

const CTabLayout& CTabAdresse::Layout() {
  static const CTabLayout layout{"ADRESSE",
                                 {{"MATCH", 'C', 10, 0},
                                  {"NAME1", 'C', 50, 0},
                                  {"NAME2", 'C', 50, 0},
                                  {"NAME1_SOUN", 'C', 4, 0},
                                  {"STRASSE", 'C', 50, 0},
                                  {"PLZ", 'C', 10, 0},
                                  {"ORT", 'C', 50, 0},
                                  {"LAND", 'C', 50, 0},
                                  {"TELEFON", 'C', 50, 0},
                                  {"TELEFAX", 'C', 50, 0},
                                  {"ANSPRECH", 'C', 50, 0},
                                  {"BEMERKUNG", 'M', 10, 0},
                                  {"EMAIL", 'C', 50, 0},
                                  {"URL", 'C', 50, 0},
                                  {"DUMMY", 'M', 10, 0},
                                  {"HANDY", 'C', 15, 0}},
                                 {{"PRIMARY", "MATCH"}, {"SOUND", "NAME1_SOUN"}},
                                 "PRIMARY",
                                 true,
                                 true};
  return layout;
}

CTabAdresse::CTabAdresse(db::Context& ctx, const std::string& path) : CTabAdresse(ctx, path, Layout()) {
  // When opening the file rebuilt its index, the table is left without a selected tag, and
  // m_bInSatzfolge remembers that. The constructor that takes a layout does not do this step.
  m_bInSatzfolge = IndexRebuilt();
  if (m_bInSatzfolge) SelectTag({});
}

CTabAdresse::CTabAdresse(db::Context& ctx, const std::string& path, const CTabLayout& layout) : CTabBase(ctx, layout) {
  Construct(path);
}

// --- BEMERKUN ------------------------------------------------------------------------------------

const CTabLayout& CTabBemerkung::Layout() {
  // This table has no tags, so there is no key to seek a MATCH by.
  static const CTabLayout layout{
      "BEMERKUN", {{"MATCH", 'C', 20, 0}, {"BEMERKUNG", 'M', 10, 0}, {"RTFBEMERK", 'M', 10, 0}}, {}, "", true, true};
  return layout;
}

CTabBemerkung::CTabBemerkung(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

// --- ZNTANWENDER ---------------------------------------------------------------------------------

const CTabLayout& CTabAnwender::Layout() {
  static const CTabLayout layout{"ZNTANWENDER",
                                 {{"NAME1", 'C', 50, 0},
                                  {"NAME2", 'C', 50, 0},
                                  {"STRASSE", 'C', 50, 0},
                                  {"PLZORT", 'C', 50, 0},
                                  {"TEL", 'C', 20, 0},
                                  {"FAX", 'C', 20, 0},
                                  {"HANDY", 'C', 20, 0},
                                  {"EMAIL", 'C', 50, 0},
                                  {"WWW", 'C', 30, 0},
                                  {"NAME3", 'C', 50, 0}},
                                 {},
                                 "",
                                 false,
                                 true};
  return layout;
}

CTabAnwender::CTabAnwender(db::Context& ctx, const std::string& path) : CTabAnwender(ctx, path, Layout()) {}

CTabAnwender::CTabAnwender(db::Context& ctx, const std::string& path, const CTabLayout& layout)
    : CTabBase(ctx, layout) {
  Construct(path);
}

// --- PLZORT --------------------------------------------------------------------------------------

const CTabLayout& CTabPlzOrt::Layout() {
  // KEYORT holds just the first letter of the place in upper case, so it narrows a search to a
  // letter and cannot find a whole name.
  static const CTabLayout layout{"PLZORT",
                                 {{"PLZ", 'C', 10, 0},
                                  {"ORT", 'C', 50, 0},
                                  {"LAND", 'C', 50, 0},
                                  {"GEOH", 'N', 5, 0},
                                  {"HAND", 'L', 1, 0},
                                  {"JPG", 'C', 12, 0},
                                  {"ID", 'N', 5, 0},
                                  {"LIEFER", 'C', 30, 0}},
                                 {{"PLZ", "PLZ"}, {"KEYORT", "UPPER(LEFT(ORT,1))"}, {"ID", "ID"}},
                                 "PLZ",
                                 false,
                                 false};
  return layout;
}

CTabPlzOrt::CTabPlzOrt(db::Context& ctx, const std::string& path) : CTabPlzOrt(ctx, path, Layout()) {}

CTabPlzOrt::CTabPlzOrt(db::Context& ctx, const std::string& path, const CTabLayout& layout) : CTabBase(ctx, layout) {
  Construct(path);
}

// Returns the previous handler, so a caller can install its own for a while and put the old one
// back afterwards.
CTabPlzOrt::OrtsnummerHandler CTabPlzOrt::SetOrtsnummerHandler(OrtsnummerHandler handler) {
  OrtsnummerHandler old = std::move(Ortsnummer());
  Ortsnummer() = std::move(handler);
  return old;
}

// The postcode acts as a key prefix: "45" lists the places of every postcode that begins with 45.
// True means that the first place was written to ort and selected.
bool CTabPlzOrt::FillComboBox(const std::string& plz, std::string& ort, CTabListSink& list) {
  list.ResetContent();
  // An empty postcode would begin every key: it lists nothing.
  if (!plz.empty()) {
    SelectTag("PLZ");
    for (int rc = Seek(plz); rc == db::kSuccess; rc = SeekNext(plz)) list.AddString(m_ORT.Text());
  }
  // A place the caller already has is kept; the list is filled all the same, but nothing in it is
  // selected.
  if (!ort.empty() || list.GetCount() == 0 || plz.empty()) return false;
  ort = list.GetText(0);
  list.SetCurSel(0);
  return true;
}

// Returns GEOH of the first record whose key begins with plz and whose place equals ort exactly,
// letter case included. With an empty plz it returns before land is touched; otherwise land is
// cleared first, so a failed search leaves it empty.
double CTabPlzOrt::LookupPlz(const std::string& plz, const std::string& ort, std::string* land) {
  if (plz.empty()) return kNichtGefunden;
  if (land) land->clear();
  SelectTag("PLZ");
  for (int rc = Seek(plz); rc == db::kSuccess; rc = SeekNext(plz)) {
    if (m_ORT.Text() != ort) continue;
    const double hoehe = m_GEOH.Double();
    if (land) *land = m_LAND.Text();
    // The handler is called while the found record is current, and only for files that have the
    // JPG column. It may be unset, hence the test before the call.
    if (m_JPG.IsBound() && Ortsnummer()) Ortsnummer()(m_ID.Long());
    return hoehe;
  }
  return kNichtGefunden;
}

namespace {

// The key padded to the field width compares the whole postcode.
std::string PlzSchluessel(const std::string& plz, int breite) {
  // In a field of width 10, "4512" gets six blanks, so a seek no longer stops at "45127". A text
  // that already fills the width is returned unchanged.
  std::string key = plz;
  if (static_cast<int>(key.size()) < breite) key.append(static_cast<std::size_t>(breite) - key.size(), ' ');
  return key;
}

}  // namespace

// Finds the first record with exactly this postcode that is not marked as deleted. A text longer
// than the column is turned away at once, because no record can hold it.
bool CTabPlzOrt::SeekPlz(const std::string& plz) {
  if (plz.empty() || plz.size() > static_cast<std::size_t>(m_PLZ.Length())) return false;
  SelectTag("PLZ");
  const std::string key = PlzSchluessel(plz, m_PLZ.Length());
  for (int rc = Seek(key); rc == db::kSuccess; rc = SeekNext(key))
    if (!Data()->Deleted() && m_PLZ.Text() == plz) return true;
  return false;
}

// Continues from the current record on the selected tag, so it must follow a successful SeekPlz
// with the same postcode, with no other search on this table in between.
bool CTabPlzOrt::NextPlz(const std::string& plz) {
  const std::string key = PlzSchluessel(plz, m_PLZ.Length());
  for (int rc = SeekNext(key); rc == db::kSuccess; rc = SeekNext(key))
    if (!Data()->Deleted() && m_PLZ.Text() == plz) return true;
  return false;
}

void CTabPlzOrt::GetByKey(long id, std::string& jpg, std::string& liefer) {
  jpg.clear();
  liefer.clear();
  // Files without the ID tag, like unknown numbers, end with both texts empty.
  if (SelectTag("ID") == db::kSuccess && SeekDouble(static_cast<double>(id)) == db::kSuccess) {
    jpg = m_JPG.Text();
    liefer = m_LIEFER.Text();
  }
  // The postcode tag is selected again whatever was selected before. The current record may have
  // moved, so a run of NextPlz cannot go on after this call.
  SelectTag("PLZ");
}

// --- INFODB --------------------------------------------------------------------------------------

const CTabLayout& CTabInfo::Layout() {
  static const CTabLayout layout{
      "INFODB", {{"INFOID", 'N', 20, 5}, {"INFO", 'M', 10, 0}}, {{"PRIMARY", "STR(INFOID,3)"}}, "PRIMARY", false,
      false};
  return layout;
}

CTabInfo::CTabInfo(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

std::string CTabInfo::GetInfo(int nr) {
  // Right-aligned like STR(INFOID,3): 7 becomes two blanks and "7". 1000 has four characters and
  // is refused by the next check, giving an empty text.
  const std::string key = plat::Format("%3d", nr);
  // The key has three characters: a longer number text would begin a shorter key.
  if (key.size() != 3 || Seek(key) != db::kSuccess) return {};
  return m_INFO.MemoText();
}

// --- VARIANTE ------------------------------------------------------------------------------------

const CTabLayout& CTabVariante::Layout() {
  static const CTabLayout layout{
      "VARIANTE", {{"BART", 'N', 6, 0}, {"VARIANTE", 'C', 50, 0}, {"CONFIG", 'M', 10, 0}}, {}, "", true, false};
  return layout;
}

CTabVariante::CTabVariante(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

bool CTabVariante::FindVariante(std::string_view name) {
  // The query stays set after the call: on success the first match is the current record, and
  // RelTop and RelSkip see only records of this name until another SetQuery.
  SetQuery("VARIANTE==" + QueryText(name));
  return RelTop() == db::kSuccess;
}
