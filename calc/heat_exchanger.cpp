/*
 * Works out, for each operating state, how a component known only by its data sheet changes the
 * flue gas passing through it, and handles the copying, checking and storing of its input. Input
 * arrives through UebernehmeKopie, which checks the limits and, if they hold, lets BerechneStutzen
 * derive the stub areas that the velocities depend on. Berechnen then takes the incoming gas
 * state, fills one CRechnen record for that state and returns m_Zustand for the next module.
 * Pruefe reads those records back, so it needs an earlier Berechnen. The record list and
 * m_nZustandsIndex have to change together, while the display units are shared by all objects.
 */
#include "calc/heat_exchanger.h"

#include <cmath>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"

namespace {

constexpr std::uint16_t kHilfe = 202;
// Control ids whose stored display unit the three shared units come from.
constexpr std::uint16_t kCtlTemperatur = 1572;
constexpr std::uint16_t kCtlDruck = 1038;
constexpr std::uint16_t kCtlLaenge = 1047;
// Mode bit of the operating state that, like full load, selects the full-load data sheet values.
constexpr std::int16_t kVolllastAuch = 0x20;

// The display units shared by every heat exchanger; read by each constructor.
std::uint16_t s_nEinheitTemperatur = EH_GRAD_C;
std::uint16_t s_nEinheitDruck = EH_PA;
std::uint16_t s_nEinheitLaenge = EH_M;

// Either bit is enough. This looks at the state alone, whereas Berechnen also falls back to
// full-load values when no part-load data is in use.
bool IstVolllast(std::int16_t flags) { return (flags & (BZ_VOLLLAST | kVolllastAuch)) != 0; }

}  // namespace

CWTauscher::CWTauscher() : m_Zeta(this) {
  // Has to run before InitWerte, which passes the three shared units on to the value fields.
  LeseEinheiten();
  InitWerte();
}

CWTauscher::~CWTauscher() { LoescheZustaende(); }

const std::string& CWTauscher::fnGetTopic() const {
  static const std::string topic = "WTAUSCHER";
  return topic;
}

std::string CWTauscher::GetBezeichnung() { return LoadStringOr(10590, "Wärmetauscher"); }

void CWTauscher::LeseEinheiten() {
  // A throw-away object answers the section name; the units are the same for every object.
  struct Leser : CQUARNBase {
    void fnGetVorschlag(CWerte*) override {}
    void fnSetVorschlag() override {}
    void fnEinheitChanged(CWerte*) override {}
    int fnWechselEingabe(CWerte*) override { return 0; }
    void fnEingabeGrenzen() override {}
    const std::string& fnGetTopic() const override {
      // Must stay equal to the text in CWTauscher::fnGetTopic. Units are saved through the real
      // object and read through this one, so different names would lose the user's choice.
      static const std::string topic = "WTAUSCHER";
      return topic;
    }
    int fnPlausi(std::string*, CFehlerListe*) override { return 0; }
  } leser;
  // Each unit is read under the id of one representative field. That is enough because
  // fnEinheitChanged saves a changed unit for every field of its group, the representative
  // included.
  s_nEinheitTemperatur = leser.LoadEinheit(kCtlTemperatur, "512 # 0x0200");
  s_nEinheitDruck = leser.LoadEinheit(kCtlDruck, "768 # 0x0300");
  s_nEinheitLaenge = leser.LoadEinheit(kCtlLaenge, "1280 # 0x0500");
}

// Gives each field its control id, units and limits. The last two numbers are the limits in the
// base unit, so a stub width must lie between 0.05 and 2 m whatever unit is displayed.
void CWTauscher::InitWerte() {
  const std::uint16_t text = CWerte::CMD_HILFE;
  const std::uint16_t einheit = CWerte::CMD_HILFE | CWerte::CMD_EINHEIT;
  m_Hersteller.Init(1571, kHilfe, 0, text, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_Typ.Init(1109, kHilfe, 0, text, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_Baujahr.Init(1110, kHilfe, 0, text, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_TAustrittVoll.Init(1572, kHilfe, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitTemperatur, EH_GRAD_C, 1573, 0, 32, 0,
                       999);
  m_TAustrittTeil.Init(1036, kHilfe, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitTemperatur, EH_GRAD_C, 1573, 0, 32, 0,
                       999);
  m_DruckVoll.Init(1038, kHilfe, 47, einheit, CWerte::EING_DOUBLE, s_nEinheitDruck, EH_PA, 1042, 0, 34, -2500, 2500);
  m_DruckTeil.Init(1039, kHilfe, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitDruck, EH_PA, 1042, 0, 34, -1000, 1000);
  // The volume flows are results: they are marked as computed, carry no limits and stay in m³/h,
  // without the unit command the entered quantities have.
  m_VolumenVoll.Init(1043, kHilfe, 40, text, CWerte::EING_UDOUBLE, EH_M3_H, EH_M3_H, 1046, CWerte::STATUS_BERECHNET, 0,
                     0, 0);
  m_VolumenTeil.Init(1044, kHilfe, 40, text, CWerte::EING_UDOUBLE, EH_M3_H, EH_M3_H, 1046, CWerte::STATUS_BERECHNET, 0,
                     0, 0);
  m_EintrittForm.Init(1574, kHilfe, 57, text, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_AustrittForm.Init(122, kHilfe, 57, text, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_EintrittD.Init(1047, kHilfe, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitLaenge, EH_M, 1049, 0, 63, 0.05, 2);
  // Shares control id 1047 with the diameter, as the outlet pair shares 1051. The stub form
  // decides which of the two values counts, see fnPlausi.
  m_EintrittB1.Init(1047, 0, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitLaenge, EH_M, 1049, 0, 64, 0.05, 2);
  m_EintrittB2.Init(1048, 0, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitLaenge, EH_M, 1049, 0, 64, 0.05, 2);
  m_AustrittD.Init(1051, kHilfe, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitLaenge, EH_M, 1049, 0, 63, 0.05, 2);
  m_AustrittB1.Init(1051, kHilfe, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitLaenge, EH_M, 1049, 0, 64, 0.05, 2);
  m_AustrittB2.Init(1052, kHilfe, 47, einheit, CWerte::EING_UDOUBLE, s_nEinheitLaenge, EH_M, 1049, 0, 64, 0.05, 2);
  // These values have no control id because they are only calculated, never typed.
  for (CWDouble* w : {&m_EintrittFlaeche, &m_AustrittFlaeche, &m_FolgeQuerschnitt})
    w->Init(0, 0, 0, 0, 0, EH_M2, EH_M2, 0, CWerte::STATUS_BERECHNET, 0, 0, 0);
  for (CWDouble* w : {&m_EintrittUmfang, &m_AustrittUmfang})
    w->Init(0, 0, 0, 0, 0, EH_M, EH_M, 0, CWerte::STATUS_BERECHNET, 0, 0, 0);
}

// Resetting the index along with the list keeps GetZustand and Serialize from counting records
// that are gone.
void CWTauscher::LoescheZustaende() {
  m_Zustaende.DeleteAll();
  m_nZustandsIndex = -1;
}

// --- copy and comparison -----------------------------------------------------------------------

CWTauscher& CWTauscher::operator=(const CWTauscher& o) {
  // Without this test a self-assignment would empty the record list below before reading from it.
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  KopiereIndex(o);
  m_nGruppe = o.m_nGruppe;
  m_Hersteller = o.m_Hersteller;
  m_Typ = o.m_Typ;
  m_Baujahr = o.m_Baujahr;
  m_TAustrittVoll = o.m_TAustrittVoll;
  m_DruckVoll = o.m_DruckVoll;
  m_VolumenVoll = o.m_VolumenVoll;
  m_TAustrittTeil = o.m_TAustrittTeil;
  m_DruckTeil = o.m_DruckTeil;
  m_VolumenTeil = o.m_VolumenTeil;
  m_EintrittForm = o.m_EintrittForm;
  m_EintrittD = o.m_EintrittD;
  m_EintrittB1 = o.m_EintrittB1;
  m_EintrittB2 = o.m_EintrittB2;
  m_EintrittFlaeche = o.m_EintrittFlaeche;
  m_EintrittUmfang = o.m_EintrittUmfang;
  m_AustrittForm = o.m_AustrittForm;
  m_AustrittD = o.m_AustrittD;
  m_AustrittB1 = o.m_AustrittB1;
  m_AustrittB2 = o.m_AustrittB2;
  m_AustrittFlaeche = o.m_AustrittFlaeche;
  m_AustrittUmfang = o.m_AustrittUmfang;
  m_Zeta = o.m_Zeta;
  m_FolgeQuerschnitt = o.m_FolgeQuerschnitt;
  m_Zustaende.DeleteAll();
  for (int i = 0; i < o.m_Zustaende.GetSize(); ++i) {
    const auto* q = static_cast<const CRechnen*>(o.m_Zustaende.GetAt(i));
    // An empty slot in the source still gets a record here, so the positions in the list keep
    // matching the state numbers.
    CRechnen* r = m_Zustaende.Emplace<CRechnen>(q ? q->m_pGrunddaten : nullptr);
    if (q) *r = *q;
  }
  m_nZustandsIndex = o.m_nZustandsIndex;
  m_bTeillast = o.m_bTeillast;
  m_nReserve = o.m_nReserve;
  m_bWarnungVoll = o.m_bWarnungVoll;
  m_bWarnungTeil = o.m_bWarnungTeil;
  // The copy also takes over the structure link. A caller that must keep its own link has to save
  // and restore it, as UebernehmeKopie does.
  m_pAufBau = o.m_pAufBau;
  return *this;
}

// Compares texts, values, stub forms and resistances. State records, part-load flag, check state,
// display units and structure link are left out, so a difference in those alone does not count as
// a change. The computed volume flows and stub areas do take part.
bool CWTauscher::operator==(const CWTauscher& o) const {
  if (m_Hersteller.m_strWert != o.m_Hersteller.m_strWert || m_Typ.m_strWert != o.m_Typ.m_strWert ||
      m_Baujahr.m_strWert != o.m_Baujahr.m_strWert)
    return false;
  const CWDouble CWTauscher::*werte[] = {
      &CWTauscher::m_TAustrittVoll,   &CWTauscher::m_DruckVoll,      &CWTauscher::m_VolumenVoll,
      &CWTauscher::m_TAustrittTeil,   &CWTauscher::m_DruckTeil,      &CWTauscher::m_VolumenTeil,
      &CWTauscher::m_EintrittD,       &CWTauscher::m_EintrittB1,     &CWTauscher::m_EintrittB2,
      &CWTauscher::m_EintrittFlaeche, &CWTauscher::m_EintrittUmfang, &CWTauscher::m_AustrittD,
      &CWTauscher::m_AustrittB1,      &CWTauscher::m_AustrittB2,     &CWTauscher::m_AustrittFlaeche,
      &CWTauscher::m_AustrittUmfang};
  // Exact comparison suits values that were copied rather than recalculated; the smallest
  // difference counts as a change.
  for (auto w : werte)
    if ((this->*w).m_dWert != (o.*w).m_dWert) return false;
  return m_EintrittForm.m_nWert == o.m_EintrittForm.m_nWert && m_AustrittForm.m_nWert == o.m_AustrittForm.m_nWert &&
         m_Zeta == o.m_Zeta;
}

// --- state records --------------------------------------------------------------------------------

CRechnen* CWTauscher::GetZustand(int index) const {
  // Any index outside the list gives null, including the -1 that stands for no current state.
  if (index < 0 || index >= m_Zustaende.GetSize()) return nullptr;
  return static_cast<CRechnen*>(m_Zustaende.GetAt(index));
}

int CWTauscher::GetPosition() const { return m_pAufBau ? m_pAufBau->m_WTauscher.m_nWert : 0; }

// Drops the current record and makes the one before it current. With a single record the index
// goes from 0 to -1, and a further call does nothing.
void CWTauscher::EntferneLetztenZustand() {
  if (m_nZustandsIndex < 0) return;
  if (m_nZustandsIndex < m_Zustaende.GetSize()) m_Zustaende.DeleteAt(m_nZustandsIndex);
  --m_nZustandsIndex;
}

int CWTauscher::EntferneZustand(int n) {
  // The records of the later states move down one place, so that record i keeps belonging to
  // state i of every module after a state was dropped.
  if (n < 0 || n > m_nZustandsIndex || n >= m_Zustaende.GetSize()) return n;
  // With records 0, 1 and 2, dropping 1 turns the old record 2 into record 1, and the current
  // index falls from 2 to 1. The return value is n whether or not something was deleted.
  m_Zustaende.DeleteAt(n);
  --m_nZustandsIndex;
  return n;
}

// --- geometry -------------------------------------------------------------------------------------

void CWTauscher::SetzeFolgeQuerschnitt(double flaeche) {
  // Only exactly -1 selects the inlet area, and it is read at this moment. If the stub geometry
  // changes later, this has to be called again.
  m_FolgeQuerschnitt.m_dWert = flaeche == -1.0 ? m_EintrittFlaeche.m_dWert : flaeche;
}

void CWTauscher::BerechneStutzen() {
  double flaeche = 0.0, umfang = 0.0, dh = 0.0;
  // Runs the geometry helper on local copies and writes the results back. The diameter goes in as
  // input and comes out as the hydraulic diameter: a rectangle of 0.2 m by 0.3 m has area 0.06 m²
  // and perimeter 1.0 m, so d becomes 4 * 0.06 / 1.0 = 0.24 m and replaces what stood there.
  auto stutzen = [&](CWShort& form, CWDouble& d, CWDouble& b1, CWDouble& b2, CWDouble& a, CWDouble& u) {
    flaeche = a.m_dWert;
    umfang = u.m_dWert;
    dh = d.m_dWert;
    // The page keeps the square's edge in the first width; the geometry helper reads it as b.
    BerechneQuerschnittInnen(d.m_dWert, b1.m_dWert, b2.m_dWert, form.m_nWert, flaeche, umfang, dh);
    a.m_dWert = flaeche;
    u.m_dWert = umfang;
    d.m_dWert = dh;
  };
  stutzen(m_EintrittForm, m_EintrittD, m_EintrittB1, m_EintrittB2, m_EintrittFlaeche, m_EintrittUmfang);
  stutzen(m_AustrittForm, m_AustrittD, m_AustrittB1, m_AustrittB2, m_AustrittFlaeche, m_AustrittUmfang);
}

// --- the two transitions --------------------------------------------------------------------------

void CWTauscher::BerechneEintrittsUebergang(double flaecheEin) {
  CEinzelWiderstand& e = m_Zeta.m_Eintrag[CZeta::EINTRAG_VERENGUNG];
  // The list entry is cleared first so that nothing from an earlier state or mode survives in a
  // branch that does not fill it again.
  e.m_Zeta.m_dWert = 0.0;
  e.m_Anzahl.m_nWert = 0;
  m_Zeta.m_nWarnung = 0;
  switch (m_Zeta.m_VerengungModus.m_nWert) {
    case CZeta::UEBERGANG_PLOETZLICH:
    case CZeta::UEBERGANG_KONISCH:
      m_Zeta.SetzeUebergang(CZeta::Uebergang::Verengung, flaecheEin, m_EintrittFlaeche.m_dWert);
      break;
    case CZeta::UEBERGANG_EINGABE:
      // The exchanger's page marks the typed ζ as the user's.
      m_Zeta.SetzeUebergang(CZeta::Uebergang::Verengung, flaecheEin, m_EintrittFlaeche.m_dWert);
      // Set after SetzeUebergang so that the user mark is the status that remains.
      m_Zeta.m_VerengungZeta.m_nStatus = CWerte::STATUS_BENUTZER;
      break;
    // In this mode the transition costs nothing: ζ becomes 0, so Berechnen gets a pressure loss of
    // 0 for it.
    case 3:
      e.m_bHosenstueck = 0;
      m_Zeta.m_VerengungZeta.m_dWert = 0.0;
      break;
    // An unlisted mode leaves m_VerengungZeta as it was, and Berechnen goes on using that value.
    default: break;
  }
}

void CWTauscher::BerechneAustrittsUebergang() {
  CEinzelWiderstand& e = m_Zeta.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG];
  // The following area is whatever SetzeFolgeQuerschnitt stored last, so that call has to come
  // before the calculation.
  const double a = m_AustrittFlaeche.m_dWert, folge = m_FolgeQuerschnitt.m_dWert;
  e.m_Zeta.m_dWert = 0.0;
  e.m_Anzahl.m_nWert = 0;
  m_Zeta.m_nWarnung = 0;
  switch (m_Zeta.m_ErweiterungModus.m_nWert) {
    case CZeta::UEBERGANG_PLOETZLICH:
    case CZeta::UEBERGANG_KONISCH: m_Zeta.SetzeUebergang(CZeta::Uebergang::Erweiterung, a, folge); break;
    case CZeta::UEBERGANG_EINGABE:
      m_Zeta.SetzeUebergang(CZeta::Uebergang::Erweiterung, a, folge);
      m_Zeta.m_ErweiterungZeta.m_nStatus = CWerte::STATUS_BENUTZER;
      break;
    // Mirrors the inlet side: ζ is 0 and the areas play no part.
    case 3:
      e.m_bHosenstueck = 0;
      m_Zeta.m_ErweiterungZeta.m_dWert = 0.0;
      break;
    default: break;
  }
}

void CWTauscher::TauscheAnschluss(int& art, double& wert1, double& wert2) {
  // The arguments are read into the enlargement before they are overwritten with the contraction.
  // As these are two separate transitions, no temporary is needed, but the two halves must keep
  // this order.
  m_Zeta.m_ErweiterungModus.m_nWert = static_cast<std::int16_t>(art);
  m_Zeta.m_ErweiterungZeta.m_dWert = wert1;
  m_Zeta.m_ErweiterungWinkel.m_dWert = wert2;
  art = m_Zeta.m_VerengungModus.m_nWert;
  wert1 = m_Zeta.m_VerengungZeta.m_dWert;
  wert2 = m_Zeta.m_VerengungWinkel.m_dWert;
}

// --- calculation ----------------------------------------------------------------------------------

CAbgasZustand* CWTauscher::Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                                     const CAbgasZustand*, int) {
  // Without an input the previous result is returned unchanged and no record is touched.
  if (ein == nullptr) return &m_Zustand;
  // Starting from a full copy passes on everything this module does not change, such as the mass
  // flow.
  m_Zustand = *ein;
  m_bWarnungVoll = m_bWarnungTeil = 0;

  // Record i belongs to state i: a new calculation starts with one record, a later state gets
  // records up to its own index.
  CGrunddaten* grunddaten = m_pAufBau ? &m_pAufBau->GetGrunddaten() : nullptr;
  // A negative index means a fresh start: all records go and the calculation continues as state 0.
  if (index < 0) {
    LoescheZustaende();
    index = 0;
  }
  while (m_Zustaende.GetSize() <= index) m_Zustaende.Emplace<CRechnen>(grunddaten);
  // The current index only rises here, so recalculating an earlier state keeps the later records
  // and the current position.
  if (index > m_nZustandsIndex) m_nZustandsIndex = index;
  // The loop above has made sure that this record exists, so the pointer is not null. Nothing may
  // be added to or removed from the list while the reference is in use.
  CRechnen& r = *GetZustand(index);

  // A part-load state uses the full-load data when no part-load values are given. The warning flag
  // and the volume flow below still go by the state itself, so its results land in the part-load
  // fields.
  const bool voll = IstVolllast(flags) || m_bTeillast == 0;
  const double tA = voll ? m_TAustrittVoll.m_dWert : m_TAustrittTeil.m_dWert;
  const double pD = voll ? m_DruckVoll.m_dWert : m_DruckTeil.m_dWert;
  std::int32_t& warnung = IstVolllast(flags) ? m_bWarnungVoll : m_bWarnungTeil;

  // Takes the second gas block if it has a gas constant, otherwise the first. A block whose
  // constant is 0 would give no density.
  const CGasBlock& gas = ein->m_Gas[1].m_dR > 0.0 ? ein->m_Gas[1] : ein->m_Gas[0];
  const double rg = gas.m_dR, tE = gas.m_dT;
  r.m_R.m_dWert = rg;

  const double pL = r.Grunddaten().GetLuftdruck();
  const double m = ein->m_dMassenstrom + ein->m_dZusatzMassenstrom;
  // Ideal gas law with the ambient air pressure. A missing gas constant gives density 0, which the
  // velocity below turns into 0 instead of dividing by it.
  auto dichte = [&](double t) { return rg > 0.0 ? pL / (rg * phys::Kelvin(t)) : 0.0; };
  // Continuity: 0.02 kg/s through 0.02 m² at 0.8 kg/m³ gives 0.02 / (0.02 * 0.8) = 1.25 m/s. An
  // area of 0, as before the stubs are calculated, gives 0.
  auto geschwindigkeit = [&](double flaeche, double rho) {
    return flaeche > 0.0 && rho > 0.0 ? m / (flaeche * rho) : 0.0;
  };
  const double rhoE = dichte(tE), rhoA = dichte(tA);
  const double wE = geschwindigkeit(m_EintrittFlaeche.m_dWert, rhoE);
  const double wA = geschwindigkeit(m_AustrittFlaeche.m_dWert, rhoA);
  r.m_RhoE.m_dWert = rhoE;
  r.m_WE.m_dWert = wE;
  r.m_RhoA.m_dWert = rhoA;
  r.m_WA.m_dWert = wA;

  // The two transition losses are kept in the record's two junction terms: the total pressure
  // loss weighs them with the flow safety coefficient like every single resistance, and the
  // document file stores them with the record.
  BerechneEintrittsUebergang(ein->m_dQuerschnitt);
  // Read only after the transition was recalculated for the incoming area. The loss is dynamic
  // pressure times ζ: 4 m/s at 0.8 kg/m³ with ζ 0.5 gives 16 * 0.8 / 2 * 0.5 = 3.2 Pa.
  r.m_Zeta13.m_dWert = m_Zeta.m_VerengungZeta.m_dWert;
  r.m_P13.m_dWert = wE * wE * rhoE / 2.0 * r.m_Zeta13.m_dWert;
  BerechneAustrittsUebergang();
  r.m_Zeta23.m_dWert = m_Zeta.m_ErweiterungZeta.m_dWert;
  r.m_P23.m_dWert = wA * wA * rhoA / 2.0 * r.m_Zeta23.m_dWert;
  // There is no friction length or height to account for. Both terms are cleared before the total
  // is formed because the record may already have been used.
  r.m_DruckReibung.m_dWert = 0.0;
  r.m_PG.m_dWert = 0.0;
  r.BerechneGesamtDruckverlust();

  CWDouble& volumen = IstVolllast(flags) ? m_VolumenVoll : m_VolumenTeil;
  // Mass flow over outlet density, from m³/s to m³/h: 0.02 / 0.8 = 0.025 m³/s, times 3600 gives 90
  // m³/h.
  volumen.m_dWert = rhoA > 0.0 ? m / rhoA * 3600.0 : 0.0;

  // The data sheet pressure is added after the total was formed, so the flow safety coefficient
  // does not weigh it. m_PR itself takes it up only further down; doing that before this line
  // would count it twice.
  const double verlust = r.m_PR.m_dWert + pD;
  // In the connecting piece the loss raises the first balance. In every other position, including
  // 0 without a structure link, it lowers the second one.
  if (GetPosition() == POSITION_VERBINDUNG)
    m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) += verlust;
  else
    m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) -= verlust;

  // The next module sees the outlet stub as its incoming area, and both gas blocks carry the
  // outlet temperature.
  m_Zustand.m_dQuerschnitt = m_AustrittFlaeche.m_dWert;
  m_Zustand.m_Gas[0].m_dT = tA;
  m_Zustand.m_Gas[1].m_dT = tA;

  r.GetBezeichnung(flags);
  r.m_dMassenstrom = m;
  r.m_TEintritt.m_dWert = ein->m_Gas[1].m_dT;
  r.m_TAustritt.m_dWert = tA;
  // From here on the stored total includes the data sheet pressure, and Pruefe relies on that.
  r.m_PR.m_dWert += pD;

  // Only a strictly higher outlet temperature raises the flag. The calculation is not stopped and
  // keeps the entered value.
  if (tA > ein->m_Gas[1].m_dT) warnung = 1;
  return &m_Zustand;
}

CAbgasZustand* CWTauscher::Pruefe(const CAbgasZustand* ein, std::int16_t, std::int16_t index, int) {
  if (ein == nullptr) return nullptr;
  m_Zustand = *ein;
  // An index outside the calculated states falls back to the current record. If there is none, the
  // input is passed on unchanged.
  const CRechnen* r = GetZustand(index >= 0 && index <= m_nZustandsIndex ? index : m_nZustandsIndex);
  if (r == nullptr) return &m_Zustand;
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) -= r->m_PR.m_dWert;
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCK_SUMME) += r->m_PR.m_dWert;
  // Inlet velocity and density are handed on from the record, not calculated again.
  m_Zustand.m_dAnschlussGeschw = r->m_WE.m_dWert;
  m_Zustand.m_dAnschlussDichte = r->m_RhoE.m_dWert;
  return &m_Zustand;
}

// --- pages ----------------------------------------------------------------------------------------

void CWTauscher::ErzeugeSeiten(const CWaerme* ersterWaermeerzeuger) {
  // Set even when no GUI is registered, because Berechnen and fnPlausi depend on this flag as well
  // as the pages.
  m_bTeillast = ersterWaermeerzeuger != nullptr && ersterWaermeerzeuger->m_Teillast.m_nWert != 0 ? 1 : 0;
  ErzeugeEingabeSeite(this, SEITE_WTAUSCHER);
  ErzeugeEingabeSeite(this, SEITE_ROHR);
}

CWTauscher::Uebernahme CWTauscher::UebernehmeKopie(const CWTauscher& kopie, int position) {
  Uebernahme u;
  // An identical copy is not assigned, so the document is not marked as modified. The checks below
  // run in either case.
  if (&kopie != this && kopie != *this) {
    u.geaendert = true;
    CAufBauE* aufbau = m_pAufBau;
    *this = kopie;
    m_pAufBau = aufbau;  // the structure stays the document's
  }
  // Only reports the difference; the position in the structure is not written here.
  u.strukturGeaendert = GetPosition() != position;
  // Values that violate a limit are still taken over, only the status records it. The stub
  // geometry is then not recalculated and stays as it came with the copy.
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  if (m_nEingabeStatus == EINGABE_BESTAETIGT) BerechneStutzen();
  return u;
}

// --- checks and units -----------------------------------------------------------------------------

void CWTauscher::fnEinheitChanged(CWerte* wert) {
  if (wert == nullptr) return;
  // Finds the changed field by its address and gives its new unit to the whole group. A field
  // outside the group leaves it alone, so at most one of the three calls below takes effect.
  auto gruppe = [&](std::initializer_list<CWerte*> werte) {
    bool drin = false;
    for (CWerte* w : werte) drin = drin || w == wert;
    if (!drin) return;
    for (CWerte* w : werte) {
      w->m_nEinheit = wert->m_nEinheit;
      SaveEinheit(*w);
    }
  };
  gruppe({&m_TAustrittVoll, &m_TAustrittTeil});
  gruppe({&m_DruckVoll, &m_DruckTeil});
  gruppe({&m_EintrittD, &m_EintrittB1, &m_EintrittB2, &m_AustrittD, &m_AustrittB1, &m_AustrittB2});
}

int CWTauscher::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int fehlerFlag = 0;
  // Every check runs to the end, so messages and error list hold all violations and not just the
  // first. The message pointer may be null.
  auto pruefe = [&](CWerte& w) {
    std::string text;
    w.CheckLimits(text, fehler, &fehlerFlag);
    if (meldung) *meldung += text;
  };
  pruefe(m_TAustrittVoll);
  pruefe(m_DruckVoll);
  // Unused part-load fields must not block the input, so they are checked only while the part-load
  // flag is set.
  if (m_bTeillast) {
    pruefe(m_TAustrittTeil);
    pruefe(m_DruckTeil);
  }
  // Checks just the dimensions the form uses; a leftover value in another field does not count as
  // an error.
  auto stutzen = [&](const CWShort& form, CWDouble& d, CWDouble& b1, CWDouble& b2) {
    if (form.m_nWert == QFORM_RUND) {
      pruefe(d);
    } else if (form.m_nWert == QFORM_QUADRAT) {
      // The square's edge is typed into the first width (see BerechneStutzen).
      pruefe(b1);
    } else {
      pruefe(b1);
      pruefe(b2);
    }
  };
  stutzen(m_EintrittForm, m_EintrittD, m_EintrittB1, m_EintrittB2);
  stutzen(m_AustrittForm, m_AustrittD, m_AustrittB1, m_AustrittB2);
  std::string zetaText;
  const int zetaFehler = m_Zeta.fnPlausi(meldung ? &zetaText : nullptr, fehler);
  if (meldung) *meldung += zetaText;
  return fehlerFlag != 0 || zetaFehler != 0 ? 1 : 0;
}

// --- archive --------------------------------------------------------------------------------------

void CWTauscher::Serialize(plat::Archive& ar) {
  // The order of these calls is the file format. Reading and writing share it, so a field may not
  // be moved or inserted without a version test.
  m_Hersteller.Serialize(ar);
  m_Typ.Serialize(ar);
  m_Baujahr.Serialize(ar);
  for (CWDouble* w : {&m_TAustrittVoll, &m_DruckVoll, &m_VolumenVoll, &m_TAustrittTeil, &m_DruckTeil, &m_VolumenTeil})
    w->Serialize(ar);
  m_EintrittForm.Serialize(ar);
  for (CWDouble* w : {&m_EintrittD, &m_EintrittB1, &m_EintrittB2, &m_EintrittFlaeche, &m_EintrittUmfang})
    w->Serialize(ar);
  m_AustrittForm.Serialize(ar);
  for (CWDouble* w : {&m_AustrittD, &m_AustrittB1, &m_AustrittB2, &m_AustrittFlaeche, &m_AustrittUmfang})
    w->Serialize(ar);
  m_Zeta.Serialize(ar);
  if (ar.IsStoring()) {
    // The index is written as 32 bits although the member has 16, and the reader uses the same
    // width.
    ar << m_bTeillast << m_nReserve << static_cast<std::int32_t>(m_nZustandsIndex);
    // Writes exactly index + 1 records: index 2 gives three, -1 gives none. Records beyond the
    // current index are not stored.
    for (int i = 0; i <= m_nZustandsIndex; ++i) {
      CRechnen* r = GetZustand(i);
      if (r != nullptr) {
        r->Serialize(ar);
      } else {
        // An empty record takes the place of a missing one, because the reader expects one for
        // each index.
        CRechnen leer(nullptr);
        leer.Serialize(ar);
      }
    }
  } else {
    std::int32_t index = -1;
    ar >> m_bTeillast >> m_nReserve >> index;
    // A state index outside the 16-bit range the module counts in cannot come from a sound file.
    if (index < -1 || index > 32767) ar.Fail(plat::ArchiveError::Kind::BadData, "heat exchanger: state index");
    LoescheZustaende();
    // The structure link is not in the archive. It has to be set before loading if the records are
    // to get their base data.
    CGrunddaten* grunddaten = m_pAufBau ? &m_pAufBau->GetGrunddaten() : nullptr;
    for (int i = 0; i <= index; ++i) {
      m_Zustaende.Emplace<CRechnen>(grunddaten)->Serialize(ar);
    }
    // Set last, because LoescheZustaende has reset it to -1; it becomes valid once all the records
    // are in.
    m_nZustandsIndex = static_cast<std::int16_t>(index);
  }
  // These three fields follow only from document version 31 on. For older documents they start at
  // 0, so an unchecked state and no warnings.
  if (DokumentVersionAb(ar, 31)) {
    if (ar.IsStoring())
      ar << m_nEingabeStatus << m_bWarnungVoll << m_bWarnungTeil;
    else
      ar >> m_nEingabeStatus >> m_bWarnungVoll >> m_bWarnungTeil;
  } else {
    m_nEingabeStatus = 0;
    m_bWarnungVoll = m_bWarnungTeil = 0;
  }
}

CDokumentAbfrage* CWTauscher::DokumentDesBesitzers() const {
  return m_pAufBau != nullptr ? m_pAufBau->GetDokumentZeiger() : nullptr;
}
