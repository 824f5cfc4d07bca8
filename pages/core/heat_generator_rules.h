// The rules of the heat-generator page that need no widget: the input switch F6 between the
// alternative values of a field group, the labels each mode shows, the data-stand reminder of the
// heat-generator database, the fuel codes of the manufacturer table, the numbering of a new
// manufacturer, the filters of the type list, the 120 °C warning and the overpressure question of
// a multiple occupancy, and the rule that opens a combo's list once when the focus arrives.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace waerme {

// Appliance kinds of the installation structure.
enum Anlagenart : int {
  ART_FEUERSTAETTE = 0,  // conventional appliance
  ART_OFFENER_KAMIN = 1,
  ART_ABLUFT = 2,    // exhaust-air system
  ART_SONSTIGE = 3,  // other appliances (combined heat and power, generator sets)
};

// The field groups of the firing data, named by the control of their full-load edit.
enum Gruppe : int {
  GRUPPE_LEISTUNG = 1035,     // rated output or flue-gas volume flow
  GRUPPE_WIRKUNGSGRAD = 103,  // efficiency or heat input
  GRUPPE_CO2 = 101,           // CO2 or O2
  GRUPPE_DRUCK = 113,         // required draught or overpressure
  GRUPPE_DATENBANK = 107,     // manufacturer and type: list or free input
};

// The value that had the focus when F6 was pressed.
enum class FokusWert {
  Nennleistung,
  Volumenstrom,
  Wirkungsgrad,
  Feuerungsleistung,
  CO2,
  O2,
  Foerderdruck,
  Ueberdruck,
  HerstellerTyp,
  Anderer,
};

// The mode words of a heat generator that the page switches.
struct Modi {
  int volumen = 0;     // 0 rated output, 1 norm volume flow, 2 operating volume flow
  int qf = 0;          // 0 efficiency, 1 heat input
  int o2 = 0;          // 0 CO2, 1 O2
  int ueberdruck = 0;  // 0 required draught, 1 overpressure
  int datenbank = 1;   // 1 manufacturer and type from the lists, 0 free input
  bool operator==(const Modi&) const = default;
};

// What F6 did.
struct Wechsel {
  bool umgeschaltet = false;  // a mode changed; the page binds the group anew
  int meldung = 0;            // refusal message (10007 or 10008), 0 when none
  int gruppe = 0;             // the group to bind anew
  // Draught and overpressure change places: each new value is the negated old one of the other.
  bool druckTauschen = false;
};

// F6 on `fokus`. `eingeschraenkt`: a multiple occupancy calculated the restrictive way;
// `mitTabelle`: the heat-generator table is open. A refusal leaves `modi` unchanged.
Wechsel EingabeWechsel(FokusWert fokus, int anlagenart, bool eingeschraenkt, bool mitTabelle, Modi& modi);

// The labels of a group in its current mode.
struct GruppenTexte {
  std::string label;        // the label before the three edits
  std::string zusatz;       // group 113: the underpressure check box; else empty
  bool zweiteZeile = true;  // group 1035: the efficiency row stays visible (rated-output entry)
};
GruppenTexte TexteFuerGruppe(int gruppe, const Modi& modi);

// --- data stand of the heat-generator database ------------------------------------------------------

struct DatenStand {
  int jahr = 0;
  int monat = 0;  // 1 .. 12
};
// Reads "2000/06" (year first) as well as "06/2000" (month first); the part with four digits is
// the year. Nothing for a text without "/", a month outside 1 to 12 or a year before 1900.
std::optional<DatenStand> LeseDatenStand(const std::string& text);
// The stand as the reminder dialog shows it: month/year, e.g. "06/2000".
std::string DatenStandText(const DatenStand& stand);
// Whether the reminder comes up: only while `anzeigeAus` is 0, for a readable stand of which
// more than 399 whole days have passed at `jetzt` (counted from the first of its month, 0:00
// local time).
bool ZeigeDatenStandErinnerung(const std::string& standText, int anzeigeAus, std::time_t jetzt);

// --- manufacturer table ------------------------------------------------------------------------------

// The code of a fuel in a manufacturer's fuel list: two digits and a semicolon ("04;").
std::string BrstCode(int brstnr);
// Whether the list ("04;11;") holds the fuel.
bool BrstEnthaelt(const std::string& liste, int brstnr);
// The list with the fuel's code appended once (unchanged when it is there).
std::string BrstErgaenzt(const std::string& liste, int brstnr);
// The number of a new heat-generator manufacturer: the largest number plus one, at least 2000.
int NeueHerstellerNummer(int groessteNummer);

// --- type list and checks ------------------------------------------------------------------------------

// Whether a record enters the type list: an open fireplace needs a fire-opening width, every
// other kind a rated output.
bool TypAufnehmen(int anlagenart, double feuBreite, double qn);
// The 120 °C warning: a flue-gas temperature at full or part load above 120 °C while a section of
// the installation belongs to the manufacturer system 25.
inline constexpr int kSystemMit120Grad = 25;
bool TemperaturWarnung(double twVoll, double twTeil, bool system25InAnlage);
// Whether the overpressure question comes after an appliance was taken from the database.
bool FrageUeberdruck(int pwuModus, bool mehrfach, bool unterdruckGeraet, bool listeOffen);

// --- the list that opens on focus ---------------------------------------------------------------------

// The manufacturer and type lists open when an empty field of a new module gets the focus. A
// popup that closes hands the focus back to its combo; that return must not open the list again,
// so the list opens at most once per arrival of the focus from another control.
class ListenOeffner {
 public:
  // The combo got the focus (from anywhere, its own popup included). True: drop the list down
  // now.
  bool FokusErhalten(bool leer, int modulStatus, bool aufgeklappt);
  // The focus went to another control of the page: the next arrival may open the list again.
  void FokusVerloren() { m_bGeoeffnet = false; }

 private:
  bool m_bGeoeffnet = false;
};

}  // namespace waerme
