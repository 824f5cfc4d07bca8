// The window-free half of the quick article selection: the rows its list shows (from the current
// section, from the whole article table or from a search by system and diameter), their sort and
// the incremental search, the system combo's "@" rule and diameter list, and the take-over of a
// chosen row into the section.
//
// Rows are plain values: the dialog lays them into its virtual list control and hands the chosen
// row back. Every take-over changes the section at once; what it did and why it did nothing is
// in its result, for the prompt line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CDaBa;
class CVelkAbschnitt;
class CVelkArtikel;
class CSystemVector;

namespace velkui {

// The data each list row carries.
struct CItemData {
  std::string text1;     // article number
  std::string text2;     // designation 1
  std::string text3;     // designation 2
  std::string text4;     // match code
  std::string text5;     // position (SORT)
  double nummer = -1.0;  // the quantity of a section row, 1 for a database row
  int weitere = 0;       // not filled
  long satz = -1;        // ARTIKEL record number of a database row; 0 for a section row
};

// Sources and search modes of the dialog.
inline constexpr int kQuelleAbschnitt = 0;
inline constexpr int kQuelleDatenbank = 1;
inline constexpr int kModusArtikelnummer = 0;
inline constexpr int kModusMatchcode = 1;
inline constexpr int kModusSystem = 2;
inline constexpr int kSpalten = 6;

// One row of the list.
struct CAuswahlZeile {
  CItemData daten;
  std::string bezeichnung;  // the designation shown (designation 1, or the supplement text)
  std::string system;       // system text
  int durchm = 0;           // diameter [mm]
  std::string preis;        // price text
  // The text of column `spalte` (0..5): number and match code swap places in match-code mode.
  std::string Spalte(int spalte, int modus) const;
};

// A price as the list shows it: two decimals with a comma.
std::string PreisText(double preis);
// The price a database row shows: EURO in a euro tender, else EURO x 1.95583 rounded to cents.
double AnzeigePreis(double euro, bool inEuro);

// The lines of `abschnitt` in their order.
std::vector<CAuswahlZeile> ZeilenAusAbschnitt(const CVelkAbschnitt& abschnitt);
// Every listed article of the article table (ENABLE 1, system offered, a designation, not the
// version record "XXX"), sorted by the key of `modus`.
std::vector<CAuswahlZeile> ZeilenAusDatenbank(CDaBa& db, int modus, bool inEuro);

// The systems of a list in their order, each as the number its display text finds; after the last
// one -1, and the next call starts again at the first.
class CSystemFolge {
 public:
  explicit CSystemFolge(const CSystemVector& systeme);
  int NaechstesSystem();

 private:
  std::vector<int> m_Nummern;
  std::size_t m_Pos = 0;
};

// The articles of a system and diameter ("alle" for either walks every system of `systeme` or
// lists every diameter), one row per article number whatever the case, sorted by position.
// Empty when both texts are empty.
std::vector<CAuswahlZeile> ZeilenAusSystem(CDaBa& db, const CSystemVector& systeme, const std::string& systemText,
                                           const std::string& durchmText, bool inEuro);

// The list sort: key 0 article number, 1 match code, 2 position, compared byte by byte; -1, 0
// or 1. Missing data and other keys compare equal.
int CompareItemData(const CItemData* a, const CItemData* b, int key);
void SortiereZeilen(std::vector<CAuswahlZeile>& zeilen, int key);

// The first row whose column 0 begins with `text` regardless of case; -1 when none does.
int SucheZeile(const std::vector<CAuswahlZeile>& zeilen, std::string_view text, int modus);

// The system combo's rule: an entry beginning with "@" is never chosen; the selection moves on in
// the direction of travel (downwards when it moved up onto the first entry). The index chosen.
int AtRegel(const std::vector<std::string>& eintraege, int neu, int vorher);
// The diameters the diameter combo offers for the chosen system text ("alle": every system's,
// merged in order), with "alle" first; empty for an empty system text.
std::vector<std::string> DurchmesserListe(CDaBa& db, const CSystemVector& systeme, const std::string& systemText);

// The position of the next line: the highest position of the section + 10, six digits.
std::string NaechstePosition(const CVelkAbschnitt& abschnitt);

// What a take-over did.
struct CUebernahme {
  int index = -1;                 // 0-based index of the line taken over or added; -1: none
  CVelkArtikel* zeile = nullptr;  // that line
  bool neu = false;               // the line was added or an empty line filled
  std::string meldung;            // why nothing was taken over (empty after a take-over)
};

// Checks the dialog's quantity against a line's limits; the limit message when it is outside.
bool MengePruefen(const CVelkAbschnitt& abschnitt, double menge, std::string& meldung);

// Fills `zeile` from the ARTIKEL record `satz`: its first assignment's system and diameter, the
// list price of the document's currency, the next position and the "NL" length. False when the
// record is not there.
bool ArtikelAusDatenbank(CDaBa& db, long satz, const CVelkAbschnitt& abschnitt, CVelkArtikel& zeile);

// Takes the database article `satz` with `menge` into `abschnitt`: the quantity of a line of the
// same number and designation 1 is replaced, else (or always with `immerAnhaengen`) the first
// empty line is filled or a line appended.
CUebernahme UebernahmeDatenbank(CDaBa& db, CVelkAbschnitt& abschnitt, long satz, double menge, bool immerAnhaengen);
// Takes a section row (`schluessel` = its column 0): the quantity of the line whose number or match
// code equals it is replaced, else (or always with `immerAnhaengen`) a copy of that line appended.
// An empty key matches no line.
CUebernahme UebernahmeAbschnitt(CVelkAbschnitt& abschnitt, const std::string& schluessel, double menge,
                                bool immerAnhaengen);

}  // namespace velkui
