// The heading of an input page: its text by the module key and its colours from the settings.
//
// The master dialog shows the heading of the shown page as its window text and in its heading
// bar. The text depends on the module key (the profile section of the page's data object), on the
// occupancy kind and on a few choices of the installation structure; the colours come from the
// module's section of the settings. Everything here takes plain values, so the rules are tested
// without a window.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/canvas.h"

class CZenthorDoc;
class CModul;

namespace pages {

// What the heading text depends on, taken from the document and the module that owns the page's
// data object.
struct HeadingFacts {
  bool mehrfach = false;           // multiple-occupancy calculation
  int belegung = 0;                // occupancy number of the module, from 1
  int position = 0;                // position number of the module within its occupancy
  int hosenstueck = 0;             // trouser-piece choice of the structure (0 none, 1 connecting piece, 2/3 chimney)
  bool hosenDritteArt = false;     // the structure stores choice 3 as 2 with this flag set
  int absVerb = 0;                 // connecting-piece choice of the structure
  int aufsatz = 0;                 // top-attachment choice of the structure (0 no, 1 yes)
  int absSchorn = 0;               // chimney-section choice of the structure (list index: 0 one section)
  int schornAnzahl = 0;            // chimney sections of the document
  int aktSchorn = 0;               // index of the document's current chimney section
  bool schornUeberstroem = false;  // the current chimney section is a transfer opening
  bool schornAufsatz = false;      // the current chimney section is the top attachment
};

// The facts of `modul` (may be null: no occupancy and position) in `doc`.
HeadingFacts HeadingFactsOf(const CZenthorDoc& doc, const CModul* modul);

// The heading text of a page with module key `key` (compared exactly); empty for a key that has no
// heading. The curve page ("WRZKennlinie") is headed like its heat generator. A chimney-section
// page whose current section lies outside the document's sections is headed "Abgasanlage
// senkrecht" without a number.
std::string HeadingText(std::string_view key, const HeadingFacts& facts);

struct HeadingColours {
  plat::report::Colour hintergrund{255, 255, 128};  // heading background
  plat::report::Colour schrift{0, 0, 0};            // heading text
  bool operator==(const HeadingColours&) const = default;
};

// The colours from the two settings texts "r g b". The texts are read in turn into one set of
// three numbers that starts at 0: a number missing from a text keeps the value read before it
// (from the background text, for the text colour). Numbers are clamped to 0..255.
HeadingColours ParseHeadingColours(std::string_view hintergrund, std::string_view schrift);
// The colours of section `key` of the settings, keys "CLHEADER" (default "255 255 128") and
// "CLFONT" (default "0 0 0"); an empty key gives the defaults without reading the settings.
HeadingColours ReadHeadingColours(std::string_view key);

}  // namespace pages
