// The heat-generator page's work on the heat-generator table (WAERMEDB) and the manufacturer table
// (HERSTELL), without a widget: the manufacturer list of a fuel, the type list of a manufacturer,
// and storing the page's appliance with the duplicate decision and the upkeep of the manufacturer
// table. The page shows the lists and asks the questions through the sinks it hands in.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CTabHerstell;
class CTabWaerme;
class CWaerme;

namespace waerme {

// One entry of a list: the text shown and its record number.
struct ListenEintrag {
  std::string text;
  long satz = 0;
  bool operator==(const ListenEintrag&) const = default;
};

// The heat-generator manufacturers whose fuel list holds `brstnr`, sorted by name (the tag KEY_V
// is walked whole; VONWAS itself does not filter). Empty when the table is not open.
std::vector<ListenEintrag> HerstellerListe(CTabHerstell& herstell, int brstnr);
// The types of `hersteller` for `brstnr` (seek on KEY_H_B_E), filtered by the appliance kind
// (TypAufnehmen), sorted by type. Empty when the table is not open or the name is empty.
std::vector<ListenEintrag> TypListe(CTabWaerme& tabelle, const std::string& hersteller, int brstnr, int anlagenart);

// The questions and notices of the store (message texts in German, already formatted).
struct SpeicherDialoge {
  std::function<bool(const std::string& frage)> ja;      // Yes/No; true for Yes
  std::function<void(const std::string& text)> hinweis;  // a notice with OK
  // Writes the current record; the tests put a failing writer here. Empty: the table's Flush.
  std::function<int(CTabWaerme&)> schreiben;
};

enum class Speichern {
  Gespeichert,
  Unvollstaendig,   // manufacturer, type or year empty (the page checks the values before)
  Abgebrochen,      // a question was not answered with Yes
  AnhaengenFehler,  // no record could be appended (message 218); nothing changed
  SchreibFehler,    // the new record could not be written (message 219); the old one stays
};

struct SpeicherErgebnis {
  Speichern ergebnis = Speichern::Abgebrochen;
  long datensatz = 0;    // the new record (or the duplicate found), 0 when none
  bool ersetzt = false;  // a record was marked deleted: pack the table when the page closes
};

// Stores the appliance `w` for fuel number `brstnr`. With `nachfragen` the user confirms (10009)
// and a record of the same manufacturer, type and fuel is looked for (217: replace it?). The new
// record is appended and written first; only then is the old one marked deleted, so a failed
// write never loses it. A write failure marks the half-written record deleted instead and skips
// the manufacturer upkeep. `herstell` may be null or closed: then no upkeep.
SpeicherErgebnis SpeichereFeuerstaette(const CWaerme& w, int brstnr, CTabWaerme& tabelle, CTabHerstell* herstell,
                                       bool nachfragen, const SpeicherDialoge& dialoge);

// The upkeep of the manufacturer table after a store: a new heat-generator manufacturer gets the
// number NeueHerstellerNummer(largest HNR) and the fuel's code; a known one gets the code appended
// once. Answers the manufacturer's HNR (-1 when the table is not open or could not be written).
long PflegeHersteller(CTabHerstell& herstell, const std::string& hersteller, int brstnr);

// The field of the message texts of the store.
std::string TextDuplikat(const std::string& typ);

}  // namespace waerme
