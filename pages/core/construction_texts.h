// The numbered texts of the construction-type and geometry pages, with the German wording beside
// each number (it stands in when a table lacks the number).
#pragma once

#include "pages/core/page_texts.h"

namespace pages {

// MantelflaechenLabel chooses between this text and the next: this one for shares given as
// lengths, the other for shares of the surface. The "&" marks the shortcut letter of the label.
inline constexpr Text kTxtGestrLaengeFreien{80, "gestr.Länge - &Freien (1)"};
inline constexpr Text kTxtMantelflaecheFreien{83, "Mantelfläche - &Freien (1)"};
inline constexpr Text kTxtWiderstandSymbol{227, "(1/Δ)"};
inline constexpr Text kTxtLambdaSymbol{228, "λ"};
inline constexpr Text kTxtHerstellerPrompt{10767, "F1 = Hilfe, F2 = als Vorschlag, F4 = Auswahl"};
// The heading texts stand here without "@", because SystemListe puts that sign in front itself. A
// text that already had it would show a second one.
inline constexpr Text kTxtSysteme{10781, "Systeme"};
inline constexpr Text kTxtSchichtmaterialien{10782, "Schichtmaterialien"};
// The wording equals that of the two texts above, but the numbers differ, so a text table can word
// the shaft's headings separately.
inline constexpr Text kTxtSchachtSysteme{10821, "Systeme"};
inline constexpr Text kTxtSchachtMaterialien{10822, "Schichtmaterialien"};
inline constexpr Text kTxtFormPasstNicht{10258,
                                         "Die gewählte Querschnittsform paßt nicht zu dem gewählten "
                                         "Schornsteinsystem.\nSoll die Querschnittsform angepaßt werden ?"};
// Belongs to the result Anzahl of BerechneVersatz, which is returned when the number of given
// quantities is not exactly two.
inline constexpr Text kTxtVersatzAnzahl{
    10395, "Um die fehlenden Werte zu bestimmen, dürfen max. 2 Eingabefelder freigeschaltet sein."};
// Belongs to the result Widerspruch, where the length and height stay as they were.
inline constexpr Text kTxtVersatzWiderspruch{
    10397,
    "Die von Ihnen eingegebenen Werte führen zu keinem schlüssigen Ergebnis. Überprüfen Sie bitte die Eingaben."};
inline constexpr Text kTxtVersatzHinweis{
    10891,
    "Wann sind die gestreckte Länge und die wirksame Höhe verschieden ?\n\n1. Im Verlauf der Abgasanlage befindet "
    "sich ein Versatz\n2. Die Abgasanlage verläuft schräg\n\nIst die Abgasanlage lotrecht gebaut gilt immer:\n>> "
    "gestreckte Länge = wirksame Höhe"};
inline constexpr Text kTxtKeinF6{269,
                                 "Bei ermitteln WDW kann die Bauart NICHT aus der Liste ausgewählt werden !\nDeshalb "
                                 "ist das Umschalten über F6 nicht möglich."};
// The warning of the system whose flue gas may not exceed 120 °C.
inline constexpr const char* kTxtMaxAbgas120 =
    "Die maximale Abgastemperatur bei QK-KELDRIX PRO beträgt 120°C!\nWählen Sie bitte ein anderes System, oder eine "
    "andere Feuerstätte.";

}  // namespace pages
