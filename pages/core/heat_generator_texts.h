// The numbered texts of the heat-generator page, with the German wording beside each number (the
// string table may replace them; the wording stands in when it lacks the number).
#pragma once

#include "pages/core/page_texts.h"

namespace pages {

inline constexpr Text kTxtKeinVolumenstrom{10007, "Option Abgasvolumenstrom bei Mehrfachbelegung nicht möglich."};
inline constexpr Text kTxtKeinUeberdruck{10008, "Überdruck bei Mehrfachbelegung nicht möglich."};
inline constexpr Text kTxtSpeichernFrage{10009, "Soll die Feuerstätte tatsächlich gespeichert werden ?"};
inline constexpr Text kTxtDuplikat{
    217, "Feuerstätte mit identischen Werten als Typ %s schon in der Datenbank. Daten ändern ?"};
inline constexpr Text kTxtNichtAktualisierbar{218, "Feuerstättendatenbank kann nicht aktualisiert werden."};
inline constexpr Text kTxtSchreibfehler{219, "Beim Schreiben der Feuerstättendaten ist ein Fehler aufgetreten."};
inline constexpr Text kTxtUnvollstaendig{32773, "Feuerstätte wurden nicht komplett eingegeben."};
inline constexpr Text kTxtUeberdruckGewaehlt{
    10579,
    "Sie haben eine Feuerstätten mit Überdruck aus der Datenbank ausgewählt.\nNach EN 13384/2 dürfen aber nur "
    "Feuerstätten berechnet werden, die planmäßig im Unterdruck arbeiten.\nWählen Sie <JA>, dann wird der Überdruck "
    "mit 0 Pa berücksichtigt.\nWählen Sie <NEIN>, dann wird der Überdruck bei der Berechnung berücksichtigt."};
inline constexpr Text kTxtBelegungPosition{1063, " (Belegung %d, Position %d)"};

}  // namespace pages
