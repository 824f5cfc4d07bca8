// Structure-building operations shared by the single- and multiple-occupancy builds: the node
// tree, resizing the module arrays, taking data over from the modules of the previous build,
// the combustion-air parts of the sections, and removing what a smaller structure no longer has.
#include "document/structure_building.h"

#include <algorithm>
#include <utility>

#include "document/calc_document.h"
#include "document/structure_building_intern.h"

// --- navigator nodes -------------------------------------------------------------------------------

CNavRect CNavRect::Normalisiert() const {
  // Puts the smaller coordinate first on both axes: left 30, right 10 becomes left 10, right 30.
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// An empty rectangle is skipped, so that its coordinates cannot stretch the result. (0,0,10,10)
// and (20,5,30,15) give (0,0,30,15).
CNavRect CNavRect::Vereinigung(const CNavRect& r) const {
  if (IstLeer()) return r;
  if (r.IstLeer()) return *this;
  return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right), std::max(bottom, r.bottom)};
}

// The number has no influence on the type. TYP_SAUGER does not come from here, although
// PromptVonTyp knows it; a node gets it by other means, such as SetNodeKey.
int CNavigate::TypVonArt(int art, int /*nummer*/) {
  switch (art) {
    case NAV_KOPF:
    case NAV_KOPF_NEU: return TYP_KOPF;
    case NAV_SCHORN_NEU: return TYP_SCHORN;
    case NAV_ROHR_NEU: return TYP_ROHR;
    case NAV_SAMMLER: return TYP_SAMMLER;
    case NAV_WRZ_NEU: return TYP_WRZ;
    case NAV_NEB_NEU: return TYP_NEBENLUFT;
    case NAV_ABZWEIGE: return TYP_ABZWEIG;
    case NAV_ABGAS_ABL: return TYP_ABLUFT;
    case NAV_WTAUSCHER: return TYP_WTAUSCHER;
    default: return TYP_KEIN;
  }
}

// The result 0 means that the type has no prompt, and the constructor then gives the node no click
// message either.
int CNavigate::PromptVonTyp(int typ) {
  switch (typ) {
    case TYP_WRZ: return 61216;
    case TYP_NEBENLUFT: return 132;
    case TYP_SCHORN: return 61218;
    case TYP_ROHR:
    case TYP_SAMMLER: return 61217;
    case TYP_KOPF: return 133;
    case TYP_WTAUSCHER: return 10594;
    case TYP_ABLUFT: return 10610;
    case TYP_SAUGER: return 10557;
    default: return 0;
  }
}

// The order matters: the prompt is derived from the type and the message from the prompt.
// SetNodeKey later changes the type alone, so prompt and message stay as they were set here.
CNavigate::CNavigate(int art, int nummer, CModul* modul) : m_nArt(art), m_nNummer(nummer), m_pModul(modul) {
  m_nTyp = TypVonArt(art, nummer);
  m_nPrompt = PromptVonTyp(m_nTyp);
  // Junctions and the trouser piece have no input of their own.
  m_nNachricht = m_nPrompt != 0 ? NAV_KLICK_NACHRICHT : 0;
}

// Adds to the caller's counters without resetting them, so they must be set before the call. A
// TYP_SAMMLER node does not count as a connecting piece.
void CNavigate::CountNodes(int& waerme, int& schorn, int& verb) const {
  FuerAlle([&](const CNavigate& k) {
    if (k.m_nTyp == TYP_WRZ) ++waerme;
    if (k.m_nTyp == TYP_SCHORN) ++schorn;
    if (k.m_nTyp == TYP_ROHR) ++verb;
  });
}

// With index 0 the nodes of the type met on the way are marked. A node whose number equals index
// is marked and ends its chain at once, its own branch included, while chains already waiting are
// still walked.
void CNavigate::SelectByKind(int typ, int index, int wert) {
  // Explicit stack of chains still to walk, so that long chains cannot exhaust the stack; a
  // branch is walked before the rest of its chain.
  std::vector<CNavigate*> ketten{this};
  while (!ketten.empty()) {
    CNavigate* k = ketten.back();
    ketten.pop_back();
    for (; k != nullptr; k = k->m_pNaechster.get()) {
      if (k->m_nTyp == typ) {
        if (index == 0) k->m_bSelektiert = wert;
        if (index == k->m_nNummer) {
          k->m_bSelektiert = wert;
          break;
        }
      }
      if (k->m_pZweig) {
        // The stack returns the last entry first, so the branch goes on top. The rest of the chain
        // may be null, in which case the for loop ends at once when it is taken up.
        ketten.push_back(k->m_pNaechster.get());
        ketten.push_back(k->m_pZweig.get());
        break;
      }
    }
  }
}

void CNavigate::ClearSelection() {
  // FuerAlle hands out const nodes, so their pointers are collected first and the nodes changed
  // after the walk.
  std::vector<CNavigate*> alle;
  FuerAlle([&](const CNavigate& k) { alle.push_back(const_cast<CNavigate*>(&k)); });
  for (CNavigate* k : alle) k->m_bSelektiert = 0;
}

void CNavigate::SetNodeKey(int typ, int belegung, int position, int wert) {
  m_nTyp = typ;
  m_nSelBelegung = belegung;
  m_nSelPosition = position;
  m_bSelektiert = wert;
}

// The result 0 can mean either that the key does not match or that the matching node is not
// selected.
int CNavigate::GetSelectionIf(int typ, int belegung, int position) const {
  return m_nTyp == typ && m_nSelBelegung == belegung && m_nSelPosition == position ? m_bSelektiert : 0;
}

// Gives a node and a collector number 1 directly behind it one common hit area: (0,0,10,10) and
// (10,0,20,10) both become (0,0,20,10). HitTest reaches the front node first, so a click on either
// half finds that one.
void CNavigate::JoinSplitRects() {
  std::vector<CNavigate*> alle;
  FuerAlle([&](const CNavigate& k) { alle.push_back(const_cast<CNavigate*>(&k)); });
  for (CNavigate* k : alle) {
    CNavigate* n = k->m_pNaechster.get();
    if (n == nullptr || n->m_nTyp != TYP_SAMMLER || n->m_nNummer != 1) continue;
    const CNavRect u = k->m_rcHit.Vereinigung(n->m_rcHit);
    k->m_rcHit = u;
    n->m_rcHit = u;
  }
}

std::string CNavigate::GetIndexText() const { return " " + std::to_string(m_nNummer); }

CNavigate* CNavigate::HitTest(int x, int y) {
  CNavigate* treffer = nullptr;
  // Node, then its next chain, then its branch: a depth-first walk with the branch waiting.
  std::vector<CNavigate*> offen{this};
  while (!offen.empty() && treffer == nullptr) {
    CNavigate* k = offen.back();
    offen.pop_back();
    if (k == nullptr) continue;
    if (k->m_rcHit.Enthaelt(x, y)) treffer = k;
    // The next chain is pushed last and so taken first, the reverse of SelectByKind. Where hit
    // areas overlap, the node reached first wins. Null entries are dropped when they are taken
    // from the stack.
    offen.push_back(k->m_pZweig.get());
    offen.push_back(k->m_pNaechster.get());
  }
  return treffer;
}

// On entry versatz holds a request, on return the shift used: -200 gives 0 on a wide node and -200
// otherwise, -1 gives 300 on a wide node and 0 otherwise, and other values give 0. With -1 on a
// wide node, x = 50 is tested as 350. versatz is overwritten even when nothing is hit, so set it
// anew before each call. The result points into m_lstMarker.
const CNavPosM* CNavigate::HitTestList(int x, int y, int& versatz) const {
  int shift = 0;
  if (versatz == -200) shift = m_bBreit ? 0 : -200;
  if (versatz == -1) shift = m_bBreit ? 300 : 0;
  versatz = shift;
  for (const CNavPosM& m : m_lstMarker)
    if (m.m_rc.Enthaelt(x + shift, y)) return &m;
  return nullptr;
}

CNavigate::~CNavigate() {
  // Unlink the chains first so that destroying a long chain does not recurse per node.
  DeleteTree(m_pNaechster);
  DeleteTree(m_pZweig);
}

// Takes over the root, so wurzel is null afterwards; a null root does nothing. The children of
// each node are moved to the list before the node dies, so its destructor finds both links empty
// and the call depth stays constant however long the chain is.
void CNavigate::DeleteTree(std::unique_ptr<CNavigate>& wurzel) {
  std::vector<std::unique_ptr<CNavigate>> offen;
  if (wurzel) offen.push_back(std::move(wurzel));
  while (!offen.empty()) {
    std::unique_ptr<CNavigate> k = std::move(offen.back());
    offen.pop_back();
    if (k->m_pNaechster) offen.push_back(std::move(k->m_pNaechster));
    if (k->m_pZweig) offen.push_back(std::move(k->m_pZweig));
  }
}

namespace {
// Goes by m_nArt, which SetNodeKey leaves alone, and not by m_nTyp.
bool IstQuellKnoten(const CNavigate& k) {
  return k.m_nArt == CNavigate::NAV_WRZ_NEU || k.m_nArt == CNavigate::NAV_NEB_NEU ||
         k.m_nArt == CNavigate::NAV_ABGAS_ABL;
}
}  // namespace

// Starts from the root on each call. To append many nodes, keep one CNavigateEnde, which remembers
// its place; m_bZweigZu in the nodes carries the open or closed state between calls.
void CNavigate::AppendNode(std::unique_ptr<CNavigate>& wurzel, std::unique_ptr<CNavigate> knoten) {
  CNavigateEnde(wurzel).AppendNode(std::move(knoten));
}

// Example: junction A, pipe R and source W are appended in turn. A fills the free slot, R goes
// into A's branch because A is open, and W follows R and closes A, so the next node lands in A's
// m_pNaechster. The object holds plain pointers into the tree, so the tree must not be deleted or
// rearranged while it is in use.
void CNavigateEnde::AppendNode(std::unique_ptr<CNavigate> knoten) {
  // A junction node on the remembered way that was closed since: the way is walked again.
  for (const CNavigate* j : m_offen) {
    if (j->m_bZweigZu) {
      // Clearing m_offen invalidates the iterators of the range loop, so the break must follow
      // before the next step.
      m_offen.clear();
      m_pSlot = m_pWurzel;
      break;
    }
  }
  while (*m_pSlot) {
    CNavigate* k = m_pSlot->get();
    if (k->m_nArt == CNavigate::NAV_ABZWEIGE && !k->m_bZweigZu) {
      // An open junction: the tree goes on in its branch.
      m_offen.push_back(k);
      m_pSlot = &k->m_pZweig;
    } else {
      m_pSlot = &k->m_pNaechster;
    }
  }
  // Must be determined before the node is moved into the tree, since knoten is empty after that.
  const bool quelle = knoten && IstQuellKnoten(*knoten);
  *m_pSlot = std::move(knoten);
  if (!quelle || m_offen.empty()) return;
  // A source node ends every open branch on the way; the tree goes on past the outermost one.
  for (CNavigate* j : m_offen) j->m_bZweigZu = true;
  // With junctions A and B open, B inside A's branch, the tree goes on behind A. This address must
  // be taken before m_offen is cleared.
  m_pSlot = &m_offen.front()->m_pNaechster;
  m_offen.clear();
}

namespace {
CStrukturDialoge& Dialoge() {
  // Created on first use, so that a registration during program start does not depend on the order
  // in which static objects are set up.
  static CStrukturDialoge d;
  return d;
}
// One value for the whole process and not per document; SetAbschnitteMF writes it and
// GetAbschnitteMF reads it.
int g_nAbschnitteMF = 0;
}  // namespace

// Returns the previous set, so that the caller can put it back later.
CStrukturDialoge RegistriereStrukturDialoge(CStrukturDialoge dialoge) {
  return std::exchange(Dialoge(), std::move(dialoge));
}
const CStrukturDialoge& GetStrukturDialoge() { return Dialoge(); }

namespace struktur_intern {

void SetAbschnitteMF(int n) { g_nAbschnitteMF = n; }

bool IstCode(const CAufBauE& a, std::uint32_t code) { return a.GetAnordnung() == code; }

// Maps the arrangement code to the case kept in m_nArt. Where the two builds differ, a multiple
// occupancy goes by the occupancy number and a single one by erster: 0x10000210 gives 2 for
// occupancy 3, but 1 for a later section of a single occupancy. An unlisted code keeps the case
// passed in as bisher.
int FallNachAnordnung(const CAufBauE& a, bool erster, bool mehrfach, int belegung, int bisher) {
  switch (a.GetAnordnung()) {
    case 0x10000000u:
    case 0x20001000u:
    case 0x20001230u:
    case 0x20003000u:
    case 0x20010000u:
    case 0x20010230u:
    case 0x20012000u: return 0;
    case 0x10000110u:
    case 0x20001110u:
    case 0x20003110u:
    case 0x20012110u: return 1;
    case 0x10000120u:
    case 0x20001120u:
    case 0x20003120u:
    case 0x20012120u: return 2;
    case 0x20001130u:
    case 0x20010130u: return 3;
    case 0x10000210u:
      if (mehrfach) return belegung == 1 ? 0 : 2;
      return erster ? 0 : 1;
    case 0x10000220u:
      if (mehrfach) return belegung == 1 ? 0 : 2;
      return erster ? 0 : 2;
    case 0x20001210u: return erster ? 0 : 1;
    case 0x20001220u: return erster ? 0 : 2;
    default: return bisher;
  }
}

void SetzeFall(CRohr& r, int fall) {
  // The comparison needs the old case, so it comes before the assignment. A changed case turns an
  // existing entry to status 3; status 0, nothing entered yet, stays.
  if (r.m_nArt != fall && r.m_nEingabeStatus != 0) r.m_nEingabeStatus = 3;
  r.m_nArt = fall;
}

}  // namespace struktur_intern

int CZenthorDoc::GetAbschnitteMF() { return g_nAbschnitteMF; }

// --- array sizes ---------------------------------------------------------------------------------

namespace {
// Brings the list to anzahl modules, with a negative number taken as 0. Growing appends new
// modules at the end; shrinking removes the surplus in one block, from index ab on or from the end
// when ab is -1.
template <class T>
void SetzeAnzahl(CModulListe<T>& arr, int anzahl, int behalten, int ab) {
  anzahl = std::max(anzahl, 0);
  if (arr.GetSize() > anzahl) {
    // With behalten set, a longer list keeps its surplus modules, so the size may exceed anzahl
    // afterwards.
    if (behalten != 0) return;
    const int weg = arr.GetSize() - anzahl;
    int start = ab == -1 ? anzahl : ab;
    // Keeps the whole block inside the list. From 5 modules to 3 with ab = 4, two must go, so the
    // start moves back to 3 and indexes 3 and 4 are removed.
    start = std::clamp(start, 0, arr.GetSize() - weg);
    arr.DeleteAt(start, weg);
    return;
  }
  while (arr.GetSize() < anzahl) arr.template Emplace<T>();
}
}  // namespace

// The document's fixed members are linked when it is made; of a list only the modules just added
// need their document. Linking the whole list on every resize made a build quadratic in its size.
template <class T>
void CZenthorDoc::SetzeListenAnzahl(CModulListe<T>& arr, int anzahl, int behalten, int ab) {
  // Must be read before the resize. After shrinking it is not below the new size, so the loop does
  // not run.
  const int vorher = arr.GetSize();
  SetzeAnzahl(arr, anzahl, behalten, ab);
  for (int i = vorher; i < arr.GetSize(); ++i) arr.Get(i)->SetzeDokument(this);
}

void CZenthorDoc::SetzeWaermeAnzahl(int anzahl, int behalten, int ab) {
  SetzeListenAnzahl(m_arrWaerme, anzahl, behalten, ab);
}
void CZenthorDoc::SetzeVerbAnzahl(int anzahl, int behalten, int ab) {
  SetzeListenAnzahl(m_arrVerb, anzahl, behalten, ab);
}
void CZenthorDoc::SetzeSchornAnzahl(int anzahl, int behalten, int ab) {
  SetzeListenAnzahl(m_arrSchorn, anzahl, behalten, ab);
}

// --- chain and lists -----------------------------------------------------------------------------

void CZenthorDoc::LoeseKette() {
  // Resetting the root makes a second call harmless. The functions below that remove modules call
  // this before their first DeleteAt, while the linked modules still exist.
  if (m_pWurzel == nullptr) return;
  m_pWurzel->TrenneKette();
  m_pWurzel = nullptr;
}

void CZenthorDoc::LoescheQuerschnittsListen() {
  m_arrQuerschnittErgebnisse.clear();
  m_arrQuerschnittErgebnisseMF.DeleteAll();
}

// Switching on also marks two pressure values as user entries; switching off clears the flag but
// leaves those marks. Either way each heat generator with an entry gets the error status, even if
// its flag was already right, while status 0 stays.
void CZenthorDoc::SetzeUeberdruckbetrieb(int an) {
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = m_arrWaerme.Get(i);
    if (w == nullptr) continue;
    if (an != 0) {
      w->m_PwuFlag = 1;
      w->m_PwVL.m_nStatus = CWerte::STATUS_BENUTZER;
      w->m_PwuVL.m_nStatus = CWerte::STATUS_BENUTZER;
    } else {
      w->m_PwuFlag = 0;
    }
    if (w->m_nEingabeStatus != 0) w->m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  }
}

// --- modules of the previous build ---------------------------------------------------------------

void CZenthorDoc::InitSchorn(int index) {
  if (index < 0 || index >= m_arrSchorn.GetSize()) return;
  CSchorn* s = m_arrSchorn.Get(index);
  s->m_pAufBau = &m_AufBau;
  if (m_nSchornVorschlag == 1 || m_nSchornVorschlag == 2) {
    CWDouble* zonen[] = {&s->m_fF, &s->m_LF, &s->m_fK, &s->m_LK, &s->m_fW, &s->m_LW};
    for (CWDouble* z : zonen) z->m_nStatus = CWerte::STATUS_VORSCHLAG;
    // No proposal is fetched for this pair below, so old numbers are cleared here.
    s->m_fW.m_dWert = 0.0;
    s->m_LW.m_dWert = 0.0;
    s->fnGetVorschlag(&s->m_fF);
    s->fnGetVorschlag(&s->m_fK);
  } else if (m_nSchornVorschlag == 3) {
    CWDouble* zonen[] = {&s->m_fF, &s->m_LF, &s->m_fK, &s->m_LK, &s->m_fW, &s->m_LW, &s->m_L4, &s->m_f4};
    for (CWDouble* z : zonen) {
      // A value whose status is already 0 keeps its number; the others lose both status and
      // number.
      if (z->m_nStatus != 0) {
        z->m_nStatus = 0;
        z->m_dWert = 0.0;
      }
    }
  }
  s->m_bAbzweigMarke = 0;
  s->m_bAufsatz = 0;
  s->m_bTeilstueck = 0;
}

// The new module must already carry its m_nBelegung, since that is the key. The first match is
// assigned as a whole, and without one the module stays as built. The test a != s skips the module
// itself in case both lists hold it.
void CZenthorDoc::UebernehmeAltSchorn(int index, const CModulListe<CSchorn>& alt) {
  if (index < 0 || index >= m_arrSchorn.GetSize()) return;
  CSchorn* s = m_arrSchorn.Get(index);
  for (int i = 0; i < alt.GetSize(); ++i) {
    const CSchorn* a = alt.Get(i);
    if (a != nullptr && a != s && a->m_nBelegung == s->m_nBelegung) {
      *s = *a;
      return;
    }
  }
}

void CZenthorDoc::UebernehmeAltWaerme(int index, const CModulListe<CWaerme>& alt) {
  if (index < 0 || index >= m_arrWaerme.GetSize()) return;
  CWaerme* w = m_arrWaerme.Get(index);
  for (int i = 0; i < alt.GetSize(); ++i) {
    const CWaerme* a = alt.Get(i);
    // The position belongs to the key because one occupancy can have several heat generators: the
    // new module 2/1 takes over from the old 2/1, not from 2/2.
    if (a != nullptr && a != w && a->m_nBelegung == w->m_nBelegung && a->m_nPosition == w->m_nPosition) {
      *w = *a;
      return;
    }
  }
}

void CZenthorDoc::UebernehmeAltVerb(int index, const CModulListe<CVerb>& alt) {
  if (index < 0 || index >= m_arrVerb.GetSize()) return;
  CVerb* v = m_arrVerb.Get(index);
  for (int i = 0; i < alt.GetSize(); ++i) {
    const CVerb* a = alt.Get(i);
    if (a != nullptr && a != v && a->m_nBelegung == v->m_nBelegung && a->m_nPosition == v->m_nPosition) {
      *v = *a;
      // Cleared after the assignment, so that a mark from the previous build cannot come along
      // with the copied data.
      v->m_bAnschluss = 0;
      return;
    }
  }
}

void CZenthorDoc::UebernehmeAltRaum(int index, const CModulListe<CAufRaum_MF>& alt) {
  if (index < 0 || index >= m_arrAufRaumMF.GetSize()) return;
  CAufRaum_MF* r = m_arrAufRaumMF.Get(index);
  for (int i = 0; i < alt.GetSize(); ++i) {
    const CAufRaum_MF* a = alt.Get(i);
    if (a != nullptr && a != r && a->m_nRaumGruppe == r->m_nRaumGruppe) {
      // Just these four members are carried over; the rest of the room record stays as the new
      // build made it.
      r->m_RaumArt = a->m_RaumArt;
      r->m_Foerderdruck = a->m_Foerderdruck;
      r->m_Exponent = a->m_Exponent;
      r->m_nEingabeStatus = a->m_nEingabeStatus;
      return;
    }
  }
}

// --- rooms ----------------------------------------------------------------------------------------

void CZenthorDoc::OrdneAufstellraeumeZu() {
  const int n = m_arrWaerme.GetSize();
  const int raeume = m_arrAufRaumMF.GetSize();
  m_arrWaermeRaum.assign(static_cast<std::size_t>(n), nullptr);
  for (int i = 0; i < n; ++i) {
    CWaerme* w = m_arrWaerme.Get(i);
    if (w == nullptr) continue;
    // Room record i belongs to heat generator i; one that is missing leaves the heat generator's
    // own room number (a damaged or older file must not make the link read past the rooms).
    if (i < raeume && m_arrAufRaumMF.Get(i) != nullptr) w->m_RaumNr.m_nWert = m_arrAufRaumMF.Get(i)->m_nRaumGruppe;
    CAufRaum_MF* raum = nullptr;
    if (m_nRaumModusMF != 0) {
      if (raeume > 0) raum = m_arrAufRaumMF.Get(0);
    } else {
      // The first record with the right group wins. With groups 1, 2, 1 the heat generators 0 and
      // 2 both get record 0, so they share one room's values.
      for (int k = 0; k < raeume && raum == nullptr; ++k) {
        CAufRaum_MF* r = m_arrAufRaumMF.Get(k);
        if (r != nullptr && r->m_nRaumGruppe == w->m_RaumNr.m_nWert) raum = r;
      }
    }
    m_arrWaermeRaum[static_cast<std::size_t>(i)] = raum;
    // The heat generator reads its room's supply pressure in its check; in one common room the
    // single-occupancy room holds the values.
    w->m_pRaumMF = raum;
    w->m_pRaum = m_nRaumModusMF != 0 ? &m_AufRaum : nullptr;
  }
}

CAufRaum_MF* CZenthorDoc::GetAufstellraum(const CWaerme* waerme) const {
  // The second bound covers heat generators added since the last assignment, which have no entry
  // yet. One that is not found gives null.
  for (int i = 0; i < m_arrWaerme.GetSize() && i < static_cast<int>(m_arrWaermeRaum.size()); ++i)
    if (m_arrWaerme.Get(i) == waerme) return m_arrWaermeRaum[static_cast<std::size_t>(i)];
  return nullptr;
}

// --- combustion-air parts ---------------------------------------------------------------------------

void CZenthorDoc::PruefeLuftVerb(int index, int flag) {
  if (index < 0 || index >= m_arrVerb.GetSize()) return;
  CVerb* v = m_arrVerb.Get(index);
  if (flag != 0) {
    v->m_nArt = 3;
    v->ErzeugeVerbLuft(&m_AufBau);
    return;
  }
  // A piece that loses case 3 falls back to 0, and an existing entry goes to status 3 as in
  // SetzeFall.
  if (v->m_nArt == 3) {
    v->m_nArt = 0;
    if (v->m_nEingabeStatus != 0) v->m_nEingabeStatus = 3;
  } else if (m_AufBau.IstAnordnung(0x1000) || m_AufBau.IstAnordnung(0x3000)) {
    v->ErzeugeVerbLuft(&m_AufBau);
  }
}

void CZenthorDoc::PruefeLuftSchorn(int* konzentrisch, int index) {
  if (index < 0 || index >= m_arrSchorn.GetSize()) return;
  CSchorn* s = m_arrSchorn.Get(index);
  // The top attachment: the topmost section (index 0 of a multiple occupancy, the section whose
  // number is the section count in a single occupancy).
  const bool aufsatz =
      m_AufBau.m_Aufsatz.m_nWert != 0 && (IsMehrfach() ? index == 0 : s->m_nBelegung == m_arrSchorn.GetSize());
  if (konzentrisch != nullptr && *konzentrisch != 0 && !aufsatz) {
    s->m_nArt = 3;
    s->ErzeugeVerbLuft(&m_AufBau);
    // Reports back through the pointer: if the caller passes the same variable for the next
    // section, that section is no longer treated as concentric.
    if (m_AufBau.IstAnordnung(0x200)) *konzentrisch = 0;
    return;
  }
  // The section of the top attachment keeps its case and gets no air part here.
  if (aufsatz) return;
  if (m_AufBau.IstAnordnung(0x2000) || m_AufBau.IstAnordnung(0x3000)) s->ErzeugeVerbLuft(&m_AufBau);
  s->m_nArt = struktur_intern::FallNachAnordnung(m_AufBau, index == 0, IsMehrfach(), s->m_nBelegung, s->m_nArt);
}

// --- removing by a smaller structure ------------------------------------------------------------------

namespace {
// Occupancy and position count from 1, the table from 0: occupancy 3, position 1 is At(2, 0).
// Numbers outside the table are ignored.
void LoescheEintrag(CWShortMatrix& tabelle, int belegung, int position) {
  if (tabelle.Gueltig(belegung - 1, position - 1)) tabelle.At(belegung - 1, position - 1).m_nWert = 0;
}

// Callers must name T, because it cannot be deduced from a lambda through std::function. vorher
// runs while the module still exists, so it can read the module's position.
template <class T>
bool LoescheWo(CModulListe<T>& arr, const std::function<bool(const T&)>& trifft,
               const std::function<void(const T&)>& vorher) {
  bool geloescht = false;
  // Runs backwards, so that a deletion does not shift modules still to be checked.
  for (int i = arr.GetSize() - 1; i >= 0; --i) {
    T* m = arr.Get(i);
    if (m == nullptr || !trifft(*m)) continue;
    vorher(*m);
    arr.DeleteAt(i);
    geloescht = true;
  }
  return geloescht;
}

// Sends modules of status 1 back to 3; modules with another status, such as 0, are left alone.
template <class T>
void Ueberpruefen(CModulListe<T>& arr) {
  for (int i = 0; i < arr.GetSize(); ++i)
    if (T* m = arr.Get(i); m != nullptr && m->m_nEingabeStatus == 1) m->m_nEingabeStatus = 3;
}
}  // namespace

// Needs the old structure still in m_AufBau, since the difference to neu decides what goes. Table
// entries are cleared in neu, ready for the coming build.
void CZenthorDoc::EntferneAbschnitteUndBelegungen(CAufBauE& neu) {
  LoeseKette();
  // Counts of the current structure and of the new one ("Abschnitte" and the occupancies).
  const int altAbschnitte = m_AufBau.m_AbsSchorn.m_nWert;
  const int neuAbschnitte = neu.m_AbsSchorn.m_nWert;
  const int altBelegungen = m_AufBau.m_Belegungen.m_nWert;
  const int neuBelegungen = neu.m_Belegungen.m_nWert;
  bool schornWeg = false, waermeWeg = false, verbWeg = false;

  if (neuAbschnitte < altAbschnitte) {
    // With 3 old sections, 1 new one and 2 occupancies before and after, numbers 5 and 4 are
    // removed in that order. A number without a module is passed over.
    int nummer = altAbschnitte + neuBelegungen;
    for (int k = 0; k < altAbschnitte - neuAbschnitte; ++k, --nummer) {
      for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
        CSchorn* s = m_arrSchorn.Get(i);
        if (s == nullptr || s->m_nBelegung != nummer) continue;
        LoescheEintrag(neu.m_GruppeSchorn, nummer, 1);
        m_arrSchorn.DeleteAt(i);
        schornWeg = true;
        break;
      }
    }
  }
  if (neuBelegungen < altBelegungen) {
    for (int j = neuBelegungen + 1; j <= altBelegungen; ++j) {
      // The operator |= evaluates its right side in any case; a short-circuit || would skip the
      // deletion once the flag is set.
      schornWeg |= LoescheWo<CSchorn>(
          m_arrSchorn, [j](const CSchorn& s) { return s.m_nBelegung == j; },
          [&neu, j](const CSchorn&) { LoescheEintrag(neu.m_GruppeSchorn, j, 1); });
      waermeWeg |= LoescheWo<CWaerme>(
          m_arrWaerme, [j](const CWaerme& w) { return w.m_nBelegung == j; },
          [&neu, j](const CWaerme& w) { LoescheEintrag(neu.m_GruppeWaerme, j, w.m_nPosition); });
      verbWeg |= LoescheWo<CVerb>(
          m_arrVerb, [j](const CVerb& v) { return v.m_nBelegung == j; },
          [&neu, j](const CVerb& v) { LoescheEintrag(neu.m_GruppeVerb, j, v.m_nPosition); });
    }
  }
  // More occupancies put all three lists up for checking, more sections just the sections. After
  // removals, only a list that really lost a module is affected.
  const bool mehrBelegungen = neuBelegungen > altBelegungen;
  if (neuAbschnitte > altAbschnitte || mehrBelegungen || schornWeg) Ueberpruefen(m_arrSchorn);
  if (mehrBelegungen || waermeWeg) Ueberpruefen(m_arrWaerme);
  if (mehrBelegungen || verbWeg) Ueberpruefen(m_arrVerb);
}

// Handles the occupancies present in both structures; those that disappear belong to
// EntferneAbschnitteUndBelegungen. The modules that remain keep their input status.
void CZenthorDoc::EntferneWaermeerzeuger(CAufBauE& neu) {
  const int belegungen = std::min(m_AufBau.m_Belegungen.m_nWert, neu.m_Belegungen.m_nWert);
  // The limit of each occupancy's connecting pieces: the position of the piece that the heat
  // generator at the first removed position feeds, read while the chain is still linked. It is
  // found per occupancy; one limit for the whole call would cut the pieces of a later occupancy
  // at a position that belongs to another one. 99 (nothing removed) when no piece is linked.
  std::vector<int> grenze(static_cast<std::size_t>(std::max(belegungen, 0)), 99);
  std::vector<int> neuAnzahl(grenze.size(), 0);
  bool etwas = false;
  for (int j = 0; j < belegungen; ++j) {
    const int d = neu.GetWaermeerzeuger(j);
    neuAnzahl[static_cast<std::size_t>(j)] = d;
    if (d >= m_AufBau.GetWaermeerzeuger(j)) {
      // -1 marks an occupancy that loses nothing; 0 cannot serve, as it means that all its heat
      // generators go.
      neuAnzahl[static_cast<std::size_t>(j)] = -1;
      continue;
    }
    etwas = true;
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
      const CWaerme* w = m_arrWaerme.Get(i);
      // Position d + 1 is the first to go. From 4 heat generators to 2 that is position 3; if it
      // feeds the piece at position 3, the heat generators 3 and 4 and the pieces from 3 on are
      // removed below.
      if (w == nullptr || w->m_nBelegung != j + 1 || w->m_nPosition != d + 1) continue;
      for (int k = 0; k < m_arrVerb.GetSize(); ++k)
        if (const CVerb* v = m_arrVerb.Get(k); v != nullptr && v->m_pVorgaenger == w)
          grenze[static_cast<std::size_t>(j)] = v->m_nPosition;
    }
  }
  // If no occupancy shrinks, the chain stays linked.
  if (!etwas) return;
  LoeseKette();
  for (int j = 0; j < belegungen; ++j) {
    const int d = neuAnzahl[static_cast<std::size_t>(j)];
    if (d < 0) continue;
    const int belegung = j + 1;
    const int p = grenze[static_cast<std::size_t>(j)];
    LoescheWo<CWaerme>(
        m_arrWaerme, [belegung, d](const CWaerme& w) { return w.m_nBelegung == belegung && w.m_nPosition > d; },
        [&neu, belegung](const CWaerme& w) { LoescheEintrag(neu.m_GruppeWaerme, belegung, w.m_nPosition); });
    LoescheWo<CVerb>(
        m_arrVerb, [belegung, p](const CVerb& v) { return v.m_nBelegung == belegung && v.m_nPosition >= p; },
        [&neu, belegung](const CVerb& v) { LoescheEintrag(neu.m_GruppeVerb, belegung, v.m_nPosition); });
  }
}
