// Appliances from text that other programs write (manufacturers' data sheets copied as text): the
// block parser that fills a heat-generator module from the lines "key<tab>value[<tab>part-load
// value]", the split of a "Hersteller" value into manufacturer and type, and the split of a text
// file into blocks. The page shows the result, asks for the combustion-air connection and stores.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CWaerme;
class CWDouble;

namespace waerme {

// The line that starts every block.
inline constexpr const char* kBlockAnfang = "Feuerstätte";

// Outside text as UTF-8: taken as it is when it is valid UTF-8, else read as Windows-1252.
std::string TextAlsUtf8(std::string_view bytes);

// The part of `text` after the first `trenner`; the whole text when there is none.
std::string TextNachTrenner(const std::string& text, char trenner);

// Sets `wert` from "number unit": the unit (kW, kcal/h, Mcal/h, kg/s, kg/h, g/s, °C, K, Pa, mbar,
// mmWS, m, cm, mm) becomes the value's display unit and the number is read in it (a decimal comma
// counts as a point); Mcal/h is taken as 1000 kcal/h. Another or no unit keeps the display unit.
// The value counts as entered.
void SetzeEinheiten(const std::string& text, CWDouble& wert);
// "full<tab>part": the full-load text into `voll`, a non-empty part-load text into `teil`.
void SetzeWertePaar(const std::string& text, CWDouble& voll, CWDouble& teil);

// Where the manufacturer of a "Hersteller" value is looked up.
struct ZuordnungsQuellen {
  // True when the manufacturer table holds exactly this name.
  std::function<bool(const std::string& name)> istHersteller;
  // The mapping file ("Zuordnung.dat" in the program folder): sections named as the texts write
  // a manufacturer, key "Hersteller" the name in the manufacturer table. Empty: none.
  std::string datei;
};

// Manufacturer and type of a "Hersteller" value: the longest leading run of words that the
// manufacturer table holds, or that the mapping file maps, is the manufacturer and the rest the
// type; without a match the first word is the manufacturer.
void LeseZuordnung(const std::string& text, const ZuordnungsQuellen& quellen, std::string& hersteller,
                   std::string& typ);

// Fills `w` (a fresh module) from one block. False (and `w` untouched) when the first line is not
// "Feuerstätte". The block ends at its first empty line. The efficiencies are computed at the end
// from the block's final rated outputs and heat inputs.
bool ParseFeuerstaette(const std::string& text, CWaerme& w, const ZuordnungsQuellen& quellen);

// The blocks of a text file: every line that reads exactly "Feuerstätte" starts one; text before
// the first such line belongs to no block. The text is decoded as TextAlsUtf8 does.
std::vector<std::string> BloeckeAusDatei(std::string_view bytes);

}  // namespace waerme
