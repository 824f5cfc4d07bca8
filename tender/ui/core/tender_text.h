// The tender texts of a product system in its SYSTEMS record: the short one (AUS_KURZ) and the
// long one (AUS_LANG).
#pragma once

#include <string>

class CSYSTEMS;

namespace velk {

enum class AusschreibungSpeichern { Gespeichert, KeinSatz, Fehler };

// Stores `text` as the short (`kurz`) or long tender text of system `sysNr`. KeinSatz when the
// system has no record (nothing stored), Fehler when the record could not be written.
AusschreibungSpeichern SpeichereAusschreibung(CSYSTEMS* systeme, int sysNr, bool kurz, const std::string& text);
// The short or long tender text of system `sysNr`; false (text unchanged) without a record.
bool LadeAusschreibung(CSYSTEMS* systeme, int sysNr, bool kurz, std::string& text);

}  // namespace velk
