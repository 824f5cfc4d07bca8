// The product-system database (BAUART with its cross-sections in QUERSCHN) without a widget: the
// thermal-resistance group, value and class, the temperature class, the classification text split
// into its classes and built back, the cross-section lines, the manufacturer of a typed name and
// the writes of a system's cross-sections and of its deletion.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/ui_hooks.h"

class CTabBauart;
class CTabHerstell;
class CTabQuerschn;

namespace schorndb {

// --- thermal resistance [m²K/W] and temperature classes ---
double WdwWertAusGruppe(int gruppe);  // 0 I .. 4 IV
int WdwGruppeAusWert(double wert);
std::string WdwKlasseAusWert(double wert);  // "R%02d" of the value times 100
// The value of a typed class "Rnn" (three characters that format back the same); none otherwise.
std::optional<double> WdwWertAusKlasse(const std::string& klasse);
std::string TemperaturKlasse(double tmax);  // "T%03d"
// The highest temperature of a class: the number after its first character; none without one.
std::optional<double> TemperaturAusKlasse(const std::string& klasse);

// The parts of a classification such as T400-N1-D3-G50-R00-.
struct Klassifizierung {
  std::string temperatur, druck, kondensat, korrosion, russbrand, abstand, widerstand, weitere;
  bool operator==(const Klassifizierung&) const = default;
};
// Split at "-": by the first letter of each part; without a "T" part the temperature is "-"
// (the text is then kept as typed).
Klassifizierung ZerlegeKlassifizierung(const std::string& text);
// Built from the parts when the temperature class begins with "T"; otherwise `freierText`.
std::string BaueKlassifizierung(const Klassifizierung& k, const std::string& freierText);

// --- cross-section lines ---
struct Querschnitt {
  double weite1 = 0.0, weite2 = 0.0, wa = 0.0;     // flue [m]
  double weite1S = 0.0, weite2S = 0.0, waS = 0.0;  // shaft [m]; weite1S 0: no shaft part
  bool operator==(const Querschnitt&) const = default;
};
// "0.150", "0.150 x 0.200 * 0.0050", "0.150(0.250 x 0.250)": the second width only for the
// shapes 2 and 3, the wall thickness only when above 0, the shaft part in parentheses.
std::string QuerschnittText(const Querschnitt& q, int form, int formSchacht);
// A line read back (a comma counts as a point, a missing number as 0). With a shaft part, a wall
// thickness of 0 takes `dickeSchicht1` and a shaft wall thickness of 0 takes `dickeSchicht3`.
Querschnitt LiesQuerschnitt(const std::string& zeile, double dickeSchicht1, double dickeSchicht3);

// --- tables ---
// The manufacturer number of a typed name: the product-system manufacturer (VONWAS 2) of exactly
// that name; otherwise a new HERSTELL record (`neu` set) under NeueHerstellerNummer. -1 when the
// table cannot be read or written.
long ErmittleHersteller(CTabHerstell& herstell, const std::string& name, bool* neu = nullptr);
// The next number above the highest product-system manufacturer number (at least 500) that no
// HERSTELL record of any kind uses.
long NeueHerstellerNummer(CTabHerstell& herstell);

// Replaces the cross-sections of system `sysnr` by `zeilen`: the new records are appended first,
// the old ones are deleted only after that succeeded, then the table is packed. On a failure the
// records appended so far are taken back, the old cross-sections stay and `fehler` tells why.
bool SchreibeQuerschnitte(CTabQuerschn& tabelle, long sysnr, const std::vector<std::string>& zeilen, int form,
                          int formSchacht, double dickeSchicht1, double dickeSchicht3, std::string* fehler = nullptr);
// The cross-section lines of system `sysnr` in the order of the table's index.
std::vector<std::string> QuerschnittZeilen(CTabQuerschn& tabelle, long sysnr, int* form = nullptr,
                                           int* formSchacht = nullptr);

// Deletes the BAUART record `satz` with its cross-sections after the question (Yes/No); both
// tables are packed. False when declined or nothing was deleted.
bool LoescheSystem(CTabBauart& bauart, CTabQuerschn& querschn, long satz, const QuestionSink& frage);

}  // namespace schorndb
