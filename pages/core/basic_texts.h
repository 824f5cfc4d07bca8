// The numbered texts of the basic-data page, the roughness and inner-dimension dialogs and the
// other pages of a calculation's basic inputs, with the German wording beside each number.
#pragma once

#include "pages/core/page_texts.h"

namespace pages {

// --- basic-data page -----------------------------------------------------------------------------
inline constexpr Text kTxtImFreien{10745, "- im Freien"};
// The & marks the access key in a label, here F. The longer wording above has none; it belongs to
// case 0, where the field for this zone stays hidden.
inline constexpr Text kTxtImFreienKurz{10746, "- im &Freien (L<=5m)"};
inline constexpr Text kTxtLangWieMuendung{10747, "(für L>5m entsprechend Temperatur Mündung)"};
// Serves cases 0 and 2, while case 1 takes the variant below with the length limit. Both use M as
// access key, which works because a view shows only one of them.
inline constexpr Text kTxtMuendungTrocken{10748, "- &Mündung (trocken)"};
inline constexpr Text kTxtMuendungKurzTrocken{10749, "- &Mündung (L<=5m o. trocken)"};
// Carries no &, since M already belongs to the dry label shown in the same view; a second M would
// make the key ambiguous.
inline constexpr Text kTxtMuendungFeucht{10750, "- Mündung (feucht)"};
inline constexpr Text kTxtMuendungLangFeucht{10751, "- Mündung (L>5m u. feucht))"};
// The access key is the l inside the word, so it stays clear of the F and M used by the other zone
// labels.
inline constexpr Text kTxtKaltbereich{10752, "- im Ka&ltbereich"};
inline constexpr Text kTxtKaltbereichKurz{10753, "- im Ka&ltbereich (L<=5m)"};
// This and the next text replace the outside-air labels only for a multiple occupancy.
inline constexpr Text kTxtTemperaturbedingung{1076, "- für Temperaturbedingung"};
inline constexpr Text kTxtDruckbedingung{1077, "- für Druckbedingung"};
// Bare ids without a German wording beside them, unlike the Text constants. Both bounds belong to
// the range: 10851 - 10849 + 1 = 3 texts.
inline constexpr unsigned kTxtFallErster = 10849;  // "für Abschnitte OHNE Hinterlüftung" ... three cases
inline constexpr unsigned kTxtFallLetzter = 10851;

// --- roughness and inner dimensions --------------------------------------------------------------
inline constexpr Text kTxtListeVoll{89, "Es können keine weitere Elemente in die Listbox gebracht werden !"};
// The unit is part of the wording here and in the next two texts, so a value shown under them has
// to be in metres.
inline constexpr Text kTxtKantenlaenge{100, "Kantenlänge [m]"};
inline constexpr Text kTxtLaengeBreite{101, "Länge x Breite [m]"};
inline constexpr Text kTxtDurchmesserM{24705, "Durchmesser [m]"};
inline constexpr Text kTxtTabelleSchreibfehler{103, "Fehler beim Schreiben der Querschnittstabelle !"};
inline constexpr Text kTxtLichteWeite{24706, "lichte We&ite"};
inline constexpr Text kTxtLichteWeite1{24707, "lichte Weite &1"};
inline constexpr Text kTxtDurchmesserFeld{24704, "&Durchmesser :"};

// --- pipe split ---------------------------------------------------------------------------------------
inline constexpr Text kTxtDurchmesserKurz{24703, "&Durchmesser"};
inline constexpr Text kTxtLichteWeite2{24702, "lichte Weite &2"};
inline constexpr Text kTxtBisTrennung{10363, "Bis Abgaswegauftrennung"};
inline constexpr Text kTxtAbTrennung{10364, "Ab Abgaswegauftrennung"};
inline constexpr Text kTxtBisWaermetauscher{10597, "Bis Wärmetauscher"};
inline constexpr Text kTxtAbWaermetauscher{10598, "Ab Wärmetauscher"};
inline constexpr Text kTxtLageHosenstueck{10373, "Lage Hosenstück"};
inline constexpr Text kTxtLageWaermetauscher{10599, "Lage Wärmetauscher"};

// --- project page ------------------------------------------------------------------------------------
inline constexpr Text kTxtTipDatenbank{10425, "Verwaltung der Adressdatenbank."};
inline constexpr Text kTxtTipEmpfaengerSpeichern{10426, "Empfänger in Datenbank speichern."};
inline constexpr Text kTxtTipStandortSpeichern{10427, "Standort in Datenbank speichern."};
inline constexpr Text kTxtTipNachStandort{10873, "Daten nach Standort der Anlage kopieren"};
inline constexpr Text kTxtTipNachEmpfaenger{10874, "Daten nach Berechnungsempfänger kopieren"};
inline constexpr Text kTxtAdressbibliothekFehlt{24701, "Kann Adressdatenbank nicht initalisieren !"};
inline constexpr Text kTxtAdressdatenbankFehler{193, "Fehler beim Öffnen der Adressdatenbank !"};
inline constexpr Text kTxtAdressdatenbankNichtAktualisiert{187, "Adressdatenbank kann nicht aktualisiert werden."};

}  // namespace pages
