// The footer library: footer texts stored in the remark table under a match code, the sorted
// list of the library dialog, storing a footer and deleting stored ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CTabBemerkung;

namespace velk {

struct FussEintrag {
  std::string text;  // the match code cut or padded to 10 characters, a blank, the text's first 50
  long satz = 0;     // the record
};

// One entry per record not marked deleted, sorted by its text. Line breaks of the stored text
// show as blanks.
std::vector<FussEintrag> FussEintraege(CTabBemerkung& tab);
// The list entry of a match code and a text.
std::string FussZeile(std::string_view match, std::string_view text);
// The stored text of record `satz`; false when it cannot be reached.
bool FussText(CTabBemerkung& tab, long satz, std::string& text);
// Marks record `satz` deleted (packed when the library closes); false when it cannot be reached.
bool LoescheFusstext(CTabBemerkung& tab, long satz);

// The record stored under `code` (compared without blanks at both ends); 0 when none.
long FussMatchcode(CTabBemerkung& tab, std::string_view code);
// Stores `text` under `code`: into record `ersetzt` when given (the user agreed to replace it),
// else in a new record. False when the record could not be appended or written.
bool SpeichereFusstext(CTabBemerkung& tab, std::string_view code, std::string_view text, long ersetzt);

}  // namespace velk
