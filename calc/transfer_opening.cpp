/*
 * Searches, for each operating state, the air mass flow at which the resistance of the opening
 * plus a second pressure term balances the available pressure. Berechnen prepares the state's
 * record and hands out its flow as an air state; Pruefe takes the pressures back and either
 * accepts the flow or writes the next trial into the record, so the two calls alternate. The
 * records lie in two parallel arrays chosen by ANSCHLUSS_MEHRFACH_FALL, whereas the secant memory,
 * the history and the estimate m_dSchaetzung are shared by all states. The remaining methods
 * remove, check, print and store these inputs and records.
 */
#include "calc/transfer_opening.h"

#include <cmath>
#include <limits>

#include "calc/basic_data.h"
#include "calc/combustion_air_duct.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

constexpr std::uint16_t kHilfe = 257;
constexpr double kStartSchritt = 1e-05;

struct Grenzen {
  double lwMin, lwMax, zetaMin, zetaMax, seMin, seMax;
};

// The limits are read anew for each opening, so a changed profile entry affects only openings
// constructed afterwards.
Grenzen LeseGrenzen() {
  auto zahl = [](const char* key, const char* def) {
    return plat::AtoF(plat::GetProfileString("UeberStroem", key, def));
  };
  return {zahl("Lwmin", "0.02"),   zahl("Lwmax", "1.00"), zahl("Zetamin", "0.00"),
          zahl("Zetamax", "9.99"), zahl("SEmin", "1.00"), zahl("SEmax", "9.99")};
}

// The basic data of the document's installation structure, or null without a document.
CGrunddaten* Grunddaten(CDokumentAbfrage& dokument) {
  auto* aufbau = dokument.Aufbau();
  return aufbau != nullptr ? &aufbau->GetGrunddaten() : nullptr;
}

// An index outside the array gives null instead of an access past its end. The static_cast relies
// on both arrays holding nothing but CWerteUeberStroem objects.
CWerteUeberStroem* Eintrag(const CObjektArray& a, int i) {
  if (i < 0 || i >= a.GetSize()) return nullptr;
  return static_cast<CWerteUeberStroem*>(a.GetAt(i));
}

}  // namespace

// --- CWerteUeberStroem ---------------------------------------------------------------------------

CWerteUeberStroem& CWerteUeberStroem::operator=(const CWerteUeberStroem& o) {
  if (this == &o) return *this;
  m_RhoRS = o.m_RhoRS;
  m_RhoUe = o.m_RhoUe;
  m_ML = o.m_ML;
  m_PUe = o.m_PUe;
  m_RUe = o.m_RUe;
  m_RRS = o.m_RRS;
  m_TL = o.m_TL;
  return *this;
}

void CWerteUeberStroem::Serialize(plat::Archive& ar) {
  // The stored order puts R_Ü last.
  for (CWDouble* w : {&m_RhoRS, &m_RhoUe, &m_ML, &m_PUe, &m_RRS, &m_TL, &m_RUe}) w->Serialize(ar);
}

// --- construction ---------------------------------------------------------------------------------

CUeberStroem::CUeberStroem() {
  const Grenzen g = LeseGrenzen();
  // Both side lengths start with one display unit, and fnEinheitChanged keeps them together later.
  const std::uint16_t eh = LoadEinheit(1726, "1280 # 0x0500");
  m_QForm.Init(1724, kHilfe, 57, CWerte::CMD_HILFE | CWerte::CMD_VOREINSTELLUNG, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0,
               0);
  m_a.Init(1726, kHilfe, 51, CWerte::CMD_HILFE | CWerte::CMD_EINHEIT, CWerte::EING_UDOUBLE, eh, EH_M, 1727, 0, 36,
           g.lwMin, g.lwMax);
  m_b.Init(1194, kHilfe, 51, CWerte::CMD_HILFE | CWerte::CMD_EINHEIT, CWerte::EING_UDOUBLE, eh, EH_M, 1729, 0, 36,
           g.lwMin, g.lwMax);
  m_A.Init(0, kHilfe, 0, 0, 0, EH_M2, EH_M2, 0, 0, 0, 0, 0);
  m_Zeta.Init(1195, kHilfe, 85, CWerte::CMD_HILFE | CWerte::CMD_VORSCHLAG, CWerte::EING_DOUBLE, 0, 0, 0, 0, 92,
              g.zetaMin, g.zetaMax);
  m_SE.Init(1196, kHilfe, 40, CWerte::CMD_HILFE, CWerte::EING_DOUBLE, 0, 0, 0, 0, 113, g.seMin, g.seMax);
  m_QForm.m_nWert = plat::GetProfileInt("UeberStroem", "QFORM", 0);
  m_a.m_dWert = 0.12;
  m_Zeta.m_dWert = 3.0;
  m_SE.m_dWert = 1.0;
}

CUeberStroem::~CUeberStroem() {
  m_WerteB.DeleteAll();
  m_WerteA.DeleteAll();
}

const std::string& CUeberStroem::fnGetTopic() const {
  static const std::string topic = "UeberStroem";
  return topic;
}

// Takes over only the numeric values of the input fields; their units and limits, and the search
// history, remain those of the target.
CUeberStroem& CUeberStroem::operator=(const CUeberStroem& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_QForm.m_nWert = o.m_QForm.m_nWert;
  m_a.m_dWert = o.m_a.m_dWert;
  m_b.m_dWert = o.m_b.m_dWert;
  m_A.m_dWert = o.m_A.m_dWert;
  m_Zeta.m_dWert = o.m_Zeta.m_dWert;
  m_SE.m_dWert = o.m_SE.m_dWert;
  m_WerteB.DeleteAll();
  m_WerteA.DeleteAll();
  for (int i = 0; i < o.m_WerteB.GetSize(); ++i) {
    m_WerteB.Emplace<CWerteUeberStroem>(*Eintrag(o.m_WerteB, i));
    const CWerteUeberStroem* a = Eintrag(o.m_WerteA, i);
    // The loop counts the records of m_WerteB, so a gap in m_WerteA is filled with an empty
    // record. That way index i means the same state in both arrays.
    if (a != nullptr)
      m_WerteA.Emplace<CWerteUeberStroem>(*a);
    else
      m_WerteA.Emplace<CWerteUeberStroem>();
  }
  return *this;
}

// Compares inputs only; the area and the records are results and do not count. m_b counts for
// every shape, even where the area does not use it.
bool CUeberStroem::operator==(const CUeberStroem& o) const {
  return m_QForm.m_nWert == o.m_QForm.m_nWert && m_a.m_dWert == o.m_a.m_dWert && m_b.m_dWert == o.m_b.m_dWert &&
         m_SE.m_dWert == o.m_SE.m_dWert && m_Zeta.m_dWert == o.m_Zeta.m_dWert;
}

CWerteUeberStroem* CUeberStroem::GetWerte(bool varianteA, int index) const {
  return Eintrag(varianteA ? m_WerteA : m_WerteB, index);
}

void CUeberStroem::BerechneFlaeche() {
  const double a = m_a.m_dWert, b = m_b.m_dWert;
  switch (m_QForm.m_nWert) {
    case QFORM_RUND: m_A.m_dWert = phys::kPi / 4 * a * a; break;
    case QFORM_QUADRAT: m_A.m_dWert = a * a; break;
    case QFORM_RECHTECK: m_A.m_dWert = a * b; break;
    case QFORM_OVAL: m_A.m_dWert = phys::kPi / 4 * a * b; break;
    default: break;
  }
}

// --- calculation ----------------------------------------------------------------------------------

CAbgasZustand* CUeberStroem::Berechnen(const CAbgasZustand*, std::int16_t, std::int16_t index, const CAbgasZustand*,
                                       int) {
  m_Austritt = CAbgasZustand();
  if (Dokument().IstMehrfach())
    m_Austritt.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] = QueryDocumentFact(DQ_TEMPERATURBEDINGUNG) != 0 ? 1 : 0;
  // Pruefe chooses its record by the same flag in the state it gets back, so the flag has to
  // travel along in m_Austritt.
  const bool fall = m_Austritt.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] != 0;

  if (index == -1) {
    BerechneFlaeche();
    m_WerteB.DeleteAll();
    m_WerteA.DeleteAll();
    m_nAktZustand = 0;
    m_WerteB.Emplace<CWerteUeberStroem>();
    m_WerteA.Emplace<CWerteUeberStroem>();
    m_bErsterSchritt = 1;
    m_Residuen.clear();
    m_Werte.clear();
  } else if (index > m_nAktZustand) {
    // Skipped states get empty records too: going from state 1 to index 3 adds the records 2 and
    // 3. The history is cleared because residuals of another state would mislead the secant and
    // WaehleBestenWert.
    m_nAktZustand = index;
    while (m_WerteB.GetSize() < index + 1) m_WerteB.Emplace<CWerteUeberStroem>();
    while (m_WerteA.GetSize() < index + 1) m_WerteA.Emplace<CWerteUeberStroem>();
    m_bErsterSchritt = 1;
    m_Residuen.clear();
    m_Werte.clear();
  }
  // A state below -1 or a first call without -1 still needs a record to work on.
  if (m_nAktZustand < 0) {
    m_nAktZustand = 0;
    m_WerteB.Emplace<CWerteUeberStroem>();
    m_WerteA.Emplace<CWerteUeberStroem>();
  }
  CWerteUeberStroem& r = *GetWerte(fall, m_nAktZustand);

  double t = 0.0;
  const CGrunddaten* gd = Grunddaten(Dokument());
  // The two cases differ in the query argument and in the source of the ambient data. Without a
  // document both WRZ values stay as the reset above left them.
  if (fall) {
    QueryDocumentDouble(DQ_LUFTTEMPERATUR, t, 1);
    if (gd != nullptr) {
      m_Austritt.m_dWrzWerte[WRZ_RHO_LUFT] = gd->m_Luftdichte[1].m_dWert;
      m_Austritt.m_dWrzWerte[WRZ_TU_B] = gd->m_Tl_neb.m_dWert;
    }
  } else {
    QueryDocumentDouble(DQ_LUFTTEMPERATUR, t, 2);
    if (gd != nullptr) {
      m_Austritt.m_dWrzWerte[WRZ_RHO_LUFT] = gd->GetLuftdichte();
      m_Austritt.m_dWrzWerte[WRZ_TU_B] = gd->GetLufttemperatur();
    }
  }
  r.m_TL.m_dWert = t;
  // Zero marks a record without a flow. It starts from the latest estimate, which GetMassenstrom
  // may have taken from an earlier state.
  if (r.m_ML.m_dWert == 0.0) r.m_ML.m_dWert = m_dSchaetzung;

  m_Austritt.m_dMassenstrom = r.m_ML.m_dWert;
  m_Austritt.m_dLuftMassenstrom = r.m_ML.m_dWert;
  for (CGasBlock& g : m_Austritt.m_Gas) {
    g.m_dT = t;
    g.m_dLuftTemp = t;
    g.m_dR = gd != nullptr ? gd->GetRL() : 0.0;
  }
  m_Austritt.m_dQuerschnitt = m_A.m_dWert;
  m_Austritt.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] = 0;
  return &m_Austritt;
}

// Evaluates the current trial flow and, if it does not balance, makes one step of the search. The
// next trial is only stored in the record; it takes effect when Berechnen is called again.
CAbgasZustand* CUeberStroem::Pruefe(const CAbgasZustand* ein, std::int16_t, std::int16_t index, int) {
  if (ein != nullptr) m_Austritt = *ein;
  const bool fall = m_Austritt.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] != 0;
  CWerteUeberStroem* rp = GetWerte(fall, index);
  if (rp == nullptr) {
    // No record for this state: nothing was calculated that could be checked.
    m_Austritt.m_nPruefFlags = 0;
    return &m_Austritt;
  }
  CWerteUeberStroem& r = *rp;
  r.m_RhoRS.m_dWert = m_Austritt.m_dLuftAnschluss[1];  // the annular gap's air density
  r.m_PUe.m_dWert = m_Austritt.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2);
  r.m_RRS.m_dWert = m_Austritt.Pruef(CAbgasZustand::PR_LUFTDRUCK);
  if (r.m_nPruefungen == 0) m_dSchritt = kStartSchritt;
  ++r.m_nPruefungen;

  const CGrunddaten* gd = Grunddaten(Dokument());
  const double pL = gd != nullptr ? gd->GetLuftdruck() : 0.0;
  // Ideal gas law, density = p / (T * R): 100000 Pa at 20 °C with R near 287 J/(kg·K) gives about
  // 1.19 kg/m³.
  r.m_RhoUe.m_dWert = pL / (phys::Kelvin(r.m_TL.m_dWert) * phys::kGasConstantAir);
  // The velocity below divides by this density, so a missing value is replaced by the density in
  // the opening.
  if (r.m_RhoRS.m_dWert == 0.0) r.m_RhoRS.m_dWert = r.m_RhoUe.m_dWert;

  const double x = r.m_ML.m_dWert;
  const double w = x / (m_A.m_dWert * r.m_RhoRS.m_dWert);
  // Dynamic pressure times ζ. A flow of 0.025 kg/s through 0.01 m² at a density of 1.25 kg/m³
  // gives w = 2 m/s, and with ζ = 3 the resistance is 4 * 0.5 * 1.25 * 3 = 7.5 Pa.
  r.m_RUe.m_dWert = w * w * 0.5 * r.m_RhoUe.m_dWert * m_Zeta.m_dWert;
  const double rTot = r.m_RUe.m_dWert + r.m_RRS.m_dWert;
  const double pUe = r.m_PUe.m_dWert;
  // Residual and flow are pushed as a pair, because WaehleBestenWert matches them by index. The
  // sign is opposite to that of m_dRAlt, which does no harm as only magnitudes are compared there.
  m_Residuen.push_back(rTot - pUe);
  m_Werte.push_back(x);

  // The difference is rounded to tenths before the comparison, so 0.14 Pa still passes and 0.16 Pa
  // does not.
  if (RoundTo(std::fabs(rTot - pUe), 10) <= 0.1) {
    m_dXAlt = x;
    m_bErsterSchritt = 1;
    m_dRAlt = pUe - rTot;
    // Keeps bit 0 as it came in and drops the others, so a balanced opening does not set a bit
    // that was already cleared. The other exits return 0, as the flow has just been changed.
    m_Austritt.m_nPruefFlags &= 1;
    return &m_Austritt;
  }

  if (m_bErsterSchritt) {
    m_bErsterSchritt = 0;
    // A secant needs two points, so the first step merely shifts the flow by m_dSchritt, and the
    // other way if the result would be negative.
    r.m_ML.m_dWert = x + m_dSchritt >= 0 ? x + m_dSchritt : x - m_dSchritt;
  } else {
    const double nenner = (pUe - rTot) - m_dRAlt;
    // Secant through the last two points of pUe - rTot. If it was 4 Pa at 0.010 kg/s and is 2 Pa
    // at 0.012 kg/s, then nenner is -2 and xNeu = 0.010 + 4 * 0.002 / 2 = 0.014.
    double xNeu = nenner != 0.0 ? m_dXAlt - m_dRAlt * (x - m_dXAlt) / nenner : std::numeric_limits<double>::quiet_NaN();
    // A flat secant (equal residuals) has no zero; it is treated like a step that went negative,
    // so the estimate from the best history value or from the pressures takes over.
    if (!std::isfinite(xNeu) || xNeu < 0) {
      const int j = WaehleBestenWert(false);
      // WaehleBestenWert has set m_dSchaetzung to the best flow tried. If that equals the previous
      // flow to five decimals, using it would only repeat a known point, so a new estimate is
      // derived from the pressures.
      if (j == -1 || RoundTo(m_dSchaetzung - m_dXAlt, 100000) == 0.0) KorrigiereMassenstrom(1, index);
      xNeu = m_dSchaetzung;
      m_bErsterSchritt = 1;
    } else if (pUe < rTot && m_dXAlt > 0 && xNeu / m_dXAlt > 5.0) {
      // The resistance already exceeds the pressure, so the flow ought to fall; a jump to more
      // than five times the previous flow is therefore rejected. With m_dXAlt = 0.01 this concerns
      // results above 0.05.
      xNeu = m_dSchaetzung;
      m_dSchritt = kStartSchritt;
    }
    r.m_ML.m_dWert = xNeu;
  }
  // The old pair is needed for the secant above, so it may be replaced only now. It holds the flow
  // just evaluated, not the new trial.
  m_dXAlt = x;
  m_dRAlt = pUe - rTot;
  m_Austritt.m_nPruefFlags = 0;
  return &m_Austritt;
}

// Solves the resistance formula of Pruefe for the flow, with the pressure left after m_RRS. For
// 7.5 Pa, density 1.25, ζ = 3 and 0.01 m² the root is 2 m/s and the flow 0.025 kg/s, divided by
// teiler. If no pressure is left, the estimate is halved.
void CUeberStroem::KorrigiereMassenstrom(int teiler, int index) {
  const CWerteUeberStroem* r = GetWerte(false, index);
  if (r == nullptr) r = GetWerte(true, index);
  if (r == nullptr) return;
  const double delta = r->m_PUe.m_dWert - r->m_RRS.m_dWert;
  double neu = m_dSchaetzung * 0.5;
  if (delta > 0 && teiler != 0)
    neu = std::sqrt(2 * delta / r->m_RhoUe.m_dWert / m_Zeta.m_dWert) * m_A.m_dWert * r->m_RhoRS.m_dWert / teiler;
  // A zero ζ, density or area gives no usable estimate; halving keeps the search going.
  m_dSchaetzung = std::isfinite(neu) && neu > 0 ? neu : m_dSchaetzung * 0.5;
}

// Besides returning the index it sets m_dSchaetzung to the flow with the smallest absolute
// residual. Of equal ones the earliest wins: 3, -0.5, 0.5 gives index 1. An empty history returns
// -1 and leaves the estimate alone.
int CUeberStroem::WaehleBestenWert(bool leeren) {
  int beste = -1;
  for (std::size_t i = 0; i < m_Residuen.size() && i < m_Werte.size(); ++i) {
    if (beste == -1 || std::fabs(m_Residuen[i]) < std::fabs(m_Residuen[static_cast<std::size_t>(beste)])) {
      beste = static_cast<int>(i);
      m_dSchaetzung = m_Werte[i];
    }
  }
  if (leeren) {
    m_Residuen.clear();
    m_Werte.clear();
  }
  return beste;
}

// Not a pure getter: it also moves m_dSchaetzung, from which the next record without a flow
// starts. The value of m_WerteB takes precedence if it is positive, otherwise that of m_WerteA is
// used.
double CUeberStroem::GetMassenstrom() {
  if (m_nAktZustand < 0 || m_nAktZustand >= m_WerteB.GetSize()) return m_dSchaetzung;
  const CWerteUeberStroem* b = GetWerte(false, m_nAktZustand);
  if (b->m_ML.m_dWert > 0) {
    m_dSchaetzung = b->m_ML.m_dWert;
  } else if (const CWerteUeberStroem* a = GetWerte(true, m_nAktZustand)) {
    m_dSchaetzung = a->m_ML.m_dWert;
  }
  return m_dSchaetzung;
}

// Both arrays lose the same index so that they stay parallel. After the last state is removed
// m_nAktZustand is -1, and Berechnen then creates a record again.
void CUeberStroem::EntferneLetztenZustand() {
  if (m_nAktZustand < 0) return;
  for (CObjektArray* arr : {&m_WerteB, &m_WerteA}) {
    if (m_nAktZustand < arr->GetSize()) arr->DeleteAt(m_nAktZustand);
  }
  --m_nAktZustand;
}

// Returns n whether or not a state was removed, so the result does not tell the two cases apart.
int CUeberStroem::EntferneZustand(int n) {
  if (n < 0 || n > m_nAktZustand) return n;
  for (CObjektArray* arr : {&m_WerteB, &m_WerteA}) {
    const int letzter = arr->GetSize() - 1;
    if (n > letzter) continue;
    arr->DeleteAtFillFrom(n, letzter);
  }
  --m_nAktZustand;
  return n;
}

// --- dialog reactions -------------------------------------------------------------------------------

void CUeberStroem::fnGetVorschlag(CWerte* wert) {
  // ζ is the only field with a stored suggestion; fnSetVorschlag writes the same profile key. The
  // fallback 3.0 matches the constructor's start value.
  if (wert == &m_Zeta) m_Zeta.m_dWert = plat::AtoF(plat::GetProfileString("UeberStroem", "Zeta", "3.0"));
}

void CUeberStroem::fnSetVorschlag() {
  plat::WriteProfileString("UeberStroem", "Zeta", plat::Format("%f", m_Zeta.m_dWert).c_str());
}

void CUeberStroem::fnEinheitChanged(CWerte* wert) {
  if (wert == &m_a) {
    m_b.m_nEinheit = m_a.m_nEinheit;
  } else if (wert == &m_b) {
    m_a.m_nEinheit = m_b.m_nEinheit;
  } else {
    return;
  }
  // Both lengths have the same unit by now, so saving m_a covers m_b as well.
  SaveEinheit(m_a);
}

int CUeberStroem::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  if (meldung) meldung->clear();
  int flag = 0;
  std::string text;
  auto pruefe = [&](CWerte& w) {
    std::string m;
    w.CheckLimits(m, fehler, &flag);
    text += m;
  };
  pruefe(m_a);
  // The second side is checked only for shapes numbered above 1. The messages of all checked
  // fields are joined, so the user sees every violation at once.
  if (m_QForm.m_nWert > 1) pruefe(m_b);
  pruefe(m_Zeta);
  if (meldung) *meldung = text;
  m_nEingabeStatus = flag ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return flag;
}

// --- output --------------------------------------------------------------------------------------------

void CUeberStroem::DruckeZeilen(int n, CObjektArray& liste) {
  // n is the method's own copy, so the caller's line counter does not move.
  auto zeile = [&](int level, const std::string& label) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, n, 0, 0, level);
    z->m_strText = label;
    return z;
  };
  auto wert = [&](unsigned id, CWDouble& w, bool mitEinheit) {
    CAusgabeZeile* z = zeile(CAusgabeZeile::LEVEL_WERT, LoadString(id));
    z->m_strWert1 = w.GetShortText();
    if (mitEinheit) z->m_strEinheit = w.GetEinheitName();
  };
  zeile(CAusgabeZeile::LEVEL_MODUL, plat::ToUpper(LoadString(10875)));
  zeile(CAusgabeZeile::LEVEL_MODUL, LoadString(10157))->m_strWert1 = QuerschnittsFormText(m_QForm.m_nWert);
  switch (m_QForm.m_nWert) {
    case QFORM_RUND: wert(10158, m_a, true); break;
    case QFORM_QUADRAT: wert(10159, m_a, true); break;
    case QFORM_RECHTECK:
    case QFORM_OVAL:
      wert(10160, m_a, true);
      wert(10161, m_b, true);
      break;
    default: break;
  }
  wert(10220, m_Zeta, false);
}

// Each quantity becomes one row and each state one column. The range excludes ende, is cut to the
// records present, and a negative erster counts as 0.
void CUeberStroem::Zwischenergebnisse(int erster, int ende, int& zeile, CObjektArray& liste) {
  if (ende > m_WerteB.GetSize()) ende = m_WerteB.GetSize();
  CAusgabeZeile* kopf = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_GRUPPE);
  kopf->m_strText = plat::ToUpper(LoadString(10875));
  struct Spalte {
    unsigned id;
    const char* einheit;
    CWDouble CWerteUeberStroem::*feld;
  };
  static const Spalte spalten[] = {
      {10867, "kg/s", &CWerteUeberStroem::m_ML},     {10878, "°C", &CWerteUeberStroem::m_TL},
      {10879, "kg/m³", &CWerteUeberStroem::m_RhoRS}, {10880, "kg/m³", &CWerteUeberStroem::m_RhoUe},
      {10881, "Pa", &CWerteUeberStroem::m_PUe},      {10883, "Pa", &CWerteUeberStroem::m_RUe},
      {10882, "Pa", &CWerteUeberStroem::m_RRS}};
  for (const Spalte& s : spalten) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_WERT);
    z->m_strText = LoadString(s.id);
    z->m_strEinheit = s.einheit;
    int spalte = 0;
    for (int i = erster < 0 ? 0 : erster; i < ende; ++i) {
      double v = (GetWerte(false, i)->*s.feld).m_dWert;
      const CWerteUeberStroem* a = GetWerte(true, i);
      // Zero is taken as not calculated in m_WerteB, so the value of the parallel record is shown
      // instead.
      if (v == 0.0 && a != nullptr) v = (a->*s.feld).m_dWert;
      SetzeAusgabeWert(spalte, z, v);
    }
  }
}

// --- archive ---------------------------------------------------------------------------------------------

void CUeberStroem::Serialize(plat::Archive& ar) {
  m_QForm.Serialize(ar);
  m_a.Serialize(ar);
  m_b.Serialize(ar);
  m_A.Serialize(ar);
  m_Zeta.Serialize(ar);
  if (ar.IsStoring()) {
    // The stored number is the last index, not a count: -1 means no state, and n is followed by n
    // + 1 pairs.
    const std::int32_t n = m_nAktZustand;
    ar << n << static_cast<std::int32_t>(m_nEingabeStatus);
    for (int i = 0; i <= n; ++i) {
      // Stands in for a missing record, so that each state fills two records in the file, first
      // from m_WerteB and then from m_WerteA. The reading loop depends on this order.
      CWerteUeberStroem leer;
      CWerteUeberStroem* b = GetWerte(false, i);
      CWerteUeberStroem* a = GetWerte(true, i);
      (b != nullptr ? *b : leer).Serialize(ar);
      (a != nullptr ? *a : leer).Serialize(ar);
    }
  } else {
    // The number is checked before any record is created. With 280 bytes remaining, 280 / 14 = 20
    // states are possible, so n may be at most 19.
    std::int32_t n = 0, status = 0;
    ar >> n >> status;
    // Fourteen typed values per state; a count the rest of the file cannot hold is damage.
    if (n < -1 || n > 32767 || (n >= 0 && static_cast<std::uint64_t>(n) + 1 > ar.Remaining() / 14))
      ar.Fail(plat::ArchiveError::Kind::BadData, "Überströmöffnung: unzulässige Zahl von Betriebszuständen");
    m_nEingabeStatus = status;
    m_WerteB.DeleteAll();
    m_WerteA.DeleteAll();
    for (int i = 0; i <= n; ++i) {
      m_WerteB.Emplace<CWerteUeberStroem>()->Serialize(ar);
      m_WerteA.Emplace<CWerteUeberStroem>()->Serialize(ar);
    }
    // The upper limit of 32767 above is what makes this narrowing lossless.
    m_nAktZustand = static_cast<std::int16_t>(n);
  }
  // Comes after the states and depends on the document version; where the condition is false, m_SE
  // keeps its present value.
  if (DokumentVersionAb(ar, 100)) m_SE.Serialize(ar);
}
