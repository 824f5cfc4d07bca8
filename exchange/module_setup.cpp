/*
 * Small setup steps for pipe modules, message collection and the heat-generator table. The
 * functions keep no state of their own; they change the module or string passed in.
 * CWaermeTabelleOffen instead works on the shared theDatenbank, opening in its constructor and
 * closing in its destructor.
 */
#include "exchange/module_setup.h"

#include "calc/pipe.h"
#include "foundation/database.h"
#include "foundation/quarn_base.h"

void MarkiereRohrVorschlaege(CRohr& r) {
  for (CWerte* w : {static_cast<CWerte*>(&r.m_r), static_cast<CWerte*>(&r.m_Wdw), static_cast<CWerte*>(&r.m_s),
                    static_cast<CWerte*>(&r.m_WdwArt)})
    w->m_nStatus = CWerte::STATUS_VORSCHLAG;
}

void SetzeRohrSchicht(CRohr& r, int system, int index) {
  double rauh = 0.0, rauhAussen = 0.0, rauhSchacht = 0.0;
  r.m_Wandaufbau.SetSchichtNachNummer(system, index, rauh, rauhAussen, rauhSchacht, 0);
  // Only layer 0 sets the pipe's roughness, and only with a positive value; otherwise the existing
  // one stays.
  if (index == 0 && rauh > 0) r.m_r.m_dWert = rauh;
  r.m_WdwArt.m_nWert = CRohr::WDW_AUS_SCHICHTEN;
  r.m_WdwSchalter.m_nWert = 1;
  r.m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
}

void BerechneRohrGeometrie(CRohr& r) {
  r.SetzeQuerschnitt(r.m_Dh.m_dWert, r.m_a.m_dWert, r.m_b.m_dWert, r.m_QForm.m_nWert, r.m_MantelDh.m_dWert,
                     r.m_MantelA1.m_dWert, r.m_MantelB.m_dWert, r.m_MantelQForm.m_nWert);
}

// The separator goes in only between texts: "A" and then "B" give "A\r\nB", with no line end after
// the last.
void SammleMeldung(std::string& meldungen, const std::string& text) {
  if (text.empty()) return;
  if (!meldungen.empty()) meldungen += "\r\n";
  meldungen += text;
}

void PruefeModul(CQUARNBase& m, std::string& meldungen) {
  std::string text;
  if (m.fnPlausi(&text, nullptr) != 0) {
    m.m_nEingabeStatus = 2;
    SammleMeldung(meldungen, text.empty() ? std::string("Eingabe fehlerhaft.") : text);
  } else {
    m.m_nEingabeStatus = 1;
  }
}

CWaermeTabelleOffen::CWaermeTabelleOffen() {
  // A table that is already open leaves m_bGeoeffnet false, so a nested object does not close it
  // for the outer user.
  if (theDatenbank.m_pWaerme != nullptr) return;
  theDatenbank.OpenWaerme(true);
  m_bGeoeffnet = theDatenbank.m_pWaerme != nullptr;
}

CWaermeTabelleOffen::~CWaermeTabelleOffen() {
  if (m_bGeoeffnet) theDatenbank.OpenWaerme(false);
}
