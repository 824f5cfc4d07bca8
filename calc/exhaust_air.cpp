/*
 * Models exhaust air that is blown through an opening into the flue-gas flow. BerechneBeimischung
 * first derives the opening's area, then mixes the air with the flue gas and works out the
 * pressure the air needs. It stores the state of the mixture in the result record it is given,
 * while the resistance sums stay in members. The listing, info rows and printout later read the
 * stored results, taking their figures from variant B, and have to cope with there being none yet.
 */
#include "calc/exhaust_air.h"

#include <cmath>

#include "calc/document_query.h"
#include "calc/gui_hooks.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/output_line_writer.h"
#include "calc/print_context.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

struct AbluftGrenzen {
  double dhMin = 0.05, dhMax = 2.0;
  std::uint16_t einheit = EH_M;
};

// The settings are read once, when the first object is constructed, and then shared by every later
// one; klasse matters only for that first call. Settings changed during the run do not alter these
// limits.
const AbluftGrenzen& Grenzen(const CQUARNBase& klasse) {
  static const AbluftGrenzen g = [&klasse] {
    AbluftGrenzen r;
    auto z = [](const char* key, const char* def) {
      const double v = plat::AtoF(plat::GetProfileString("ABGASABL", key, def));
      // A setting that parses to infinity or NaN becomes 0, so that the limit stays a usable
      // number.
      return std::isfinite(v) ? v : 0.0;
    };
    r.dhMin = z("Dh_min", "0.05");
    r.dhMax = z("Dh_max", "2.0");
    r.einheit = klasse.LoadEinheit(1590, "1280 # 0x0500");
    return r;
  }();
  return g;
}

}  // namespace

CAbgasAbluft::CAbgasAbluft() {
  const AbluftGrenzen& g = Grenzen(*this);
  m_QForm.Init(1589, 0, 266, 0x28, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_QForm.m_nWert = QFORM_RECHTECK;
  m_Dh.Init(1590, 0, 47, 0x0C, CWerte::EING_DOUBLE, g.einheit, EH_M, 1591, 0, 63, g.dhMin, g.dhMax);
  m_a.Init(1590, 0, 47, 0x0C, CWerte::EING_DOUBLE, g.einheit, EH_M, 1591, 0, 65, g.dhMin, g.dhMax);
  m_a.m_dWert = 0.1;
  m_b.Init(1592, 0, 47, 0x0C, CWerte::EING_DOUBLE, g.einheit, EH_M, 1593, 0, 65, g.dhMin, g.dhMax);
  m_b.m_dWert = 0.15;
  m_SummeZeta.Init(1260, 199, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_BERECHNET, 0, 0.0,
                   0.0);
  m_ZetaListe.AddAusZetaTabelle(1, 90.0, 0, 128, 1, 0, 0.0, "");
  m_ZetaListe.AddAusZetaTabelle(24, 90.0, 0, 64, 1, 0, 0.0, "");
}

CAbgasAbluft& CAbgasAbluft::operator=(const CAbgasAbluft& o) {
  if (this == &o) return *this;
  CNebenLuft::operator=(o);
  m_QForm = o.m_QForm;
  m_Dh = o.m_Dh;
  m_a = o.m_a;
  m_b = o.m_b;
  m_A = o.m_A;
  m_U = o.m_U;
  m_ZetaListe = o.m_ZetaListe;
  m_SummeZeta = o.m_SummeZeta;
  return *this;
}

// Compares the base part and the inputs. m_A, m_U and m_SummeZeta are left out because they are
// results of the calculation.
bool CAbgasAbluft::operator==(const CAbgasAbluft& o) const {
  return CNebenLuft::operator==(o) && m_Dh.m_dWert == o.m_Dh.m_dWert && m_a.m_dWert == o.m_a.m_dWert &&
         m_b.m_dWert == o.m_b.m_dWert && m_ZetaListe == o.m_ZetaListe && m_QForm.m_nWert == o.m_QForm.m_nWert;
}

std::string CAbgasAbluft::GetBezeichnung() { return LoadString(10612); }

void CAbgasAbluft::FuelleNavigator(NavigatorItem eltern) {
  FuegeNavigatorEintragHinzu(eltern, LoadString(10611), m_ZetaListe.m_nEingabeStatus, &m_ZetaListe);
}

const std::string& CAbgasAbluft::fnGetTopic() const {
  static const std::string topic = "ABGASABL";
  return topic;
}

void CAbgasAbluft::BerechneOeffnung() {
  // A square opening takes its edge from a (the same edit field as the diameter).
  const double a = m_a.m_dWert;
  const double b = m_QForm.m_nWert == QFORM_QUADRAT ? a : m_b.m_dWert;
  // m_Dh is passed both as the entered diameter and as the last argument, next to m_A and m_U,
  // which the mixing calculation and the archive use afterwards.
  BerechneQuerschnittInnen(m_Dh.m_dWert, a, b, m_QForm.m_nWert, m_A.m_dWert, m_U.m_dWert, m_Dh.m_dWert);
}

void CAbgasAbluft::BerechneBeimischung(CNebWerte& r, const CAbgasZustand& g, int variante) {
  const CGasBlock& gas = g.Gas(variante);
  double pL = 0.0, rL = 0.0, sE = 0.0;
  Grunddaten(pL, rL, sE);
  double exponent = 0.0;
  // Without an answer from the document, m_Exponent keeps the value it already has.
  if (QueryDocumentDouble(DQ_EXPONENT_RAUM, exponent)) m_Exponent.m_dWert = exponent;
  // Must run before the air velocity and the resistance sum below, since both use m_A.
  BerechneOeffnung();
  const double m = g.m_dMassenstrom;
  const double mA = m_MNL.m_dWert;
  const double tL = m_Tl.m_dWert;
  const double rhoA = pL / (phys::kGasConstantAir * phys::Kelvin(tL));
  // Converts the mass flow to m³/h: 0.01 kg/s at 1.2 kg/m³ gives 30 m³/h.
  r.m_dPE = mA / rhoA * 3600.0;
  // An opening without area yields velocity 0 instead of a division by zero.
  const double vA = m_A.m_dWert > 0.0 ? mA / (m_A.m_dWert * rhoA) : 0.0;
  const double cpA = CpLuft(tL);
  r.m_dCp = cpA;
  const GasLuftMischung mix = MischeAbgasMitLuft(gas, m, mA, cpA, tL, rL);
  r.m_dT = mix.t;
  m_H2ONL.m_dWert = phys::kAirWaterVapour;
  r.m_dH2O = mix.h2o;
  r.m_dCO2 = mix.co2;
  // From here each value builds on the one before: the gas constant needs the CO2 content of the
  // mixture, the density needs the gas constant and temperature, and the velocity needs the
  // density.
  r.m_dR = rL * (1.0 + FaktorR(g) * r.m_dCO2);
  r.m_dRho = pL / (r.m_dR * phys::Kelvin(r.m_dT));
  // This is the cross-section the mixture flows through, not the opening's edge a.
  const double a = m_dQuerschnitt;
  r.m_dW = a > 0.0 ? (m + mA) / (a * r.m_dRho) : 0.0;
  CZeta temp;
  m_Zeta.m_dWert = temp.BerechneMischZeta(0, g.m_dQuerschnitt, a, m, m + mA, m_dWinkel);
  // Stays 0 when the object is linked to no room.
  double pZL = 0.0;
  if (m_pAufRaum != nullptr) {
    pZL = m_pAufRaum->GetPL(g, m_pAufBau);
    // Without combustion air the supply pressure does not rise with the exhaust air.
    if (g.m_dLuftMassenstrom > 0.0) pZL *= std::pow(1.0 + mA / g.m_dLuftMassenstrom, m_Exponent.m_dWert);
  }
  r.m_dPZL = pZL;
  m_SummeZeta.m_dWert = m_ZetaListe.BerechneGesamtZeta(m_A.m_dWert, m_A.m_dWert, m_A.m_dWert, mA, mA, 0);
  // Adds the losses of the air in the opening to the dynamic pressure and mixing loss of the
  // mixture, scales the sum by sE and then adds m_dPRef unscaled. With 2.4 Pa of dynamic pressure
  // in the opening and a resistance sum of 1.5, the first part is 3.6 Pa; a mixture at 2 Pa with
  // m_Zeta 0.5 adds 3 Pa, and sE 1.2 makes 7.92 Pa.
  r.m_dPNL =
      sE * (m_SummeZeta.m_dWert * rhoA * vA * vA / 2.0 + (1.0 + m_Zeta.m_dWert) * r.m_dRho * r.m_dW * r.m_dW / 2.0) +
      m_dPRef;
}

std::string CAbgasAbluft::GetVolumenstromText() const {
  const CNebWerte* b = NebWerteAt(m_ErgebnisseB, 0);
  if (b == nullptr) return "*";
  CWDouble w;
  w.m_dWert = RoundTo(b->m_dPE, 10);
  return w.GetText();
}

void CAbgasAbluft::fnEinheitChanged(CWerte* wert) {
  // The three dimensions share one unit. A change to any of them is copied to all three and saved
  // for each; other values are ignored.
  if (wert != &m_Dh && wert != &m_a && wert != &m_b) return;
  for (CWDouble* w : {&m_Dh, &m_a, &m_b}) {
    w->m_nEinheit = wert->m_nEinheit;
    SaveEinheit(*w);
  }
}

int CAbgasAbluft::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int flag = 0;
  std::string text;
  // Collects across calls: each check may change the shared flag and appends its message to the
  // text.
  auto pruefe = [&](CWerte& w) {
    std::string m;
    w.CheckLimits(m, fehler, &flag);
    text += m;
  };
  pruefe(m_Tl);
  pruefe(m_RelFeuchte);
  // Only the dimensions the chosen shape uses are checked, so a leftover value in a hidden one
  // raises no message. The default branch takes the shapes with two sides.
  switch (m_QForm.m_nWert) {
    case QFORM_RUND: pruefe(m_Dh); break;
    case QFORM_QUADRAT: pruefe(m_a); break;
    default:
      pruefe(m_a);
      pruefe(m_b);
      break;
  }
  if (meldung != nullptr) *meldung = text;
  return flag;
}

void CAbgasAbluft::Serialize(plat::Archive& ar) {
  CNebenLuft::Serialize(ar);
  // The order is the file format, so it must stay the same for reading and writing.
  for (CWerte* w : std::initializer_list<CWerte*>{&m_QForm, &m_Dh, &m_a, &m_b, &m_A, &m_U}) w->Serialize(ar);
  m_ZetaListe.Serialize(ar);
  m_SummeZeta.Serialize(ar);
  // Documents older than version 59 do not hold this status; reading one leaves the member as it
  // is.
  if (DokumentVersionAb(ar, 59)) {
    if (ar.IsStoring())
      ar << m_nEingabeStatus;
    else
      ar >> m_nEingabeStatus;
  }
}

void CAbgasAbluft::Ausgabe(CObjektArray& liste, int& zeile) {
  ++zeile;
  CZeilenSchreiber w(liste, zeile, m_nBelegung, m_nPosition);
  auto t = [](unsigned id) { return LoadString(id); };
  CAusgabeZeile* kopf = w.Zeile(CAusgabeZeile::LEVEL_MODUL, t(10612));
  if (m_ErgebnisseB.IsEmpty()) {
    // Without results the note is appended to the heading line itself and the listing ends there.
    kopf->m_strText += t(10054);
    return;
  }
  for (int i = 0; i < m_ErgebnisseB.GetSize(); ++i) {
    const CNebWerte* b = NebWerteAt(m_ErgebnisseB, i);
    const CNebWerte* a = NebWerteAt(m_ErgebnisseA, i);
    // States in which no exhaust air flows are left out. The state's name comes from variant A,
    // the figures from variant B.
    if (b == nullptr || a == nullptr || b->m_dMNL == 0.0) continue;
    w.Zeile(CAusgabeZeile::LEVEL_GRUPPE, t(10040) + a->m_strText);
    w.Zahl(t(10613), b->m_dMNL, "kg/s");
    w.Zahl(t(10620), b->m_dPE, "m³/h");
    SchreibeMischung(w, *a, *b, 10614);
    w.Gruppe(t(10615));
    w.Zahl(t(10051), b->m_dPZL, "Pa");
    w.Zahl(t(10616), b->m_dZeta, "");
    w.Zahl(t(10052), m_SummeZeta.m_dWert, "");
    w.Zahl(t(10617), b->m_dPNL, "Pa");
  }
}

int CAbgasAbluft::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                                int skip) {
  if (skip != 0) return 0;
  // A null cursor starts a new pass. It is pointed at a member of this object, set to -1 and
  // raised to 0 for the first row, so two passes over the same object would disturb each other.
  if (cursor == nullptr) {
    cursor = &m_nWerteZeile;
    *cursor = -1;
  }
  const int z = ++*cursor;
  label.clear();
  wert.clear();
  einheit.clear();
  const CNebWerte* b = NebWerteAt(m_ErgebnisseB, index);
  const bool zwei = m_QForm.m_nWert == QFORM_RECHTECK || m_QForm.m_nWert == QFORM_OVAL;
  switch (z) {
    case 0:
      label = LoadString(m_QForm.m_nWert == QFORM_RUND ? 10190 : 10191);
      wert = zwei ? m_a.GetText() : m_Dh.GetText();
      einheit = m_Dh.GetEinheitName();
      break;
    case 1:
      // For a round or square opening this row stays empty but still returns 1, so the row numbers
      // are the same for all shapes. The result rows do likewise when there is no result.
      if (zwei) label = LoadString(10192), wert = m_b.GetText(), einheit = m_b.GetEinheitName();
      break;
    case 2: label = LoadString(10171), wert = plat::Format("%.2f", m_SummeZeta.m_dWert); break;
    case 3:
      if (b != nullptr) label = LoadString(10013), wert = plat::Format("%.2f", b->m_dMNL * 1000.0), einheit = "g/s";
      break;
    case 4:
      if (b != nullptr) label = LoadString(10662), wert = plat::Format("%.2f", b->m_dT), einheit = "°C";
      break;
    case 5:
      if (b != nullptr) label = LoadString(10596), wert = plat::Format("%.2f", b->m_dPNL), einheit = "Pa";
      break;
    case 6:
      if (b != nullptr) label = LoadString(10210), wert = plat::Format("%.2f", b->m_dPE), einheit = "m³/h";
      break;
    default: return 0;
  }
  wert = MitDezimaltrenner(wert);
  return 1;
}

void CAbgasAbluft::Drucken(CDruckKontext* kontext, int, int) {
  if (kontext != nullptr) ErzeugeDruckzeilen(kontext->Zeile(), kontext->Zeilen());
}

void CAbgasAbluft::ErzeugeDruckzeilen(int& zeile, CObjektArray& liste) {
  ++zeile;
  auto t = [](unsigned id) { return LoadString(id); };
  // The heading stands apart from the module's numbers; every further line carries them.
  CZeilenSchreiber w(liste, zeile, 0, 0);
  w.Zeile(CAusgabeZeile::LEVEL_WERT, t(10612));
  w.SetzePosition(m_nBelegung, m_nPosition);
  const int form = m_QForm.m_nWert;
  // The shape texts have consecutive ids from 196 on; a shape outside 0 to 3 prints an empty text.
  w.Texte(t(10157), {form >= 0 && form <= 3 ? t(196 + static_cast<unsigned>(form)) : std::string()}, {},
          CAusgabeZeile::LEVEL_MODUL);
  if (form == QFORM_RUND) {
    w.Wert(t(10158), m_Dh);
  } else if (form == QFORM_QUADRAT) {
    w.Wert(t(10159), m_Dh);
  } else {
    w.Wert(t(10160), m_a);
    w.Wert(t(10161), m_b);
    w.Wert(t(10162), m_Dh);
  }
  w.Wert(t(10618), m_Tl);
  w.Texte(t(10619), {m_RelFeuchte.GetShortText()}, "%");
  // Before the first calculation there is no volume flow to print.
  const CNebWerte* b = NebWerteAt(m_ErgebnisseB, 0);
  w.Texte(t(10620), {b != nullptr ? KurzText(RoundTo(b->m_dPE, 10)) : std::string("*")}, "m³/h");
  // The column heading is written with the first entry whose count is not 0, so a list without
  // such entries prints no heading.
  bool kopf = false;
  for (CEinzelWiderstand& e : m_ZetaListe.m_Eintrag) {
    if (e.m_Anzahl.m_nWert == 0) continue;
    if (!kopf) {
      w.Texte(t(10168), {t(10169), t(10170), t(10171)});
      kopf = true;
    }
    // An angle of 0 is printed as a blank column.
    w.Texte(e.m_Bezeichnung.m_strWert,
            {plat::Format("%d", e.m_Anzahl.m_nWert),
             e.m_Winkel.m_dWert != 0.0 ? e.m_Winkel.GetShortText() : std::string(), e.m_Zeta.GetShortText(true)});
  }
}
