// The remark library: text modules stored in the remark table under a match code, the list of
// the library dialog, loading a module into the remark editor and storing the editor's remark.
#pragma once

#include <string>
#include <string_view>

class CTabBemerkung;
class CTabListSink;

// One line of the library list: the match code cut or padded to 20 characters, a blank, the
// first 50 characters of the plain text (line breaks shown as blanks), 30 blanks and the record
// number.
std::string BemerkungsZeile(std::string_view match, std::string_view text, long satz);
// The record number of a line: the number after its last blank (0 when there is none).
long SatzAusBemerkungsZeile(std::string_view zeile);
// Fills the list with one line per record, sorted by the lines' texts (as the dialog's sorted
// list shows them). Stops when the list refuses an entry.
void FuelleBemerkungsListe(CTabBemerkung& tab, CTabListSink& liste);

// The text of the current record: the formatted remark (RTFBEMERK), or the plain one (BEMERKUNG)
// when it has none.
std::string TextbausteinText(const CTabBemerkung& tab);
// "&Weiter" of the library and loading into the editor: the module of the selected line, or the
// first module without a selection (or when its record cannot be reached); empty for an empty
// table.
std::string LadeTextbaustein(CTabBemerkung& tab, const CTabListSink& liste);

// The match-code check: the first record whose stored code, without blanks at both ends, equals
// `code` exactly (letter case counts); 0 when there is none.
long GleicherMatchcode(CTabBemerkung& tab, std::string_view code);
// Stores the remark as a new module (MATCH, BEMERKUNG, RTFBEMERK). `ersetzt` names the module it
// overwrites (0: none); that one is removed only after the new module has been stored, so a
// failed store keeps it. A failed store shows text 194 and answers false.
bool SpeichereTextbaustein(CTabBemerkung& tab, std::string_view code, std::string_view text, std::string_view rtf,
                           long ersetzt);
// "&Löschen" of the library: removes the module of the selected line from the list and marks it
// deleted (the table is packed when the library closes: PackeBemerkungen). false when nothing
// was selected or its record cannot be reached.
bool LoescheTextbaustein(CTabBemerkung& tab, CTabListSink& liste);
bool PackeBemerkungen(CTabBemerkung& tab);
