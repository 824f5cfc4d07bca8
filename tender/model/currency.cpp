/*
 * Decides whether a currency text means euro and converts prices both ways with one shared rate,
 * rounding results to cents.
 */
#include "tender/model/currency.h"

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "tender/model/application.h"
#include "tender/model/money.h"

namespace velk {

bool IstEuro(const std::string& waehrung, const CVELKApp* app) {
  const std::string erste = app ? app->m_strWaehrung1 : LoadString(16);
  const std::string zweite = app ? app->m_strWaehrung2 : std::string();
  return waehrung == erste || waehrung == zweite;
}

double DmAusEuro(double eur) { return EuroToDM(eur); }
// Divides by the same rate: 100.00 DM gives 51.129..., stored as 51.13.
double EuroAusDm(double dm) { return AufCent(dm / kDmProEuro); }
Geld DmAusEuro(Geld eur) { return Geld::AusBetrag(DmAusEuro(eur.Betrag())); }
// AusBetrag turns the quotient back into a cent amount.
Geld EuroAusDm(Geld dm) { return Geld::AusBetrag(dm.Betrag() / kDmProEuro); }

}  // namespace velk
