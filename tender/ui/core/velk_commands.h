// The tender program's own command numbers (the framework's commands are qkid's, the take-over
// and project-data commands the DDE topics' in tender/exchange/dde_topics.h), named once for the menu, the tool bar and
// the handlers.
#pragma once

namespace velkcmd {
inline constexpr int ID_ANWENDER = 32778;  // user data
inline constexpr int ID_BEMERKUNGEN = 32780;
inline constexpr int ID_DRUCKEN = 32781;  // print / export
inline constexpr int ID_VORSCHAU = 32782;
inline constexpr int ID_OPTIONEN = 32784;
inline constexpr int ID_AUSSCHREIBUNG = 32785;  // tender text of the section
inline constexpr int ID_FUSSTEXT = 32786;
inline constexpr int ID_SCHORNSTEIN = 32787;  // build a chimney
inline constexpr int ID_SONSTIGE_KOSTEN = 32788;
inline constexpr int ID_ABSCHNITT_NEU = 32790;
inline constexpr int ID_WRITE = 32791;
inline constexpr int ID_GAEB = 32793;
inline constexpr int ID_ZUSAMMENFASSEN = 32794;
inline constexpr int ID_ABSCHNITT_LOESCHEN = 32795;
inline constexpr int ID_BEZEICHNUNG_AENDERN = 32799;
inline constexpr int ID_PREIS_AENDERN = 32800;
inline constexpr int ID_NUMMER_AENDERN = 32801;
inline constexpr int ID_IGNORIERT1 = 32802;  // accepted and ignored
inline constexpr int ID_ABSCHNITT_KOPIEREN = 32805;
inline constexpr int ID_IGNORIERT2 = 32807;
inline constexpr int ID_SEITENRAND = 32808;  // page margins
inline constexpr int ID_MATCHCODE_AENDERN = 32811;
inline constexpr int ID_IGNORIERT3 = 32814;
inline constexpr int ID_LIEFERN_MONTIEREN = 1028;  // the list view's delivery and installation button
inline constexpr int ID_ALT_S = 32816;             // a key without an item, disabled by the list view
inline constexpr int ID_LISTE = 40001;
inline constexpr int ID_SKIZZE = 40002;
inline constexpr int ID_ARTIKELERGAENZUNG = 40003;
inline constexpr int ID_SORT_VORGABE = 40004;
inline constexpr int ID_SORT_LVNR = 40005;
inline constexpr int ID_MISCHKAL_ZURUECK = 40012;
inline constexpr int ID_DRUCKER1 = 40039;
inline constexpr int ID_DRUCKER2 = 40040;
inline constexpr int ID_DRUCKER_DEF = 41036;
inline constexpr int ID_DRUCKER_MENUE = 436;  // the print button's drop-down menu
inline constexpr int ID_STATUSLEISTE = 59393;
}  // namespace velkcmd
