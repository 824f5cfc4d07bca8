// The installation tag text: the one description of a calculated flue-gas installation that the
// calculation program hands out (DDE answer, companion file, portal hand-over file).
//
// The writer lives outside the document because the document must not depend on the exchange
// layer; it reads the document and its module chain and changes nothing. The modules write their
// own elements (ABSCHNITT, VERBSTUECK, WRZ, WIDERSTAND) through CModul::SchreibeXml; this file
// writes the root, PROJEKT, AUFBAU and the occupancy elements around them.
#pragma once

#include <string>

class CZenthorDoc;

// Producer written into ERZEUGER: the application title.
std::string AnlagenTextErzeuger();

// The answer when no calculation is open: exactly "<ABGASANLAGE FORMAT=0></ABGASANLAGE>".
const std::string& LeereAnlagenBeschreibung();

// Replaces `text` with the installation tag text of `doc` (UTF-8; the callers convert to
// Windows-1252 where the text leaves the program). Never fails. A document without a chimney
// section writes no ABSCHNITT and gives SCHACHT "NEIN" and GEGS 0. Control bytes that a typed
// text could carry are turned into blanks, so the text stays one line and every quoted value
// reads back as written.
void WriteSystemDescription(CZenthorDoc& doc, std::string& text);

// The DDE answer of the topic BERECHNUNGEN: the text of `doc`, or the empty answer for null.
std::string DdeAnlagenAntwort(CZenthorDoc* doc);
