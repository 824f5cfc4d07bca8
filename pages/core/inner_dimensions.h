// The standard inner dimensions and roughness values that the dimension fields offer, without a
// widget: the list of the INNENTAB settings file (read, shown, written back), the list texts of a
// manufacturer system's cross-sections, the chosen entry read back as dimensions, a roughness
// entry's value and the check and text of a new cross-section.
//
// Numbers in the file and in the texts handed on are always written with a decimal point and read
// with a point or a comma, whatever the user's locale, so a list written under one locale reads
// back under any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pages {

// Cross-section shapes as the dimension fields name them.
inline constexpr int kFormRund = 0;
inline constexpr int kFormQuadrat = 1;
inline constexpr int kFormRechteck = 2;
inline constexpr int kFormOval = 3;

// The key prefix of a shape in INNENTAB: "R" round, "Q" square, "O" rectangular and oval.
std::string InnentabPraefix(int form);
// True for the shapes with two dimensions (rectangular, oval).
bool ZweiMasse(int form);

// One standard inner dimension [m]; `b` is 0 for a one-dimension entry.
struct CInnenmass {
  double a = 0.0;
  double b = 0.0;
  bool zwei = false;
};

// Reads a dimension text: "0.150", "0,15", "0.140x0.200", "0.14\tx\t0.2", "0.14 x 0.2". Empty
// when the text does not give positive dimensions (a pair needs both).
std::optional<CInnenmass> LiesInnenmass(std::string_view text);
// The list text of a dimension: "%0.3f", or "%0.3f\tx\t%0.3f" for a pair.
std::string InnenmassListenText(const CInnenmass& m);
// The file text of a list entry: the tabs around "x" removed and a decimal comma made a point.
std::string InnenmassDateiText(std::string_view listenText);

// The INNENTAB list of one prefix as the dialog shows it: the entries "<prefix>1", "<prefix>2" ...
// up to the first missing or empty key, each as its list text. An entry that gives no positive
// dimension is not listed. `gelesen` gets the number of keys read.
std::vector<std::string> LiesInnentabListe(const std::string& datei, const std::string& praefix,
                                           int* gelesen = nullptr);
// Writes the list back in one write: the entries as "<prefix>1" ... in list order, then every key
// up to the larger of `alteAnzahl` and the new count + 1 emptied, so that a reader stops after the
// last entry. Either every key changes or none: false when the file cannot be written, and the
// old list stays whole.
bool SchreibeInnentabListe(const std::string& datei, const std::string& praefix,
                           const std::vector<std::string>& listenTexte, int alteAnzahl);

// The list text of a manufacturer system's cross-section row: the shaft's widths when they are
// asked for and not 0, else the inner pipe's; one number for round and square shapes (the square
// shaft shows its second width), two for the others.
std::string QuerschnittListenText(int form, bool schacht, double weite1, double weite2, double w1s, double w2s);

// A roughness entry of the table SONST: the designation at the full field length, then the values
// with every "@" made a tab.
std::string RauhigkeitEintrag(std::string_view bezeichnung, std::size_t feldLaenge, std::string_view werte);
// The roughness [m] an entry gives: `ok` false ends the choice with Cancel (a roughness of 0);
// an entry without "r=" ends with OK and leaves the roughness at 0.
struct CRauhigkeitWahl {
  bool ok = false;
  double wert = 0.0;
};
CRauhigkeitWahl RauhigkeitAusEintrag(std::string_view eintrag);

// A new cross-section of the dialog that adds one: mode "R", "Q" or "O"; which value fails.
enum class CNeuFehler { Keiner, A, B, Dicke };
inline constexpr double kNeuMin = 0.05;      // [m], dimensions a and b
inline constexpr double kNeuMax = 2.0;       // [m]
inline constexpr double kDickeMin = 0.0001;  // [m], wall thickness (0: none)
inline constexpr double kDickeMax = 1.0;     // [m]
CNeuFehler PruefeNeuenQuerschnitt(char modus, double a, double b, double dicke);
// The text of the new cross-section: a for "R" and "Q"; for "O" a, " x " and b with `mitX`, else
// a, tab, "x", tab, b; a wall thickness other than 0 adds " * " and its value. Numbers as the
// shortest text with at most four decimals and a point.
std::string NeuerQuerschnittText(char modus, double a, double b, double dicke, bool mitX);
// A number as the shortest text with at most four decimals and a decimal point ("0.14", "2").
std::string KurzeZahl(double x);

}  // namespace pages
