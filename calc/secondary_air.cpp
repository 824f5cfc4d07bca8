/*
 * Mixes secondary air into a flue-gas state and works out the draught the device then needs.
 * Berechnen manages the operating states: it opens or repeats a state, keeps a snapshot of its
 * incoming gas, has BerechneBeimischung fill one record for variant B and one for A, and builds
 * the outlet state from them. The two result lists run in parallel and are indexed by state number
 * up to m_nLetzterZustand, so adding, removing and loading states must treat both alike. The input
 * side ties the size group to the characteristics a1 and a2, which enter the draught formula.
 */
#include "calc/secondary_air.h"

#include <cmath>
#include <memory>

#include "calc/document_query.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/output_line_writer.h"
#include "calc/pipe.h"
#include "calc/single_resistances.h"
#include "foundation/fuel_list.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Class-wide limits and proposals of section "Nebenluft", read at the first construction.
struct NebenluftGrenzen {
  // Min and Max bound the range check of an input, Vor is its preset. a1 and a2 have no preset
  // because the size group supplies them.
  double a0Min, a0Max, a0Vor, a1Min, a1Max, a2Min, a2Max, tMin, tMax, tVor, fMin, fMax, fVor;
};

// The function-local static is filled once, on the first call; a profile changed later has no
// effect until the program starts again.
const NebenluftGrenzen& Grenzen() {
  static const NebenluftGrenzen g = [] {
    auto z = [](const char* key, const char* def) {
      const double v = plat::AtoF(plat::GetProfileString("Nebenluft", key, def));
      // Text that yields NaN or infinity becomes 0, since each comparison with a NaN limit would
      // be false and the range check would lose its meaning.
      return std::isfinite(v) ? v : 0.0;
    };
    return NebenluftGrenzen{z("A0_min", "0"),         z("A0_max", "100"),       z("A0_vor", "10"),
                            z("A1_min", "10"),        z("A1_max", "1000"),      z("A2_min", "1000"),
                            z("A2_max", "900000"),    z("Tlein_min", "-30"),    z("Tlein_max", "30"),
                            z("Tlein_vor", "15"),     z("RelFeuchte_min", "0"), z("RelFeuchte_max", "100"),
                            z("RelFeuchte_vor", "60")};
  }();
  return g;
}

// Device characteristics a1 [Pa·s/kg], a2 [Pa·s²/kg²] of the size groups 1..6.
constexpr double kGruppeA1[6] = {400, 200, 140, 97, 74, 48};
constexpr double kGruppeA2[6] = {120000, 30000, 11400, 5000, 2800, 1260};

// One routine for both directions keeps the order of reading and writing identical, so a Serialize
// built on it needs a single member list.
template <typename T>
void LiesOderSchreib(plat::Archive& ar, T& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

// Deep copy of a CNebWerte list.
void KopiereListe(CObjektArray& ziel, const CObjektArray& quelle) {
  // The target is emptied first, so source and target must be different lists; operator= ensures
  // this by its self-assignment test. An entry that is null or of another type becomes a null
  // entry instead of being dropped, because the position in the list is the state number.
  ziel.DeleteAll();
  for (CObject* o : quelle) {
    const auto* w = dynamic_cast<const CNebWerte*>(o);
    ziel.Adopt(w != nullptr ? std::make_unique<CNebWerte>(*w) : nullptr);
  }
}

// Puts an empty pointer in the slot without shortening the list; the removal methods then close or
// refill the slot themselves.
void LoescheAt(CObjektArray& liste, int i) { liste.ReplaceAt(i, std::unique_ptr<CObject>()); }

}  // namespace

// --- CNebWerte --------------------------------------------------------------------------------------

void CNebWerte::Serialize(plat::Archive& ar) {
  // This order is the storage format. Swapping two of the numbers would still load without an
  // error but put the values into the wrong members.
  for (double* d : {&m_dCp, &m_dT, &m_dH2O, &m_dCO2, &m_dR, &m_dRho, &m_dW, &m_dPZL, &m_dPE, &m_dPNL})
    LiesOderSchreib(ar, *d);
  LiesOderSchreib(ar, m_strText);
  LiesOderSchreib(ar, m_dMNL);
  LiesOderSchreib(ar, m_dZeta);
  LiesOderSchreib(ar, m_nFlags);
}

int AddNebWerte(CObjektArray& liste) {
  liste.Emplace<CNebWerte>();
  return liste.GetUpperBound();
}

// An index out of range, an empty slot and an object of another type all give null, so callers
// need just one test. The list keeps ownership of the record.
CNebWerte* NebWerteAt(const CObjektArray& liste, int index) {
  if (index < 0 || index >= liste.GetSize()) return nullptr;
  return dynamic_cast<CNebWerte*>(liste.GetAt(index));
}

// --- CNebenLuft --------------------------------------------------------------------------------------

CNebenLuft::CNebenLuft() {
  const NebenluftGrenzen& g = Grenzen();
  m_Typ.Init(1216, 0, 266, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_Hersteller.Init(1215, 0, 266, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_Gruppe.Init(1100, 0, 104, 0x29, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  // -1 means that no size group is known yet, and fnWechselEingabe leaves a1 and a2 alone for it.
  // 0 would already select the first group.
  m_Gruppe.m_nWert = -1;
  m_A0.Init(1101, 0, 75, 0x0D, CWerte::EING_UDOUBLE, LoadEinheit(1101, "768 # 0x0300"), EH_PA, 1106,
            CWerte::STATUS_VORSCHLAG, 124, g.a0Min, g.a0Max);
  m_A0.m_dWert = g.a0Vor;
  m_A1.Init(1102, 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 125, g.a1Min,
            g.a1Max);
  m_A2.Init(1103, 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 125, g.a2Min,
            g.a2Max);
  m_Tl.Init(1104, 0, 75, 0x0D, CWerte::EING_DOUBLE, LoadEinheit(1104, "512 # 0x0200"), 0x0200, 1107,
            CWerte::STATUS_VORSCHLAG, 126, g.tMin, g.tMax);
  m_Tl.m_dWert = g.tVor;
  m_RelFeuchte.Init(1105, 0, 85, 0x09, CWerte::EING_UDOUBLE, 0x0600, 0x0600, 0, CWerte::STATUS_VORSCHLAG, 127, g.fMin,
                    g.fMax);
  m_RelFeuchte.m_dWert = g.fVor;
  // The exponent has fixed limits of 1 to 2 and a fixed start value, not taken from the profile,
  // and fnGetVorschlag offers no proposal for it.
  m_Exponent.Init(1108, 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, 0, 0, 0, 0, 149, 1.0, 2.0);
  m_Exponent.m_dWert = 1.5;
}

CNebenLuft::~CNebenLuft() = default;

// The structure, room and reference-module pointers are copied as they are, since the device owns
// none of them, while the result records are cloned so that both devices can drop states
// independently. The snapshot m_pEingang is not taken over; Berechnen makes a new one when it
// opens a state.
CNebenLuft& CNebenLuft::operator=(const CNebenLuft& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_Typ = o.m_Typ;
  m_Gruppe = o.m_Gruppe;
  m_A0 = o.m_A0;
  m_A1 = o.m_A1;
  m_A2 = o.m_A2;
  m_Tl = o.m_Tl;
  m_RelFeuchte = o.m_RelFeuchte;
  m_Exponent.m_dWert = o.m_Exponent.m_dWert;
  m_pBezug = o.m_pBezug;
  m_Hersteller = o.m_Hersteller;
  m_nGruppeMin = o.m_nGruppeMin;
  m_nGruppeMax = o.m_nGruppeMax;
  m_dSumme = o.m_dSumme;
  m_dQuerschnitt = o.m_dQuerschnitt;
  m_pAufBau = o.m_pAufBau;
  m_pAufRaum = o.m_pAufRaum;
  m_bAktiv = o.m_bAktiv;
  m_nLetzterZustand = o.m_nLetzterZustand;
  KopiereListe(m_ErgebnisseB, o.m_ErgebnisseB);
  KopiereListe(m_ErgebnisseA, o.m_ErgebnisseA);
  return *this;
}

// Compares inputs, sum and flow area exactly, without tolerance. Result records, the proposal
// status of single values and the pointers are left out, so a recalculation alone does not make
// two devices differ.
bool CNebenLuft::operator==(const CNebenLuft& o) const {
  return m_A0.m_dWert == o.m_A0.m_dWert && m_A1.m_dWert == o.m_A1.m_dWert && m_A2.m_dWert == o.m_A2.m_dWert &&
         m_Tl.m_dWert == o.m_Tl.m_dWert && m_RelFeuchte.m_dWert == o.m_RelFeuchte.m_dWert &&
         m_Exponent.m_dWert == o.m_Exponent.m_dWert && m_dSumme == o.m_dSumme && m_dQuerschnitt == o.m_dQuerschnitt &&
         m_Typ.m_strWert == o.m_Typ.m_strWert && m_Hersteller.m_strWert == o.m_Hersteller.m_strWert &&
         m_bAktiv == o.m_bAktiv && m_Gruppe.m_nWert == o.m_Gruppe.m_nWert && m_nGruppeMax == o.m_nGruppeMax &&
         m_nGruppeMin == o.m_nGruppeMin && m_nEingabeStatus == o.m_nEingabeStatus;
}

std::string CNebenLuft::GetBezeichnung() { return LoadString(10039); }

const std::string& CNebenLuft::fnGetTopic() const {
  static const std::string topic = "Nebenluft";
  return topic;
}

// For the size group the proposal is computed from the installation and carries a1 and a2 along;
// three other inputs fall back to their profile presets. Any other value, such as a1 or the
// exponent, is left untouched.
void CNebenLuft::fnGetVorschlag(CWerte* wert) {
  const NebenluftGrenzen& g = Grenzen();
  if (wert == &m_Gruppe) {
    AktualisiereGroesse();
    return;
  }
  CWDouble* ziel = nullptr;
  double vorschlag = 0.0;
  if (wert == &m_A0)
    ziel = &m_A0, vorschlag = g.a0Vor;
  else if (wert == &m_Tl)
    ziel = &m_Tl, vorschlag = g.tVor;
  else if (wert == &m_RelFeuchte)
    ziel = &m_RelFeuchte, vorschlag = g.fVor;
  if (ziel == nullptr) return;
  ziel->m_dWert = vorschlag;
  ziel->m_nStatus = CWerte::STATUS_VORSCHLAG;
}

int CNebenLuft::fnWechselEingabe(CWerte* wert) {
  const NebenluftGrenzen& g = Grenzen();
  if (wert == &m_Gruppe) {
    const int gr = m_Gruppe.m_nWert;
    // Groups 0 to 5 overwrite a1 and a2 from the tables: value 2, the third group, gives 140 and
    // 11400. Value 6 keeps the numbers and only marks them as entered by the user. -1 changes
    // nothing, but the change still counts as handled.
    if (gr >= 0 && gr <= 5) {
      m_A1.m_dWert = kGruppeA1[gr];
      m_A2.m_dWert = kGruppeA2[gr];
      m_A1.m_nStatus = m_A2.m_nStatus = CWerte::STATUS_VORSCHLAG;
    } else if (gr == 6) {
      m_A1.m_nStatus = m_A2.m_nStatus = CWerte::STATUS_BENUTZER;
    }
    return 1;
  }
  const std::pair<CWDouble*, double> felder[] = {{&m_A0, g.a0Vor}, {&m_Tl, g.tVor}, {&m_RelFeuchte, g.fVor}};
  for (const auto& [feld, vorschlag] : felder) {
    if (wert != feld) continue;
    // A typed value equal to the preset counts as the preset again; any other is marked as the
    // user's. fnGetVorschlag does not call back into this method for these three fields, so there
    // is no recursion.
    if (feld->m_dWert == vorschlag)
      fnGetVorschlag(feld);
    else
      feld->m_nStatus = CWerte::STATUS_BENUTZER;
    return 1;
  }
  return 0;
}

// The flag is shared by all six checks, and their texts are joined in field order. The caller's
// message is replaced, not extended, and is emptied when no check returns a text.
int CNebenLuft::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int flag = 0;
  std::string text;
  for (CWerte* w : std::initializer_list<CWerte*>{&m_A0, &m_A1, &m_A2, &m_Tl, &m_RelFeuchte, &m_Exponent}) {
    std::string m;
    w->CheckLimits(m, fehler, &flag);
    text += m;
  }
  if (meldung != nullptr) *meldung = text;
  return flag;
}

// Finds the first limit that the flow area of the module at this position does not exceed. An area
// of 0.025 m² passes 0.016 and 0.022 and stops at 0.03, giving index 2; with a casing type of 3 or
// more the list starts at 0.022 and the result is 1. A limit belongs to the smaller group, and an
// area above 0.05 gives 5 or 4. As a side effect m_pBezug is set, to null when no module is found.
int CNebenLuft::BestimmeGroesse(int position) {
  m_pBezug = Dokument().NebenluftBezug(position);
  if (m_pBezug == nullptr) return -1;
  const auto* rohr = dynamic_cast<const CRohr*>(m_pBezug);
  const double a = rohr != nullptr ? rohr->m_A.m_dWert : m_pBezug->GetEintrittsQuerschnitt();
  const int bauart = rohr != nullptr ? rohr->m_MantelBauart.m_nWert : 0;
  static const double kGrenzenKlein[] = {0.016, 0.022, 0.03, 0.04, 0.05};
  static const double kGrenzenGross[] = {0.022, 0.03, 0.04, 0.05};
  const double* grenzen = bauart < 3 ? kGrenzenKlein : kGrenzenGross;
  const int n = bauart < 3 ? 5 : 4;
  for (int i = 0; i < n; ++i)
    if (a <= grenzen[i]) return i;
  return n;
}

// Calls fnWechselEingabe itself, because setting the group by program would otherwise leave a1 and
// a2 at the old group. When no module is found the group becomes -1 and both factors stay as they
// were.
void CNebenLuft::AktualisiereGroesse() {
  m_Gruppe.m_nWert = BestimmeGroesse(m_pAufBau != nullptr ? m_pAufBau->m_NebenluftOrt.m_nWert : 0);
  fnWechselEingabe(&m_Gruppe);
}

// The outputs are zeroed first, so without a matching state the caller reads zeros, not old
// values. The first record with the wanted flag ends the search.
void CNebenLuft::GetWerte(bool volllast, CWDouble& pe, CWDouble& mnl, CWDouble& tB, CWDouble& tA) const {
  pe.m_dWert = mnl.m_dWert = tB.m_dWert = tA.m_dWert = 0.0;
  const int bit = volllast ? BZ_VOLLLAST : BZ_TEILLAST;
  for (int i = 0; i < m_ErgebnisseB.GetSize(); ++i) {
    const CNebWerte* b = NebWerteAt(m_ErgebnisseB, i);
    if (b == nullptr || (b->m_nFlags & bit) == 0) continue;
    pe.m_dWert = b->m_dPE;
    mnl.m_dWert = b->m_dMNL;
    tB.m_dWert = b->m_dT;
    if (const CNebWerte* a = NebWerteAt(m_ErgebnisseA, i)) tA.m_dWert = a->m_dT;
    return;
  }
}

void CNebenLuft::Grunddaten(double& pL, double& rL, double& sE) const {
  const CGrunddaten& gd = m_pAufBau != nullptr ? m_pAufBau->GetGrunddaten() : CAufBauE::GetStandardGrunddaten();
  pL = gd.GetLuftdruck();
  rL = gd.GetRL();
  sE = gd.GetSE();
}

double CNebenLuft::FaktorR(const CAbgasZustand& g) {
  const CBrennstoff* b = BrennstoffListe.Get(g.m_nBrennstoff);
  if (b == nullptr) return 0.0;
  return g.m_nFeuchte == 1 ? b->FR_OK : b->FR_MK;
}

// The steps build on each other: the mixed CO2 gives the gas constant, this and the mixed
// temperature give the density, the density gives the velocity, and the last two enter the
// draught. The flue-gas mass flow must be above 0 because the code divides by it; Berechnen
// returns earlier otherwise. m_Zeta and m_H2ONL are members shared by both variants, so the caller
// copies ζ into the record after each call.
void CNebenLuft::BerechneBeimischung(CNebWerte& r, const CAbgasZustand& g, int variante) {
  const CGasBlock& gas = g.Gas(variante);
  double pL = 0.0, rL = 0.0, sE = 0.0;
  Grunddaten(pL, rL, sE);
  const double m = g.m_dMassenstrom;
  const double mNL = m_MNL.m_dWert;
  const double tL = m_Tl.m_dWert;
  const double cpL = CpLuft(tL);
  r.m_dCp = cpL;
  const GasLuftMischung mix = MischeAbgasMitLuft(gas, m, mNL, cpL, tL, rL);
  r.m_dT = mix.t;
  m_H2ONL.m_dWert = phys::kAirWaterVapour;
  r.m_dH2O = mix.h2o;
  r.m_dCO2 = mix.co2;
  r.m_dR = rL * (1.0 + FaktorR(g) * r.m_dCO2);
  // Ideal gas law with the absolute temperature: 97000 Pa, 290 J/(kg·K) and 100 °C give about 0.90
  // kg/m³.
  r.m_dRho = pL / (r.m_dR * phys::Kelvin(r.m_dT));
  const double a = m_dQuerschnitt;
  // As long as no flow area has been set the velocity is 0, which avoids a division by zero and
  // drops the dynamic part from the draught.
  r.m_dW = a > 0.0 ? (m + mNL) / (a * r.m_dRho) : 0.0;
  if (m_bAktiv != 0) {
    CZeta zeta;
    // At location 3 the flue gas is the partial flow and keeps its own area and the junction
    // angle; elsewhere the secondary air is the partial flow, entering at 90° with equal areas.
    // The CZeta object is only a calculator here. With index 0 BerechneMischZeta returns the value
    // rounded to hundredths, whereas BerechneAbzweigZeta returns it unrounded.
    if (m_pAufBau != nullptr && m_pAufBau->m_NebenluftOrt.m_nWert == 3)
      m_Zeta.m_dWert = zeta.BerechneMischZeta(0, g.m_dQuerschnitt, a, m, m + mNL, m_dWinkel);
    else
      m_Zeta.m_dWert = zeta.BerechneAbzweigZeta(0, a, a, mNL, m + mNL, 90.0);
  }
  double pZL = 0.0;
  if (m_pAufRaum != nullptr) {
    if (m_pAufRaum->m_ZuluftArt.m_nWert == CAufRaum::ZULUFT_LEITUNG) {
      const CAbgasZustand kopie = g;
      pZL = m_pAufRaum->GetPL(kopie, m_pAufBau);
    } else {
      // Without a supply-air duct the room's pressure is scaled up for the extra air. With 0.1
      // kg/s of flue gas and 0.09 kg/s of secondary air the base is 1 + 0.09 / 0.09 = 2, and the
      // exponent 1.5 turns 4 Pa into about 11.3 Pa.
      pZL = m_pAufRaum->GetPL(g, m_pAufBau) * std::pow(1.0 + mNL / (0.9 * m), m_Exponent.m_dWert);
    }
  }
  r.m_dPZL = pZL;
  if (m_bAktiv != 0) {
    // The setting pressure never drops below the reference draught of the state. The
    // characteristic is then added to it: the third group (140, 11400) at 0.02 kg/s needs 2.8 +
    // 4.56 = 7.36 Pa on top of P_E and the dynamic part.
    r.m_dPE = std::max(m_A0.m_dWert, m_dPRef);
    r.m_dPNL = (1.0 + m_Zeta.m_dWert) * sE * r.m_dRho * r.m_dW * r.m_dW / 2.0 + r.m_dPE + m_A1.m_dWert * mNL +
               m_A2.m_dWert * mNL * mNL;
  } else {
    // For the draught diverter the reference draught grows with the square of the total flow: 0.02
    // kg/s of gas plus 0.01 kg/s of air gives f = 1.5, so 4 Pa becomes 9 Pa.
    const double f = (m + mNL) / m;
    r.m_dPNL = f * f * m_dPRef;
  }
}

// The returned pointer refers to the member m_Zustand, which the next call overwrites; the caller
// must not free it. The index decides whether a state is opened or repeated, and the flags decide
// whether air is mixed in at all.
CAbgasZustand* CNebenLuft::Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                                     const CAbgasZustand* /*zweiterEingang*/, int /*aufruf*/) {
  m_Zustand = CAbgasZustand();
  if (ein != nullptr) m_Zustand = *ein;
  // -1 starts a new calculation with state 0 as the only record. A higher index than the last
  // opens a further state. Any other index is a repetition and takes neither branch, so the
  // snapshot and the current secondary-air flow survive.
  if (index == -1) {
    m_ErgebnisseB.DeleteAll();
    m_ErgebnisseA.DeleteAll();
    AddNebWerte(m_ErgebnisseB);
    AddNebWerte(m_ErgebnisseA);
    m_pEingang.reset();
    m_nLetzterZustand = 0;
  } else if (index > m_nLetzterZustand) {
    m_nLetzterZustand = index;
    // States are numbered consecutively; fill any gap so that the record at the index exists.
    while (m_ErgebnisseB.GetSize() <= index) AddNebWerte(m_ErgebnisseB);
    while (m_ErgebnisseA.GetSize() <= index) AddNebWerte(m_ErgebnisseA);
    for (CObjektArray* l : {&m_ErgebnisseB, &m_ErgebnisseA}) {
      l->ReplaceAt(index, std::make_unique<CNebWerte>());
    }
    m_pEingang.reset();
  }
  // Without the secondary-air flag the incoming gas is handed on as a plain copy and no snapshot
  // is made.
  if ((flags & BZ_NEBENLUFT) == 0 || ein == nullptr) return &m_Zustand;
  if (!m_pEingang) {
    // Runs once per state. The reference draught is frozen with the snapshot, and the iteration
    // starts at one hundredth of the flue-gas flow, for example 0.0005 kg/s for 0.05 kg/s. Later
    // passes use whatever m_MNL holds by then.
    m_pEingang = std::make_unique<CAbgasZustand>(*ein);
    m_dPRef = m_pEingang->Pruef(CAbgasZustand::PR_DRUCKBILANZ);
    m_MNL.m_dWert = 0.01 * m_pEingang->m_dMassenstrom;
  }
  CNebWerte* rb = NebWerteAt(m_ErgebnisseB, m_nLetzterZustand);
  CNebWerte* ra = NebWerteAt(m_ErgebnisseA, m_nLetzterZustand);
  if (rb == nullptr || ra == nullptr) return &m_Zustand;
  std::string text = " (";
  text += LoadString((flags & BZ_VOLLLAST) ? 139 : (flags & BZ_TEILLAST) ? 140 : 141);
  if (ein->m_nFeuchte == 2) text += ", " + LoadString(137);
  if (m_bAktiv != 0) text += ", " + LoadString(138);
  text += ")";
  for (CNebWerte* r : {rb, ra}) {
    r->m_nFlags = flags;
    r->m_strText = text;
  }
  // Without flue gas (appliance off) nothing can be mixed into; the gas passes unchanged.
  if (!(m_pEingang->m_dMassenstrom > 0.0)) {
    rb->m_dMNL = ra->m_dMNL = m_MNL.m_dWert;
    return &m_Zustand;
  }
  for (auto [r, variante] : {std::pair<CNebWerte*, int>{rb, 0}, {ra, 1}}) {
    BerechneBeimischung(*r, *m_pEingang, variante);
    r->m_dMNL = m_MNL.m_dWert;
    r->m_dZeta = m_Zeta.m_dWert;
  }
  // The outlet starts from the snapshot, not from the gas of this call, and only the mixed values
  // are replaced. Air from earlier passes therefore cannot pile up.
  m_Zustand = *m_pEingang;
  for (auto [r, variante] : {std::pair<CNebWerte*, int>{rb, 0}, {ra, 1}}) {
    CGasBlock& gas = m_Zustand.Gas(variante);
    gas.m_dCO2 = r->m_dCO2;
    gas.m_dH2O = r->m_dH2O;
    gas.m_dR = r->m_dR;
    gas.m_dT = r->m_dT;
    gas.m_dCp = r->m_dCp;
  }
  // The air is reported as additional mass flow; m_dMassenstrom stays that of the flue gas alone.
  m_Zustand.m_dZusatzMassenstrom = m_MNL.m_dWert;
  // The pressure fields are taken from variant B only. The balance field holds the device's
  // draught plus the supply-air pressure, 17 + 4 = 21 Pa for example.
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = rb->m_dPNL + rb->m_dPZL;
  m_Zustand.Pruef(CAbgasZustand::PR_LUFTDRUCK) = rb->m_dPZL;
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) = 0.0;
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCK_SUMME) = 0.0;
  return &m_Zustand;
}

// Drops the newest state from both lists and counts back, down to -1 when none is left. Without a
// B record there, nothing changes.
void CNebenLuft::EntferneLetztenZustand() {
  const int i = m_nLetzterZustand;
  if (NebWerteAt(m_ErgebnisseB, i) == nullptr) return;
  for (CObjektArray* l : {&m_ErgebnisseB, &m_ErgebnisseA}) {
    if (i < l->GetSize()) {
      LoescheAt(*l, i);
      l->RemoveAt(i);
    }
  }
  --m_nLetzterZustand;
}

// Fills the gap with the last record instead of shifting: removing state 1 of 0 to 3 moves record
// 3 into slot 1 and leaves states 0 to 2. The order is not kept, so a caller with its own list of
// states has to move its last entry the same way. The return value is n in every case.
int CNebenLuft::EntferneZustand(int n) {
  const int letzter = m_nLetzterZustand;
  if (n < 0 || n > letzter || NebWerteAt(m_ErgebnisseB, letzter) == nullptr) return n;
  for (CObjektArray* l : {&m_ErgebnisseB, &m_ErgebnisseA}) {
    if (letzter >= l->GetSize()) continue;
    if (n != letzter) {
      LoescheAt(*l, n);
      l->SetAt(n, l->GetAt(letzter));
      // The old slot is cleared before RemoveAt so that the moved record is not held by two slots.
      l->SetAt(letzter, nullptr);
    } else {
      LoescheAt(*l, n);
    }
    l->RemoveAt(letzter);
  }
  --m_nLetzterZustand;
  return n;
}

void CNebenLuft::Serialize(plat::Archive& ar) {
  for (CWerte* w : std::initializer_list<CWerte*>{&m_Typ, &m_Gruppe, &m_A0, &m_A1, &m_A2, &m_Tl, &m_RelFeuchte, &m_MNL,
                                                  &m_H2ONL, &m_Zeta, &m_Exponent})
    w->Serialize(ar);
  LiesOderSchreib(ar, m_dQuerschnitt);
  LiesOderSchreib(ar, m_dSumme);
  LiesOderSchreib(ar, m_nLetzterZustand);
  LiesOderSchreib(ar, m_dPRef);
  LiesOderSchreib(ar, m_nEingabeStatus);
  // Number of leading empty states. Storing writes 0, because empty slots are then saved as full
  // records; loading still accepts other counts.
  std::int32_t leer = 0;
  LiesOderSchreib(ar, leer);
  if (ar.IsLoading()) {
    // Each state costs at least two records of 14 numbers; refuse counts the file cannot hold.
    const std::uint64_t rest = ar.Remaining();
    // Checked before anything is allocated, so a damaged count cannot demand huge lists. A last
    // index of 9 means 10 · 2 · 100 = 2000, which is refused when fewer than 1800 bytes remain.
    if (leer < 0 || m_nLetzterZustand < -1 || static_cast<std::uint64_t>(leer) > rest ||
        static_cast<std::uint64_t>(m_nLetzterZustand + 1) * 2 * 100 > rest + 200)
      throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, ar.GetFileName(), ar.Position(),
                               "Ungültige Anzahl von Betriebszuständen");
    m_ErgebnisseB.DeleteAll();
    m_ErgebnisseA.DeleteAll();
    for (int i = 0; i < leer; ++i) {
      AddNebWerte(m_ErgebnisseB);
      AddNebWerte(m_ErgebnisseA);
    }
    // The leading empty records keep list index and state number equal: with 2 empty states and
    // last index 4, slots 0 and 1 stay blank and 2 to 4 come from the file, B before A each time.
    for (int i = leer; i <= m_nLetzterZustand; ++i) {
      NebWerteAt(m_ErgebnisseB, AddNebWerte(m_ErgebnisseB))->Serialize(ar);
      NebWerteAt(m_ErgebnisseA, AddNebWerte(m_ErgebnisseA))->Serialize(ar);
    }
  } else {
    // An empty slot is written as a blank record, since loading expects a B and A pair for each
    // index up to the last.
    for (int i = 0; i <= m_nLetzterZustand; ++i) {
      CNebWerte leerB, leerA;
      CNebWerte* b = NebWerteAt(m_ErgebnisseB, i);
      CNebWerte* a = NebWerteAt(m_ErgebnisseA, i);
      (b != nullptr ? b : &leerB)->Serialize(ar);
      (a != nullptr ? a : &leerA)->Serialize(ar);
    }
  }
  // Older documents lack these fields; when one is loaded the members keep the values they already
  // have.
  if (DokumentVersionAb(ar, 48)) {
    m_Hersteller.Serialize(ar);
    LiesOderSchreib(ar, m_nGruppeMin);
    LiesOderSchreib(ar, m_nGruppeMax);
  }
  if (DokumentVersionAb(ar, 58)) LiesOderSchreib(ar, m_bAktiv);
}

void CNebenLuft::Ausgabe(CObjektArray& liste, int& zeile) {
  ++zeile;
  CZeilenSchreiber w(liste, zeile, m_nBelegung, m_nPosition);
  auto t = [](unsigned id) { return LoadString(id); };
  CAusgabeZeile* kopf = w.Zeile(CAusgabeZeile::LEVEL_MODUL, t(m_bAktiv != 0 ? 10039 : 10754));
  if (m_ErgebnisseB.IsEmpty()) {
    kopf->m_strText += t(10054);
    return;
  }
  for (int i = 0; i < m_ErgebnisseB.GetSize(); ++i) {
    const CNebWerte* b = NebWerteAt(m_ErgebnisseB, i);
    const CNebWerte* a = NebWerteAt(m_ErgebnisseA, i);
    // A flow of exactly 0 marks a state in which nothing was mixed, including one with the
    // appliance off, so it gets no output lines.
    if (b == nullptr || a == nullptr || b->m_dMNL == 0.0) continue;
    w.Zeile(CAusgabeZeile::LEVEL_GRUPPE, t(10040) + a->m_strText);
    w.Zahl(t(10041), b->m_dMNL, "kg/s");
    SchreibeMischung(w, *a, *b, 10045);
    w.Gruppe(t(10049));
    if (m_bAktiv != 0) w.Zahl(t(10050), b->m_dPE, "Pa");
    w.Zahl(t(10051), b->m_dPZL, "Pa");
    if (m_bAktiv != 0) w.Zahl(t(10052), b->m_dZeta, "");
    w.Zahl(t(m_bAktiv != 0 ? 10053 : 10755), b->m_dPNL, "Pa");
  }
}

// Hands out one table row per call. A null cursor starts the listing and is pointed at a member of
// this object, so two listings of the same device cannot run at once. Rows 0 to 5 return 1, even
// with empty texts when the state has no record; the call after them returns 0 and ends the
// listing.
int CNebenLuft::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                              int skip) {
  if (skip != 0) return 0;
  if (cursor == nullptr) {
    cursor = &m_nWerteZeile;
    *cursor = -1;
  }
  const int z = ++*cursor;
  label.clear();
  wert.clear();
  einheit.clear();
  const CNebWerte* b = NebWerteAt(m_ErgebnisseB, index);
  const CNebWerte* a = NebWerteAt(m_ErgebnisseA, index);
  switch (z) {
    case 0: label = m_Typ.m_strWert; break;
    case 1:
      label = LoadString(10381);
      // Groups are shown counted from 1, so value 2 prints as 3; an entered characteristic belongs
      // to no group.
      wert = m_Gruppe.m_nWert == 6 ? "--" : plat::Format("%d", m_Gruppe.m_nWert + 1);
      break;
    case 2:
      label = LoadString(10660);
      wert = plat::Format("%.2f", m_A0.m_dWert);
      einheit = "Pa";
      break;
    case 3:
      // Stored in kg/s but shown in g/s: 0.0125 appears as 12.50.
      if (b != nullptr) label = LoadString(10661), wert = plat::Format("%.2f", b->m_dMNL * 1000.0), einheit = "g/s";
      break;
    case 4:
      if (b != nullptr && a != nullptr) label = LoadString(10662), wert = plat::Format("%.2f", a->m_dT), einheit = "°C";
      break;
    case 5:
      if (b != nullptr) label = LoadString(10663), wert = plat::Format("%.2f", b->m_dPNL), einheit = "Pa";
      break;
    default: return 0;
  }
  wert = MitDezimaltrenner(wert);
  return 1;
}

void CNebenLuft::SchreibeMischung(CZeilenSchreiber& w, const CNebWerte& a, const CNebWerte& b, unsigned ueberschrift) {
  w.Zahl(LoadString(10042), b.m_dH2O, "%");
  w.Zahl(LoadString(10043), b.m_dCO2, "%");
  w.Zahl(LoadString(10044), b.m_dR, "J/(kg*K)");
  w.Gruppe(LoadString(ueberschrift));
  w.Zahlen(LoadString(10046), a.m_dT, b.m_dT, "°C");
  w.Zahlen(LoadString(10047), a.m_dRho, b.m_dRho, "kg/m³");
  w.Zahlen(LoadString(10048), a.m_dW, b.m_dW, "m/s");
}

CDokumentAbfrage* CNebenLuft::DokumentDesBesitzers() const {
  return m_pAufBau != nullptr ? m_pAufBau->GetDokumentZeiger() : nullptr;
}
