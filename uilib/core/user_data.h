// The user's own address ("Anwender.dat" in the program folder) and the table of several users
// behind the user-data dialog and the user overview.
#pragma once

#include <string>
#include <vector>

class CTabAnwender;

struct CAnwenderDaten {
  std::string name1, name2, name3, strasse, plzort, fax, tel, handy, email, www;
  bool operator==(const CAnwenderDaten&) const = default;
};

// The ten keys of section [Anwender] in the order they are written.
const std::vector<std::string>& AnwenderSchluessel();
// The text of a key (one of AnwenderSchluessel()); nullptr for another name.
const std::string* AnwenderText(const CAnwenderDaten& daten, const std::string& schluessel);
std::string* AnwenderText(CAnwenderDaten& daten, const std::string& schluessel);

// "Anwender.dat" in the program folder.
std::string AnwenderDatei();
// The ten texts of the file (empty when missing).
CAnwenderDaten LiesAnwenderDatei(const std::string& datei);
// Writes the ten keys into section [Anwender] in their order. A failed write is reported (text
// 19003 naming the file) and answered false; keys written before it stay written.
bool SchreibeAnwenderDatei(const CAnwenderDaten& daten, const std::string& datei);

// "Anwender hinzufügen": appends the texts as a new record of the user table and tells the user
// (10887 stored, 10888 failed). true when stored.
bool AnwenderHinzufuegen(CTabAnwender& tab, const CAnwenderDaten& daten);
// The texts of the current record (name 3 empty when the table has no column NAME3).
CAnwenderDaten LiesAnwender(const CTabAnwender& tab);
// Goes to record `satz` and reads it; false (daten unchanged) when it cannot be reached.
bool HoleAnwender(CTabAnwender& tab, long satz, CAnwenderDaten& daten);

// One row of the user overview.
struct CMandantZeile {
  std::string name1, name2, strasse, ort;
  long satz = 0;
};
std::vector<CMandantZeile> MandantenListe(CTabAnwender& tab);
// "Löschen": removes record `satz` for good (the later records move up by one). false when it
// cannot be reached or the table cannot be packed.
bool LoescheMandant(CTabAnwender& tab, long satz);
// "Übernehmen": the record of row `zeile` (0 when there is no such row; the overview then ends
// with Cancel).
long MandantAusZeile(const std::vector<CMandantZeile>& zeilen, int zeile);
