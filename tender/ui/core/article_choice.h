// The window-free half of the article choice: the catalogue articles listed by the beginning of
// their number or by system and diameter, as lines the choice hands to its caller, and the unit
// length a chosen line takes.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CDaBa;
class CVELKDoc;
class CVelkArtikel;
class CSystemVector;

namespace velkui {

using CWahlZeilen = std::vector<std::unique_ptr<CVelkArtikel>>;

// The articles whose number begins with `anfang` (compared as typed, byte by byte), in number
// order, each as a line of `doc`: the list price in the document's currency with its gross
// price, system and diameter of the article's first assignment, quantity 1. Articles without
// designation and the version record "XXX" are left out; the lines are numbered 1..n. The text
// only steers a walk along the number index, never a query expression. Empty for an empty text.
CWahlZeilen ArtikelwahlNachNummer(CDaBa& db, CVELKDoc& doc, const std::string& anfang);

// The articles of system `systemText` and diameter `durchmText` ("alle" for either walks every
// system of `systeme` in turn or takes every diameter), one line per system and assignment,
// numbered 1..n, quantity 1. Empty when both texts are empty.
CWahlZeilen ArtikelwahlNachSystem(CDaBa& db, CVELKDoc& doc, const CSystemVector& systeme, const std::string& systemText,
                                  const std::string& durchmText);

// The chosen line's unit length: the article's dimension "NL" [mm] as metres (0 without one);
// the line keeps the assignment number of the lookup.
void ArtikelwahlLaenge(CDaBa& db, CVelkArtikel& zeile);

}  // namespace velkui
