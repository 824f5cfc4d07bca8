/*
 * Supplies the structure page with its choices and applies them to a CAufBauE. Two fixed trees,
 * picked by the combustion-air supply, map a tree position to an arrangement code and back, and a
 * change of supply resets what depends on it. VariantStore keeps named sets of choices as table
 * records: Save writes the structure's variant text, while Load checks that text before it changes
 * the structure. Deleted records are only marked at first and leave the table when the store packs
 * it.
 */
#include "pages/core/structure_tables.h"

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "pages/core/page_texts.h"
#include "platform/dbase/dbase.h"
#include "platform/profile/profile.h"

namespace pages {

namespace db = plat::dbase;

namespace {

// "text;@bitmap" from a numbered format "text;@%d".
std::string Eintrag(unsigned id, const char* deutsch, int bitmap) {
  return FormatText(LoadStringOr(id, deutsch), {bitmap});
}

using Baum = std::vector<ArrangementItem>;

// Built once on first use and never changed, so references and pointers into it stay valid. The
// number after each text is a position in the first list of ArrangementIcons, not a bitmap number.
// Each code occurs once, and none of them appears in the other tree, so a code also settles which
// supply it belongs to.
const Baum& Unabhaengig() {
  static const Baum baum{
      {10783,
       "ohne Schacht (oder Komplettsysteme)",
       12,
       0,
       {{10784, "Verbindungsstück konzentrisch", 0, 0x20010000, {}},
        {10785, "Verbindungsstück konzentrisch, separate Verbrennungsluftleitung", 17, 0x20012000, {}},
        {10786, "separate Verbrennungsluftleitung", 1, 0x20001000, {}},
        {10787, "separate Verbrennungsluftleitung, waagrecht u. senkrecht", 18, 0x20003000, {}}}},
      {10788,
       "im Schacht, konzentrisch",
       13,
       0,
       {{10789, "Verbindungsstück konzentrisch", 2, 0x20010130, {}},
        {10790, "Verbrennungsluftleitung zum WRZ", 3, 0x20001130, {}}}},
      {10791,
       "im Schacht, teilweise konzentrisch",
       14,
       0,
       {{10792, "Verbindungsstück konzentrisch", 4, 0x20010230, {}},
        {10793, "Verbrennungsluftleitung zum WRZ", 5, 0x20001230, {}}}},
      {10794,
       "im Schacht hinterlüftet",
       15,
       0,
       {{10795, "separate Verbrennungsluftleitung, Verbindungsstück konzentrisch", 6, 0x20012120, {}},
        {10796, "separate Verbrennungsluftleitung, waagrecht u. senkrecht", 7, 0x20003120, {}},
        {10797, "separate Verbrennungsluftleitung", 8, 0x20001120, {}}}},
      {10798,
       "im Schacht nicht hinterlüftet",
       16,
       0,
       {{10799, "separate Verbrennungsluftleitung, Verbindungsstück konzentrisch", 9, 0x20012110, {}},
        {10800, "separate Verbrennungsluftleitung, waagrecht u. senkrecht", 10, 0x20003110, {}},
        {10801, "separate Verbrennungsluftleitung", 11, 0x20001110, {}}}},
      {10802,
       "teilweise im Schacht",
       19,
       0,
       {{10803, "separate Verbrennungsluftleitung, Schacht hinterlüftet", 20, 0x20001220, {}},
        {10804, "separate Verbrennungsluftleitung, Schacht nicht hinterlüftet", 21, 0x20001210, {}}}},
  };
  return baum;
}

// The first item has no children and carries a code itself, so a top-level item is not necessarily
// a group. Text ids 10807 and 10808 appear under both groups, therefore only the code identifies
// an item.
const Baum& Abhaengig() {
  static const Baum baum{
      {10805, "ohne Schacht (oder Komplettsysteme)", 0, 0x10000000, {}},
      {10806,
       "im Schacht",
       1,
       0,
       {{10807, "hinterlüftet", 2, 0x10000120, {}}, {10808, "nicht hinterlüftet", 3, 0x10000110, {}}}},
      {10809,
       "teilweise im Schacht",
       4,
       0,
       {{10807, "hinterlüftet", 5, 0x10000220, {}}, {10808, "nicht hinterlüftet", 6, 0x10000210, {}}}},
  };
  return baum;
}

// Resolves a path for the click and code lookups. A negative child index means the top-level item
// itself; an index outside the tree gives nullptr, which callers must test.
const ArrangementItem* Element(int zuluft, TreePath p) {
  const Baum& baum = ArrangementTree(zuluft);
  if (p.oben < 0 || p.oben >= static_cast<int>(baum.size())) return nullptr;
  const ArrangementItem& oben = baum[static_cast<std::size_t>(p.oben)];
  if (p.kind < 0) return &oben;
  if (p.kind >= static_cast<int>(oben.kinder.size())) return nullptr;
  return &oben.kinder[static_cast<std::size_t>(p.kind)];
}

// The first UTF-8 characters of `text`, at most `zeichen` of them.
std::string Kuerze(std::string_view text, std::size_t zeichen) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The cut is made
    // just before the first byte of the next character, so none is split: "Süd" cut to 2
    // characters keeps the 3 bytes of "Sü".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (n == zeichen) return std::string(text.substr(0, i));
      ++n;
    }
  }
  return std::string(text);
}

}  // namespace

// --- choice lists ------------------------------------------------------------------------------------

std::vector<std::string> OperatingModeEntries() {
  return {Eintrag(10731, "Unterdruck;@%d", 485), Eintrag(10732, "Überdruck;@%d", 486)};
}
std::vector<std::string> OperationEntries() {
  return {Eintrag(10733, "trocken;@%d", 487), Eintrag(10734, "feucht;@%d", 488)};
}
std::vector<std::string> SupplyEntries() {
  // The position in the list is the stored value: index 1, room-air independent, is what the tests
  // for zuluft == 1 rely on. Reordering the entries would change the meaning of stored choices.
  return {Eintrag(10735, "raumluftabhängig;@%d", 489), Eintrag(10736, "raumluftunabhängig;@%d", 490)};
}
std::vector<std::string> PositionEntries() {
  return {Eintrag(10737, "im Gebäude;@%d", 491), Eintrag(10738, "am Gebäude;@%d", 492),
          Eintrag(10739, "freistehend;@%d", 493)};
}
std::vector<std::string> SectionEntries() { return {"1", "2", "3"}; }
std::vector<std::string> NoYesEntries() { return {kTxtNein.Lade(), kTxtJa.Lade()}; }

// --- arrangement trees ---------------------------------------------------------------------------------

std::string ArrangementItem::Text() const { return LoadStringOr(textId, deutsch); }

const std::vector<ArrangementItem>& ArrangementTree(int zuluft) { return zuluft == 1 ? Unabhaengig() : Abhaengig(); }

// The order must match the picture indexes of the trees: picture 12 of the independent tree is the
// thirteenth number, 501. Inserting a number in the middle would shift all later pictures.
const std::vector<int>& ArrangementIcons(int zuluft) {
  static const std::vector<int> unabhaengig{491, 492, 493, 494, 495, 496, 497, 498, 512, 499, 500,
                                            513, 501, 502, 503, 504, 505, 514, 515, 516, 517, 518};
  static const std::vector<int> abhaengig{501, 511, 506, 508, 510, 507, 509};
  return zuluft == 1 ? unabhaengig : abhaengig;
}

std::optional<TreePath> FindArrangement(int zuluft, std::uint32_t code) {
  // Groups carry no code: 0 selects nothing.
  if (code == 0) return std::nullopt;
  // Only the tree of the given supply is searched. 0x20001130 gives {1, 1} for supply 1 and
  // nothing for supply 0.
  const Baum& baum = ArrangementTree(zuluft);
  for (int o = 0; o < static_cast<int>(baum.size()); ++o) {
    const ArrangementItem& oben = baum[static_cast<std::size_t>(o)];
    if (oben.code == code) return TreePath{o, -1};
    for (int k = 0; k < static_cast<int>(oben.kinder.size()); ++k)
      if (oben.kinder[static_cast<std::size_t>(k)].code == code) return TreePath{o, k};
  }
  return std::nullopt;
}

TreePath ClickedArrangement(int zuluft, TreePath path) {
  const ArrangementItem* e = Element(zuluft, path);
  // A group has no code to take, so the click moves on to its first child. Items without children
  // and paths outside the tree come back unchanged.
  if (e != nullptr && path.kind < 0 && !e->kinder.empty()) return {path.oben, 0};
  return path;
}

std::uint32_t ArrangementCode(int zuluft, TreePath path) {
  const ArrangementItem* e = Element(zuluft, path);
  return e != nullptr ? e->code : 0;
}

std::uint32_t TakeArrangement(CAufBauE& aufbau, TreePath path) {
  const std::uint32_t code = ArrangementCode(aufbau.m_Zuluft.m_nWert, path);
  // A path to a group or outside the tree yields 0 and leaves the structure's code alone; the
  // return value is then the code it already had.
  if (code != 0) aufbau.SetAnordnung(code);
  return aufbau.GetAnordnung();
}

// Both codes must exist in their own tree so that FindArrangement can show them: they sit at {1,
// 0} and {0, -1}.
std::uint32_t DefaultArrangement(int zuluft) { return zuluft == 1 ? 0x20010130u : 0x10000000u; }

bool IsArrangementOf(int zuluft, std::uint32_t code) { return code != 0 && FindArrangement(zuluft, code).has_value(); }

// --- choices ---------------------------------------------------------------------------------------------

TransferOpening TransferOpeningRule(int zuluft, int betriebsart, int wert) {
  // Supply 1 with operating mode 0 and value 1 keeps the 1 and shows the choice; with operating
  // mode 1 the same value becomes 0 and is hidden.
  if (zuluft == 1 && betriebsart == 0) return {true, wert};
  return {false, 0};
}

bool ApplyTransferOpening(CAufBauE& aufbau) {
  const TransferOpening t =
      TransferOpeningRule(aufbau.m_Zuluft.m_nWert, aufbau.m_Betriebsart.m_nWert, aufbau.m_Ueberstroem.m_nWert);
  // Written back so that a hidden choice cannot keep an earlier "ja". Supply and operating mode
  // must already be set in the structure.
  aufbau.m_Ueberstroem.m_nWert = t.wert;
  return t.sichtbar;
}

void ClearVariant(CAufBauE& aufbau) {
  aufbau.m_VariantenName.m_strWert.clear();
  // -1 means no variant is chosen; 0 is different, since Load stores it for a record with an empty
  // construction number.
  aufbau.m_nBauart = -1;
}

void ChangeSupply(CAufBauE& aufbau, int zuluft) {
  // The supply comes first because the default arrangement and the transfer-opening rule read it
  // from the structure. Any value but 1 is stored as 0, matching the choice of tree.
  aufbau.m_Zuluft.m_nWert = zuluft == 1 ? 1 : 0;
  aufbau.SetAnordnung(DefaultArrangement(aufbau.m_Zuluft.m_nWert));
  ApplyTransferOpening(aufbau);
  ClearVariant(aufbau);
}

// --- variants ---------------------------------------------------------------------------------------------

std::optional<VariantChoices> ParseVariantText(std::string_view text, std::string* grund) {
  // One rule for the page and for the structure's default variant.
  const std::optional<CAufBauE::VariantenWahl> z = CAufBauE::PruefeVariantenText(text, grund);
  if (!z) return std::nullopt;
  // Copied field by field: a further choice has to be added here and in ApplyVariant, or it is
  // lost on loading.
  VariantChoices w;
  w.betriebsart = z->betriebsart;
  w.nassTrocken = z->nassTrocken;
  w.zuluft = z->zuluft;
  w.lage = z->lage;
  w.code = z->code;
  w.aufsatz = z->aufsatz;
  return w;
}

// Checks nothing itself, so the choices should come from ParseVariantText, which ensures that
// supply and code fit together. Name, construction number and transfer opening are left as they
// are.
void ApplyVariant(CAufBauE& aufbau, const VariantChoices& wahl) {
  aufbau.m_Betriebsart.m_nWert = wahl.betriebsart;
  aufbau.m_NassTrocken.m_nWert = wahl.nassTrocken;
  aufbau.m_Zuluft.m_nWert = wahl.zuluft;
  aufbau.m_Lage.m_nWert = wahl.lage;
  aufbau.SetAnordnung(wahl.code);
  aufbau.m_Aufsatz.m_nWert = wahl.aufsatz;
}

// The destructor may still use the table, so the table object must outlive the store.
VariantStore::~VariantStore() { Pack(); }

std::vector<VariantEntry> VariantStore::List() {
  std::vector<VariantEntry> liste;
  db::Table* t = m_tab.Data();
  if (t == nullptr) return liste;
  const long anzahl = m_tab.RecCount();
  // Record numbers start at 1. Records marked deleted still count in RecCount until the table is
  // packed, so they are skipped one by one. The walk moves the table's current record.
  for (long satz = 1; satz <= anzahl; ++satz) {
    if (m_tab.Go(satz) != db::kSuccess) break;
    if (t->Deleted()) continue;
    // The record number is kept because it differs from the list position after a deletion: with
    // record 2 of 3 deleted, the second entry is record 3.
    liste.push_back({satz, m_tab.m_VARIANTE.Text()});
  }
  return liste;
}

bool VariantStore::Load(long satz, CAufBauE& aufbau, std::string* grund) {
  db::Table* t = m_tab.Data();
  // The order of the tests matters: Deleted() refers to the current record, so Go must have
  // succeeded first.
  if (t == nullptr || satz < 1 || m_tab.Go(satz) != db::kSuccess || t->Deleted()) {
    if (grund != nullptr) *grund = "Die Variante ist nicht mehr gespeichert.";
    return false;
  }
  const std::string name = m_tab.m_VARIANTE.Text();
  std::string warum;
  // Parsed before the structure is touched, so a refused record leaves the earlier selection
  // whole.
  const std::optional<VariantChoices> wahl = ParseVariantText(m_tab.m_CONFIG.MemoText(), &warum);
  if (!wahl) {
    if (grund != nullptr)
      *grund = "Die Variante \"" + name + "\" wird nicht geladen, " + warum + "; die bisherige Auswahl bleibt.";
    return false;
  }
  aufbau.m_VariantenName.m_strWert = name;
  ApplyVariant(aufbau, *wahl);
  aufbau.m_nBauart = static_cast<std::int32_t>(m_tab.m_BART.Long());
  return true;
}

std::optional<long> VariantStore::Save(std::string_view name, const CAufBauE& aufbau) {
  if (m_tab.Data() == nullptr || m_tab.AppendBlank() != db::kSuccess) return std::nullopt;
  // Read directly after the append, while the new record is the current one; the assignments below
  // fill that same record.
  const long satz = m_tab.RecNo();
  m_tab.m_VARIANTE.Assign(Kuerze(name, 50));
  m_tab.m_CONFIG = aufbau.GetVariantenText();
  if (m_tab.Flush() != db::kSuccess) return std::nullopt;
  return satz;
}

bool VariantStore::Delete(long satz) {
  db::Table* t = m_tab.Data();
  if (t == nullptr || satz < 1 || m_tab.Go(satz) != db::kSuccess || t->Deleted()) return false;
  if (t->Delete() != db::kSuccess || m_tab.Flush() != db::kSuccess) return false;
  // Packing is put off because it renumbers the records. Until then the record numbers handed out
  // by List stay valid, so several deletions can follow from one list.
  m_bPacken = true;
  return true;
}

bool VariantStore::Pack() {
  db::Table* t = m_tab.Data();
  if (!m_bPacken || t == nullptr) return false;
  // Cleared before the work, so a second call, such as the one from the destructor after an
  // explicit Pack, does nothing. After packing, record numbers from an earlier List must be
  // fetched again.
  m_bPacken = false;
  m_tab.Flush();
  return t->Pack() == db::kSuccess;
}

std::optional<long> VariantStore::Find(std::string_view name) {
  if (!m_tab.FindVariante(name)) return std::nullopt;
  // Relies on FindVariante leaving the table on the record it found.
  return m_tab.RecNo();
}

// Names may repeat, and the first entry with the structure's name wins, even if a later one was
// the variant loaded.
int InitialVariantIndex(const std::vector<VariantEntry>& eintraege, const CAufBauE& aufbau) {
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (eintraege[i].name == aufbau.m_VariantenName.m_strWert) return static_cast<int>(i);
  if (aufbau.GetStatus() == 0 && !eintraege.empty()) return 0;
  return -1;
}

int SelectionAfterDelete(int entfernt, int anzahl) {
  if (anzahl <= 0) return -1;
  // `anzahl` is the count after the removal: taking entry 2 out of four leaves 3 and selects entry
  // 1. Removing entry 0 fails this test and falls through to the new first entry.
  if (entfernt - 1 >= 0 && entfernt - 1 < anzahl) return entfernt - 1;
  return 0;
}

std::string DeleteVariantQuestion(std::string_view name) {
  return FormatText(kTxtVarianteLoeschen.Lade(), {std::string(name)});
}

bool StoreDefaultVariant(const CAufBauE& aufbau) {
  const std::string& name = aufbau.m_VariantenName.m_strWert;
  if (name.empty()) return false;
  // A line break would end the settings line and start a line of its own.
  for (char c : name)
    if (c == '\n' || c == '\r' || c == '\0') return false;
  // The name is passed as a C string, which a '\0' inside it would cut short; the loop above
  // refuses that too. The result is that of the write, so false can also mean that it failed.
  return plat::WriteProfileString(aufbau.fnGetTopic(), "Variante", name.c_str());
}

}  // namespace pages
