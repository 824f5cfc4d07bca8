/*
 * Supplies the pressure needed to bring combustion air into the installation room, for a single
 * occupancy and for the rooms of a multiple one. The single room either keeps an entered pressure
 * or lets its duct work one out; both end up in the same value, which the check and the comparison
 * then read. A room of a multiple occupancy scales its pressure with two flow sums, which must be
 * set before BerechnePotenzwert is called. Defaults and limits come from the profile section
 * "AufRaum", and the document is asked for flows and calculated pressures.
 */
#include "calc/installation_room.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "calc/document_query.h"
#include "calc/gas_state.h"
#include "calc/gui_hooks.h"
#include "calc/installation_structure.h"
#include "calc/module.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Limits and display unit of the single-occupancy room, read once per run.
struct RaumGrenzen {
  double min = 0.0, max = 100.0;
  std::uint16_t einheit = EH_PA;
};

// A profile text that yields infinity or NaN becomes 0, so no such number can reach a limit or a
// duct dimension.
double LiesZahl(const char* key, const char* def) {
  const double v = plat::AtoF(plat::GetProfileString("AufRaum", key, def));
  return std::isfinite(v) ? v : 0.0;
}

void LiesOderSchreib(plat::Archive& ar, std::int32_t& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

const std::string& Topic() {
  static const std::string topic = "AufRaum";
  return topic;
}

// Shorter names are refused first because size() - 4 would wrap round for them and substr would
// throw. The ending is compared in upper case, so "haus.spd" counts like "HAUS.SPD"; the cast to
// unsigned char is needed because toupper is undefined for negative values.
bool EndetAufSpd(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ende = name.substr(name.size() - 4);
  for (char& c : ende) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ende == ".SPD";
}

}  // namespace

// --- CAufRaum -------------------------------------------------------------------------------------

CAufRaum::CAufRaum() {
  // Filled by the first room constructed and shared by later ones, so a change of these profile
  // entries reaches new rooms only after a restart. CAufRaum_MF asks for them in each of its
  // constructor calls instead.
  static const RaumGrenzen grenzen = [this] {
    RaumGrenzen g;
    g.min = LiesZahl("Plmin", "0.0");
    g.max = LiesZahl("Plmax", "100.0");
    g.einheit = LoadEinheit(1124, "768 # 0x0300");
    return g;
  }();
  m_Foerderdruck.Init(1124, 0, 74, CWerte::CMD_HILFE | CWerte::CMD_EINHEIT, CWerte::EING_UDOUBLE, grenzen.einheit,
                      EH_PA, 1125, 0, 148, grenzen.min, grenzen.max);
  m_ZuluftArt.Init(1121, 0, 40, CWerte::CMD_HILFE, CWerte::EING_INT, 0, 0, 0, 0, 0, 0.0, 0.0);
}

// Assignment copies the values but not the room's link to its document, so the link is set
// afterwards; SetzeDokument passes it on to the duct as well.
CAufRaum::CAufRaum(const CAufRaum& other) : CObject(), CQUARNBase() {
  *this = other;
  SetzeDokument(other.GetDokumentZeiger());  // a copy belongs to the same document
}

CAufRaum& CAufRaum::operator=(const CAufRaum& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_Foerderdruck = o.m_Foerderdruck;
  m_ZuluftArt = o.m_ZuluftArt;
  m_Leitung.KopiereVon(o.m_Leitung);
  return *this;
}

bool CAufRaum::operator==(const CAufRaum& o) const {
  return m_Foerderdruck.m_dWert == o.m_Foerderdruck.m_dWert && m_Leitung == o.m_Leitung &&
         m_ZuluftArt.m_nWert == o.m_ZuluftArt.m_nWert && m_nEingabeStatus == o.m_nEingabeStatus;
}

const std::string& CAufRaum::fnGetTopic() const { return Topic(); }

// Without a duct the stored pressure is returned as it stands and neither argument is used. With a
// duct the calculated pressure overwrites m_Foerderdruck, so the call changes the room and can
// change the outcome of a comparison.
double CAufRaum::GetPL(const CAbgasZustand& g, CAufBauE* aufbau) {
  if (m_ZuluftArt.m_nWert != ZULUFT_LEITUNG) return m_Foerderdruck.m_dWert;
  m_Leitung.SetzeAufbau(aufbau);
  // The room's duct brings outside air into the room: no other air-path section borders on it,
  // whatever the flue's air side is.
  CAbgasZustand luft = g;
  // The section is cleared in a copy of the gas state, so the caller's own state keeps its value.
  luft.m_dLuftQuerschnitt = 0.0;
  m_Leitung.m_FolgeQuerschnitt.m_dWert = 0.0;
  m_Foerderdruck.m_dWert = m_Leitung.BerechneDruck(luft, -1);
  return m_Foerderdruck.m_dWert;
}

void CAufRaum::SetLeitungVorgabe() {
  double m = 0.0;
  QueryDocumentDouble(DQ_MASSENSTROM_VOLLAST, m);
  m_ZuluftArt.m_nWert = ZULUFT_LEITUNG;
  m_Leitung.m_L.m_dWert = LiesZahl("Ldef", "1.0");
  m_Leitung.m_r.m_dWert = LiesZahl("rdef", "0.001");
  m_Leitung.m_Tl.m_dWert = LiesZahl("Tldef", "15");
  // The area is taken as 0.24 · (0.9 · m)^0.7 and turned into the diameter of a circle, sqrt(4 · A
  // / pi). For m = 0.01 that is an area of about 0.0089 and a diameter of about 0.106 before
  // rounding. If m stays 0, the diameter is 0 as well.
  m_Leitung.m_Dh.m_dWert = RoundTo(std::sqrt(0.24 * std::pow(0.9 * m, 0.7) * 4.0 / phys::kPi), 100);
  m_Leitung.m_QForm.m_nWert = QFORM_RUND;
  BerechneQuerschnittInnen(m_Leitung.m_Dh.m_dWert, m_Leitung.m_b.m_dWert, m_Leitung.m_b.m_dWert, QFORM_RUND,
                           m_Leitung.m_A.m_dWert, m_Leitung.m_U.m_dWert, m_Leitung.m_Dh.m_dWert);
  // The old resistances go first; otherwise a second call would add the two default entries again.
  m_Leitung.m_Zeta.LoescheAlle();
  m_Leitung.m_Zeta.AddAusZetaTabelle(1, 90.0, 0, 1, 1, 0, 0.0, "");
  m_Leitung.m_Zeta.AddAusZetaTabelle(24, 0.0, 0, 1, 1, 0, 0.0, "");
}

bool CAufRaum::ImportAustausch(const std::string& datei) {
  static const char* kAbschnitt = "Verbrennunsgluftzufuhr-1";
  auto lies = [&](const char* key) { return plat::GetPrivateProfileString(kAbschnitt, key, "", datei); };
  // Numbers in the exchange file always use "." whatever the user's locale.
  auto zahl = [](const std::string& text) {
    const double v = plat::AtoF(text);
    return std::isfinite(v) ? v : 0.0;
  };
  const std::string element = lies("Element");
  if (element == "Öffnung ins Freie") {
    m_ZuluftArt.m_nWert = ZULUFT_HEIZRAUM;
    m_Foerderdruck.m_dWert = 3.0;
  } else if (element == "Verbrennungsluftzuleitung") {
    m_ZuluftArt.m_nWert = ZULUFT_LEITUNG;
    CVerbLuft& l = m_Leitung;
    // The length is given in the length's display unit.
    const std::string laenge = lies("Länge");
    // A missing length leaves the duct's present one. Without a display unit, or when the
    // conversion fails, the number is taken over unconverted.
    if (!laenge.empty()) {
      bool ok = true;
      const double v = EinheitListe().Convert(zahl(laenge), l.m_L.m_nEinheit, l.m_L.m_nEinheitIntern, &ok);
      l.m_L.m_dWert = (ok && l.m_L.m_nEinheit != 0) ? v : zahl(laenge);
    }
    // The area is given in cm².
    bool ok = true;
    double a = EinheitListe().Convert(zahl(lies("Querschnitt")), EH_CM2, EH_M2, &ok);
    // An area that cannot be converted or is negative becomes 0, which keeps the roots below real.
    if (!ok || !std::isfinite(a) || a < 0.0) a = 0.0;
    const std::string form = lies("Querschnittsform");
    if (form == "Rund") {
      l.m_QForm.m_nWert = QFORM_RUND;
      l.m_Dh.m_dWert = std::sqrt(4.0 * a / phys::kPi);
    } else if (form == "Quadratisch") {
      l.m_QForm.m_nWert = QFORM_QUADRAT;
      l.m_a.m_dWert = std::sqrt(a);
    } else if (form == "Rechteckig") {
      l.m_QForm.m_nWert = QFORM_RECHTECK;
      // The file gives only the area, so a side ratio of 1 : 1.5 is assumed. 600 cm² is 0.06 m²,
      // which gives a = sqrt(0.04) = 0.2 m and b = 0.3 m.
      l.m_a.m_dWert = std::sqrt(a / 1.5);
      l.m_b.m_dWert = 1.5 * l.m_a.m_dWert;
    } else if (form == "Oval") {
      l.m_QForm.m_nWert = QFORM_OVAL;
      // The same ratio applied to the ellipse area pi / 4 · a · b, hence the factor 4 / pi under
      // the root.
      l.m_a.m_dWert = std::sqrt(4.0 * a / 1.5 / phys::kPi);
      l.m_b.m_dWert = 1.5 * l.m_a.m_dWert;
    }
    const long long n = plat::AtoI(lies("AnzahlRichtungsänderungen"));
    // The number is capped at 99 while still 64 bits wide, so a huge entry cannot wrap in the cast
    // to int. Zero or a missing entry adds no change of direction.
    if (n > 0) l.m_Zeta.AddAusZetaTabelle(2, 90.0, 0, 193, static_cast<int>(std::min(n, 99LL)), 0, 0.0, "");
    l.m_Zeta.AddAusZetaTabelle(28, 0.0, 0, 193, 1, 0, 0.0, "");
    l.m_Zeta.AddAusZetaTabelle(26, 0.0, 0, 193, 1, 0, 0.0, "");
    // Shape, sizes and resistances must be set before this check, and the derived section values
    // are calculated only once it has passed.
    l.m_nEingabeStatus = l.fnPlausi(nullptr, nullptr) != 0 ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
    if (l.m_nEingabeStatus == EINGABE_BESTAETIGT) {
      // The diameter is read into d first because m_Dh is also an output of the call below. Other
      // shapes pass 0, so a leftover diameter does not act as an input.
      const double d = l.m_QForm.m_nWert == QFORM_RUND ? l.m_Dh.m_dWert : 0.0;
      BerechneQuerschnittInnen(d, l.m_a.m_dWert, l.m_b.m_dWert, l.m_QForm.m_nWert, l.m_A.m_dWert, l.m_U.m_dWert,
                               l.m_Dh.m_dWert);
    }
  } else {
    m_ZuluftArt.m_nWert = ZULUFT_VERBUND;
    m_Foerderdruck.m_dWert = 4.0;
  }
  // The status becomes 1 when the check returns 0 and 2 otherwise.
  m_nEingabeStatus = 1 + (fnPlausi(nullptr, nullptr) != 0 ? 1 : 0);
  return true;
}

// The duct is checked only while it supplies the air, so leftovers in an unused duct cannot fail
// the room. It is handed the text collected so far, and its flag bits are merged with those of the
// pressure check.
int CAufRaum::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string text;
  int flag = 0;
  m_Foerderdruck.CheckLimits(text, fehler, &flag);
  if (m_ZuluftArt.m_nWert == ZULUFT_LEITUNG) {
    std::string leitung = text;
    flag |= m_Leitung.fnPlausi(&leitung, fehler);
    text = leitung;
  }
  if (meldung != nullptr) *meldung = text;
  return flag;
}

// With overpressure the room prints nothing unless a duct feeds it; the line counter then stays
// untouched too.
void CAufRaum::ErzeugeAusgabe(int& zeile, int /*modus*/, CObjektArray& liste) {
  const auto* aufbau = Dokument().Aufbau();
  if (aufbau != nullptr && aufbau->m_Betriebsart.m_nWert != 0 && m_ZuluftArt.m_nWert != ZULUFT_LEITUNG) return;
  ++zeile;
  AddAusgabeZeile(liste, zeile, 0, 0, CAusgabeZeile::LEVEL_WERT)->m_strText = LoadString(10000);
  const bool unabhaengig = QueryDocumentFact(DQ_RAUMLUFTUNABHAENGIG) != 0;
  CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, 0, 0, CAusgabeZeile::LEVEL_MODUL);
  if (unabhaengig) {
    z->m_strText = LoadString(10002);
  } else {
    z->m_strText = LoadString(10000);
    for (char& c : z->m_strText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Keeps the string number within 262 to 265 even if a loaded kind is out of range.
    const int art = std::clamp(m_ZuluftArt.m_nWert, 0, 3);
    z->m_strWert1 = LoadString(262 + static_cast<unsigned>(art));
  }
  double p1 = 0.0, p2 = 0.0;
  bool hat1 = false, hat2 = false;
  // Calculated pressures are asked of the document only in these two cases. If it has none, the
  // room's own pressure is printed in its own display unit instead of Pa.
  if (unabhaengig || m_ZuluftArt.m_nWert == ZULUFT_LEITUNG) {
    hat1 = QueryDocumentDouble(DQ_FOERDERDRUCK_1, p1);
    hat2 = QueryDocumentDouble(DQ_FOERDERDRUCK_2, p2);
  }
  z = AddAusgabeZeile(liste, zeile, 0, 0, CAusgabeZeile::LEVEL_WERT);
  z->m_strText = LoadString(10003);
  if (hat1) {
    CWDouble w;
    w.m_dWert = p1;
    z->m_strWert1 = w.GetShortText();
    if (hat2) {
      w.m_dWert = p2;
      z->m_strWert2 = w.GetShortText();
    }
    z->m_strEinheit = "Pa";
  } else {
    z->m_strWert1 = m_Foerderdruck.GetShortText();
    z->m_strEinheit = m_Foerderdruck.GetEinheitName();
  }
  double exponent = 0.0;
  if (Dokument().IstMehrfach() && QueryDocumentDouble(DQ_EXPONENT_RAUM, exponent)) {
    z = AddAusgabeZeile(liste, zeile, 0, 0, CAusgabeZeile::LEVEL_WERT);
    z->m_strText = LoadString(10004);
    z->m_strWert1 = plat::Format("%.1f", exponent);
  }
  if (m_ZuluftArt.m_nWert == ZULUFT_LEITUNG && !unabhaengig) m_Leitung.ErzeugeAusgabe(zeile, liste);
}

void CAufRaum::FuelleNavigator(std::intptr_t eltern) {
  FuegeNavigatorEintragHinzu(eltern, LoadString(10356), m_Leitung.m_nEingabeStatus, &m_Leitung);
}

// The order is the file layout and holds for both directions. Files ending in ".SPD" carry no
// duct, so loading one leaves the duct as it was.
void CAufRaum::Serialize(plat::Archive& ar) {
  m_Foerderdruck.Serialize(ar);
  m_ZuluftArt.Serialize(ar);
  if (!EndetAufSpd(ar.GetFileName())) m_Leitung.Serialize(ar);
  LiesOderSchreib(ar, m_nEingabeStatus);
}

// --- CAufRaum_MF ----------------------------------------------------------------------------------

CAufRaum_MF::CAufRaum_MF() {
  m_RaumArt.Init(1768, 0, 266, CWerte::CMD_HILFE | CWerte::CMD_AUSWAHL, CWerte::EING_INT, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_RaumArt.m_nWert = 1;
  m_Exponent.m_dWert = 1.5;
  m_Foerderdruck.Init(1124, 0, 111, CWerte::CMD_HILFE | CWerte::CMD_EINHEIT | CWerte::CMD_VORSCHLAG,
                      CWerte::EING_UDOUBLE, LoadEinheit(1124, "768 # 0x0300"), EH_PA, 1125, CWerte::STATUS_VORSCHLAG,
                      148, LiesZahl("Plmin", "0.0"), LiesZahl("Plmax", "100.0"));
  // Equals the proposal fnGetVorschlag gives for room kind 1, so value and proposal status agree
  // from the start.
  m_Foerderdruck.m_dWert = 4.0;
}

CAufRaum_MF::CAufRaum_MF(const CAufRaum_MF& other) : CObject(), CQUARNBase(), CDokumentTeil(other) { *this = other; }

// Flow sums and calculated pressure are not copied: a freshly constructed copy has both flows at
// 0, and BerechnePotenzwert returns 0 until they are set.
CAufRaum_MF& CAufRaum_MF::operator=(const CAufRaum_MF& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_RaumArt = o.m_RaumArt;
  m_Exponent = o.m_Exponent;
  m_Foerderdruck = o.m_Foerderdruck;
  m_nBelegung = o.m_nBelegung;
  m_nPlatz = o.m_nPlatz;
  m_nRaumGruppe = o.m_nRaumGruppe;
  m_bEineGruppe = o.m_bEineGruppe;
  return *this;
}

bool CAufRaum_MF::operator==(const CAufRaum_MF& o) const {
  return m_bEineGruppe == o.m_bEineGruppe && m_nRaumGruppe == o.m_nRaumGruppe && m_nPlatz == o.m_nPlatz &&
         m_nBelegung == o.m_nBelegung && m_RaumArt.m_nWert == o.m_RaumArt.m_nWert &&
         m_Foerderdruck.m_dWert == o.m_Foerderdruck.m_dWert && m_Exponent.m_dWert == o.m_Exponent.m_dWert;
}

const std::string& CAufRaum_MF::fnGetTopic() const { return Topic(); }

double CAufRaum_MF::BerechnePotenzwert() {
  // Without a reference flow the law has no base; the room then adds no pressure of its own.
  if (!(m_dStrom1 > 0.0)) {
    m_dRaumdruck = 0.0;
    return m_dRaumdruck;
  }
  // With 4 Pa, exponent 1.5 and twice the reference flow this gives 4 · 2^1.5 = 11.3 Pa; equal
  // flows give back the 4 Pa. A negative ratio with such an exponent yields NaN, which the next
  // line turns into 0.
  m_dRaumdruck = m_Foerderdruck.m_dWert * std::pow(m_dStrom2 / m_dStrom1, m_Exponent.m_dWert);
  if (!std::isfinite(m_dRaumdruck)) m_dRaumdruck = 0.0;
  return m_dRaumdruck;
}

void CAufRaum_MF::fnGetVorschlag(CWerte* wert) {
  if (wert != &m_Foerderdruck) return;
  m_Foerderdruck.m_dWert = m_RaumArt.m_nWert == 1 ? 4.0 : 3.0;
  m_Foerderdruck.m_nStatus = CWerte::STATUS_VORSCHLAG;
}

int CAufRaum_MF::fnWechselEingabe(CWerte* wert) {
  if (wert != &m_Foerderdruck) return 0;
  // The entry is saved because fnGetVorschlag overwrites it. For room kind 1 an entry of 4.0
  // equals the proposal and keeps that status; 5.0 differs, is put back and marked as the user's.
  const double eingabe = m_Foerderdruck.m_dWert;
  fnGetVorschlag(wert);
  if (m_Foerderdruck.m_dWert != eingabe) {
    m_Foerderdruck.m_dWert = eingabe;
    m_Foerderdruck.m_nStatus = CWerte::STATUS_BENUTZER;
  }
  return 1;
}

void CAufRaum_MF::fnEinheitChanged(CWerte* wert) {
  if (wert == &m_Foerderdruck) SaveEinheit(m_Foerderdruck);
}

int CAufRaum_MF::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string text;
  int flag = 0;
  m_Foerderdruck.CheckLimits(text, fehler, &flag);
  if (meldung != nullptr) *meldung = text;
  return flag;
}

// Room group, flow sums and calculated pressure are not part of the record.
void CAufRaum_MF::Serialize(plat::Archive& ar) {
  m_RaumArt.Serialize(ar);
  m_Exponent.Serialize(ar);
  m_Foerderdruck.Serialize(ar);
  LiesOderSchreib(ar, m_nEingabeStatus);
  LiesOderSchreib(ar, m_nBelegung);
  LiesOderSchreib(ar, m_nPlatz);
  LiesOderSchreib(ar, m_bEineGruppe);
}

void SetAufRaumMFAnzahl(CObjektArray& raeume, int anzahl, int behalten, int position) {
  anzahl = std::max(anzahl, 0);
  if (raeume.GetSize() > anzahl) {
    if (behalten != 0) return;
    const int weg = raeume.GetSize() - anzahl;
    int ab = position == -1 ? anzahl : position;
    // Limits the start so that all surplus rooms can be deleted from there. With 5 rooms and a
    // target of 3, position 1 removes indices 1 and 2, while position 4 is pulled back to 3 and
    // removes 3 and 4.
    ab = std::clamp(ab, 0, raeume.GetSize() - weg);
    raeume.DeleteAt(ab, weg);
    return;
  }
  while (raeume.GetSize() < anzahl) raeume.Emplace<CAufRaum_MF>();
}
