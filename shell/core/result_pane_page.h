// The page of the result pane: the summary of a calculation (the proof that the chimney works) as
// an HTML page built from a fixed template into which the chimney top's result rows are put.
//
// The pane is a plain HTML renderer without style sheets, so the template's style sheet is written
// out once more as attributes on the tags that carry its classes (colours, alignment, widths, bold
// and font colour). The page is built afresh from the template at every refresh, so a repaint
// never keeps an earlier set of rows, whatever the renderer does with letter case. Window-free:
// the pane only shows the text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ergebnisseite {

// The page template as the program carries it (an XHTML page with a style sheet and an empty
// `div` that takes the rows).
const std::string& SeitenVorlage();

// One rule set of a style sheet: property name (lower case) -> value as written.
using Regeln = std::map<std::string, std::string>;

// Rule sets by selector ("td", ".erfuellt"; selector lists are split). Later rules add to and
// override earlier ones, as in a browser.
std::map<std::string, Regeln> LiesStilvorlage(std::string_view css);

// Writes the style sheet out as attributes on every tag of `html` that the sheet names by element
// or class: background-color -> bgcolor, text-align -> align, width -> width (pixels without
// unit), a colour and bold weight as `font` and `b` around the cell's content. Inline "width:NNpx"
// styles become width attributes. Class and style attributes are dropped.
std::string SchreibeStileAus(std::string_view html, const std::map<std::string, Regeln>& stile);

// The whole page for `zeilen` (the chimney top's result tables): the template's body with the rows
// in its `div`, styles written out, head and style sheet left out.
std::string BaueSeite(std::string_view zeilen);

}  // namespace ergebnisseite
