// The address book behind the address dialogs: the shown fields of a record, loading and saving
// them (with the phonetic key of Name 1), the similarity and text search and the search list.
//
// The dialogs hold a CAdressFelder of what they show and one of what they loaded; the difference
// tells them whether the user must be asked before a record is handed over or left.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CTabAdresse;
class CTabPlzOrt;
class CTabListSink;

struct CAdressFelder {
  std::string name1, name2, strasse, plz, ort, land, telefon, telefax, ansprech, bemerkung;
  // Fields of the second dialog version.
  std::string match, email, url, handy, dummy;
  bool operator==(const CAdressFelder&) const = default;
};

// The fields of the current record (character columns without trailing blanks, memos whole).
CAdressFelder LiesAdresse(const CTabAdresse& tab);
// Writes the fields into the current record, the phonetic key of Name 1 into NAME1_SOUN, and
// flushes it. With `erweitert` the columns of the second version are written too. false when the
// table is not open or the record could not be written.
bool SchreibeAdresse(CTabAdresse& tab, const CAdressFelder& felder, bool erweitert);
// "&Neu": appends a blank record and makes it current; false (text 187) when that failed.
bool NeueAdresse(CTabAdresse& tab);
// "&Lösch": removes the current record for good and goes to the first one.
bool LoescheAdresse(CTabAdresse& tab);

// A similarity key the query may carry: one letter and three digits, nothing else.
bool IstSuchschluessel(std::string_view key);

struct CAdressTreffer {
  std::string name1;
  long satz = 0;
  bool operator==(const CAdressTreffer&) const = default;
};
// "&Suchen": first the records whose phonetic key of Name 1 equals that of the term (a key with
// missing digits covers every key it begins), then every record whose text contains the term
// (letter case ignored); a record may be listed twice. A term that does not start with a letter
// has no similarity key and is only searched as text. At most `hoechstens` hits.
std::vector<CAdressTreffer> SucheAdressen(CTabAdresse& tab, std::string_view begriff, std::size_t hoechstens = 32767);

// The search list: the match code, or the lower-cased part of Name 1 after its first blank (all
// of it without a blank) when the record has none; leading blanks removed.
std::string AdressMatchText(std::string_view match, std::string_view name1);
// One line of the search list: match (10), Name 1 (25) and place (30) padded or cut, the record
// number after eight tabs.
std::string AdressListenZeile(std::string_view match, std::string_view name1, std::string_view ort, long satz);
// The record number of a search-list line: the number after its last tab (0 when there is none).
long SatzAusAdressZeile(std::string_view zeile);
// Fills the search list with every record in index order; `gewaehlt` becomes the first record's
// number when it is 0. Stops when the list refuses an entry.
void FuelleAdressListe(CTabAdresse& tab, CTabListSink& liste, long& gewaehlt);

// The second version's postcode reaction: the place list is filled with the places of the
// postcode; an empty place takes the first of them and its region. true when fields changed.
bool PlzEingegeben(CTabPlzOrt& orte, CAdressFelder& felder, CTabListSink& ortsliste);
// A place chosen from the list: its region becomes the region field when the place table knows
// the place under the postcode. true when the region was set.
bool OrtGewaehlt(CTabPlzOrt& orte, CAdressFelder& felder);

// Before "&Empfänger" and "&Standort" hand the current record over: when the shown fields differ
// from the loaded ones the user is asked (text 19001) whether to save them first. Yes saves
// them (a failed save shows 187 and keeps the dialog open), No hands the stored record over,
// Cancel keeps the dialog open. true when the record may be handed over. Browsing, "&Neu" and the
// search ask the same before they leave a changed record, with the text 19007.
bool AdresseVorUebergabe(CTabAdresse& tab, const CAdressFelder& gezeigt, const CAdressFelder& geladen, bool erweitert,
                         unsigned frage = 19001);
