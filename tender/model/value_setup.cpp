/*
 * Gives value objects their input kind, unit, limits and limit message through one Init call each,
 * so records state only the number, group and range that differ. It also turns whole numbers into
 * text.
 */
#include "tender/model/value_setup.h"

#include "foundation/units.h"

namespace velk {

// The input kind is the unsigned one. A max of 500 sets limits 0 to 500 with kMeldungPreis; a max
// of 0 passes 0 to 0 with message 0.
void InitGeld(CWDouble& w, std::uint16_t id, std::uint16_t gruppe, double max) {
  w.Init(id, gruppe, 0, 0, CWerte::EING_UDOUBLE, EH_GELD, EH_GELD, 0, CWerte::STATUS_BENUTZER,
         max != 0.0 ? kMeldungPreis : 0, 0.0, max);
}

// Equal bounds drop the message: -100 and 100 carry kMeldungRabatt, 0 and 0 none.
void InitProzent(CWDouble& w, std::uint16_t id, std::uint16_t gruppe, double min, double max) {
  w.Init(id, gruppe, 0, 0, CWerte::EING_DOUBLE, EH_KEINE, EH_KEINE, 0, CWerte::STATUS_BENUTZER,
         min != max ? kMeldungRabatt : 0, min, max);
}

void InitZahl(CWDouble& w, std::uint16_t id, std::uint16_t gruppe, std::uint16_t einheit, double min, double max,
              std::uint16_t meldung) {
  w.Init(id, gruppe, 0, 0, CWerte::EING_DOUBLE, einheit, einheit, 0, CWerte::STATUS_BENUTZER, meldung, min, max);
}

void InitGanzzahl(CWShort& w, std::uint16_t id, std::uint16_t gruppe) {
  w.Init(id, gruppe, 0, 0, CWerte::EING_INT, EH_KEINE, EH_KEINE, 0, CWerte::STATUS_BENUTZER, 0, 0.0, 0.0);
}

void InitText(CWString& w, std::uint16_t id, std::uint16_t gruppe) {
  w.Init(id, gruppe, 0, 0, CWerte::EING_TEXT, EH_KEINE, EH_KEINE, 0, CWerte::STATUS_BENUTZER, 0, 0.0, 0.0);
}

// Runs for every line of every sum run, so without the printf machinery.
std::string Ganzzahl(int n) { return std::to_string(n); }

}  // namespace velk
