/*
 * Builds the tree of calculation modules and runs the passes over it. CKettenEnde links modules
 * through m_pVorgaenger and m_pNebenEingang; a pass then follows both links and calls virtual
 * steps on the modules it meets, so results live in the modules and in the reference arguments
 * handed around. The calculation hands areas upstream first and returns records downstream, while
 * PruefeAlle checks a module before its feeders. The links are plain pointers, so the modules must
 * outlive every pass. Cross-section geometry and the formatting of result lines are free functions
 * beside the class.
 */
#include "calc/module.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "calc/document_query.h"
#include "calc/gas_state.h"
#include "calc/installation_structure.h"
#include "foundation/helpers.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "platform/text/text.h"

namespace {

// A function-local static is constructed on first use, so the pump can be registered from another
// static initialiser whatever the order of initialisation.
std::function<void()>& Pumpe() {
  static std::function<void()> pumpe;
  return pumpe;
}

bool NameIst(const CModul* m, const char* name) { return std::strcmp(m->GetRuntimeClassName(), name) == 0; }

bool IstQuellModul(const CModul* m) {
  const int typ = m->GetModulTyp();
  return typ == MODUL_WAERME || typ == MODUL_NEBENLUFT;
}

// A secondary-air or exhaust-air module that sits on a branch: it is calculated with the record
// arriving from the other inflow instead of walking its own links.
bool IstBeimischung(const CModul* m) { return NameIst(m, "CNebenLuft") || NameIst(m, "CAbgasAbluft"); }

bool SuchtypErlaubt(int typ) {
  return typ == MODUL_ABZWEIG || typ == MODUL_WAERME || typ == MODUL_SCHORN || typ == MODUL_VERB;
}

// A negative wanted number matches anything: -1 accepts position 3, while 2 accepts only 2.
bool NummerPasst(int soll, int ist) { return soll < 0 || soll == ist; }

}  // namespace

CModul::CModul() = default;
CModul::~CModul() = default;

// --- forwarding base bodies ------------------------------------------------------------------

void CModul::SetzeMassenstrom(std::int16_t index, double m) {
  if (m_pVorgaenger) m_pVorgaenger->SetzeMassenstrom(index, m);
  if (m_pNebenEingang) m_pNebenEingang->SetzeMassenstrom(index, m);
}

// Both inputs get the same references, so a value written on the upstream side is still visible
// to, and can be replaced by, the second input.
void CModul::UebernehmeZweigWert(double& wert, int& art, int index) {
  if (m_pVorgaenger) m_pVorgaenger->UebernehmeZweigWert(wert, art, index);
  if (m_pNebenEingang) m_pNebenEingang->UebernehmeZweigWert(wert, art, index);
}

void CModul::SchreibeXml(std::string& text, int art) {
  if (m_pVorgaenger) m_pVorgaenger->SchreibeXml(text, art);
  if (m_pNebenEingang) m_pNebenEingang->SchreibeXml(text, art);
}

void CModul::DruckeAlle(CDruckKontext* kontext, int a, int b) {
  if (m_pNebenEingang) m_pNebenEingang->DruckeAlle(kontext, a, b);
  if (m_pVorgaenger) m_pVorgaenger->DruckeAlle(kontext, a, b);
  Drucken(kontext, a, b);
}

void CModul::Zwischenergebnisse(int ersterZustand, int endZustand, int& zeile, CObjektArray& liste) {
  if (m_pNebenEingang) m_pNebenEingang->Zwischenergebnisse(ersterZustand, endZustand, zeile, liste);
  if (m_pVorgaenger) m_pVorgaenger->Zwischenergebnisse(ersterZustand, endZustand, zeile, liste);
}

// --- tree building ---------------------------------------------------------------------------

void CModul::HaengeAn(CModul*& slot, CModul* neu) { CKettenEnde(slot).HaengeAn(neu); }

// Example: after a section S and a junction J, a pipe V goes to J's m_pVorgaenger and a heat
// generator W to V's. W is a source, so J is closed and the next module lands in J's
// m_pNebenEingang.
void CKettenEnde::HaengeAn(CModul* neu) {
  // A junction on the remembered way that was closed since: the way is walked again from the root.
  for (const CModul* j : m_offen) {
    // The remembered slot lies inside a branch that no longer takes modules. Starting at the root
    // again leads past the closed junction into its second input.
    if (j->m_nZweigZu) {
      m_offen.clear();
      m_pSlot = m_pWurzel;
      break;
    }
  }
  // No structure has a million modules: a walk that long goes round a loop.
  long schritte = 0;
  // The slot still holds the module appended last, so normally this takes a single step per
  // append; only a restart from the root walks the whole chain.
  while (*m_pSlot != nullptr) {
    CModul* m = *m_pSlot;
    // A module met again on the way would close the chain into a loop.
    if (m == neu || ++schritte > 1000000) throw ModulketteFehler("Die Modulkette ist in sich geschlossen.");
    if (m->GetModulTyp() == MODUL_ABZWEIG) {
      if (!m->m_nZweigZu) {
        // An open junction: the chain goes on in its branch.
        m_offen.push_back(m);
        m_pSlot = &m->m_pVorgaenger;
      } else {
        m_pSlot = &m->m_pNebenEingang;
      }
    } else {
      m_pSlot = &m->m_pVorgaenger;
    }
  }
  *m_pSlot = neu;
  // A null module leaves the chain as it was. A source with no open junction on the way closes
  // nothing, and the next module goes to its m_pVorgaenger.
  if (neu == nullptr || m_offen.empty() || !IstQuellModul(neu)) return;
  // A source module ends every open branch on the way; the chain goes on past the outermost one.
  for (CModul* j : m_offen) j->m_nZweigZu = 1;
  // With nested open junctions J1 and J2 one source closes both, and the chain continues at J1,
  // the outermost. The slot must be taken before m_offen is cleared.
  m_pSlot = &m_offen.front()->m_pNebenEingang;
  m_offen.clear();
}

// The mark is set even for a null module, so a later append goes to the second input and not into
// this branch.
void CModul::SetzeZweig(CModul* modul) {
  m_pVorgaenger = modul;
  m_nZweigZu = 1;
}

// A junction found upstream is bypassed by taking over both its links. If S feeds from J, and J
// has branch V and second input T, then S ends with upstream V and second input T. The loop goes
// on along T while the recursion handles V. J keeps its own links.
void CModul::EntferneAbzweige() {
  for (CModul* m = this; m != nullptr; m = m->m_pNebenEingang) {
    CModul* v = m->m_pVorgaenger;
    if (v != nullptr && v->GetModulTyp() == MODUL_ABZWEIG) {
      m->m_pNebenEingang = v->m_pNebenEingang;
      m->m_pVorgaenger = v->m_pVorgaenger;
    }
    if (m->m_pVorgaenger != nullptr) m->m_pVorgaenger->EntferneAbzweige();
  }
}

// The links are cleared only after both subtrees have been visited, since they are the way to
// reach them. No module is deleted.
void CModul::TrenneKette() {
  if (m_pVorgaenger) m_pVorgaenger->TrenneKette();
  if (m_pNebenEingang) m_pNebenEingang->TrenneKette();
  m_pVorgaenger = nullptr;
  m_pNebenEingang = nullptr;
}

void CModul::KopiereIndex(const CModul& other) {
  m_nBelegung = other.m_nBelegung;
  m_nPosition = other.m_nPosition;
}

// --- queries ---------------------------------------------------------------------------------

CModul* CModul::GetVorgaenger(int typ, int belegung, int position) const {
  // Looks at the direct neighbour only, not further up the tree; SucheModul is the deep search.
  CModul* v = m_pVorgaenger;
  if (v == nullptr || !SuchtypErlaubt(typ) || v->GetModulTyp() != typ) return nullptr;
  return NummerPasst(belegung, v->m_nBelegung) && NummerPasst(position, v->m_nPosition) ? v : nullptr;
}

CModul* CModul::GetNebenEingang(int typ, int belegung, int position) const {
  CModul* n = m_pNebenEingang;
  if (n == nullptr || !SuchtypErlaubt(typ) || n->GetModulTyp() != typ) return nullptr;
  return NummerPasst(belegung, n->m_nBelegung) && NummerPasst(position, n->m_nPosition) ? n : nullptr;
}

CModul* CModul::SucheModul(int typ, int belegung, int position) {
  if (!SuchtypErlaubt(typ)) return nullptr;
  // Occupancy and position must match exactly here; a negative number is not a wildcard as it is
  // in GetVorgaenger. The first hit wins, in the order own module, upstream, second input.
  if (GetModulTyp() == typ && m_nBelegung == belegung && m_nPosition == position) return this;
  if (m_pVorgaenger) {
    if (CModul* m = m_pVorgaenger->SucheModul(typ, belegung, position)) return m;
  }
  if (m_pNebenEingang) return m_pNebenEingang->SucheModul(typ, belegung, position);
  return nullptr;
}

double CModul::SummeVerbQuerschnitt() {
  // The module directly after a heat generator supplies the area and ends the walk, so a run of
  // several pipes behind one generator is counted once.
  if (m_pVorgaenger != nullptr && m_pVorgaenger->GetModulTyp() == MODUL_WAERME) return GetVerbQuerschnitt();
  double summe = 0.0;
  if (m_pVorgaenger) summe += m_pVorgaenger->SummeVerbQuerschnitt();
  if (m_pNebenEingang) summe += m_pNebenEingang->SummeVerbQuerschnitt();
  return summe;
}

void CModul::GetSammlerDurchmesser(double& d) {
  const double summe = SummeVerbQuerschnitt();
  // Diameter of a circle with 80 % of the summed area. A sum of 0.05 m² gives 0.04 m² and about
  // 0.2257 m before rounding.
  d = RoundTo(std::sqrt(0.8 * summe * 4.0 / phys::kPi), 1000);
}

// --- walks -----------------------------------------------------------------------------------

CAbgasZustand* CModul::BerechneBaum() {
  // Read once before the feeders run, so that an admixture and this module are calculated with the
  // same state.
  const std::int16_t flags = GetBetriebszustandFlags();
  const std::int16_t index = GetBetriebszustandIndex();
  CAbgasZustand* r = nullptr;
  if (m_pNebenEingang) {
    m_pNebenEingang->SetzeFolgeQuerschnitt(GetEintrittsQuerschnitt());
    m_pNebenEingang->SetzeFolgeLuftQuerschnitt(GetLuftQuerschnitt());
    r = m_pNebenEingang->BerechneBaum();
  }
  if (m_pVorgaenger) {
    m_pVorgaenger->SetzeFolgeQuerschnitt(GetEintrittsQuerschnitt());
    m_pVorgaenger->SetzeFolgeLuftQuerschnitt(GetLuftQuerschnitt());
    // The admixture gets the second input's record r directly. For any other upstream module, r is
    // replaced by the result of that module's own subtree.
    if (IstBeimischung(m_pVorgaenger))
      r = m_pVorgaenger->Berechnen(r, flags, index, nullptr, 0);
    else
      r = m_pVorgaenger->BerechneBaum();
  }
  return Berechnen(r, flags, index, nullptr, 0);
}

// Unlike BerechneBaum, this keeps the two inputs apart: the upstream record is the first argument
// of Berechnen and the second input's record the fourth. An admixture gets no special treatment
// and is walked like the rest.
CAbgasZustand* CModul::BerechneBaumMitZweigen(int aufruf) {
  VerarbeiteNachrichten();
  CAbgasZustand* r1 = nullptr;
  CAbgasZustand* r2 = nullptr;
  if (m_pNebenEingang) {
    m_pNebenEingang->SetzeFolgeQuerschnitt(GetEintrittsQuerschnitt());
    m_pNebenEingang->SetzeFolgeLuftQuerschnitt(GetLuftQuerschnitt());
    r2 = m_pNebenEingang->BerechneBaumMitZweigen(aufruf);
  }
  if (m_pVorgaenger) {
    m_pVorgaenger->SetzeFolgeQuerschnitt(GetEintrittsQuerschnitt());
    m_pVorgaenger->SetzeFolgeLuftQuerschnitt(GetLuftQuerschnitt());
    r1 = m_pVorgaenger->BerechneBaumMitZweigen(aufruf);
  }
  return Berechnen(r1, GetBetriebszustandFlags(), GetBetriebszustandIndex(), r2, aufruf);
}

CAbgasZustand* CModul::PruefeAlle(const CAbgasZustand* ein, int aufruf) {
  VerarbeiteNachrichten();
  // The own check comes first because its record is the input for the feeders' checks. A null
  // result ends the descent here.
  CAbgasZustand* ergebnis = Pruefe(ein, GetBetriebszustandFlags(), GetBetriebszustandIndex(), aufruf);
  if (ergebnis == nullptr) {
    // A module without checks hands the incoming record on unchanged, as a copy it keeps.
    if (m_pPruefWeitergabe == nullptr) m_pPruefWeitergabe = std::make_unique<CAbgasZustand>();
    if (ein != nullptr) *m_pPruefWeitergabe = *ein;
    return m_pPruefWeitergabe.get();
  }
  if (m_pVorgaenger) {
    CAbgasZustand* p = m_pVorgaenger->PruefeAlle(ergebnis, aufruf);
    if (p == nullptr) p = ergebnis;
    // A flag survives only if this module and its feeders all have it set: 7 combined with 5
    // leaves 5.
    ergebnis->m_nPruefFlags &= p->m_nPruefFlags;
    ergebnis->Pruef(CAbgasZustand::PR_DRUCKBILANZ) = p->Pruef(CAbgasZustand::PR_DRUCKBILANZ);
    ergebnis->Pruef(CAbgasZustand::PR_LUFTDRUCK) = p->Pruef(CAbgasZustand::PR_LUFTDRUCK);
  }
  if (m_pNebenEingang) {
    CAbgasZustand* p = m_pNebenEingang->PruefeAlle(ergebnis, aufruf);
    if (p == nullptr) p = ergebnis;
    ergebnis->m_nPruefFlags &= p->m_nPruefFlags;
    ergebnis->Pruef(CAbgasZustand::PR_DRUCKBILANZ) = p->Pruef(CAbgasZustand::PR_DRUCKBILANZ);
    // Air pressures of the two inputs add up, whereas the pressure balance is taken from the input
    // visited last. Upstream 3 and second input 2 give 5.
    ergebnis->Pruef(CAbgasZustand::PR_LUFTDRUCK) += p->Pruef(CAbgasZustand::PR_LUFTDRUCK);
  }
  return ergebnis;
}

void CModul::AusgabeAlle(CObjektArray& liste, int& zeile) {
  if (m_pNebenEingang) m_pNebenEingang->AusgabeAlle(liste, zeile);
  if (m_pVorgaenger) m_pVorgaenger->AusgabeAlle(liste, zeile);
  Ausgabe(liste, zeile);
}

// The angle is passed by value, so every module starts from the same one; a change made by
// UebernehmeEintrittsWinkel does not reach other modules.
void CModul::SetzeEintrittsWinkelAlle(double winkel) {
  if (m_pNebenEingang) m_pNebenEingang->SetzeEintrittsWinkelAlle(winkel);
  if (m_pVorgaenger) m_pVorgaenger->SetzeEintrittsWinkelAlle(winkel);
  UebernehmeEintrittsWinkel(winkel);
}

void CModul::EntferneLetztenZustandAlle() {
  if (m_pVorgaenger) m_pVorgaenger->EntferneLetztenZustandAlle();
  if (m_pNebenEingang) m_pNebenEingang->EntferneLetztenZustandAlle();
  EntferneLetztenZustand();
}

void CModul::EntferneZustandAlle(int n) {
  if (m_pVorgaenger) m_pVorgaenger->EntferneZustandAlle(n);
  if (m_pNebenEingang) m_pNebenEingang->EntferneZustandAlle(n);
  EntferneZustand(n);
}

void CModul::SetzeSummenZurueck() {
  if (m_pVorgaenger) m_pVorgaenger->SetzeSummenZurueck();
  if (m_pNebenEingang) m_pNebenEingang->SetzeSummenZurueck();
  ResetSumme();
}

// Adds up runs of neighbours of the same class on the way upstream and copies the total back down.
// Own values 2, 3 and 4 become 2, 5, 9 going up, then 9 in all three. A change of class ends the
// run, and the module upstream starts its own.
void CModul::UebertrageSummen() {
  for (CModul* m = this; m != nullptr; m = m->m_pNebenEingang) {
    CModul* u = m->m_pVorgaenger;
    if (u == nullptr) continue;
    const bool gleich = std::strcmp(u->GetRuntimeClassName(), m->GetRuntimeClassName()) == 0;
    if (gleich) u->AddiereSumme(m->GetSumme());
    u->UebertrageSummen();
    if (gleich) m->SetzeSumme(u->GetSumme());
  }
}

void CModul::NeuSummieren() {
  // Without the reset, old totals would be added again: three modules already holding 9 would end
  // at 27.
  SetzeSummenZurueck();
  UebertrageSummen();
}

// The values are changed in place along the second inputs. The copies around the recursion keep
// changes made inside one branch from reaching the next module on the chain.
void CModul::TauscheAnschlussAlle(int& art, double& wert1, double& wert2) {
  for (CModul* m = this; m != nullptr; m = m->m_pNebenEingang) {
    m->TauscheAnschluss(art, wert1, wert2);
    if (m->m_pVorgaenger) {
      // Every branch starts from the values handed on where it leaves the chain.
      const int a = art;
      const double w1 = wert1, w2 = wert2;
      m->m_pVorgaenger->TauscheAnschlussAlle(art, wert1, wert2);
      art = a;
      wert1 = w1;
      wert2 = w2;
    }
  }
}

// Each module stores the value of the one it feeds. The upstream module normally receives
// HatAbzweig and the second input 0; with an admixture upstream and a second input present, the
// second input receives it and the admixture is left untouched.
void CModul::SetzeAbzweigKennung(int wert) {
  int v = wert;
  for (CModul* m = this; m != nullptr; m = m->m_pNebenEingang) {
    m->m_nAbzweigKennung = v;
    if (m->m_pVorgaenger == nullptr) {
      v = 0;
    } else if (IstBeimischung(m->m_pVorgaenger) && m->m_pNebenEingang != nullptr) {
      v = m->HatAbzweig();
    } else {
      m->m_pVorgaenger->SetzeAbzweigKennung(m->HatAbzweig());
      v = 0;
    }
  }
}

void CModul::SetzeDokumentAlle(CDokumentAbfrage* dokument) {
  SetzeDokument(dokument);
  if (m_pNebenEingang) m_pNebenEingang->SetzeDokumentAlle(dokument);
  if (m_pVorgaenger) m_pVorgaenger->SetzeDokumentAlle(dokument);
}

// Appends feeders before the module itself and does not clear the list. Of several modules with
// the same class and nonzero group, only the first one reached is kept; group 0 switches this test
// off.
void CModul::SammleModule(std::vector<CModul*>& liste) {
  if (m_pNebenEingang) m_pNebenEingang->SammleModule(liste);
  if (m_pVorgaenger) m_pVorgaenger->SammleModule(liste);
  if (GetModulTyp() == MODUL_ABZWEIG || NameIst(this, "CHosenSt")) return;
  if (m_nGruppe != 0) {
    for (const CModul* m : liste) {
      if (m != this && m->m_nGruppe == m_nGruppe && NameIst(m, GetRuntimeClassName())) return;
    }
  }
  liste.push_back(this);
}

bool CModul::IterationsSchritt(bool& abbruch, double r, double& x, double& xAlt, double& rAlt, bool gueltig,
                               int& zaehler, double schritt, double& toleranz, bool daempfung) {
  // The history belongs to the module, so iterations on different modules do not mix their tried
  // values.
  return BerechneIterationsSchritt(m_Iteration, abbruch, r, x, xAlt, rAlt, gueltig, zaehler, schritt, toleranz,
                                   daempfung);
}

// --- utilities -------------------------------------------------------------------------------

void CModul::VerarbeiteNachrichten() {
  const auto& p = Pumpe();
  if (p) p();
}

std::function<void()> CModul::SetNachrichtenPumpe(std::function<void()> pumpe) {
  // Returns the previous pump, which lets a caller put it back afterwards.
  return std::exchange(Pumpe(), std::move(pumpe));
}

int CModul::PruefeObergrenze(const CAufBauE* aufbau, double grenze, double wert) {
  // The comparison is strict: a value equal to the limit counts as dry, as does a missing
  // structure.
  return aufbau != nullptr && aufbau->IstNassbetrieb() && wert > grenze ? 2 : 1;
}

// --- geometry --------------------------------------------------------------------------------

void BerechneQuerschnitt(double d, double a, double b, double wand, int form, double& flaeche, double& umfang,
                         double& dh, double& umfangAussen, double& dhAussen) {
  // The wall lies on both sides, hence twice its thickness. A rectangle of 0.2 by 0.3 with wall
  // 0.05 has inner diameter 4 * 0.06 / 1.0 = 0.24 and outer sides 0.3 and 0.4.
  const double aa = a + 2 * wand;
  const double ba = b + 2 * wand;
  switch (form) {
    case QFORM_RUND:
      flaeche = d * d * phys::kPi / 4;
      umfang = d * phys::kPi;
      dh = d;
      umfangAussen = (d + 2 * wand) * phys::kPi;
      dhAussen = d + 2 * wand;
      break;
    case QFORM_QUADRAT:
      flaeche = a * a;
      umfang = 4 * a;
      dh = a;
      umfangAussen = 4 * aa;
      dhAussen = aa;
      break;
    case QFORM_RECHTECK:
      // Leaves before the division by the perimeter, which would be 0/0 with both sides zero.
      // Callers must therefore initialise the outputs.
      if (a == 0.0 || b == 0.0) return;
      flaeche = a * b;
      umfang = 2 * (a + b);
      dh = 4 * flaeche / umfang;
      umfangAussen = 2 * (aa + ba);
      dhAussen = 4 * aa * ba / (2 * (aa + ba));
      break;
    case QFORM_OVAL:
      if (a == 0.0 || b == 0.0) return;
      flaeche = a * b * phys::kPi / 4;
      // Approximates the perimeter by the mean of both axes times π, which is exact only for a =
      // b.
      umfang = (a + b) * phys::kPi / 2;
      dh = 4 * flaeche / umfang;
      umfangAussen = (aa + ba) * phys::kPi / 2;
      dhAussen = (aa * ba * phys::kPi / 4) * 4 / ((aa + ba) * phys::kPi / 2);
      break;
    default: break;
  }
}

void BerechneQuerschnittInnen(double d, double a, double b, int form, double& flaeche, double& umfang, double& dh) {
  double ua = 0.0, dha = 0.0;
  // With wall 0 the outer values equal the inner ones and are dropped.
  BerechneQuerschnitt(d, a, b, 0.0, form, flaeche, umfang, dh, ua, dha);
}

const char* GetQFormName(int form) {
  switch (form) {
    case QFORM_RUND: return "RUND";
    case QFORM_QUADRAT: return "QUADRAT";
    case QFORM_RECHTECK: return "RECHTECK";
    case QFORM_OVAL: return "OVAL";
    default: return "";
  }
}

// --- result lines ----------------------------------------------------------------------------

CAusgabeZeile* AddAusgabeZeile(CObjektArray& liste, int zeile, int belegung, int position, int level) {
  auto* z = liste.Emplace<CAusgabeZeile>();
  // Counter 3, occupancy 1 and position 2 give "03.1.2".
  z->m_strNummer = plat::Format("%02d.%d.%d", zeile, belegung, position);
  z->m_nLevel = level;
  return z;
}

void SetzeAusgabeWert(int& spalte, CAusgabeZeile* zeile, double wert) {
  if (zeile != nullptr && spalte >= 0 && spalte < 5) {
    std::string text = plat::Format("%.4f", wert);
    // A sign flipped on zero, or a tiny negative value, would read "-0.0000".
    if (text == "-0.0000") text.erase(0, 1);
    zeile->Text(1 + spalte) = text;
  }
  // Advances even when nothing was written, so a missing line does not shift the columns of later
  // values.
  ++spalte;
}
