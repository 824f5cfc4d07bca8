/*
 * Works out the operating point of a flue-gas fan, that is gas density, volume flow, damper
 * coefficient and the pressure it has to supply, and presents it in value rows, a data sheet and
 * the archive. SetBetriebsdaten takes over part of the operating data but does not calculate;
 * BerechneBetriebspunkt does, and it also needs mass flow, air pressure, gas constant and the
 * reference densities and velocity in place. Volume flow and pressure are recalculated only until
 * the user enters them, which their status records. The dialog reactions set that status and start
 * the recalculation where other values depend on the input.
 */
#include "calc/fan.h"

#include <cmath>

#include "calc/document_query.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/tab_accessories.h"
#include "foundation/units.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/dbase/types.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

constexpr std::uint16_t kHilfe = 216;

// A name the fan page stored as "name<char><TAB>number": the name without the tab, what follows
// it and the one character before it; `nummer` receives the number (-1 without a tab).
std::string NameOhneNummer(const std::string& text, long* nummer = nullptr) {
  const std::size_t tab = text.find('\t');
  if (nummer) *nummer = -1;
  if (tab == std::string::npos) return text;
  if (nummer) *nummer = static_cast<long>(plat::AtoI(std::string_view(text).substr(tab + 1)));
  // With "Abc", one more character and then the tab, the tab is at index 4 and substr(0, 3) leaves
  // "Abc". A tab at index 0 has no character before it, and the test stops the unsigned
  // subtraction from wrapping.
  return text.substr(0, tab == 0 ? 0 : tab - 1);
}

CAusgabeZeile* Zeile(CObjektArray& liste, int n, int level, const std::string& label, const std::string& wert = {},
                     const std::string& einheit = {}) {
  CAusgabeZeile* z = AddAusgabeZeile(liste, n, 0, 0, level);
  z->m_strText = label;
  z->m_strWert1 = wert;
  z->m_strEinheit = einheit;
  return z;
}

}  // namespace

CSauger::CSauger() {
  const std::uint16_t hv = CWerte::CMD_HILFE | CWerte::CMD_VORSCHLAG;
  m_Klappe.Init(1001, 0, 40, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_DpKlappe.Init(1003, kHilfe, 111, hv | CWerte::CMD_EINHEIT, CWerte::EING_UDOUBLE, EH_PA, EH_PA, 1041,
                  CWerte::STATUS_VORSCHLAG, 10524, 0, 5000);
  m_ZetaKlappe.Init(0, kHilfe, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  m_T.Init(1005, kHilfe, 10523, hv, CWerte::EING_UDOUBLE, EH_GRAD_C, EH_GRAD_C, 0, CWerte::STATUS_VORSCHLAG, 10525, 0,
           400);
  m_V.Init(1006, kHilfe, 10523, hv, CWerte::EING_UDOUBLE, EH_M3_H, EH_M3_H, 0, CWerte::STATUS_VORSCHLAG, 10526, 1,
           50000);
  m_Rho.Init(0, kHilfe, 0, 0, 0, EH_KG_M3, EH_KG_M3, 0, 0, 0, 0, 0);
  m_PZ.Init(1007, kHilfe, 10523, hv, CWerte::EING_UDOUBLE, EH_PA, EH_PA, 0, CWerte::STATUS_VORSCHLAG, 10527, 0, 1000);
  m_Din18160.Init(1554, 0, 40, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  const std::uint16_t auswahl = CWerte::CMD_HILFE | CWerte::CMD_AUSWAHL | CWerte::CMD_EINGABE;
  m_Hersteller.Init(1215, kHilfe, 10528, auswahl, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_Typ.Init(1216, kHilfe, 10529, auswahl, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  for (CWDouble* w : {&m_VMin, &m_VMax}) w->Init(0, kHilfe, 0, 0, 0, EH_M3_H, EH_M3_H, 0, 0, 0, 0, 0);
  m_PR.Init(0, kHilfe, 0, 0, 0, EH_PA, EH_PA, 0, 0, 0, 0, 0);
  // -1 means that the damper choice is still open; SetBetriebsdaten turns it into 0 for a single
  // system.
  m_Klappe.m_nWert = -1;
  m_dZetaHose = plat::AtoF(plat::GetProfileString("Sauger", "ZetaHose", "0.7"));
}

const std::string& CSauger::fnGetTopic() const {
  static const std::string topic = "SAUGER";
  return topic;
}

std::string CSauger::GetBezeichnung() { return LoadString(10544); }

CSauger& CSauger::operator=(const CSauger& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_Klappe = o.m_Klappe;
  m_DpKlappe = o.m_DpKlappe;
  m_ZetaKlappe = o.m_ZetaKlappe;
  m_T = o.m_T;
  m_V = o.m_V;
  m_Rho = o.m_Rho;
  m_PZ = o.m_PZ;
  m_Din18160 = o.m_Din18160;
  m_Hersteller = o.m_Hersteller;
  m_bHerstellerEingabe = o.m_bHerstellerEingabe;
  m_nHerstellerNr = o.m_nHerstellerNr;
  m_Typ = o.m_Typ;
  m_bTypEingabe = o.m_bTypEingabe;
  m_VMin = o.m_VMin;
  m_VMax = o.m_VMax;
  for (int i = 0; i < 5; ++i) m_Wert[i] = o.m_Wert[i];
  m_CR = o.m_CR;
  m_PR = o.m_PR;
  m_strBeschreibung = o.m_strBeschreibung;
  m_bAktiv = o.m_bAktiv;
  m_nKlasse = o.m_nKlasse;
  m_nHose = o.m_nHose;
  m_dT1 = o.m_dT1;
  m_dR = o.m_dR;
  m_dPL = o.m_dPL;
  m_dM = o.m_dM;
  m_dRho1 = o.m_dRho1;
  m_dW1 = o.m_dW1;
  m_dRho2 = o.m_dRho2;
  m_dW = o.m_dW;
  m_dSE = o.m_dSE;
  m_dPv = o.m_dPv;
  m_dA = o.m_dA;
  m_dZetaHose = o.m_dZetaHose;
  m_bMehrfach = o.m_bMehrfach;
  return *this;
}

// The temperature is compared after the same rounding that BerechneBetriebspunkt applies, so
// rounding alone does not make two fans differ. Of the operating data only the area m_dA counts;
// mass flow, densities, velocities and m_dPv do not.
bool CSauger::operator==(const CSauger& o) const {
  return m_DpKlappe.m_dWert == o.m_DpKlappe.m_dWert && m_ZetaKlappe.m_dWert == o.m_ZetaKlappe.m_dWert &&
         RoundTo(m_T.m_dWert, 10) == RoundTo(o.m_T.m_dWert, 10) && m_V.m_dWert == o.m_V.m_dWert &&
         m_Rho.m_dWert == o.m_Rho.m_dWert && m_PZ.m_dWert == o.m_PZ.m_dWert && m_VMin.m_dWert == o.m_VMin.m_dWert &&
         m_VMax.m_dWert == o.m_VMax.m_dWert && m_Wert[0].m_dWert == o.m_Wert[0].m_dWert &&
         m_Wert[1].m_dWert == o.m_Wert[1].m_dWert && m_Wert[2].m_dWert == o.m_Wert[2].m_dWert &&
         m_Wert[3].m_dWert == o.m_Wert[3].m_dWert && m_PR.m_dWert == o.m_PR.m_dWert && m_CR.m_dWert == o.m_CR.m_dWert &&
         m_dA == o.m_dA && m_dZetaHose == o.m_dZetaHose && m_Hersteller.m_strWert == o.m_Hersteller.m_strWert &&
         m_Typ.m_strWert == o.m_Typ.m_strWert && m_strBeschreibung == o.m_strBeschreibung && m_nHose == o.m_nHose &&
         m_nKlasse == o.m_nKlasse && m_bAktiv == o.m_bAktiv && m_bHerstellerEingabe == o.m_bHerstellerEingabe &&
         m_bTypEingabe == o.m_bTypEingabe && m_Din18160.m_nWert == o.m_Din18160.m_nWert &&
         m_Klappe.m_nWert == o.m_Klappe.m_nWert && m_nEingabeStatus == o.m_nEingabeStatus;
}

// --- operating point ------------------------------------------------------------------------------

void CSauger::SetBetriebsdaten(double se, double pv, int klappeVorgabe, int mehrfach, int klasse, double a) {
  m_dSE = se;
  m_dPv = RoundTo(pv, 100);
  // The order matters: an open choice becomes 0 first, and a multiple occupancy then sets -1 again
  // whatever was chosen. On a later call for a single system that -1 turns into 0, so an earlier
  // damper choice does not come back.
  if (m_Klappe.m_nWert == -1) m_Klappe.m_nWert = 0;
  m_bMehrfach = mehrfach;
  m_nKlasse = klasse;
  if (mehrfach) m_Klappe.m_nWert = -1;
  // The preset applies only while the input is new; later calls leave a damper pressure that has
  // been edited or loaded alone.
  if (klappeVorgabe && m_nEingabeStatus == EINGABE_NEU) m_DpKlappe.m_dWert = 25.0;
  m_dA = a;
}

void CSauger::BerechneBetriebspunkt() {
  m_T.m_dWert = RoundTo(m_T.m_dWert, 10);
  // Ideal gas law: 95000 Pa, 300 J/(kg K) and 150 °C give 95000 / 300 / 423.15, about 0.748 kg/m³.
  // A mass flow of 0.05 kg/s is then about 240 m³/h.
  m_Rho.m_dWert = m_dPL / m_dR / phys::Kelvin(m_T.m_dWert);
  m_dW = m_dM / m_dA / m_Rho.m_dWert;
  // A volume flow entered by the user stays as it is and does not feed back: m_dW above comes from
  // the mass flow in either case.
  if (m_V.m_nStatus != CWerte::STATUS_BENUTZER) m_V.m_dWert = RoundTo(m_dM / m_Rho.m_dWert * 3600, 10);
  // Turns the damper's pressure drop into a coefficient at the reference point m_dRho1, m_dW1. 25
  // Pa at 0.8 kg/m³, 5 m/s and m_dSE = 1.2 give 50 / 0.8 / 25 / 1.2, about 2.08. Dividing by m_dSE
  // cancels the factor applied to the loss below. The test of m_bMehrfach is needed because
  // m_Klappe is -1 there, which is not zero.
  if (m_Klappe.m_nWert != 0 && m_bMehrfach == 0)
    m_ZetaKlappe.m_dWert = 2 * m_DpKlappe.m_dWert / m_dRho1 / (m_dW1 * m_dW1) / m_dSE;
  else
    m_ZetaKlappe.m_dWert = 0.0;
  double zeta = m_ZetaKlappe.m_dWert;
  if (m_nHose != 0) zeta += m_dZetaHose;
  // The fan supplies the loss less m_dPv: a loss of 25 Pa and m_dPv = 10 Pa give 15 Pa. A single
  // system gets the loss from the coefficients at m_dRho2 and m_dW; a multiple occupancy takes the
  // damper pressure directly, so m_dZetaHose has no effect there.
  if (m_PZ.m_nStatus != CWerte::STATUS_BENUTZER) {
    const double pz =
        m_bMehrfach == 0 ? -(m_dPv - m_dSE * zeta * m_dRho2 / 2 * m_dW * m_dW) : -(m_dPv - m_DpKlappe.m_dWert);
    m_PZ.m_dWert = RoundTo(pz, 100);
  }
  // Operating data that are not there yet (no calculation, no area, no damper reference) give
  // no operating point; zeros keep the page readable instead of showing "nan".
  for (CWDouble* w : {&m_Rho, &m_V, &m_ZetaKlappe, &m_PZ})
    if (!std::isfinite(w->m_dWert)) w->m_dWert = 0.0;
  // m_dW is a plain double and so cannot go through the loop above.
  if (!std::isfinite(m_dW)) m_dW = 0.0;
}

double CSauger::BerechneDruckverlust(double x, double y) {
  // Equals m_CR times x squared over y: m_CR = 2, x = 3 and y = 0.5 give 36. With y = 0 the result
  // is not finite and becomes 0.
  m_PR.m_dWert = x * (m_CR.m_dWert / y * x);
  if (!std::isfinite(m_PR.m_dWert)) m_PR.m_dWert = 0.0;
  return m_PR.m_dWert;
}

// --- dialog reactions -------------------------------------------------------------------------------

void CSauger::fnGetVorschlag(CWerte*) {
  // Whichever value asked, all four inputs go back to suggestions. The status has to change before
  // the recalculation, which would otherwise keep a volume flow or pressure entered by the user.
  m_DpKlappe.m_dWert = 25.0;
  m_T.m_dWert = m_dT1;
  for (CWDouble* w : {&m_DpKlappe, &m_T, &m_V, &m_PZ}) w->m_nStatus = CWerte::STATUS_VORSCHLAG;
  BerechneBetriebspunkt();
}

int CSauger::fnWechselEingabe(CWerte* wert) {
  if (wert == &m_DpKlappe || wert == &m_T) {
    wert->m_nStatus = CWerte::STATUS_BENUTZER;
    BerechneBetriebspunkt();
    return 1;
  }
  // No other value is derived from these two, so marking them is enough; the mark keeps
  // BerechneBetriebspunkt from overwriting them.
  if (wert == &m_V || wert == &m_PZ) {
    wert->m_nStatus = CWerte::STATUS_BENUTZER;
    return 1;
  }
  return 0;
}

int CSauger::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int flag = 0;
  std::string text;
  for (CWDouble* w : {&m_DpKlappe, &m_T, &m_V, &m_PZ}) {
    std::string m;
    w->CheckLimits(m, fehler, &flag);
    text += m;
  }
  if (meldung) *meldung = text;
  return flag;
}

int CSauger::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int, int skip) {
  if (skip) return 0;
  // A null cursor starts a listing and is pointed at the member m_nWerteZeile. Each further call
  // with that cursor delivers the next row until 0 is returned. Two listings of the same fan share
  // the counter and must not be interleaved.
  if (cursor == nullptr) {
    cursor = &m_nWerteZeile;
    m_nWerteZeile = -1;
  }
  auto zahl = [](double x) { return MitDezimaltrenner(plat::Format("%.2f", x)); };
  label.clear();
  wert.clear();
  einheit.clear();
  switch (++*cursor) {
    case 0: {
      const std::string name = NameOhneNummer(m_Hersteller.m_strWert);
      wert = name.empty() ? " " : name;
      return 1;
    }
    case 1: wert = m_Typ.m_strWert.empty() ? " " : m_Typ.m_strWert; return 1;
    case 2:
      label = "V";
      wert = zahl(m_V.m_dWert);
      einheit = "m³/h";
      return 1;
    case 3:
      label = "P";
      wert = zahl(m_PZ.m_dWert);
      einheit = "Pa";
      return 1;
    case 4:
      label = "T";
      wert = zahl(m_T.m_dWert);
      einheit = "°C";
      return 1;
    case 5:
      // Without this option the row is still delivered, with empty texts, so the number of rows
      // stays the same.
      if (m_Din18160.m_nWert != 0) {
        label = "Pr";
        wert = zahl(m_PR.m_dWert);
        einheit = "Pa";
      }
      return 1;
    default: return 0;
  }
}

// --- data sheet ---------------------------------------------------------------------------------------

void CSauger::ErzeugeDatenblatt(int& n, CObjektArray& liste) {
  // Rows of one block share the number n, which goes up before each block. Since n is a reference,
  // the caller can go on numbering after the last one.
  ++n;
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10544));
  long nummer = -1;
  std::string name = NameOhneNummer(m_Hersteller.m_strWert, &nummer);
  // A number kept in the name after a tab takes precedence over the stored one. If both are
  // negative, the table is not searched and the sheet shows only the name.
  if (nummer < 0) nummer = m_nHerstellerNr;
  CAusgabeZeile* herstellerZeile = Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10142), name);
  CTabHerstell* tab = theDatenbank.m_pHerstell;
  if (tab != nullptr && tab->IsOpen() && nummer >= 0) {
    // The seek runs over the selected index tag, so the tag has to be set first.
    tab->SelectTag("PRIMARY");
    if (tab->SeekDouble(static_cast<double>(nummer)) == plat::dbase::kSuccess) {
      const std::string tabName = tab->m_NAME.Text();
      if (!tabName.empty()) herstellerZeile->m_strWert1 = tabName;
      Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, tab->m_STRASSE.Text());
      Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, plat::Format("%ld", tab->m_PLZ.Long()) + " " + tab->m_ORT.Text());
      Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, "Tel.: " + tab->m_TEL.Text());
      Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, "FAX: " + tab->m_FAX.Text());
    }
  }
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10335), NameOhneNummer(m_Typ.m_strWert));

  ++n;
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10549));
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10545), m_V.GetShortText(), "m³/h");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10546), m_VMin.GetShortText(), "m³/h");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10547), m_VMax.GetShortText(), "m³/h");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10250), m_T.GetShortText(), "°C");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10126), m_Rho.GetShortText(), "kg/m³");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10548), m_PZ.GetShortText(), "Pa");
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10551), LoadString(m_Klappe.m_nWert == 1 ? 10552 : 10553));
  if (m_Klappe.m_nWert == 1)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10554), m_DpKlappe.GetShortText(), "Pa");
  if (m_Din18160.m_nWert != 0) Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10774), m_PR.GetShortText(), "Pa");

  ++n;
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10550));
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " ");
}

// --- archive ----------------------------------------------------------------------------------------------

void CSauger::Serialize(plat::Archive& ar) {
  // The fields have no markers, so both directions must keep exactly this order, and a new field
  // needs its own version test when loading. Mass flow, gas constant, densities and velocities are
  // not stored; after loading they have to be supplied again before BerechneBetriebspunkt gives a
  // usable result.
  m_Klappe.Serialize(ar);
  for (CWerte* w :
       std::initializer_list<CWerte*>{&m_DpKlappe, &m_ZetaKlappe, &m_T, &m_V, &m_Rho, &m_PZ, &m_Hersteller, &m_Typ,
                                      &m_VMin, &m_VMax, &m_Wert[0], &m_Wert[1], &m_Wert[2], &m_Wert[3], &m_Wert[4]})
    w->Serialize(ar);
  if (DokumentVersionAb(ar, 67)) {
    m_CR.Serialize(ar);
    m_PR.Serialize(ar);
    m_Din18160.Serialize(ar);
  }
  if (ar.IsStoring()) {
    ar << m_strBeschreibung << m_bAktiv << m_nKlasse << m_bTypEingabe << m_bHerstellerEingabe;
    ar << m_dA << m_dZetaHose << m_nHose;
    // The cast fixes the width in the file at 32 bits, matching the variable that the loading
    // branch reads into.
    ar << static_cast<std::int32_t>(m_nEingabeStatus);
    ar << m_dPv;
    ar << m_nHerstellerNr;
    return;
  }
  ar >> m_strBeschreibung >> m_bAktiv >> m_nKlasse >> m_bTypEingabe >> m_bHerstellerEingabe;
  // Fields that a file of an older version does not hold are skipped and keep the value the object
  // had before loading.
  if (DokumentVersionAb(ar, 25)) ar >> m_dA >> m_dZetaHose >> m_nHose;
  if (DokumentVersionAb(ar, 44)) {
    std::int32_t status = 0;
    ar >> status;
    m_nEingabeStatus = status;
  }
  if (DokumentVersionAb(ar, 63)) ar >> m_dPv;
  if (DokumentVersionAb(ar, 73)) {
    ar >> m_nHerstellerNr;
    return;
  }
  // Older files knew the manufacturer only by its name (with the number after a tab).
  long nummer = -1;
  const std::string name = NameOhneNummer(m_Hersteller.m_strWert, &nummer);
  // A name with a tab is split for good: "Abc", one character, a tab and 12 become the name "Abc"
  // and number 12. The search for the tab also covers a negative number behind it, which the first
  // test alone would miss.
  if (nummer >= 0 || m_Hersteller.m_strWert.find('\t') != std::string::npos) {
    m_Hersteller.m_strWert = name;
    m_nHerstellerNr = static_cast<std::int32_t>(nummer);
  } else if (!name.empty() && theDatenbank.m_pHerstell != nullptr && theDatenbank.m_pHerstell->IsOpen()) {
    // Only a name without a tab is looked up in the table; if that is not open, m_nHerstellerNr
    // stays unchanged.
    m_nHerstellerNr = theDatenbank.m_pHerstell->FindHersteller(name);
  }
}
