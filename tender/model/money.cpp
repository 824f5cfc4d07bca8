#include "tender/model/money.h"

#include <cmath>

#include "foundation/helpers.h"

namespace velk {

namespace {

// The largest number of cents a Geld takes from a double; far beyond every tender, well inside
// the 64-bit range and exactly representable as a double.
constexpr double kGrenzeCent = 9e16;

std::int64_t Begrenzt(double cent) {
  if (cent > kGrenzeCent) return static_cast<std::int64_t>(kGrenzeCent);
  if (cent < -kGrenzeCent) return -static_cast<std::int64_t>(kGrenzeCent);
  return static_cast<std::int64_t>(cent);
}

}  // namespace

Geld Geld::AusBetrag(double betrag) {
  const double p = betrag * 100.0;
  if (!std::isfinite(p)) return {};
  return AusCent(Begrenzt(std::trunc(p < 0 ? p - 0.5 : p + 0.5)));
}

Geld Geld::AbgeschnittenAus(double betrag) {
  if (!std::isfinite(betrag)) return {};
  // Whole millionths first (rounded), so that 0.29 (0.28999...) keeps its 29 cents; then the
  // cents are cut.
  const double millionstel = std::round(std::fabs(betrag) * 1e6);
  const std::int64_t cent = Begrenzt(std::trunc(millionstel / 1e4));
  return AusCent(betrag < 0 ? -cent : cent);
}

Geld Geld::Mal(double faktor) const { return AusBetrag(Betrag() * faktor); }

Geld Geld::Prozent(double prozent) const { return AusBetrag(Betrag() * prozent / 100.0); }

std::string Geld::Text(char dezimal) const {
  const std::uint64_t betrag =
      m_nCent < 0 ? 0 - static_cast<std::uint64_t>(m_nCent) : static_cast<std::uint64_t>(m_nCent);
  std::string t = m_nCent < 0 ? "-" : "";
  t += std::to_string(betrag / 100);
  t += dezimal;
  const unsigned cent = static_cast<unsigned>(betrag % 100);
  t += static_cast<char>('0' + cent / 10);
  t += static_cast<char>('0' + cent % 10);
  return t;
}

double AufCent(double betrag) {
  // Beyond the range of Geld the same rule in doubles (and a non-finite amount unrounded).
  if (!(std::fabs(betrag) < 1e14)) return RoundTo(betrag, 100);
  return Geld::AusBetrag(betrag).Betrag();
}

}  // namespace velk
