// The geometry pages' rules without widgets: the layout of a cross-section shape, the shape a
// product system proposes, the offset of a chimney that does not run straight up (computed from
// two given quantities, checked before anything is written) and the mode switch of the offset.
#pragma once

#include <array>
#include <string>

namespace pages {

// Cross-section shapes of the shape combos.
enum class Querschnittsform { Rund = 0, Quadratisch = 1, Rechteckig = 2, Oval = 3 };

// Which value the first edit of a shape shows.
enum class FormWert { Durchmesser, Seite, SeiteA };

// How a shape lays out its rows: the label texts, whether the spin and the second row show and
// which value the first edit binds.
struct FormLayout {
  std::string label1;
  std::string label2;  // empty when the second row is hidden
  bool spin = true;
  bool zweiteZeile = false;
  FormWert wert = FormWert::Durchmesser;
};
FormLayout LayoutDerForm(int form);

// The shape the system proposes when the current one has no cross-section record: the last of
// the shapes 0 to 3 that has one; -1 when the current shape has one or none has.
int VorgeschlageneForm(int aktuell, const std::array<bool, 4>& formVorhanden);

// --- offset ---------------------------------------------------------------------------------------

// The offset's quantities: angle α [°], horizontal displacement v, offset length l and offset
// height h [m]; index order of the check boxes.
enum VersatzGroesse { kAlpha = 0, kV = 1, kL = 2, kH = 3 };

struct VersatzEingabe {
  int modus = 0;                  // 0 no offset, 1 height given, 2 length given
  std::array<bool, 4> gegeben{};  // which quantities are given
  std::array<double, 4> werte{};  // α, v, l, h
  double laenge = 0.0;            // stretched length L [m]
  double hoehe = 0.0;             // effective height H [m]
};

enum class VersatzErgebnis {
  Berechnet,    // L or H computed from the offset
  Anzahl,       // not exactly two quantities given (message 10395)
  KeinPaar,     // no pair of non-zero quantities: nothing changes, no message
  Widerspruch,  // the quantities lead to no consistent offset (message 10397)
};

struct VersatzAusgabe {
  VersatzErgebnis ergebnis = VersatzErgebnis::KeinPaar;
  std::array<double, 4> werte{};  // α, v, l, h after the computation (after a refusal: given ones kept, the others 0)
  double laenge = 0.0;            // L afterwards (unchanged unless computed)
  double hoehe = 0.0;             // H afterwards (unchanged unless computed)
};

// Computes the offset from exactly two given quantities (the pairs α v, α l, α h, v l, v h, l h in
// this order; a pair counts when both are not 0), rounds l, v and h to 0.01 and α to 0.1, then
// mode 1 sets L = l + (H − h) and mode 2 H = L + h − l. The computation works on its own numbers:
// it needs 0° < α < 90°, l > 0, v < l and h < l and finite results, and L or H is written only
// when it succeeds; a refused offset leaves L and H as they were.
VersatzAusgabe BerechneVersatz(const VersatzEingabe& e);

// Switching the offset mode: back to mode 0 the length follows the height when coming from mode 1
// and the height the length when coming from mode 2.
void WechsleVersatzModus(int alt, int neu, double& laenge, double& hoehe);

// --- surface shares -------------------------------------------------------------------------------

// The label of the open-air share: as lengths or as % of the surface.
std::string MantelflaechenLabel(bool laengen);

}  // namespace pages
