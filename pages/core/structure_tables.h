// The structure page's tables and rules without widgets: the choice lists of the picture combos,
// the two arrangement trees with their codes, the transfer-opening rule and the named variants of
// the table VARIANTE.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/installation_structure.h"

class CTabVariante;

namespace pages {

// --- choice lists --------------------------------------------------------------------------------

// The entries of the four picture combos, "text;@bitmap" (the picture combo's entry format): the
// operating mode, the operation, the combustion-air supply and the position.
std::vector<std::string> OperatingModeEntries();  // "Unterdruck", "Überdruck"
std::vector<std::string> OperationEntries();      // "trocken", "feucht"
std::vector<std::string> SupplyEntries();         // "raumluftabhängig", "raumluftunabhängig"
std::vector<std::string> PositionEntries();       // "im Gebäude", "am Gebäude", "freistehend"
// "1", "2", "3" (chimney sections) and "nein", "ja" (top attachment, exhaust-air system, transfer
// opening).
std::vector<std::string> SectionEntries();
std::vector<std::string> NoYesEntries();

// --- arrangement trees ---------------------------------------------------------------------------

// One item of an arrangement tree: its text, its picture (index in the tree's image list) and its
// code; a group carries no code (0) and has children.
struct ArrangementItem {
  unsigned textId = 0;
  const char* deutsch = "";
  int bild = 0;
  std::uint32_t code = 0;
  std::vector<ArrangementItem> kinder;
  std::string Text() const;
};

// The tree of a combustion-air supply (1 room-air independent, any other room-air dependent), in
// the order its items are appended (groups under the root, their items under them).
const std::vector<ArrangementItem>& ArrangementTree(int zuluft);
// Icon numbers of the tree's image list, in image-list order.
const std::vector<int>& ArrangementIcons(int zuluft);

// Place of an item: the top-level index and the child index (-1: the top-level item itself).
struct TreePath {
  int oben = -1;
  int kind = -1;
  bool operator==(const TreePath&) const = default;
};
// The item that shows `code`: a top-level item with that code, else the first child with it,
// searching the top-level items in order; none when no item carries the code (the code stays),
// and none for 0, which only groups carry.
std::optional<TreePath> FindArrangement(int zuluft, std::uint32_t code);
// The item a click on `path` selects: a top-level item with children selects its first child.
TreePath ClickedArrangement(int zuluft, TreePath path);
// The code of the item at `path` (0 for a group or a path outside the tree).
std::uint32_t ArrangementCode(int zuluft, TreePath path);
// Takes the code of the selected item into the structure when it carries one; returns the code.
std::uint32_t TakeArrangement(CAufBauE& aufbau, TreePath path);
// The code a change of the supply sets: 0x20010130 for room-air independent, else 0x10000000.
std::uint32_t DefaultArrangement(int zuluft);
// True when `code` is an item of the tree of `zuluft`.
bool IsArrangementOf(int zuluft, std::uint32_t code);

// --- choices and their consequences ------------------------------------------------------------

// The transfer opening is offered only for a room-air independent supply under negative pressure;
// otherwise it is hidden and reset to "nein".
struct TransferOpening {
  bool sichtbar = false;
  int wert = 0;
  bool operator==(const TransferOpening&) const = default;
};
TransferOpening TransferOpeningRule(int zuluft, int betriebsart, int wert);
// Applies the rule to the structure; returns whether the choice is visible.
bool ApplyTransferOpening(CAufBauE& aufbau);

// A changed choice clears the chosen variant (name empty, no construction number); skipped while a
// variant is being loaded.
void ClearVariant(CAufBauE& aufbau);
// A changed combustion-air supply: the default arrangement of the new supply, the transfer-opening
// rule, and the variant cleared.
void ChangeSupply(CAufBauE& aufbau, int zuluft);

// --- variants ------------------------------------------------------------------------------------

// The six choices of a variant record.
struct VariantChoices {
  int betriebsart = 0;
  int nassTrocken = 0;
  int zuluft = 0;
  int lage = 0;
  std::uint32_t code = 0;
  int aufsatz = 0;  // "nein" when the record holds only five numbers
  bool operator==(const VariantChoices&) const = default;
};
// Reads a record text "%d %d %d %d %d %d". A text whose choices the page does not offer (fewer than
// five numbers, a number outside its list, an arrangement code of neither tree or of the other
// supply's tree) is refused; `grund` then tells why, in German.
std::optional<VariantChoices> ParseVariantText(std::string_view text, std::string* grund = nullptr);
void ApplyVariant(CAufBauE& aufbau, const VariantChoices& wahl);

struct VariantEntry {
  long satz = 0;  // record number in VARIANTE
  std::string name;
  bool operator==(const VariantEntry&) const = default;
};

// The named variants of the table VARIANTE. Names reach a query only as values, so any character in
// them is safe. A table that is not open lists nothing and refuses every change.
class VariantStore {
 public:
  explicit VariantStore(CTabVariante& tabelle) : m_tab(tabelle) {}
  // Packs the table when a variant was deleted.
  ~VariantStore();
  VariantStore(const VariantStore&) = delete;
  VariantStore& operator=(const VariantStore&) = delete;

  // Every record that is not deleted, in record order.
  std::vector<VariantEntry> List();
  // Loads record `satz` into the structure: its name, its six choices and its construction number
  // (an empty one counts 0). A missing record changes nothing; a record whose choices the page does
  // not offer changes nothing either and `grund` says why (for the prompt line).
  bool Load(long satz, CAufBauE& aufbau, std::string* grund = nullptr);
  // Appends a record with the name (at most 50 characters) and the structure's six choices; the
  // construction number stays empty. Empty and repeated names are accepted. Returns the new
  // record number, or nothing when the table refused the record.
  std::optional<long> Save(std::string_view name, const CAufBauE& aufbau);
  // Marks record `satz` deleted; the table is packed when the store ends (or by Pack).
  bool Delete(long satz);
  bool Pack();
  // The record of the first variant named exactly `name`.
  std::optional<long> Find(std::string_view name);

 private:
  CTabVariante& m_tab;
  bool m_bPacken = false;
};

// The entry the variant list selects when the page opens: the structure's variant name, else the
// first entry for a structure never entered (completion state 0), else none (-1).
int InitialVariantIndex(const std::vector<VariantEntry>& eintraege, const CAufBauE& aufbau);
// The entry selected after entry `entfernt` was removed from a list that now holds `anzahl`
// entries: the one before it, or the first; -1 when the list is empty.
int SelectionAfterDelete(int entfernt, int anzahl);
// The question before a variant is deleted.
std::string DeleteVariantQuestion(std::string_view name);
// Preset of the variant field: a chosen variant name becomes the structure's default variant in
// the settings ([INIT-EINFACH] "Variante"). Returns false (nothing written) for an empty name.
bool StoreDefaultVariant(const CAufBauE& aufbau);

}  // namespace pages
