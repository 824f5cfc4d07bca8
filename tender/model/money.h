// Amounts of money of the tender in whole hundredths of the currency (cents), and the one rounding
// rule of its figures.
//
// Every amount the tender rounds is rounded to cents, halves away from zero: the integer part of
// amount x 100 + 0.5 (amount x 100 - 0.5 below zero). The price chain of a line, the section sums,
// the discounts, the VAT and the tender totals compute in Geld: each percentage and each quantity
// x price is rounded once, where it is formed, and sums add whole cents without drift. The stored
// tender file and the dialogs keep their amounts as doubles; those are set from a Geld
// (Betrag()) and read back as one (AusBetrag), which for an amount of whole cents is exact both
// ways.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace velk {

class Geld {
 public:
  constexpr Geld() = default;

  // `cent` hundredths of the currency.
  static constexpr Geld AusCent(std::int64_t cent) {
    Geld g;
    g.m_nCent = cent;
    return g;
  }
  // A double amount [currency] rounded to cents, halves away from zero. A non-finite amount gives
  // 0; one beyond +-9e16 cents is held at that bound.
  static Geld AusBetrag(double betrag);
  // A double amount [currency] cut to whole cents toward zero, after the binary noise below a
  // millionth is taken off (12.349 gives 12.34, 1.005 gives 1.00): the price the ordering basket
  // hands on.
  static Geld AbgeschnittenAus(double betrag);

  constexpr std::int64_t Cent() const { return m_nCent; }
  // The amount [currency] as a double, for the figures the tender file stores as doubles.
  double Betrag() const { return static_cast<double>(m_nCent) / 100.0; }

  constexpr Geld operator-() const { return AusCent(-m_nCent); }
  constexpr Geld operator+(Geld o) const { return AusCent(m_nCent + o.m_nCent); }
  constexpr Geld operator-(Geld o) const { return AusCent(m_nCent - o.m_nCent); }
  constexpr Geld& operator+=(Geld o) {
    m_nCent += o.m_nCent;
    return *this;
  }
  constexpr Geld& operator-=(Geld o) {
    m_nCent -= o.m_nCent;
    return *this;
  }
  constexpr auto operator<=>(const Geld&) const = default;

  // The amount times a factor (1 + a rate, a ratio), rounded to cents.
  Geld Mal(double faktor) const;
  // The amount times a quantity, rounded to cents.
  Geld MalMenge(double menge) const { return Mal(menge); }
  // `prozent` percent of the amount, rounded to cents. The product is formed in doubles and then
  // rounded, as every figure of the tender always was: a half cent that the binary fraction puts
  // just below the half (5 % of 89.50 is 4.4749999...) goes down, and stored tenders keep their
  // figures.
  Geld Prozent(double prozent) const;
  // The amount reduced by `prozent` percent (a negative one raises it), the reduction rounded to
  // cents.
  Geld AbzueglichProzent(double prozent) const { return *this - Prozent(prozent); }

  // The amount with two decimals and `dezimal` as the separator, no thousands grouping, "-" in
  // front of a negative amount: "1234.50", "-0.05".
  std::string Text(char dezimal = '.') const;

 private:
  std::int64_t m_nCent = 0;
};

// `betrag` [currency] rounded to cents, halves away from zero, as a double: the rounding of every
// figure of the price chain, the section sums and the tender totals.
double AufCent(double betrag);

}  // namespace velk
