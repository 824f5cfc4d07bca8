// The heat-generator search without a widget: the filter expression of the search criteria, the
// hit lines, and the three upkeep runs of the heat-generator table (the export of the hits, the
// duplicate run and the plausibility report). The search dialog shows the lines and hands in its
// message and question sinks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui_hooks.h"

class CTabWaerme;

namespace waerme {

enum class TypSuche { Aehnlich = 0, Teil = 1 };

struct SuchKriterien {
  int brstnr = -1;         // -1: every fuel ("alle")
  std::string hersteller;  // empty: every manufacturer
  double von = 0.0;        // output bounds [kW], as typed
  double bis = 0.0;
  std::string baujahr;
  bool brennwert = false;
  std::string typ;
  TypSuche modus = TypSuche::Aehnlich;
  int anlagenart = 0;  // not 0: an open fireplace or exhaust-air system (only Qn = 0)
};

// No criterion at all: the search would list the whole table.
bool KeineKriterien(const SuchKriterien& k);

// The type's sound key with every 0 turned into 9: the upper end of the similar-name range.
std::string SchluesselNeun(std::string schluessel);

// How a text enters the filter: as a string operand of the table's next query (QueryText).
using TextOperand = std::function<std::string(std::string_view)>;

// The filter expression of the criteria. The output bounds are put in order first, in `k` too
// (an upper bound of 0 takes the lower one; bounds the wrong way round are swapped), so the
// dialog shows what was searched. Every text enters through `operand`.
std::string SuchFilter(SuchKriterien& k, const TextOperand& operand);

// The output column: "%.1f - %.1f kW" with part load, else "%.1f kW".
std::string LeistungText(bool teillast, double qnTeillast, double qn);

// The name of a fuel of the loaded fuel list; empty when the number is not loaded.
std::string BrennstoffName(int brstnr);

struct Treffer {
  std::string hersteller, typ, brennstoff, leistung;
  long satz = 0;
};

// Runs the search on the table (tag PRIM_E, the filter as the relation's query) and answers the
// hit lines in the tag's order; the substring mode drops in code every record whose type does not
// contain the text (letter case ignored). Normalises the bounds of `k` as SuchFilter does.
std::vector<Treffer> Suche(CTabWaerme& tabelle, SuchKriterien& k);

// Writes the hits (record numbers, in list order) as "wdbexport.csv" to `datei`. A field that
// holds ";", a double quote or a line break stands in double quotes with inner quotes doubled.
// False with `fehler` set when the file cannot be written.
bool SchreibeExport(CTabWaerme& tabelle, const std::vector<long>& saetze, const std::string& datei,
                    std::string* fehler = nullptr);

struct DuplikatLauf {
  bool gelaufen = false;  // false: declined, or the file could not be written (`fehler`)
  long anzahl = 0;        // records marked deleted
  std::string fehler;
};

// The duplicate run: asks first (`frage`), then visits the undeleted records from the last to the
// first; every other record equal in fuel, manufacturer, type, rated output, mass flow, flue-gas
// temperature and draught is marked deleted and the group written as one line to `datei`. At the
// end the count is told through `hinweis`. The table is not packed.
DuplikatLauf SucheDuplikate(CTabWaerme& tabelle, const std::string& datei, const QuestionSink& frage,
                            const MessageSink& hinweis);

// The plausibility report of every record (deleted ones too) to `datei`; false with `fehler`
// when the file cannot be written.
bool SchreibeCheck(CTabWaerme& tabelle, const std::string& datei, std::string* fehler = nullptr);

// The three files in the heat-generator data folder.
std::string ExportDatei();
std::string DuplikatDatei();
std::string CheckDatei();

}  // namespace waerme
