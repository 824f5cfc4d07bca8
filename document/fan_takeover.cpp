#include "document/fan_takeover.h"

#include <exception>

#include "calc/fan.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "platform/profile/profile.h"

int UebernehmeSauger(CZenthorDoc& doc, const CSauger& kopie, int ergebnis, bool bearbeitet) {
  CSauger& s = doc.m_Sauger;
  if (ergebnis != 1) {
    if (s.m_nEingabeStatus != 0) return 0;
    s.m_bAktiv = 1;
    doc.m_bBerechnet = 0;
    doc.SetBerechnet(0);
    return qkcmd::ID_BERECHNEN;
  }
  const bool anders = s != kopie;
  if (anders) s = kopie;
  if (anders && bearbeitet) {
    // Modified, but the calculation stays valid: the fan is not part of it yet.
    const std::int32_t berechnet = doc.m_bBerechnet;
    const int ansicht = doc.GetBerechnet();
    doc.SetModifiedFlag(true);
    doc.m_bBerechnet = berechnet;
    doc.SetBerechnet(ansicht);
  }
  if (s.m_bAktiv != 0) {
    doc.m_bBerechnet = 0;
    doc.SetBerechnet(0);
    CSauger neu;
    s = neu;
    s.SetzeDokument(&doc);
    s.m_nEingabeStatus = 0;
    return qkcmd::ID_BERECHNEN;
  }
  // A document without results has nothing the fan's pass could keep or renew.
  if (doc.IsMehrfach() || doc.m_bBerechnet == 0) return 0;
  doc.m_SKopf.SichereErgebnisse();
  s.m_Din18160.m_nWert = static_cast<std::int16_t>(plat::GetProfileInt("Sauger", "DIN18160", 0));
  if (doc.QueryFact(12, 0, 0) == 1 && s.m_Din18160.m_nWert != 0) {
    struct Vorberechnung {
      CZenthorDoc& d;
      explicit Vorberechnung(CZenthorDoc& doc) : d(doc) { d.m_bSaugerVorberechnung = true; }
      ~Vorberechnung() { d.m_bSaugerVorberechnung = false; }
    } marker(doc);
    try {
      doc.CalculateSingleSystem();
    } catch (const std::exception&) {
      // A pass that cannot be calculated leaves the saved results.
    }
  }
  doc.m_bBerechnet = 1;
  return 0;
}
