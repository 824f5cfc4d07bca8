// The rules of the single-resistance page and the combustion-air duct page that need no window:
// the page state each kind of section sets, the fitting definitions a page offers, the enabling of
// a fitting row, the switch between list and manual input, and the tables of the inlet transition,
// the flue damper and the duct's shape.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pages/core/page_texts.h"

class CEinzelWiderstand;

namespace pages {

// The uses of the page (their texts name the page in the heading bar's hint).
inline constexpr Text kTxtZetaVerb{176, "Erfassen Einzelwiderstände Verbindungsstück"};
inline constexpr Text kTxtZetaVerbWaagrecht{180, "Erfassen Einzelwiderstände waagrechter Abschnitt Abasleitung"};
inline constexpr Text kTxtZetaSchorn{175, "Erfassen Einzelwiderstände Schornstein"};
inline constexpr Text kTxtZetaSchornSenkrecht{179, "Erfassen Einzelwiderstände senkrechter Abschnitt Abasleitung"};
inline constexpr Text kTxtZetaLuftleitung{233, "Einzelwiderständer Verbrennungsluftleitung"};
inline constexpr Text kTxtZetaAbluft{10611, "Einzelwiderstände Abluftöffnung"};
inline constexpr Text kTxtZusammenfuehrung{282, "Zusammenführung"};
inline constexpr Text kTxtKeinPlatzListe{89, "Es können keine weitere Elemente in die Listbox gebracht werden !"};
inline constexpr Text kTxtUebergaenge[4] = {{10649, "Übergang scharfkantig"},
                                            {10650, "Übergang konisch"},
                                            {10651, "Manuelle Eingabe"},
                                            {10652, "Nicht berücksichtigen"}};
inline constexpr Text kTxtFormen[3] = {{196, "rund"}, {197, "quadratisch"}, {198, "rechteckig"}};
// The dimension labels of the duct (their numbers are taken by other texts of the shared table).
inline constexpr const char* kTxtDurchmesser = "&Durchmesser";
inline constexpr const char* kTxtLichteWeite = "lichte We&ite";
inline constexpr const char* kTxtLichteWeite1 = "lichte Weite &1";
inline constexpr const char* kTxtLichteWeite2 = "lichte Weite &2";

// Who creates the page.
enum class ZetaErzeuger { Verbindungsstueck, Schornstein, Abluftoeffnung, Luftleitung };

// What a creator sets before the page's window exists.
struct ZetaSeitenArt {
  int vorlage = 442;              // 442, 445 with an entry fitting, 507 for a duct
  int maske = 1;                  // a definition is offered when its mask AND this is non-zero
  int variante = 0;               // text id of the page's use (176, 180, 175, 179, 233, 10611)
  bool weitereEintritte = false;  // row 1 of the entry variant offers every entry fitting
  bool klappe = false;            // the flue-damper group is active
  bool eintritt = false;          // row 1 is the section's entry fitting
  // The duct's and the exhaust-air opening's pages show the fitting rows only.
  bool NurZeilen() const {
    return variante == static_cast<int>(kTxtZetaLuftleitung.id) || variante == static_cast<int>(kTxtZetaAbluft.id);
  }
};

// `abgasleitung`: the installation's flue-gas line runs in overpressure operation (the section is a
// horizontal or vertical part of it); `eintritt`: the section begins with an entry fitting.
ZetaSeitenArt ZetaSeitenArtFuer(ZetaErzeuger erzeuger, bool abgasleitung, bool eintritt);

// The designation of a definition text: the text before its first ";".
std::string DefinitionsBezeichnung(const std::string& text);
// The whole ";"-separated field `index` (0 = designation) of a definition text as a number; 0
// when it is missing.
int DefinitionsFeld(const std::string& text, int index);

// The definitions a page offers: the fitting list for every row and, in the entry variant, the
// entry fittings of row 1. `zeilen` are BEZ and WERTE of the SONST records with key "ZETA".
struct ZetaListen {
  std::vector<std::string> widerstaende;
  std::vector<std::string> eintritte;
};
ZetaListen FiltereDefinitionen(const std::vector<std::pair<std::string, std::string>>& zeilen, const ZetaSeitenArt& art,
                               int systemNr, double durchmesser);

// The entry of `texte` whose designation is exactly `bezeichnung` (blanks at the ends ignored);
// -1 for an empty designation or none.
int FindeDefinition(const std::vector<std::string>& texte, const std::string& bezeichnung);

// The enabled state of a fitting row with a count other than 0.
struct ZeilenZustand {
  bool anzahl = true;        // count edit and spin
  bool bezeichnung = true;   // designation
  bool winkel = true;        // angle edit (shown only for an angle-dependent fitting)
  bool zeta = true;          // zeta edit enabled
  bool zetaNurLesen = true;  // zeta edit read-only (list mode)
};
// `zeile` 0..3.
ZeilenZustand ZeilenZustandFuer(const CEinzelWiderstand& e, int zeile, const ZetaSeitenArt& art);
// Whether row `zeile` is the branch of an entry variant whose count and zeta are fixed.
bool IstFesterEintritt(const CEinzelWiderstand& e, int zeile, const ZetaSeitenArt& art);

// Switches a row between list (true) and manual input, as F6 on its designation does.
void SetzeEingabeArt(CEinzelWiderstand& e, bool liste);
// Clears what a new choice from the list fills again.
void LeereFuerAuswahl(CEinzelWiderstand& e);

// Inlet transition by its list index.
struct UebergangRegel {
  bool winkel = false;  // cone-angle edit shown
  bool zeta = false;    // zeta edit shown
  bool nullen = false;  // the transition zeta becomes 0, set automatically
};
UebergangRegel UebergangFuer(int index);

// Flue damper by the index of its combo (0..4 the kinds, from 5 on a manufacturer).
struct KlappenRegel {
  bool zuSichtbar = false;    // closed-zeta edit
  bool aufSichtbar = false;   // open-zeta edit, its label and the product combo
  bool editsAktiv = true;     // both zeta edits enabled
  bool produktListe = false;  // the product combo lists the manufacturer's dampers
  bool vorschlagAuf = false;  // proposal for the open zeta
  bool vorschlagZu = false;   // proposal for the closed zeta
  bool rueckstroem = false;   // open 1.2, closed 1000.0 as proposals
};
KlappenRegel KlappeFuer(int index);
inline constexpr int kKlappenArten = 5;

// The duct's shape: the label of the first dimension and whether width 2 is shown.
struct FormRegel {
  const char* erste;
  bool breite2 = false;
};
FormRegel FormFuer(int form);

}  // namespace pages
