/*
 * Lists, reads, stores and deletes texts in a table by record number. All access to existing
 * records goes through Erreichbar, which moves the table to the record, so the field reads and
 * writes that follow concern that record. Records are numbered from 1, which leaves 0 free to mean
 * "none".
 */
#include "tender/ui/core/footer_library.h"

#include <algorithm>

#include "foundation/tab_office.h"
#include "foundation/table_columns.h"
#include "platform/dbase/dbase.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

namespace velk {

namespace {

// The order matters: Data() is asked for the deletion mark only after Go has reached the record.
bool Erreichbar(CTabBemerkung& tab, long satz) {
  return satz > 0 && tab.Go(satz) == db::kSuccess && tab.Data() != nullptr && !tab.Data()->Deleted();
}

}  // namespace

std::string FussZeile(std::string_view match, std::string_view text) {
  // A code "AB" becomes "AB" and eight blanks, so the texts start in the same column.
  std::string code(match.substr(0, std::min<std::size_t>(match.size(), 10)));
  code.resize(10, ' ');
  std::string anfang(text.substr(0, std::min<std::size_t>(text.size(), 50)));
  for (char& c : anfang)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return code + " " + anfang;
}

std::vector<FussEintrag> FussEintraege(CTabBemerkung& tab) {
  std::vector<FussEintrag> liste;
  const long anzahl = tab.RecCount();
  for (long r = 1; r <= anzahl; ++r) {
    if (!Erreichbar(tab, r)) continue;
    liste.push_back({FussZeile(plat::Trim(FieldToString(tab.m_MATCH)), FieldToString(tab.m_BEMERKUNG)), r});
  }
  // The padded code leads each entry, so it decides the order before the text does; equal entries
  // stay in record order.
  std::stable_sort(liste.begin(), liste.end(),
                   [](const FussEintrag& a, const FussEintrag& b) { return a.text < b.text; });
  return liste;
}

bool FussText(CTabBemerkung& tab, long satz, std::string& text) {
  if (!Erreichbar(tab, satz)) return false;
  text = FieldToString(tab.m_BEMERKUNG);
  return true;
}

bool LoescheFusstext(CTabBemerkung& tab, long satz) {
  return Erreichbar(tab, satz) && tab.Data()->Delete() == db::kSuccess;
}

long FussMatchcode(CTabBemerkung& tab, std::string_view code) {
  const std::string gesucht = plat::Trim(code);
  const long anzahl = tab.RecCount();
  for (long r = 1; r <= anzahl; ++r)
    if (Erreichbar(tab, r) && plat::Trim(FieldToString(tab.m_MATCH)) == gesucht) return r;
  return 0;
}

// Replacing keeps the record's stored match code, and `code` is written only to a new record.
bool SpeichereFusstext(CTabBemerkung& tab, std::string_view code, std::string_view text, long ersetzt) {
  if (ersetzt > 0) {
    if (!Erreichbar(tab, ersetzt)) return false;
  } else {
    if (tab.AppendBlank() != db::kSuccess) return false;
    StringToField(tab.m_MATCH, code);
  }
  StringToField(tab.m_BEMERKUNG, text);
  return tab.Flush() == db::kSuccess;
}

}  // namespace velk
