// Option derivation and option lines of a take-over or chimney template.
//
// Before every conversion the extension decides from the text which product options the user has
// to choose (a bit set of option groups), lets a chooser confirm the values of those groups and
// writes them as option lines: one tag per line, each line a newline followed by the tag. The
// conversion reads the lines back.
#pragma once

#include <string>

// Option groups.
namespace optionen {
inline constexpr unsigned kLas = 0x001;              // roof, deflections and boiler of an air-flue system
inline constexpr unsigned kSchornstein = 0x002;      // chimney build-up (extension package, opening, grinding)
inline constexpr unsigned kTerminal = 0x004;         // terminal colour
inline constexpr unsigned kPruefoeffnung = 0x008;    // second inspection opening
inline constexpr unsigned kDachdurchf = 0x010;       // roof duct
inline constexpr unsigned kWandabstand = 0x020;      // wall distance
inline constexpr unsigned kZiroPlus = 0x040;         // ZIRO-Plus build-up
inline constexpr unsigned kDorvikDach = 0x080;       // DORVIK roof duct
inline constexpr unsigned kDorvikEintritt = 0x100;   // DORVIK inlet
inline constexpr unsigned kSlvAbdeckung = 0x200;     // shaft cover of the plastic line
inline constexpr unsigned kSlvKonzentrisch = 0x400;  // surface and roof duct of the plastic line

// Length of a chimney template's SCHORN without LAENGE [m]: the template converter builds with it
// and the approval check of system 60 tests it, so both see the same chimney.
inline constexpr double kSchornLaengeVorgabe = 500.0;
// Longest system-60 chimney of the approval [m].
inline constexpr double kTorvelHoechstLaenge = 4.0;
// Largest diameter a take-over or template may give [mm]; a larger one (or one that is no number)
// comes from a damaged file and is refused before the chooser is handed it.
inline constexpr double kHoechstDurchmesser = 10000.0;
// Most sections (chimney sections, connecting pieces, heat generators together) a take-over may
// describe: more than any calculation document holds.
inline constexpr int kHoechstAbschnitte = 500;
// Longest length a take-over may give [m] and most pieces of one position: more than a building holds.
inline constexpr double kHoechstLaenge = 1000.0;
inline constexpr double kHoechstAnzahl = 1000.0;
}  // namespace optionen

// The values of the option pages, with their start values. Indices are those of the pages'
// button groups.
struct COptionenWerte {
  // chimney page
  int erwPaket = 0;           // 0 negative pressure ("FU"), 1 overpressure ("DD")
  int zweitePruefSchorn = 0;  // second inspection opening on the chimney page: 0 or 1
  int schleifung = 0;         // grinding: 0 or 1
  // boiler and fuel pages
  int kessel = 0;      // 0 condensing (becomes 3), 1 with fan, 2 atmospheric
  int brennstoff = 0;  // 0 oil or gas, 1 other
  int abgasTemp = 0;   // 0 up to 200 degC, 1 above
  // air-flue pages
  int lasKessel = 0;      // 0 condensing (becomes 3), 1 "Heizwert"
  int terminalFarbe = 0;  // 0 stainless steel, 1 red, 2 black
  int dachForm = 0;       // 0 flat roof, 1 pitched roof
  int dachFarbe = -1;     // -1 none chosen, 0 red, 1 black
  int dachAuflage = -1;   // -1 none chosen, 0 roof tile, 1 roof adapter
  int bogen45 = 0;        // counts typed by the user
  int pw = 0;
  int pwm = 0;
  // second inspection opening page
  int zweitePruef = 0;  // 0 or 1
  // roof duct page
  int ddArt = 0;    // 0 none, 1 0-5 deg, 2 5-30 deg, 3 30-45 deg
  int ddFarbe = 1;  // 0 red, 1 black, 2 brown
  // wall distance [mm], 50 to 600
  int wandabstand = 50;
  // ZIRO-Plus page
  int ziroFarbe = 1;        // 0 red, 1 black, 2 stainless steel
  int decke = 0;            // 0 concrete, 1 wood
  int l30l90 = 0;           // 0 L30, 1 L90
  bool l30l90Fest = false;  // the fire rating is given, the choice hidden
  // DORVIK pages
  int dorvikDdArt = 0;     // 0 none, 1 0-5 deg, 2 5-30 deg, 3 30-45 deg
  int dorvikEintritt = 0;  // 0 TWK, 1 B87
  // plastic line pages
  int slvAbdeckung = 0;      // 0 plastic, 1 stainless steel
  int slvDdArt = 0;          // 0 none, 1 25-45 deg, 2 35-55 deg
  int slvFarbeMuendung = 0;  // 0 stainless steel, 1 tile red, 2 black
  int slvFarbeDurchf = 0;    // 0 tile red, 1 black
  int slvUeberSchacht = 0;   // index of the length list: 0 "400", 1 "1000"
  int slvOberflaeche = 0;    // 0 stainless steel, 1 white
};

// Chooses the option values. The GUI registers the options sheet; the headless chooser confirms
// the start values unchanged.
class COptionenWahl {
 public:
  virtual ~COptionenWahl() = default;
  // Shows the pages of `flags` for the chimney system and diameter [mm]; returns 1 (confirmed)
  // or 2 (cancelled). `werte` holds the start values and receives the chosen ones.
  virtual int Waehlen(unsigned flags, int schornSys, int durchm, COptionenWerte& werte);
};

// The result of a derivation.
struct COptionenAbleitung {
  unsigned flags = 0;
  int ok = 1;                    // 0: the template is refused
  double durchm = 0.0;           // [mm] of the section (or template chimney) derived from
  int brandschutzVorgabe = -1;   // start value of the L30/L90 choice; -1 keeps the previous one
  bool brandschutzFest = false;  // the L30/L90 choice is hidden
  std::string meldung;           // the refusal text, empty unless refused
};

// Empty when the numbers of an installation text can be taken over; else the reason, naming the
// tag and key: a number that is not finite, a length, diameter or count beyond what a building
// holds, or more sections than a calculation document holds.
std::string PruefeAnlagenText(const std::string& text);
// Derives the option groups: modus 0 from an installation text, 2 from a chimney template;
// every other modus needs no options.
COptionenAbleitung OptionenAbleiten(int modus, const std::string& text);
// The option lines of the chosen values, in their fixed order.
std::string OptionsZeilen(unsigned flags, const COptionenWerte& werte);
// After a confirmed or cancelled sheet: a boiler choice of 0 ("Brennwert") becomes 3, the code of
// a condensing appliance in the conversion.
void KesselCodesSetzen(COptionenWerte& werte);
