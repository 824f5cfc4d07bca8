// The geometry pages' rules: shape layouts, the shape a system proposes, the offset computation
// with its refusals (L and H unchanged, never NaN) and the offset mode switch.
#include <gtest/gtest.h>

#include <cmath>

#include "pages/core/geometry_rules.h"

namespace {

using pages::VersatzEingabe;
using pages::VersatzErgebnis;

// Shapes 2 and 3 must give the same layout, so the shape number is streamed into each failure
// message to tell their rows apart. A second row goes together with a second label: where `zweite`
// is false, `label2` is empty.
TEST(Geometrie, FormLayout) {
  struct Fall {
    int form;
    const char* label1;
    const char* label2;
    bool zweite;
    pages::FormWert wert;
  } faelle[] = {
      {0, "&Durchmesser", "", false, pages::FormWert::Durchmesser},
      {1, "lichte We&ite", "", false, pages::FormWert::Seite},
      {2, "lichte Weite &1", "lichte Weite &2", true, pages::FormWert::SeiteA},
      {3, "lichte Weite &1", "lichte Weite &2", true, pages::FormWert::SeiteA},
  };
  for (const Fall& f : faelle) {
    const pages::FormLayout l = pages::LayoutDerForm(f.form);
    EXPECT_EQ(l.label1, f.label1) << f.form;
    EXPECT_EQ(l.label2, f.label2) << f.form;
    EXPECT_EQ(l.zweiteZeile, f.zweite) << f.form;
    EXPECT_TRUE(l.spin) << f.form;
    EXPECT_EQ(l.wert, f.wert) << f.form;
  }
}

// The array tells by shape number which shapes are offered, and -1 means that there is nothing to
// change to. With shapes 0 and 2 offered, shape 0 stays (-1) and shape 1 becomes 2, the highest
// offered number; with only shape 0 offered, shape 3 falls back to 0.
TEST(Geometrie, FormVorschlagDesSystems) {
  EXPECT_EQ(pages::VorgeschlageneForm(0, {true, false, true, false}), -1);  // the shape is offered
  EXPECT_EQ(pages::VorgeschlageneForm(1, {true, false, true, false}), 2);   // the last one offered
  EXPECT_EQ(pages::VorgeschlageneForm(3, {true, false, false, false}), 0);
  EXPECT_EQ(pages::VorgeschlageneForm(2, {false, false, false, false}), -1);  // none offered
}

// Both arrays run in the order α, v, l, h, with α in degrees. `gegeben` marks the two quantities
// that are filled in, and the cases leave 0 at the places of the others.
VersatzEingabe Eingabe(int modus, std::array<bool, 4> gegeben, std::array<double, 4> werte, double l, double h) {
  VersatzEingabe e;
  e.modus = modus;
  e.gegeben = gegeben;
  e.werte = werte;
  e.laenge = l;
  e.hoehe = h;
  return e;
}

// Reference values by hand: sin 30° = 0.5, cos 30° = 0.8660; rounded to 0.01 (lengths) and 0.1 (α).
TEST(Geometrie, VersatzAusZweiGroessen) {
  // Mode 1 derives the length from the height, L = H - h + l, and mode 2 the height from the
  // length, H = L - l + h. With l = 1.0 and h = 0.87, H = 5.0 gives L = 5.13 (the 4.0 passed in is
  // overwritten), and L = 6.0 gives H = 5.87. For "v h", l = √(0.6² + 0.8²) = 1.0 and α = arcsin
  // 0.6 = 36.87°, shown as 36.9.
  struct Fall {
    const char* name;
    VersatzEingabe e;
    double alpha, v, l, h, laenge, hoehe;
  } faelle[] = {
      {"alpha v", Eingabe(1, {true, true, false, false}, {30, 0.5, 0, 0}, 4.0, 5.0), 30, 0.5, 1.0, 0.87, 5.13, 5.0},
      {"alpha l", Eingabe(1, {true, false, true, false}, {30, 0, 1.0, 0}, 4.0, 5.0), 30, 0.5, 1.0, 0.87, 5.13, 5.0},
      {"alpha h", Eingabe(2, {true, false, false, true}, {30, 0, 0, 0.866}, 6.0, 5.0), 30, 0.5, 1.0, 0.87, 6.0, 5.87},
      {"v l", Eingabe(1, {false, true, true, false}, {0, 0.5, 1.0, 0}, 4.0, 5.0), 30.0, 0.5, 1.0, 0.87, 5.13, 5.0},
      {"v h", Eingabe(2, {false, true, false, true}, {0, 0.6, 0, 0.8}, 6.0, 5.0), 36.9, 0.6, 1.0, 0.8, 6.0, 5.8},
      {"l h", Eingabe(1, {false, false, true, true}, {0, 0, 1.0, 0.8}, 4.0, 5.0), 36.9, 0.6, 1.0, 0.8, 5.2, 5.0},
  };
  for (const Fall& f : faelle) {
    const pages::VersatzAusgabe a = pages::BerechneVersatz(f.e);
    ASSERT_EQ(a.ergebnis, VersatzErgebnis::Berechnet) << f.name;
    // The tolerance is far below the rounding steps, so an unrounded result fails. Given values
    // are rounded as well: in "alpha h" the 0.866 passed in comes back as 0.87.
    EXPECT_NEAR(a.werte[pages::kAlpha], f.alpha, 1e-9) << f.name;
    EXPECT_NEAR(a.werte[pages::kV], f.v, 1e-9) << f.name;
    EXPECT_NEAR(a.werte[pages::kL], f.l, 1e-9) << f.name;
    EXPECT_NEAR(a.werte[pages::kH], f.h, 1e-9) << f.name;
    EXPECT_NEAR(a.laenge, f.laenge, 1e-9) << f.name;
    EXPECT_NEAR(a.hoehe, f.hoehe, 1e-9) << f.name;
  }
}

TEST(Geometrie, VersatzVerweigertLaesstLundHStehen) {
  // The last two groups of reasons differ in what is wrong with the boxes. Three boxes are refused
  // as `Anzahl` even though 30°, 0.5 and 1.0 agree with each other, while two boxes of which one
  // holds 0 are `KeinPaar`. In "H <= h", 0.5 at 30° needs h = 0.87 and the height is only 0.5.
  struct Fall {
    const char* name;
    VersatzEingabe e;
    VersatzErgebnis ergebnis;
  } faelle[] = {
      // h above l: arccos would leave its domain.
      {"h > l", Eingabe(1, {false, false, true, true}, {0, 0, 1.0, 2.0}, 4.0, 5.0), VersatzErgebnis::Widerspruch},
      // v above l: arcsin would leave its domain.
      {"v > l", Eingabe(2, {false, true, true, false}, {0, 2.0, 1.0, 0}, 4.0, 5.0), VersatzErgebnis::Widerspruch},
      {"alpha 90", Eingabe(1, {true, true, false, false}, {90, 0.5, 0, 0}, 4.0, 5.0), VersatzErgebnis::Widerspruch},
      {"alpha negative", Eingabe(1, {true, false, true, false}, {-10, 0, 1.0, 0}, 4.0, 5.0),
       VersatzErgebnis::Widerspruch},
      // The offset is higher than the whole section: H <= h.
      {"H <= h", Eingabe(1, {true, true, false, false}, {30, 0.5, 0, 0}, 4.0, 0.5), VersatzErgebnis::Widerspruch},
      {"L <= l", Eingabe(2, {false, true, true, false}, {0, 0.5, 1.0, 0}, 0.8, 5.0), VersatzErgebnis::Widerspruch},
      {"three boxes", Eingabe(1, {true, true, true, false}, {30, 0.5, 1.0, 0}, 4.0, 5.0), VersatzErgebnis::Anzahl},
      {"one box", Eingabe(1, {true, false, false, false}, {30, 0, 0, 0}, 4.0, 5.0), VersatzErgebnis::Anzahl},
      {"a zero", Eingabe(1, {true, true, false, false}, {30, 0, 0, 0}, 4.0, 5.0), VersatzErgebnis::KeinPaar},
  };
  for (const Fall& f : faelle) {
    const pages::VersatzAusgabe a = pages::BerechneVersatz(f.e);
    EXPECT_EQ(a.ergebnis, f.ergebnis) << f.name;
    // Compared exactly, because a refusal must hand back the very numbers passed in, not
    // recomputed or rounded ones.
    EXPECT_EQ(a.laenge, f.e.laenge) << f.name;
    EXPECT_EQ(a.hoehe, f.e.hoehe) << f.name;
    for (std::size_t i = 0; i < 4; ++i) {
      // For `Anzahl` and `KeinPaar` this is the only demand on the quantities that were not given;
      // their value is left open.
      EXPECT_TRUE(std::isfinite(a.werte[i])) << f.name << " " << i;
      // The given quantities stay; after a refusal the others are 0 again.
      if (f.e.gegeben[i]) {
        EXPECT_EQ(a.werte[i], f.e.werte[i]) << f.name << " " << i;
      } else if (f.ergebnis == VersatzErgebnis::Widerspruch) {
        EXPECT_EQ(a.werte[i], 0.0) << f.name;
      }
    }
  }
}

// Only the change from an offset mode to mode 0 touches a length: the one that mode had derived is
// set equal to the other, so 5.13 over 5.0 becomes 5.0 over 5.0. Going from mode 1 straight to
// mode 2 leaves both alone.
TEST(Geometrie, VersatzModusWechsel) {
  struct Fall {
    int alt, neu;
    double l, h, lNeu, hNeu;
  } faelle[] = {
      {1, 0, 5.13, 5.0, 5.0, 5.0},  // L follows H
      {2, 0, 6.0, 5.87, 6.0, 6.0},  // H follows L
      {0, 0, 6.0, 5.0, 6.0, 5.0},   // unchanged mode
      {0, 1, 6.0, 5.0, 6.0, 5.0},   // into an offset mode nothing changes yet
      {1, 2, 6.0, 5.0, 6.0, 5.0},
  };
  for (const Fall& f : faelle) {
    // The switch writes its result into the two variables passed to it, so each case works on
    // copies of its row.
    double l = f.l, h = f.h;
    pages::WechsleVersatzModus(f.alt, f.neu, l, h);
    EXPECT_EQ(l, f.lNeu) << f.alt << "->" << f.neu;
    EXPECT_EQ(h, f.hNeu) << f.alt << "->" << f.neu;
  }
}

}  // namespace
