/*
 * Turns the results of a calculation into six class texts and joins them into one DIN V 18160-1
 * designation. Erstelle runs the steps in order, taking figures from the records of variants A and
 * B and the fuel's group from the fuel list. The condensate and corrosion steps read the
 * installation from a member, so Erstelle must set that pointer before them.
 */
#include "calc/designation.h"

#include <cmath>

#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "foundation/fuel_list.h"
#include "platform/archive/archive.h"
#include "platform/text/text.h"

namespace {

// Groups 1 and 2 get a temperature class of at least 400 and soot-fire class "G". An unknown fuel
// (-1) does not count as one of them.
bool IstFest(int gruppe) { return gruppe == 1 || gruppe == 2; }

}  // namespace

CSchornBezeichnung::CSchornBezeichnung() {
  m_Bezeichnung.Init(1046, 0, 40, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
}

CSchornBezeichnung& CSchornBezeichnung::operator=(const CSchornBezeichnung& other) {
  if (this == &other) return *this;
  m_strTemperatur = other.m_strTemperatur;
  m_strDruck = other.m_strDruck;
  m_strKorrosion = other.m_strKorrosion;
  m_strRussbrand = other.m_strRussbrand;
  m_strKondensat = other.m_strKondensat;
  m_strWdw = other.m_strWdw;
  m_bSchornstein = other.m_bSchornstein;
  m_Bezeichnung = other.m_Bezeichnung;
  return *this;
}

int CSchornBezeichnung::Gruppe(int brennstoff) {
  const CBrennstoff* b = BrennstoffListe.Get(brennstoff);
  return b != nullptr ? b->GRUPPE : -1;
}

void CSchornBezeichnung::Erstelle(const CRechnen& a, const CRechnen& b, double zusatzDruck, int brennstoff,
                                  int schornstein) {
  // Set first because the condensate step reads this flag as well as the pressure step below.
  m_bSchornstein = schornstein ? 1 : 0;
  SetTemperaturKlasse(a.m_TEintritt.m_dWert, brennstoff);
  double x = b.m_PH.m_dWert - b.m_PR.m_dWert;
  if (m_bSchornstein == 1) x += zusatzDruck;
  SetDruckKlasse(x);
  SetWdwKlasse(a.m_WandWiderstand.m_dWert);
  // The installation the classes depend on is the one of the records' document.
  m_pAufbau = a.Grunddaten().Dokument().Aufbau();
  SetKondensatKlasse(a);
  SetRussbrandKlasse(brennstoff);
  SetKorrosionsKlasse(brennstoff);
  // The pointer is borrowed for this run only; clearing it keeps no address of an installation
  // that may be gone later.
  m_pAufbau = nullptr;
  m_Bezeichnung.m_strWert = "DIN V 18160-1 - " + m_strTemperatur + "-" + m_strDruck + "-" + m_strKondensat + "-" +
                            m_strKorrosion + "-" + m_strRussbrand + "-" + m_strWdw;
}

void CSchornBezeichnung::SetTemperaturKlasse(double t, int brennstoff) {
  static constexpr int kKlassen[] = {80, 100, 120, 140, 160, 200, 250, 300, 400, 450, 600};
  const bool fest = IstFest(Gruppe(brennstoff));
  std::string klasse = "???";
  for (int k : kKlassen) {
    if (fest && k < 400) continue;
    if (k >= t) {
      klasse = plat::Format("%03d", k);
      break;
    }
  }
  m_strTemperatur = "T" + klasse;
}

void CSchornBezeichnung::SetDruckKlasse(double x) {
  if (x >= 0)
    m_strDruck = "N1/N2";
  else if (x >= -200)
    m_strDruck = "P1/P2";
  else
    m_strDruck = "H1/H2";
}

void CSchornBezeichnung::SetWdwKlasse(double wdw) {
  // Rounds down to hundredths, so 0.129 m²·K/W becomes "TR12"; the cap at 99 keeps the text to two
  // digits.
  double n = std::floor(100 * wdw);
  if (!(n >= 0)) n = 0;  // also catches a non-finite resistance
  if (n > 99) n = 99;
  m_strWdw = plat::Format("TR%02d", static_cast<int>(n));
}

void CSchornBezeichnung::SetKondensatKlasse(const CRechnen& a) {
  const CAufBauE* aufbau = m_pAufbau;
  if (m_bSchornstein == 0 && aufbau != nullptr && aufbau->IstNassbetrieb()) {
    m_strKondensat = "W";
    return;
  }
  // A surface exactly at the raised dew point still counts as dry.
  m_strKondensat = a.m_TOberflaeche.m_dWert < a.m_Taupunkt.m_dWert + a.m_TaupunktErh.m_dWert ? "W" : "D";
}

void CSchornBezeichnung::SetRussbrandKlasse(int brennstoff) {
  m_strRussbrand = IstFest(Gruppe(brennstoff)) ? "G" : "O";
}

void CSchornBezeichnung::SetKorrosionsKlasse(int brennstoff) {
  switch (Gruppe(brennstoff)) {
    case 2: m_strKorrosion = "3"; break;
    case 1: {
      const CAufBauE* aufbau = m_pAufbau;
      m_strKorrosion = aufbau != nullptr && aufbau->m_WrzArt.m_nWert == 1 ? "2" : "3";
      break;
    }
    case 3: m_strKorrosion = "2"; break;
    default: m_strKorrosion = "1"; break;
  }
}

void CSchornBezeichnung::Serialize(plat::Archive& ar) {
  // This order is the archive's order and differs from that of the joined text; changing it would
  // swap classes in stored documents.
  std::string* texte[] = {&m_strTemperatur, &m_strDruck, &m_strKorrosion, &m_strRussbrand, &m_strKondensat, &m_strWdw};
  for (std::string* t : texte) {
    if (ar.IsStoring())
      ar << *t;
    else
      ar >> *t;
  }
}
