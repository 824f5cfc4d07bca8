/*
 * Lays out the fields of a cross-section shape, proposes a shape and computes the offset of a
 * chimney. BerechneVersatz takes its input by value semantics: it solves the triangle in a local
 * array through AusPaar, checks it, rounds it and only then fills in the new length or height.
 * WechsleVersatzModus instead changes the caller's length and height directly.
 */
#include "pages/core/geometry_rules.h"

#include <cmath>
#include <numbers>

#include "pages/core/construction_texts.h"

namespace pages {

FormLayout LayoutDerForm(int form) {
  FormLayout l;
  switch (form) {
    case 1:
      l.label1 = "lichte We&ite";
      l.wert = FormWert::Seite;
      break;
    case 2:
    case 3:
      l.label1 = "lichte Weite &1";
      l.label2 = "lichte Weite &2";
      l.zweiteZeile = true;
      l.wert = FormWert::SeiteA;
      break;
    default:
      l.label1 = "&Durchmesser";
      l.wert = FormWert::Durchmesser;
      break;
  }
  return l;
}

int VorgeschlageneForm(int aktuell, const std::array<bool, 4>& formVorhanden) {
  // The range test comes first because the number is used as an index. -1 means that no change is
  // proposed, for an existing shape as well as for a system without any.
  if (aktuell >= 0 && aktuell < 4 && formVorhanden[static_cast<std::size_t>(aktuell)]) return -1;
  int vorschlag = -1;
  // There is no early exit, so the highest shape wins: with records for 0 and 2 and current shape
  // 1, the proposal is 2.
  for (int f = 0; f < 4; ++f)
    if (formVorhanden[static_cast<std::size_t>(f)]) vorschlag = f;
  return vorschlag;
}

namespace {

constexpr double kGrad = std::numbers::pi / 180.0;

double Runde(double x, double schritt) { return std::round(x / schritt) * schritt; }

// α, v, l, h from one pair; false when the pair does not apply (a value 0) or leaves the domain.
bool AusPaar(int a, int b, std::array<double, 4>& w) {
  if (w[static_cast<std::size_t>(a)] == 0.0 || w[static_cast<std::size_t>(b)] == 0.0) return false;
  double& alpha = w[kAlpha];
  double& v = w[kV];
  double& l = w[kL];
  double& h = w[kH];
  // The branches expect the pair in ascending index order, as kPaare lists it; a swapped pair
  // would end in the wrong formula.
  if (a == kAlpha) {
    // The negated form also rejects NaN. Inside this range sine and cosine are not 0, so the
    // divisions below have a divisor.
    if (!(alpha > 0.0 && alpha < 90.0)) return false;
    const double s = std::sin(alpha * kGrad), c = std::cos(alpha * kGrad);
    if (b == kV) {
      l = v / s;
      h = l * c;
    } else if (b == kL) {
      h = l * c;
      v = l * s;
    } else {
      l = h / c;
      v = l * s;
    }
  } else if (a == kV && b == kL) {
    if (!(l > 0.0 && v > 0.0 && v < l)) return false;
    alpha = std::asin(v / l) / kGrad;
    h = l * std::cos(alpha * kGrad);
  } else if (a == kV && b == kH) {
    if (!(v > 0.0 && h > 0.0)) return false;
    // v = 3 and h = 4 give l = 5 and an angle of about 36.87°.
    l = std::sqrt(v * v + h * h);
    alpha = std::asin(v / l) / kGrad;
  } else {  // l and h
    if (!(l > 0.0 && h > 0.0 && h < l)) return false;
    alpha = std::acos(h / l) / kGrad;
    v = l * std::sin(alpha * kGrad);
  }
  return true;
}

bool Endlich(const std::array<double, 4>& w) {
  for (double x : w)
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

VersatzAusgabe BerechneVersatz(const VersatzEingabe& e) {
  VersatzAusgabe aus;
  aus.werte = e.werte;
  aus.laenge = e.laenge;
  aus.hoehe = e.hoehe;
  int anzahl = 0;
  for (bool g : e.gegeben) anzahl += g ? 1 : 0;
  if (anzahl != 2) {
    aus.ergebnis = VersatzErgebnis::Anzahl;
    return aus;
  }
  // The quantities not given are computed; they start from 0.
  std::array<double, 4> w{};
  for (std::size_t i = 0; i < 4; ++i) w[i] = e.gegeben[i] ? e.werte[i] : 0.0;
  // Rebuilds the result from the input, because AusPaar may already have overwritten parts of w.
  const auto verwerfen = [&] {
    for (std::size_t i = 0; i < 4; ++i) aus.werte[i] = e.gegeben[i] ? e.werte[i] : 0.0;
    aus.laenge = e.laenge;
    aus.hoehe = e.hoehe;
  };
  static constexpr int kPaare[6][2] = {{kAlpha, kV}, {kAlpha, kL}, {kAlpha, kH}, {kV, kL}, {kV, kH}, {kL, kH}};
  bool paar = false, bereich = true;
  // Exactly two quantities are given here, so at most one pair passes both tests.
  for (const auto& p : kPaare) {
    if (!e.gegeben[static_cast<std::size_t>(p[0])] || !e.gegeben[static_cast<std::size_t>(p[1])]) continue;
    if (w[static_cast<std::size_t>(p[0])] == 0.0 || w[static_cast<std::size_t>(p[1])] == 0.0) continue;
    paar = true;
    bereich = AusPaar(p[0], p[1], w);
    break;
  }
  if (!paar) {
    aus.werte = w;
    aus.ergebnis = VersatzErgebnis::KeinPaar;
    return aus;
  }
  // The check runs on unrounded values, since rounding could make a short side equal to l. The
  // negated comparisons refuse NaN too.
  if (!bereich || !Endlich(w) || !(w[kL] > 0.0) || !(w[kH] > 0.0) || !(w[kV] < w[kL]) || !(w[kH] < w[kL]) ||
      !(w[kAlpha] > 0.0 && w[kAlpha] < 90.0)) {
    verwerfen();
    aus.ergebnis = VersatzErgebnis::Widerspruch;
    return aus;
  }
  // Rounding comes before L or H is derived, so that these agree with the offset values returned.
  w[kL] = Runde(w[kL], 0.01);
  w[kV] = Runde(w[kV], 0.01);
  w[kH] = Runde(w[kH], 0.01);
  w[kAlpha] = Runde(w[kAlpha], 0.1);
  double laenge = e.laenge, hoehe = e.hoehe;
  // With 30° and l = 2, h is 1.73: H = 10 gives L = 2 + (10 − 1.73) = 10.27, and in mode 2 L = 10
  // gives H = 9.73.
  if (e.modus == 1) laenge = w[kL] + (e.hoehe - w[kH]);
  if (e.modus == 2) hoehe = laenge + w[kH] - w[kL];
  // The whole chimney must be longer and higher than its offset; this is checked in mode 0 as
  // well, where neither value changes.
  if (!std::isfinite(laenge) || !std::isfinite(hoehe) || laenge <= w[kL] || hoehe <= w[kH]) {
    verwerfen();
    aus.ergebnis = VersatzErgebnis::Widerspruch;
    return aus;
  }
  aus.werte = w;
  aus.laenge = laenge;
  aus.hoehe = hoehe;
  aus.ergebnis = VersatzErgebnis::Berechnet;
  return aus;
}

void WechsleVersatzModus(int alt, int neu, double& laenge, double& hoehe) {
  // Switching between modes 1 and 2 leaves both values alone; only a return to 0 makes them equal,
  // keeping the one that was given.
  if (neu != 0 || alt == neu) return;
  if (alt == 1) laenge = hoehe;
  if (alt == 2) hoehe = laenge;
}

std::string MantelflaechenLabel(bool laengen) {
  return laengen ? kTxtGestrLaengeFreien.Lade() : kTxtMantelflaecheFreien.Lade();
}

}  // namespace pages
