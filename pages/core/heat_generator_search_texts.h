// The texts of the heat-generator search and its upkeep runs, by number with their German wording.
#pragma once

#include "pages/core/page_texts.h"

namespace pages {

// Pairs each message number with its German wording as constants of type Text. Being inline
// constexpr, they can be included from several source files without clashing definitions.
inline constexpr Text kTxtSucheHersteller{10334, "Hersteller"};
inline constexpr Text kTxtSucheTyp{10335, "Typ"};
inline constexpr Text kTxtSucheBrennstoff{10337, "Brennstoff"};
inline constexpr Text kTxtSucheLeistung{10573, "Leistung"};
inline constexpr Text kTxtSucheAlle{10780, "alle"};
// The wording names the answers JA and NEIN, so the box that shows it has to offer a yes/no
// choice, with yes meaning a search without criteria.
inline constexpr Text kTxtKeineKriterien{
    10824,
    "Sie haben keine Suchkriterien eingegeben!\nWenn Sie auf <JA> klicken, werden alle Feuerstätten angezeigt. Dies "
    "kann je nach Leistung des Computers einige Minuten dauern.\nWählen Sie <NEIN> um Suchkriterien einzugeben."};
inline constexpr Text kTxtKeineTreffer{158, "Es wurden keine passenden Feuerstättendaten gefunden."};
inline constexpr Text kTxtNichtAlleTypen{159, "Es können nicht alle Typen dargestellt werden."};
inline constexpr Text kTxtLoeschenFrage{10011, "Soll die Feuerstätte tatsächlich gelöscht werden ?"};

}  // namespace pages
