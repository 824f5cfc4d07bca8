// Construction, records and the small shared operations of the pipe section.
#include <algorithm>
#include <memory>
#include <new>
#include <typeinfo>
#include <utility>
#include <vector>

#include "calc/basic_data.h"
#include "calc/cross_sections.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/pipe.h"
#include "calc/transfer_opening.h"
#include "foundation/units.h"
#include "platform/profile/profile.h"

// Counts the sections alive: the constructor raises it, the destructor lowers it, and the section
// that brings it to 0 releases the shared standard inner dimensions.
int CRohr::s_nInstanzen = 0;
// Shared by all sections and read from the profile again by the constructor below, so a changed
// setting takes effect when the next section is built. Any non-zero entry becomes 1.
int CRohr::s_nRechenkern = 1;

namespace {

// Site of a section that is not (yet) part of an installation.
CGrunddaten& StandardGrunddaten() {
  // Built on the first call, with the air data calculated once. Callers get a reference to this
  // one object, so a change made through it shows in every section without an installation.
  static CGrunddaten g = [] {
    CGrunddaten d;
    d.BerechneLuftdaten();
    return d;
  }();
  return g;
}

}  // namespace

CRohr::CRohr() : m_ZetaLuft(nullptr), m_Zeta(nullptr) {
  m_Bezeichnung.Init(1083, 0, 214, 26, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_HerstellerKennz.Init(1743, 0, 40, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_Aufbauhoehe.Init(1038, 0, 40, 8, CWerte::EING_DOUBLE, EH_M, EH_M, 0, 0, 0, 0, 0);
  m_Bezeichnung2.Init(1084, 0, 222, 56, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_MantelBezeichnung.Init(1185, 0, 215, 24, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_WdwSchalter.Init(1638, 0, 223, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_WdwSchalter.m_nWert = 1;
  m_Neigung[0].Init(1218, 0, 40, 8, CWerte::EING_UDOUBLE, 0, 0, 0, 0, 91, 0, 80);
  // The last three inclinations share one set of limits that differs from the first one's; their
  // ids run on from 1219 to 1221.
  for (int i = 1; i < 4; ++i)
    m_Neigung[i].Init(static_cast<std::uint16_t>(1218 + i), 0, 40, 8, CWerte::EING_UDOUBLE, 0, 0, 0, 0, 59, 0, 99999);
  m_nEingabeStatus = 0;
  ++s_nInstanzen;
  // The standard inner dimensions are shared, so they are read only when no earlier section has
  // loaded them.
  if (!StandardInnenmasse().geladen) LeseStandardInnenmasse();
  s_nRechenkern = plat::GetProfileInt("Global", "RSVariante", 1) != 0 ? 1 : 0;
}

CRohr::~CRohr() {
  --s_nInstanzen;
  // The records are deleted here and do not go to the pool; only a restart in NeueZustaende feeds
  // it.
  m_OhneBeharrung.DeleteAll();
  m_Beharrung.DeleteAll();
  if (s_nInstanzen == 0) FreigebenStandardInnenmasse();
  for (CObjektArray& liste : m_BauartListe) liste.DeleteAll();
  LoescheUeberStroem();
}

// Gives the installation's data, or the shared default while the section stands alone, so callers
// can use the result without a null check.
CGrunddaten& CRohr::Grunddaten() const {
  return m_pAufBau != nullptr ? m_pAufBau->GetGrunddaten() : StandardGrunddaten();
}

// Returns null for an index outside the array, which callers use as the test for "no such state".
// The cast holds because NeuerZustand puts only CRechnen objects into both arrays.
CRechnen* CRohr::GetRecord(bool beharrung, int n) const {
  const CObjektArray& a = beharrung ? m_Beharrung : m_OhneBeharrung;
  if (n < 0 || n >= a.GetSize()) return nullptr;
  return static_cast<CRechnen*>(a.GetAt(n));
}

namespace {

// The records a section drops when a calculation starts again, kept for the next one. A record
// is large, and a multiple occupancy rebuilds one per section and state for every run; taking
// them back spares the allocator and the fresh pages. Each record is built anew before reuse, so
// a reused record is exactly a new one.
constexpr std::size_t kVorratMax = 1024;

// One pool per thread, so no lock is needed; a record dropped on one thread is reused only on that
// thread.
std::vector<std::unique_ptr<CRechnen>>& Vorrat() {
  thread_local std::vector<std::unique_ptr<CRechnen>> vorrat;
  return vorrat;
}

void GibZurueck(CObjektArray& array) {
  std::vector<std::unique_ptr<CRechnen>>& vorrat = Vorrat();
  // Plain records go to the pool, everything else is deleted; the slots are emptied afterwards.
  for (CObject*& slot : array) {
    // The slot is set to null as ownership moves to eintrag, so the array no longer points to a
    // record that is deleted or pooled.
    std::unique_ptr<CObject> eintrag(std::exchange(slot, nullptr));
    auto* r = dynamic_cast<CRechnen*>(eintrag.get());
    // The exact type matters: NeuerZustand later builds a plain CRechnen in the same storage, so
    // an object of a derived class must not get in. Once the pool holds 1024 records, eintrag
    // deletes the rest.
    if (r != nullptr && typeid(*r) == typeid(CRechnen) && vorrat.size() < kVorratMax) {
      // The pool takes the pointer before eintrag lets go of it. If growing the vector throws, the
      // record still has an owner.
      vorrat.emplace_back(r);
      eintrag.release();
    }
  }
  array.RemoveAll();
}

}  // namespace

// Appends one record tied to the given base data and returns its index. The pool is used first; a
// new record is allocated only when it is empty.
int CRohr::NeuerZustand(CObjektArray& array, CGrunddaten* grunddaten) {
  std::vector<std::unique_ptr<CRechnen>>& vorrat = Vorrat();
  if (vorrat.empty()) {
    array.Emplace<CRechnen>(grunddaten);
    return array.GetUpperBound();
  }
  CRechnen* r = vorrat.back().release();
  vorrat.pop_back();
  // Ends the old object, so its members release what they hold, but keeps the storage. The next
  // line constructs a fresh record there.
  r->~CRechnen();
  return array.Add(::new (static_cast<void*>(r)) CRechnen(grunddaten));
}

// Makes sure that records exist for a state before the calculation writes to it. -1 drops all
// results and starts again with state 0, a higher index moves on to that state, and a lower or
// equal index leaves the current state as it is if its record exists.
void CRohr::NeueZustaende(std::int16_t index) {
  CGrunddaten* gd = &Grunddaten();
  if (index == -1) {
    GibZurueck(m_OhneBeharrung);
    GibZurueck(m_Beharrung);
    m_NichtKonvergiert.clear();
    if (m_pVerbLuft) m_pVerbLuft->ResetErgebnisse();
    m_nAktZustand = 0;
    NeuerZustand(m_Beharrung, gd);
    NeuerZustand(m_OhneBeharrung, gd);
  } else if (index > m_nAktZustand) {
    m_nAktZustand = index;
    // Only one array is tested while both grow, so this relies on their having equal length. With
    // one record in each and index 2, two pairs are added and each array holds 3.
    while (m_OhneBeharrung.GetSize() <= m_nAktZustand) {
      NeuerZustand(m_OhneBeharrung, gd);
      NeuerZustand(m_Beharrung, gd);
    }
  } else if (m_Beharrung.GetSize() <= m_nAktZustand || m_nAktZustand < 0) {
    // A call with a low index before any calculation: there must be a record to write into.
    m_nAktZustand = std::max<std::int16_t>(m_nAktZustand, 0);
    while (m_OhneBeharrung.GetSize() <= m_nAktZustand) NeuerZustand(m_OhneBeharrung, gd);
    while (m_Beharrung.GetSize() <= m_nAktZustand) NeuerZustand(m_Beharrung, gd);
  }
  // The flag list must reach the current state before it is indexed below. Flags added here start
  // at 0, and the current state's flag is cleared because its calculation is about to run again.
  if (m_NichtKonvergiert.size() < static_cast<std::size_t>(m_nAktZustand + 1))
    m_NichtKonvergiert.resize(static_cast<std::size_t>(m_nAktZustand + 1), 0);
  m_NichtKonvergiert[static_cast<std::size_t>(m_nAktZustand)] = 0;
  // Older records are pointed to the current base data as well, since the section may have joined
  // an installation after they were made.
  for (CObject* o : m_Beharrung) static_cast<CRechnen*>(o)->m_pGrunddaten = gd;
  for (CObject* o : m_OhneBeharrung) static_cast<CRechnen*>(o)->m_pGrunddaten = gd;
}

// A state without an entry reads as 0, the same as a converged one.
std::uint8_t CRohr::GetNichtKonvergiert(int n) const {
  if (n < 0 || n >= static_cast<int>(m_NichtKonvergiert.size())) return 0;
  return m_NichtKonvergiert[static_cast<std::size_t>(n)];
}

// A state counts as settled when its flag is 0 and neither of its two records has the friction
// marked open. A missing record raises no objection.
bool CRohr::IstEingeschwungen(int n) const {
  if (GetNichtKonvergiert(n) != 0) return false;
  for (bool beharrung : {true, false}) {
    const CRechnen* r = GetRecord(beharrung, n);
    if (r != nullptr && r->m_bReibungOffen != 0) return false;
  }
  return true;
}

void CRohr::BerechneUmgebungsTemperatur() {
  const CGrunddaten& gd = Grunddaten();
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const double summe = m_LK.m_dWert + m_LF.m_dWert + m_LS.m_dWert;
  // Starting values for the four temperatures, handed to GetTemperaturen to be filled in.
  double tW = 20.0, tK = 20.0, tR = 20.0, tF = 20.0;
  gd.GetTemperaturen(summe, nass, m_nArt, tW, tK, tR, tF);
  const double fF = m_fF.m_dWert, fK = m_fK.m_dWert, fW = m_fW.m_dWert;
  // Mean weighted by percentages, where tR takes whatever fF, fK and fW leave of 100. With fK =
  // 50, the others 0, tR = 0 and tK = 20, the result is 10.
  double tu = ((100 - fF - fK - fW) * tR + fK * tK + fW * tW + fF * tF) / 100;
  switch (m_nArt) {
    case 0:
    case 1:
      // The test for zero avoids a division by zero. With a sum of 2.5 and m_L = 10 the ratio is
      // exactly 0.25, so the temperature is raised to at least 15.
      if (m_L.m_dWert != 0.0 && summe / m_L.m_dWert <= 0.25) tu = std::max(tu, 15.0);
      break;
    case 2:
      if (summe <= 5.0) tu = std::max(tu, 15.0);
      // Kinds 2 and 3 test the sum itself, not its share of m_L, and differ only in the lower
      // bound: 15 here, 0 for kind 3.
      break;
    case 3:
      if (summe <= 5.0) tu = std::max(tu, 0.0);
      break;
    default: break;
  }
  m_Tu.m_dWert = tu;
}

void CRohr::SetzeBedingtenWert(double x) {
  const int belegungen = m_pAufBau != nullptr ? m_pAufBau->GetBelegungen() : 1;
  // The value is dropped only when both conditions hold. Without an installation the count is 1,
  // so a section with occupancy 1 takes x whatever the sum is.
  if (m_LK.m_dWert + m_LF.m_dWert + m_LS.m_dWert < m_L.m_dWert && m_nBelegung < belegungen)
    m_dZusatzWdw = 0.0;
  else
    m_dZusatzWdw = x;
}

void CRohr::ErzeugeVerbLuft(CAufBauE* aufbau) {
  // An existing object is kept, even if a different installation is passed, so repeated calls do
  // not lose its results.
  if (m_pVerbLuft == nullptr) m_pVerbLuft = std::make_unique<CVerbLuft>(aufbau);
}

int CRohr::GetSystemNr() const {
  // The number comes from the first layer, and 0 or less is reported as -1. GetSystemNr2 does the
  // same with the layer at index 4.
  const SCHICHT& s = m_Wandaufbau.m_Schichten[0];
  return s.m_nSysNr > 0 ? s.m_nSysNr : -1;
}

int CRohr::GetSystemNr2() const {
  const SCHICHT& s = m_Wandaufbau.m_Schichten[4];
  return s.m_nSysNr > 0 ? s.m_nSysNr : -1;
}

bool CRohr::VorgaengerIstWaerme() const {
  return m_pVorgaenger != nullptr && m_pVorgaenger->GetModulTyp() == MODUL_WAERME;
}

// --- CModul overrides ------------------------------------------------------------------------------

void CRohr::SetzeInnenquerschnitt(int form, double d, double a, double b) {
  m_QForm.m_nWert = static_cast<std::int16_t>(form);
  m_a.m_dWert = a;
  m_b.m_dWert = b;
  // The casing's present values are passed back in, so only the inner cross-section changes.
  SetzeQuerschnitt(d, a, b, form, m_MantelDh.m_dWert, m_MantelA1.m_dWert, m_MantelB.m_dWert, m_MantelQForm.m_nWert);
}

bool CRohr::SetzeQuerschnitt(double d, double a, double b, int form, double dSchacht, double w1, double w2,
                             int formSchacht) {
  m_Dh.m_dWert = d;
  m_a.m_dWert = a;
  m_b.m_dWert = b;
  m_QForm.m_nWert = form;
  BerechneQuerschnitt(d, a, b, m_s.m_dWert, form, m_A.m_dWert, m_U.m_dWert, m_Dh.m_dWert, m_Ua.m_dWert, m_Dha.m_dWert);
  // For kind 0 the casing arguments are ignored and the stored casing values stay as they were.
  if (m_nArt != 0) {
    m_MantelDh.m_dWert = dSchacht;
    m_MantelA1.m_dWert = w1;
    m_MantelB.m_dWert = w2;
    m_MantelQForm.m_nWert = formSchacht;
  }
  // The geometry is checked last, when the inner and casing values are all in place; the values
  // stay set even if the check fails.
  return PruefeGeometrie() != 0;
}

void CRohr::SetzeFolgeQuerschnitt(double flaeche) {
  // -1 stands for "same as this section" and takes m_A, so the own cross-section must be
  // calculated before this call.
  m_FolgeQuerschnitt.m_dWert = flaeche == -1 ? m_A.m_dWert : flaeche;
}

void CRohr::SetzeFolgeLuftQuerschnitt(double flaeche) {
  // Here -1 has no special meaning and is stored like any other value; without the air object the
  // call does nothing.
  if (m_pVerbLuft) m_pVerbLuft->m_FolgeQuerschnitt.m_dWert = flaeche;
}

void CRohr::AddiereSumme(double x) {
  // A sum of 0 means that nothing has been started yet, so the base value is put in first. With
  // m_L = 3 and m_LS = 1, adding 0.5 twice gives 4.5 and then 5.
  if (m_dSumme == 0.0) m_dSumme = m_L.m_dWert + m_LS.m_dWert;
  m_dSumme += x;
}

void CRohr::ResetSumme() { m_dSumme = m_L.m_dWert + m_LS.m_dWert; }

int CRohr::HatAbzweig() {
  for (int i = 0; i < CZeta::ANZ_EINTRAEGE; ++i)
    if (m_Zeta.m_Eintrag[i].m_nTyp == CEinzelWiderstand::TYP_ABZWEIG) return 1;
  return 0;
}

void CRohr::EntferneLetztenZustand() {
  // Without a current record nothing is removed, and the call is not passed on to m_pUeberStroem
  // either.
  if (m_nAktZustand < 0 || m_Beharrung.GetSize() <= m_nAktZustand) return;
  m_OhneBeharrung.DeleteAt(m_nAktZustand);
  m_Beharrung.DeleteAt(m_nAktZustand);
  if (static_cast<int>(m_NichtKonvergiert.size()) > m_nAktZustand)
    m_NichtKonvergiert.erase(m_NichtKonvergiert.begin() + m_nAktZustand);
  // Removing state 0 leaves -1 here; NeueZustaende accepts that and sets it back to 0 or higher.
  --m_nAktZustand;
  if (m_pUeberStroem != nullptr) m_pUeberStroem->EntferneLetztenZustand();
}

// Removes one state by letting the last one take its place, so the order of states is not kept.
// The call is passed on to m_pUeberStroem even when n is out of range here.
int CRohr::EntferneZustand(int n) {
  if (n >= 0 && n <= m_nAktZustand && m_nAktZustand < m_Beharrung.GetSize()) {
    const int letzter = m_nAktZustand;
    for (CObjektArray* a : {&m_OhneBeharrung, &m_Beharrung}) {
      a->DeleteAtFillFrom(n, letzter);
    }
    if (static_cast<int>(m_NichtKonvergiert.size()) > letzter) {
      // The flags follow the same move as the records. With states 0 to 3 and n = 1, the flag of
      // state 3 goes to place 1 and the list then ends at 2.
      m_NichtKonvergiert[static_cast<std::size_t>(n)] = m_NichtKonvergiert[static_cast<std::size_t>(letzter)];
      m_NichtKonvergiert.erase(m_NichtKonvergiert.begin() + letzter);
    }
    --m_nAktZustand;
  }
  return m_pUeberStroem != nullptr ? m_pUeberStroem->EntferneZustand(n) : n;
}

void CRohr::TauscheAnschluss(int& art, double& wert1, double& wert2) {
  // The neighbour's values are stored in fields of their own before the arguments are overwritten
  // with this section's connection, so neither side is lost.
  m_Zeta.m_nAnschlussNachbarArt = art;
  m_Zeta.m_dAnschlussNachbar[0] = wert1;
  m_Zeta.m_dAnschlussNachbar[1] = wert2;
  art = m_Zeta.m_nAnschlussArt;
  wert1 = m_Zeta.m_dAnschluss[0];
  wert2 = m_Zeta.m_dAnschluss[1];
}

bool CRohr::GetAbmessungen(double* dh, double* a, double* b, double*, double* mantelDh, double* mantelA,
                           double* mantelB, double*) {
  // Dimensions are given out only at input status 1. Null pointers are skipped, and for kind 0 the
  // casing outputs keep what the caller had in them.
  if (m_nEingabeStatus != 1) return false;
  if (dh) *dh = m_Dh.m_dWert;
  if (a) *a = m_a.m_dWert;
  if (b) *b = m_b.m_dWert;
  if (m_nArt != 0) {
    if (mantelDh) *mantelDh = m_MantelDh.m_dWert;
    if (mantelA) *mantelA = m_MantelA1.m_dWert;
    if (mantelB) *mantelB = m_MantelB.m_dWert;
  }
  return true;
}
