// The attribute sets that the tender's records give their value objects: money with two
// decimals, percentages, counts and plain values bound to a control.
#pragma once

#include <cstdint>

#include "foundation/values.h"
#include "tender/model/money.h"

namespace velk {

// Limit messages of the tender program's value objects.
inline constexpr std::uint16_t kMeldungRabatt = 8;  // "Rabatt: Wert von %.1f bis %.1f"
inline constexpr std::uint16_t kMeldungAnzahl = 9;  // "Anzahl: Wert von %3.0f bis %3.0f"
inline constexpr std::uint16_t kMeldungPreis = 10;  // "Preis: Wert von %.2f bis %.2f"

// Money [currency, two decimals]; limits 0..max when max is not 0.
void InitGeld(CWDouble& w, std::uint16_t id, std::uint16_t gruppe, double max = 0.0);
// The amount a money value holds, in cents.
inline Geld GeldAus(const CWDouble& w) { return Geld::AusBetrag(w.m_dWert); }
// Sets a money value to an amount.
inline void SetzeGeld(CWDouble& w, Geld g) { w.m_dWert = g.Betrag(); }
// A percentage without unit; limits min..max when they differ.
void InitProzent(CWDouble& w, std::uint16_t id, std::uint16_t gruppe, double min = 0.0, double max = 0.0);
// A plain number with optional limits and unit (0 = none) and limit message.
void InitZahl(CWDouble& w, std::uint16_t id, std::uint16_t gruppe, std::uint16_t einheit, double min, double max,
              std::uint16_t meldung);
void InitGanzzahl(CWShort& w, std::uint16_t id, std::uint16_t gruppe);
void InitText(CWString& w, std::uint16_t id, std::uint16_t gruppe);

// "%d" of n.
std::string Ganzzahl(int n);

}  // namespace velk
