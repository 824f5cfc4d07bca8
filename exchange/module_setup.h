// Steps the imports share when they set modules up from outside data: proposals, wall layers from
// a product system, the recomputed cross-section and the completion state from the module's own
// plausibility check.
#pragma once

#include <string>

class CQUARNBase;
class CRohr;

// Marks roughness, thermal resistance, wall thickness and its kind as proposals, so that the
// product system's values may replace them.
void MarkiereRohrVorschlaege(CRohr& r);
// Layer `index` from product system `system`; the wall is then built from layers and its
// thermal resistance counts as computed.
void SetzeRohrSchicht(CRohr& r, int system, int index = 0);
// The cross-section after its dimensions were set.
void BerechneRohrGeometrie(CRohr& r);
// Completion state 1, or 2 with the check's text appended to `meldungen` (lines at CR LF).
void PruefeModul(CQUARNBase& m, std::string& meldungen);
// Appends a non-empty text to `meldungen` as a line of its own.
void SammleMeldung(std::string& meldungen, const std::string& text);

// Keeps the program's heat-generator table open while an import looks appliances up. The table
// is opened on demand when the settings do not keep it open, and closed again only when it was
// opened here.
class CWaermeTabelleOffen {
 public:
  CWaermeTabelleOffen();
  ~CWaermeTabelleOffen();
  CWaermeTabelleOffen(const CWaermeTabelleOffen&) = delete;
  CWaermeTabelleOffen& operator=(const CWaermeTabelleOffen&) = delete;

 private:
  bool m_bGeoeffnet = false;
};
