// The place table behind the place dialogs: the shown fields of a place, loading and saving them,
// and the search list with its live filter.
#pragma once

#include <string>
#include <string_view>

class CTabPlzOrt;
class CTabListSink;

struct COrtFelder {
  std::string plz, ort, land;
  std::string hoehe;  // geodetic height [m] as a whole number; "-99": not known
  bool operator==(const COrtFelder&) const = default;
};

// The fields of the current record (texts without trailing blanks, the height as "%ld").
COrtFelder LiesOrt(const CTabPlzOrt& tab);
// Writes the fields into the current record, marks it as entered by hand and flushes it.
bool SchreibeOrt(CTabPlzOrt& tab, const COrtFelder& felder);
// "&Neu": appends a record holding the shown fields; false (text 187) when the append failed.
bool NeuerOrt(CTabPlzOrt& tab, const COrtFelder& felder);
// "&Lösch": removes the current record for good and goes to the first one.
bool LoescheOrt(CTabPlzOrt& tab);
// The red note about the unknown height is shown exactly for the height -99.
bool HoeheUnbekannt(const COrtFelder& felder);

// One line of the search list: the postcode (10) and the place (cut to 40, padded to 50), the
// place first when sorting by names, then the record number.
std::string OrtsListenZeile(std::string_view plz, std::string_view ort, long satz, bool nachNamen);
// The record number of a line: the number after its last blank (0 when there is none).
long SatzAusOrtsZeile(std::string_view zeile);

// The search list "Suche nach Orten/Postleitzahlen": filled for the first character of the
// filter, sorted by place names or postcodes; the next characters only select in it.
class COrteSuche {
 public:
  enum Sortierung { kNachPlz = 0, kNachNamen = 1 };

  explicit COrteSuche(CTabPlzOrt& tab) : tab_(tab) {}

  int GetSortierung() const { return sortierung_; }
  // A changed order empties the list; the next filter change fills it in the new order.
  void SetSortierung(int sortierung, CTabListSink& liste);

  // The filter text changed: a new first character fills the list, otherwise the first line
  // beginning with the text is selected. Returns the selected line or -1.
  int FilterGeaendert(std::string_view text, CTabListSink& liste);
  // The record number of the selected line (0 without selection); it becomes the chosen one.
  long Auswahl(const CTabListSink& liste);
  long Gewaehlt() const { return gewaehlt_; }

  // Fills the list with the records whose key begins with `erster` (the table returns to the
  // postcode order afterwards).
  void Fuelle(std::string_view erster, CTabListSink& liste);

 private:
  CTabPlzOrt& tab_;
  int sortierung_ = kNachNamen;
  std::string erster_;
  long gewaehlt_ = 0;
};

// Before "&Weiter" hands the shown place over: when the shown fields differ from the loaded ones
// the user is asked (text 19002) whether to save them into the place table first. Yes saves them
// (a failed save shows 187 and keeps the dialog open), No hands them over unsaved, Cancel keeps
// the dialog open. true when the dialog may end.
// Browsing, "&Neu" and the search ask the same before they leave a changed record (text 19008).
bool OrtVorUebergabe(CTabPlzOrt& tab, const COrtFelder& gezeigt, const COrtFelder& geladen, unsigned frage = 19002);

// After the search list closed: the table goes to the chosen record when there is one (above 0),
// otherwise back to the record that was current before the search (`bisher`), which the search
// had moved away from. false when neither can be reached.
bool NachOrtsSuche(CTabPlzOrt& tab, long gewaehlt, long bisher);
