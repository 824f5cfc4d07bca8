// The print set-up behind the form configuration and margin dialogs: the page margins kept in
// the report form's [Layout] section and the print options of section [LuL].
//
// Which form a document kind prints and which form kind the print uses are the program's: the
// dialogs ask the program (uilib/ui_program.h) and hand both in, so they edit the form that is
// printed and show the print kind the print uses.
#pragma once

#include <string>

// Page margins [cm]. The form stores them in [Layout] as "yOffset" (top) and "xOffset" (left),
// whole numbers in 1/10000 cm.
struct CSeitenraender {
  double oben = 0;
  double links = 0;
  bool operator==(const CSeitenraender&) const = default;
};

inline constexpr double kRandMin = 0.0;  // [cm]
inline constexpr double kRandMax = 2.0;  // [cm]

// The margins of a form (0 for a missing key or file).
CSeitenraender LiesSeitenraender(const std::string& formPfad);

enum class ERandPruefung { kOk, kLinks, kOben };
// Which margin lies outside 0 .. 2 cm (the left one is named first); kOk when both fit.
ERandPruefung PruefeRaender(const CSeitenraender& raender);
// The message of a margin outside its limits: text 200 filled with the limits, then " cm".
std::string RandMeldung();

// A margin in the form's unit: cm × 10000, rounded to the nearest whole number.
long RandInFormEinheit(double cm);

// Writes the two margins into the form's [Layout] section through the profile functions: only the
// keys "xOffset" and "yOffset" change, every other line and section stays byte for byte, and the
// form is replaced atomically. A form that does not exist or cannot be written is refused
// (false, with the reason in `fehler`); nothing is written then.
bool SchreibeSeitenraender(const std::string& formPfad, const CSeitenraender& raender, std::string* fehler = nullptr);

// The print options of section [LuL] as the configuration dialog edits them.
struct CDruckOptionen {
  int farbe = 0;          // "Farbe": coloured sketch
  int kopfdruck = 1;      // "Kopfdruck": letterhead
  int absenderdruck = 1;  // "Absenderdruck": sender line
  int gebaeude = 1;       // "Gebauede": building in the sketch
  int formular = 1;       // "Formular": 0 short print, 1 standard print
  int detail = 0;         // "Detail": detail lines
  int hrstWrz = 1;        // "PrintHrstWRZ"
  int hrstVerb = 1;       // "PrintHrstVerb"
  int hrstSchorn = 1;     // "PrintHrstSchorn"
  bool operator==(const CDruckOptionen&) const = default;
};

// The options from the settings; the form kind is `formularArt`, the one the print uses.
CDruckOptionen LiesDruckOptionen(int formularArt);
// Writes the nine options (false when one could not be written).
bool SchreibeDruckOptionen(const CDruckOptionen& optionen);

// What the dialog shows for a document kind: the form kind is offered only for a single
// occupancy, and short print clears and locks the detail option.
struct CFormularAnsicht {
  bool formularArtSichtbar = true;
  bool detailAktiv = true;
};
CFormularAnsicht FormularAnsicht(CDruckOptionen& optionen, bool mehrfach);

// The accept of the configuration dialog (and, without options, of the margin dialog): margins
// outside their limits are refused with RandMeldung (nothing written; `pruefung` tells which
// field gets the focus); otherwise the margins go into the form (a failure shows text 201, the
// options are still written) and the options into the settings. true when the dialog may end.
bool UebernimmFormularKonfiguration(const std::string& formPfad, const CSeitenraender& raender,
                                    const CDruckOptionen* optionen, ERandPruefung* pruefung = nullptr);
