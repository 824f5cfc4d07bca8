// The general presets: the program-wide calculation presets of the settings file that the presets
// dialog edits, and the application command that runs it and hands the result to the document.
//
// The dialog works on a copy (CVoreinstellungsWerte); memory and settings change only when it is
// accepted, so Cancel leaves both as they were. Only the data folder is written at once when it
// is chosen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CZenthorApp;

struct CVoreinstellungsWerte {
  int berechnungsart = 0;   // 0 no restrictions, 1 restrictive ([Global] "Tuev")
  int grenzen = 0;          // input-limit level 0 standard, 1 extended, 2 none ([Global] "Grenzen")
  int gaskonstante = 0;     // [Gaskonstante] "R"
  int schichten = 1;        // [WDW] "Schichten"
  int hose = 1;             // [ZETAVorEin] "Hose"
  int kondensat = 0;        // [Kondensation] "Kondensat"
  int stroemSicherung = 1;  // [Wrz] "StroemSicherung"
  int din18160 = 0;         // [Sauger] "DIN18160"
  int pwuModus = 0;         // [WRZ] "PwuModus"
  int rsVariante = 1;       // [Global] "RSVariante"
  int en13384a3 = 0;        // [Global] "EN13384A3"
  bool operator==(const CVoreinstellungsWerte&) const = default;
};

// The keys in the order the accept writes them, each with its value.
std::vector<std::pair<std::pair<std::string, std::string>, int>> VoreinstellungsSchluessel(
    const CVoreinstellungsWerte& werte);

// The nine flags from the settings (with their defaults) and the two program-wide values from
// memory (the calculation type of the settings, the input-limit level in force).
CVoreinstellungsWerte LiesVoreinstellungen();

// What the dialog locks.
struct CVoreinstellungsSperren {
  bool berechnungsartKeine = true;  // the radio "keine Einschränkungen"
  bool en13384a3 = true;
  bool grenzen = true;  // the three input-limit radios and their group
  bool kondensat = true;
  bool gaskonstante = true;
  bool operator==(const CVoreinstellungsSperren&) const = default;
};
// The dialog's start: the calculation type becomes restrictive, its other choice and the
// EN13384A3 option are locked; then the rule of ReagiereAufBerechnungsart.
CVoreinstellungsSperren StarteVoreinstellungen(CVoreinstellungsWerte& werte);
// A click on a calculation type: the restrictive type sets the input-limit level, the condensation
// heat and the gas-constant option to 0 and locks them.
void ReagiereAufBerechnungsart(CVoreinstellungsWerte& werte, CVoreinstellungsSperren& sperren);

// The accept: writes the eleven keys in their order and puts the input-limit level in force.
// false when a key could not be written (reported; the level is then left as it was).
bool SchreibeVoreinstellungen(const CVoreinstellungsWerte& werte);

// "&Datenpfad...": the prompt of the folder selection ([Global] "DatPfad" or the request text).
std::string DatenpfadAufforderung();
// A chosen folder: a trailing separator is removed and the path written to [Global] "DatPfad"
// at once. false (reported) when it could not be written.
bool UebernimmDatenpfad(std::string_view ordner);

// The application's presets command: the three options that belong to the open document are
// taken from it (the settings' values stay without a document), `dialog` runs on the values
// (true: accepted), and after an accept the values are written and handed to the document, which
// is calculated again. Answers whether the dialog was accepted and its values written; when a
// key cannot be written (reported) the document keeps its options and nothing is recalculated.
bool VoreinstellungenBefehl(CZenthorApp& app, const std::function<bool(CVoreinstellungsWerte&)>& dialog);
