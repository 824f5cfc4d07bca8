// The window-free half of the special components: a line typed by the user (not from the
// catalogue) priced in both currencies, put into a section, and kept for reuse in the special
// articles (SONDERAR), which are listed and deleted again.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CDaBa;
class CVELKDoc;
class CVelkAbschnitt;
class CVelkArtikel;

namespace velkui {

// The longest number SONDERAR keeps; the line itself keeps up to 25 characters.
inline constexpr int kSonderArtNrLaenge = 15;
inline constexpr int kSonderSysNr = 99;

// The typed list price into both list prices of `zeile` (in euro: DM = price x 1.95583 rounded to
// cents; else euro = price / 1.95583 rounded), system 99, no system text, position "999999".
void SonderpreiseSetzen(CVelkArtikel& zeile, double preis, bool inEuro);

// Puts a copy of `zeile` into `abschnitt` at the section's next position: into its first empty
// line, else appended as line count + 1. The index of the line.
int SonderzeileEinfuegen(CVelkAbschnitt& abschnitt, const CVelkArtikel& zeile);

struct CSonderSpeicherung {
  bool gespeichert = false;  // the record was written (new or overwritten)
  std::string meldung;       // what the prompt line says
  bool fehler = false;       // the message is an error
};
// "&In Datenbank": stores `zeile` as special article. An empty number or designation 1 stores
// nothing and says nothing; a number longer than SONDERAR keeps is refused; an existing number is
// overwritten only after the database's question. The success text only after a store.
CSonderSpeicherung SpeichereSonderartikel(CDaBa& db, const CVelkArtikel& zeile, bool inEuro);

// Every stored special article as a line of `doc` (quantity 0), in number order.
std::vector<std::unique_ptr<CVelkArtikel>> LadeSonderartikel(CDaBa& db, CVELKDoc& doc);

}  // namespace velkui
