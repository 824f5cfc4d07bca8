// Base package of the DORVIK air-flue system (200): inspection element and bottom parts of the
// lowest section (a wall-distance part where the bottom starts at a branch or at its own air
// inlet), top element and roof duct of the top section, and the spacers.
#include "extension/converter.h"
#include "extension/rules/base_package_support.h"
#include "extension/runtime.h"

using namespace grundbau;

void CSP_Zenth2VELK::vGrundbauDORVIK(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const int s = 200;
  Kopf("***             D O R V I K             ***", nAbNr, nSysNr, nDurchm, m_nAnzZuege);
  const double q = Faktor(m_nAnzZuege);
  auto zeile = [&](const char* rolle, int groesse, unsigned buchung) {
    Zeile(*this, nAbNr, Nr(s, rolle, groesse, nDurchm), q, buchung, q);
  };

  if (nPos == 1) {
    zeile("Revisionselement", 0, kNutzlaenge | kStoss);
    if (m_bLetzterAbzweig == 0 && !m_bLuftEintritt) {
      zeile("Bodenteil", 1, kNichts);
      zeile("Bodenteil", 2, kNichts);
    } else {
      const int groesse = m_nWandabstand <= 150 ? 1 : m_nWandabstand <= 250 ? 2 : 3;
      zeile("Wandabstandsteil", groesse, kNutzlaenge | kStoss);
    }
  }
  if (nPos == m_nAnzAbschnitte) {
    if (m_nZweitePruef == 1) zeile("Revisionselement", 0, kNutzlaenge | kStoss);
    zeile("Kopfelement", 0, kNutzlaenge);
    if (m_nDDArt == 1 || m_nDDArt == 2 || m_nDDArt == 3)
      zeile("Grundbau-Dachdurchfuehrung", static_cast<int>(m_nDDArt), kNichts);
  }
  vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
  Ende();
}
