// Building a tender from a few inputs instead of a calculation: the kind of installation with its
// number of heat generators, and for a chimney its connecting-piece and chimney system, diameter
// and total length. The inputs become a chimney template text that the extension turns into
// sections and articles. Everything here holds without a widget; the dialogs copy the lists into
// their combo boxes and hand the user's choices back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tender/exchange/tender_program.h"
#include "tender/ui/core/combo_helper.h"

class CSystemVector;

namespace velkui {

inline constexpr int kGeraeteMin = 1;                     // heat generators of an air-flue system
inline constexpr int kGeraeteMax = 20;                    // (the occupancy reader's bound)
inline constexpr double kSchornLaengeMin = 0.1;           // [m] total length of the chimney
inline constexpr double kSchornLaengeMax = 100.0;         // [m]
inline constexpr double kVerbLaengeMin = 0.1;             // [m] total length of the connecting piece
inline constexpr double kVerbLaengeMax = 40.0;            // [m]
inline constexpr const char* kUeberschriftZeichen = "@";  // a system list entry that only heads a group

// The fields of the chimney-creation dialog, for the faults of an accept.
inline constexpr int kFeldVerbSystem = 1102, kFeldVerbDurchm = 1103, kFeldVerbLaenge = 1101, kFeldSchornSystem = 1104,
                     kFeldSchornDurchm = 1105, kFeldSchornLaenge = 1106;

// The device count's own check: empty when `anzahl` lies in its limits, else its range message.
std::string PruefeGeraeteAnzahl(int anzahl);
// The range messages of a length and of a count field with their limits.
std::string LaengenGrenzen(double von, double bis);
std::string AnzahlGrenzen(int von, int bis);

// What a chimney template holds. A system never chosen is -1.
struct CSchornVorlage {
  int VerbSysNr = -1;
  int VerbDurchm = 0;       // [mm]
  double VerbLaenge = 0.0;  // [m]
  int SchornSysNr = -1;
  int SchornDurchm = 0;       // [mm]
  double SchornLaenge = 0.0;  // [m]
};

// The template text, one line: root SCHORNTEMPLATE with its VERBIND and SCHORN tags.
std::string SchornTemplateText(const CSchornVorlage& v);

// A fault of an accept: the field to correct and the message that names the fault.
struct CEingabeFehler {
  int feld = 0;
  std::string text;
};

// The heading rule of a system list: entry `gewaehlt` was chosen. A heading (text starting with
// "@") cannot be chosen: the entry above it is taken when the previous choice `letzter` lies
// below the heading (the user moved up) and the heading is not the first entry, else the entry
// below it. Returns the entry to select.
int UeberschriftRegel(const std::vector<std::string>& eintraege, int gewaehlt, const std::string& letzter);

// The state of the chimney-creation dialog.
class CErstellenModell {
 public:
  // `systeme` (the document's product systems, not owned) may be null: the lists stay empty.
  explicit CErstellenModell(const CSystemVector* systeme);

  // The start: the connecting-piece systems and the chimney systems in list order, each diameter
  // list that of the last system of its kind, the current values selected.
  void Start();
  // A system chosen by its index in its list (with the heading rule); its diameters replace the
  // diameter list, and a diameter the new system also offers stays chosen.
  void WaehleVerbSystem(int index);
  void WaehleSchornSystem(int index);
  // A diameter chosen by its index; its text read as a whole number (0 when it is none).
  void WaehleVerbDurchm(int index);
  void WaehleSchornDurchm(int index);

  // The checks of an accept, in the order of the fields: a chimney system with a diameter and a
  // length within its limits; the connecting piece's diameter and length only when a
  // connecting-piece system is chosen. None when the template can be built.
  std::optional<CEingabeFehler> Pruefe() const;

  CTextListe VerbSysteme, VerbDurchmesser, SchornSysteme, SchornDurchmesser;
  std::string VerbSystemText, SchornSystemText;
  CSchornVorlage Werte;

 private:
  struct Teil;
  void Waehle(Teil t, int index);

  const CSystemVector* m_pSysteme;
  std::string m_LetzterVerb, m_LetzterSchorn;
};

// Builds the tender of a template: the extension's options for a template (mode 2), then on their
// confirmation the conversion into sections and articles; the document is marked modified and its
// totals recomputed. Abgebrochen when the options were cancelled: nothing changed.
velk::Uebernahme ErstelleAusVorlage(CVelkProgramm& app, const CSchornVorlage& vorlage);

}  // namespace velkui
