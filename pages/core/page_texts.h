// The numbered texts the input pages show, with the German wording beside each number.
//
// The pages take their texts from the string tables by number (a language file may replace them);
// the wording here stands in when a table lacks the number, so that no heading, list entry or
// prompt is ever empty.
#pragma once

#include <string>

#include "foundation/tab_texts.h"

namespace pages {

struct Text {
  unsigned id;
  const char* deutsch;
  std::string Lade() const { return LoadStringOr(id, deutsch); }
};

// --- page headings ---------------------------------------------------------------------------------
inline constexpr Text kTxtFeuerstaette{32772, "Feuerstätte"};
inline constexpr Text kTxtVerbindungsstueck{97, "Verbindungsstück"};
inline constexpr Text kTxtVerbVorHose{243, "Verbindungsstück, VOR Hosenstück"};
inline constexpr Text kTxtVerbNachHose{244, "Verbindungsstück, NACH Hosenstück"};
inline constexpr Text kTxtAbgasanlageSenkrecht{145, "Abgasanlage senkrecht"};
inline constexpr Text kTxtUeberstroemoeffnung{10946, "Überströmöffnung"};
inline constexpr Text kTxtAufsatz{1072, "Aufsatz"};
inline constexpr Text kTxtWaagrechtVorHose{245, "Abgasanlage waagrecht, VOR Hosenstück"};
inline constexpr Text kTxtSenkrechtNachHose{248, "Abgasanlage senkrecht, NACH Hosenstück"};
inline constexpr Text kTxtMuendung{1084, "Mündung"};
inline constexpr Text kTxtProjektdaten{10725, "Projektdaten"};
inline constexpr Text kTxtAufbauFeuerungsanlage{10058, "Aufbau Feuerungsanlage"};
inline constexpr Text kTxtGrunddaten{10095, "Grunddaten der Berechnung"};
inline constexpr Text kTxtAufstellraum{10404, "Aufstellraum"};
inline constexpr Text kTxtWaermetauscher{10590, "Wärmetauscher"};
inline constexpr Text kTxtNebenluftvorrichtung{10039, "Nebenluftvorrichtung"};
inline constexpr Text kTxtAbluftoeffnung{10612, "Abluftöffnung"};
// The chimney head has no numbered heading text of its own.
inline constexpr Text kTxtSchornsteinkopf{0, "Schornsteinkopf"};

// --- set-up pages ------------------------------------------------------------------------------------
inline constexpr Text kTxtGruppeFeuerstaetten{10951, "Feuerstätten"};
inline constexpr Text kTxtGruppeVerbindungsstuecke{10952, "Verbindungsstücke"};
inline constexpr Text kTxtGruppeSchornsteinabschnitte{10953, "Schornsteinabschnitte"};
inline constexpr Text kTxtGruppeAufstellraeume{10954, "Aufstellräume"};
inline constexpr Text kTxtAnzahl{10169, "Anzahl "};

// --- structure page ------------------------------------------------------------------------------------
inline constexpr Text kTxtNein{253, "nein"};
inline constexpr Text kTxtJa{252, "ja"};
inline constexpr Text kTxtVarianteLoeschen{10869, "Soll die ausgewählte Variante \"%s\" gelöscht werden ?"};

}  // namespace pages
