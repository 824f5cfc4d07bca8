// The currency rule of the tender: which of a line's two list prices applies, and the DM/EUR
// conversion.
//
// A tender is in euro when its currency text equals one of the application's two currency names.
// The conversion factor is held in single precision because every stored tender was priced with
// that value; using the exact 1.95583 would move derived prices by a cent in some cases.
#pragma once

#include <string>

#include "tender/articledb/article_records.h"
#include "tender/model/money.h"

class CVELKApp;

namespace velk {

// 1.95583 DM per EUR as the single-precision number (1.9558299779891968), the article
// database's rate.
inline constexpr double kDmProEuro = static_cast<double>(kDMProEuro);

// True when `waehrung` equals the first or the second currency name of `app` (without an
// application: the built-in first currency name).
bool IstEuro(const std::string& waehrung, const CVELKApp* app);

// A DM price derived from a EUR price and the other way round, rounded to cents.
double DmAusEuro(double eur);
double EuroAusDm(double dm);
// The same conversions of amounts in cents, rounded to cents.
Geld DmAusEuro(Geld eur);
Geld EuroAusDm(Geld dm);

}  // namespace velk
