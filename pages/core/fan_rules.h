// The rules of the flue-gas fan dialog that need no window: the delivery pressure a fan reaches at
// the design point, the colours of its two result texts, when a chosen fan is reported as
// unsuitable, the merge factor of the flows and the list/free-input switch of manufacturer and
// type.
#pragma once

#include <string>

namespace sauger {

// The fan curve of a table record: p = A·V³ + B·V² + C·V + D [Pa] with V in m³/h, measured at the
// density 1.2 kg/m³.
struct Kurve {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
};

// Delivery pressure [Pa] at the design volume `volumen` [m³/h] for the flue-gas density `dichte`
// [kg/m³], brought to one decimal (the nearest tenth).
double Foerderdruck(const Kurve& k, double volumen, double dichte);

// The two result texts of the dialog: red when the fan falls short, else green.
enum class Farbe { Gruen, Rot };
// The delivery pressure's colour: red when the draught requirement exceeds it.
Farbe DruckFarbe(double foerderdruck, double zugbedarf);
// The maximum volume flow's colour: red when the design volume exceeds it.
Farbe VolumenFarbe(double volumen, double volMax);

// Whether a chosen fan cannot be used: its pressure stays below the draught requirement or the
// design volume exceeds its largest volume flow.
bool Ungeeignet(double foerderdruck, double zugbedarf, double volumen, double volMax);

// The flows' factor when the merge box changes: 2 when it is now ticked, else 0.5.
double ZusammenfassFaktor(bool angehakt);

// The application flags the fan search uses: with merging allowed but not chosen, flags that hold
// the lowest bit become 8; otherwise the flags stay.
int SuchFlags(int flags, bool zusammenfassenErlaubt, bool zusammengefasst);

// The list modes of the two fields (true: chosen from the list).
struct ListenModus {
  bool hersteller = true;
  bool typ = true;
  bool operator==(const ListenModus&) const = default;
};
// F6 in the manufacturer field: it toggles; leaving the list takes the type into free input too.
ListenModus WechselHersteller(ListenModus m);
// F6 in the type field: it toggles; going back to the list takes the manufacturer to its list too.
ListenModus WechselTyp(ListenModus m);

// The two texts beside the result labels: "%s m³/h" and "%s Pa", the value without trailing
// zeros (at most two decimals).
std::string VolumenText(double volMax);
std::string DruckText(double foerderdruck);

}  // namespace sauger
