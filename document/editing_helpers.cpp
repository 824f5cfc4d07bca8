// Editing operations of the document on its module arrays: comparing an edited section with its
// state before, copying one module's data onto its siblings, finding modules, the current
// module of the input pages, joining and splitting pipe sections and the rehabilitation
// conversion of the chimney sections.
#include <cmath>

#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"

namespace {

// Keeps the sections of the document's module arrays in step with each other while the user edits
// them. The page take-overs at the end compare the edited section with its working copy first,
// then store the copy, then spread the data to other sections. Copies within a group replace whole
// objects and put each target's own structure marks back. Joining and splitting shift lengths,
// heights and resistance entries between two sections, and the conversion shifts a chimney
// section's data between inner pipe and shell. Input status steers much of this: the comparisons
// accept 1 and 3, the conversion takes 1 and leaves 3.
bool KomplettOderGeaendert(const CQUARNBase& m) { return m.m_nEingabeStatus == 1 || m.m_nEingabeStatus == 3; }

// The marks a section carries for the structure, which a copy of another section's data must
// not take over.
struct Strukturmarken {
  // Must be built before the target is overwritten; afterwards it would only save the source's
  // marks.
  explicit Strukturmarken(const CRohr& r)
      : belegung(r.m_nBelegung),
        position(r.m_nPosition),
        anschluss(r.m_bAnschluss),
        aufsatz(r.m_bAufsatz),
        abzweig(r.m_bAbzweigMarke),
        teil(r.m_bTeilstueck) {}
  void Zurueck(CRohr& r) const {
    r.m_nBelegung = belegung;
    r.m_nPosition = position;
    r.m_bAnschluss = anschluss;
    r.m_bAufsatz = aufsatz;
    r.m_bAbzweigMarke = abzweig;
    r.m_bTeilstueck = teil;
  }
  int belegung, position, anschluss, aufsatz, abzweig, teil;
};

template <class T>
int IndexVon(const CModulListe<T>& arr, const T* m) {
  for (int i = 0; i < arr.GetSize(); ++i)
    if (arr.Get(i) == m) return i;
  // A module that is not in the array gives 0, the same answer as the first module, so callers
  // cannot tell the two apart.
  return 0;
}

}  // namespace

// --- comparisons -----------------------------------------------------------------------------------

int CZenthorDoc::IstQuerschnittGeaendert(const CSchorn& a, const CSchorn& k) const {
  // Three cases count as unchanged whatever the values are: structure value 2 for the breeches
  // piece, a section marked as a split's second part, and an input status other than 1 or 3.
  if (m_AufBau.m_Hosenstueck.m_nWert == 2 || a.m_bTeilstueck != 0 || !KomplettOderGeaendert(a)) return 0;
  if (a.m_Dh.m_dWert != k.m_Dh.m_dWert || a.m_a.m_dWert != k.m_a.m_dWert || a.m_b.m_dWert != k.m_b.m_dWert ||
      a.m_QForm.m_nWert != k.m_QForm.m_nWert)
    return 1;
  // The shell's dimensions count only where GetArt is not 0; for kind 0 a difference there is
  // ignored.
  if (a.GetArt() != 0 &&
      (a.m_MantelDh.m_dWert != k.m_MantelDh.m_dWert || a.m_MantelA1.m_dWert != k.m_MantelA1.m_dWert ||
       a.m_MantelB.m_dWert != k.m_MantelB.m_dWert || a.m_MantelQForm.m_nWert != k.m_MantelQForm.m_nWert))
    return 1;
  return 0;
}

int CZenthorDoc::IstWandaufbauGeaendert(const CRohr& a, const CRohr& k) const {
  if (a.m_bTeilstueck != 0 || k.m_bTeilstueck != 0 || !KomplettOderGeaendert(a)) return 0;
  return a.m_Wandaufbau != k.m_Wandaufbau ? 1 : 0;
}

// --- copies onto other modules ----------------------------------------------------------------------

namespace {
void KopiereAufAlleSchorn(CModulListe<CSchorn>& arr, const CSchorn& quelle, int hose, int maske) {
  for (int i = 0; i < arr.GetSize(); ++i) {
    CSchorn* s = arr.Get(i);
    // A split's second part is left out because it follows the first part; the source is
    // recognised by its address.
    if (s == nullptr || s == &quelle || s->m_bTeilstueck != 0) continue;
    // With the breeches piece in the chimney, section 0 keeps its own data: of sections 0, 1 and 2
    // with source 1, only 2 is a target.
    if (hose == 2 && i == 0) continue;
    s->KopiereGruppen(quelle, maske);
  }
}
}  // namespace

void CZenthorDoc::KopiereQuerschnittAufAlle(const CSchorn& abschnitt) {
  KopiereAufAlleSchorn(m_arrSchorn, abschnitt, m_AufBau.m_Hosenstueck.m_nWert, CRohr::KOPIE_QUERSCHNITT);
}

void CZenthorDoc::KopiereBauartAufAlle(const CSchorn& abschnitt) {
  KopiereAufAlleSchorn(m_arrSchorn, abschnitt, m_AufBau.m_Hosenstueck.m_nWert, CRohr::KOPIE_KONSTRUKTION);
}

void CZenthorDoc::CopyWaermeToSameType(const CWaerme& waerme) {
  // Group 0 stands for no group; without this exit an ungrouped appliance would overwrite the
  // other ungrouped ones.
  if (waerme.m_nGruppe == 0) return;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = m_arrWaerme.Get(i);
    if (w == nullptr || w == &waerme || w->m_nGruppe != waerme.m_nGruppe) continue;
    // The assignment replaces the whole object, so the target's occupancy and position are held
    // here; FindModul identifies a module by this pair.
    const int belegung = w->m_nBelegung, position = w->m_nPosition;
    *w = waerme;
    w->m_nBelegung = belegung;
    w->m_nPosition = position;
  }
}

void CZenthorDoc::CopyVerbToSameType(const CVerb& verb) {
  if (verb.m_nGruppe == 0) return;
  for (int i = 0; i < m_arrVerb.GetSize(); ++i) {
    CVerb* v = m_arrVerb.Get(i);
    if (v == nullptr || v == &verb || v->m_nGruppe != verb.m_nGruppe) continue;
    const Strukturmarken marken(*v);
    *v = verb;
    marken.Zurueck(*v);
  }
}

void CZenthorDoc::CopySchornToSameType(const CSchorn& schorn) {
  if (schorn.m_nGruppe == 0) return;
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
    CSchorn* s = m_arrSchorn.Get(i);
    if (s == nullptr || s == &schorn || s->m_nGruppe != schorn.m_nGruppe) continue;
    const Strukturmarken marken(*s);
    *s = schorn;
    marken.Zurueck(*s);
  }
}

// --- finding modules ---------------------------------------------------------------------------------

CQUARNBase* CZenthorDoc::FindModul(int art, int belegung, int position) {
  auto suche = [belegung, position](auto& arr) -> CQUARNBase* {
    for (int i = 0; i < arr.GetSize(); ++i) {
      auto* m = arr.Get(i);
      if (m != nullptr && m->m_nBelegung == belegung && m->m_nPosition == position) return m;
    }
    return nullptr;
  };
  switch (art) {
    case MODUL_WAERME: return suche(m_arrWaerme);
    case MODUL_SCHORN: return suche(m_arrSchorn);
    case MODUL_VERB: return suche(m_arrVerb);
    case MODUL_SKOPF: return &m_SKopf;
    default: return nullptr;
  }
}

void CZenthorDoc::SetCurrentWaerme(const CWaerme* m) { m_nAktWaerme = IndexVon(m_arrWaerme, m); }
void CZenthorDoc::SetCurrentVerb(const CVerb* m) { m_nAktVerb = IndexVon(m_arrVerb, m); }
void CZenthorDoc::SetCurrentSchorn(const CSchorn* m) { m_nAktSchorn = IndexVon(m_arrSchorn, m); }

// --- joining and splitting ----------------------------------------------------------------------------

int CZenthorDoc::ZusammRohr(int art, double wert, CRohr* weg, CRohr* bleibt, int* anzahl, int* geteilt) {
  // Answers 1 after a completed join, 0 when nothing was joined. The section weg is only read;
  // taking it out of its array is not done here.
  if (weg == nullptr || bleibt == nullptr || weg == bleibt) return 0;
  // Saved before the breeches entry is removed and the lists are merged, so that a failed merge
  // can undo both steps together.
  const CZeta gesichert = bleibt->m_Zeta;
  // The join goes ahead unasked when the count is missing or 0 or no dialog is installed. The
  // dialog's second argument is 0 for a connecting pipe, otherwise 1.
  if (anzahl != nullptr && *anzahl > 0) {
    const auto& frage = GetStrukturDialoge().zusammenfuehren;
    if (frage && !frage(art, dynamic_cast<CVerb*>(weg) != nullptr ? 0 : 1)) return 0;
  }
  if (art == 1) bleibt->m_Zeta.LoescheEintragNachTyp(CEinzelWiderstand::TYP_HOSENSTUECK, 1);
  if (!bleibt->m_Zeta.FuegeEintraegeHinzu(weg->m_Zeta)) {
    bleibt->m_Zeta = gesichert;
    return 0;
  }
  bleibt->m_L.m_dWert += weg->m_L.m_dWert;
  bleibt->m_H.m_dWert += weg->m_H.m_dWert;
  bleibt->fnWechselEingabe(&bleibt->m_L);
  // The check sees the joined values. A failure sets the error status, but the join still counts
  // as done.
  bleibt->m_nEingabeStatus = bleibt->fnPlausi(nullptr, nullptr) != 0 ? CQUARNBase::EINGABE_FEHLER : 1;
  bleibt->m_bTeilstueck = 0;
  // The count is the structure's 0-based section value: a count of 0 (one section left) was
  // already reduced by the user and is not counted below it.
  if (anzahl != nullptr && *anzahl > 0) --*anzahl;
  if (geteilt != nullptr) *geteilt = 0;
  return 1;
}

// Shares section 0 out between itself and section 1 of the chimney or connecting-pipe array;
// section 1 must already exist. With art 1 the split is made at a breeches piece. Success shows
// only in m_bGeteilt, set at the very end, so an early return leaves that flag as it was.
void CZenthorDoc::SplitRohr(int art, int schorn, int flag) {
  CRohr* erster = nullptr;
  CRohr* zweiter = nullptr;
  if (schorn != 0) {
    if (m_arrSchorn.GetSize() < 2) return;
    erster = m_arrSchorn.Get(0);
    zweiter = m_arrSchorn.Get(1);
  } else {
    if (m_arrVerb.GetSize() < 2) return;
    erster = m_arrVerb.Get(0);
    zweiter = m_arrVerb.Get(1);
  }
  if (erster->m_nEingabeStatus != 1) return;
  if (flag != 0 && zweiter->m_nEingabeStatus != 0) return;
  const int befehl = schorn != 0 ? qkcmd::ID_SCHORNSTEIN : qkcmd::ID_VERBINDUNGSSTUECK;
  std::int32_t& aktuell = schorn != 0 ? m_nAktSchorn : m_nAktVerb;

  // The second part of a breeches-piece split: its own cross-section when it has one, else the
  // diameter of half the first part's area.
  int form = QFORM_RUND;
  double d = 0.0, a = 0.0, b = 0.0;
  // A cancelled dialog leaves the first part as it was, without the breeches piece inserted for it.
  const CZeta zetaVorher = erster->m_Zeta;
  if (art == 1) {
    if (zweiter->m_nEingabeStatus == 1) {
      form = zweiter->m_QForm.m_nWert;
      d = zweiter->m_Dh.m_dWert;
      a = zweiter->m_a.m_dWert;
      b = zweiter->m_b.m_dWert;
    } else {
      // Half the area A gives d = sqrt(2A / pi): a round first part of 0.2 has A of about 0.0314,
      // so d is about 0.141.
      d = RoundTo(std::sqrt(2.0 * erster->m_A.m_dWert / phys::kPi), 1000);
    }
    // Without a preset for the breeches piece the split stops before the dialog: section 0 becomes
    // current and the section command is left in m_nNachBefehl.
    if (!erster->m_Zeta.SetHoseVorgabe()) {
      aktuell = 0;
      m_nNachBefehl = befehl;
      m_bHoseOffen = 1;
      return;
    }
  }

  CSplitDaten daten;
  daten.zeta[0] = erster->m_Zeta;
  daten.zeta[1] = zweiter->m_Zeta;
  daten.dL[0] = erster->m_L.m_dWert;
  daten.dL[1] = zweiter->m_L.m_dWert;
  daten.dH[0] = erster->m_H.m_dWert;
  daten.dH[1] = zweiter->m_H.m_dWert;
  daten.dGesamtL = daten.dL[0] + daten.dL[1];
  daten.dGesamtH = daten.dH[0] + daten.dH[1];
  daten.art = art;
  daten.schornstein = schorn != 0;
  daten.form = form;
  daten.d = d;
  daten.a = a;
  daten.b = b;
  const auto& dialog = GetStrukturDialoge().teilen;
  if (!dialog || !dialog(daten)) {
    erster->m_Zeta = zetaVorher;
    return;
  }

  // Read now, because the whole-object copy below overwrites the second part's status, occupancy
  // and position with the first part's.
  const int statusZweiter = zweiter->m_nEingabeStatus;
  const int belegung = zweiter->m_nBelegung, position = zweiter->m_nPosition;
  // The casts make the assignment copy the complete derived object; through CRohr it would carry
  // over the base part only.
  if (schorn != 0)
    *static_cast<CSchorn*>(zweiter) = *static_cast<CSchorn*>(erster);
  else
    *static_cast<CVerb*>(zweiter) = *static_cast<CVerb*>(erster);
  erster->m_L.m_dWert = daten.dL[0];
  erster->m_H.m_dWert = daten.dH[0];
  erster->m_Zeta = daten.zeta[0];
  zweiter->m_L.m_dWert = daten.dL[1];
  zweiter->m_H.m_dWert = daten.dH[1];
  zweiter->m_Zeta = daten.zeta[1];
  zweiter->m_bAnschluss = 0;
  zweiter->m_nBelegung = belegung;
  zweiter->m_nPosition = position;
  if (art == 1) {
    // The second part takes the cross-section the user confirmed in the dialog.
    zweiter->m_QForm.m_nWert = daten.form;
    zweiter->m_Dh.m_dWert = daten.d;
    zweiter->m_a.m_dWert = daten.a;
    zweiter->m_b.m_dWert = daten.b;
    BerechneQuerschnitt(zweiter->m_Dh.m_dWert, zweiter->m_a.m_dWert, zweiter->m_b.m_dWert, zweiter->m_s.m_dWert,
                        zweiter->m_QForm.m_nWert, zweiter->m_A.m_dWert, zweiter->m_U.m_dWert, zweiter->m_Dh.m_dWert,
                        zweiter->m_Ua.m_dWert, zweiter->m_Dha.m_dWert);
    aktuell = 1;
    m_nNachBefehl = befehl;
  }
  // If the second part was not complete before, the first drops to status 0 and returns to 1 only
  // when its own check below finds nothing.
  if (statusZweiter != 1) {
    erster->m_nEingabeStatus = 0;
    erster->SetzeFeuerungsanschluss();
  }
  zweiter->m_nEingabeStatus = zweiter->fnPlausi(nullptr, nullptr) == 0 ? 1 : CQUARNBase::EINGABE_FEHLER;
  erster->fnWechselEingabe(&erster->m_L);
  if (erster->fnPlausi(nullptr, nullptr) == 0) erster->m_nEingabeStatus = 1;
  if (art == 0 && m_NebenLuft.m_Gruppe.m_nWert == -1) {
    m_NebenLuft.AktualisiereGroesse();
    m_NebenLuft.m_nEingabeStatus = 1;
  }
  // The second part follows the first by design; its cross-section and construction are not
  // offered for the other sections.
  zweiter->m_bTeilstueck = 1;
  m_bGeteilt = 1;
}

bool CZenthorDoc::OnLageHosenstueck() {
  // SplitRohr never clears the flag, so one left from an earlier split would pass for success
  // here.
  m_bGeteilt = 0;
  SplitRohr(1, m_AufBau.m_Hosenstueck.m_nWert == 1 ? 0 : 1, 0);
  if (m_bGeteilt == 0) return false;
  // The split changed the chain's sections: the results shown belong to the old ones.
  m_bBerechnet = 0;
  OnBerechnung();
  return true;
}

// --- rehabilitation ------------------------------------------------------------------------------------

namespace {
// Runs after the data has been copied to the shell fields; in the reverse order the shell would
// receive the zeros.
void LeereRohrteil(CRohr& s) {
  s.m_Bezeichnung.m_strWert.clear();
  s.m_QForm.m_nWert = QFORM_RUND;
  for (CWDouble* w : {&s.m_Dh, &s.m_a, &s.m_b}) {
    w->m_dWert = 0.0;
    w->m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  s.m_A.m_dWert = s.m_U.m_dWert = s.m_Ua.m_dWert = s.m_Dha.m_dWert = 0.0;
  s.m_nSystem = 1;
}

void LeereSchachtteil(CRohr& s) {
  s.m_MantelBezeichnung.m_strWert.clear();
  s.m_MantelQForm.m_nWert = QFORM_RUND;
  for (CWDouble* w : {&s.m_MantelDh, &s.m_MantelA1, &s.m_MantelB}) {
    w->m_dWert = 0.0;
    w->m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  s.m_MantelA.m_dWert = s.m_MantelU.m_dWert = s.m_MantelUa.m_dWert = s.m_MantelDha.m_dWert = 0.0;
  s.m_nSystemMantel = 1;
}
}  // namespace

// With an set, the present pipe becomes the shell and the inner pipe is emptied for new input.
// With an 0 the shell's data overwrites the inner pipe's, which is lost. A negative erster starts
// at section 0.
void CZenthorDoc::ConvertSchornSanierung(int an, int erster) {
  for (int i = std::max(erster, 0); i < m_arrSchorn.GetSize(); ++i) {
    CSchorn* s = m_arrSchorn.Get(i);
    // A converted section gets status 3, so a second call skips it until its status is 1 again.
    if (s == nullptr || s->m_nEingabeStatus != 1) continue;
    if (an != 0 && s->GetArt() == 0) {
      s->m_MantelWdw = s->m_Wdw;
      s->m_MantelBezeichnung = s->m_Bezeichnung;
      s->m_MantelQForm = s->m_QForm;
      s->m_MantelDh = s->m_Dh;
      s->m_MantelA1 = s->m_a;
      s->m_MantelB = s->m_b;
      s->m_MantelA = s->m_A;
      s->m_MantelU = s->m_U;
      s->m_MantelUa = s->m_Ua;
      s->m_MantelDha = s->m_Dha;
      s->m_MantelS = s->m_s;
      s->m_nSystemMantel = s->m_nSystem;
      LeereRohrteil(*s);
      s->m_nEingabeStatus = 3;
    } else if (an == 0 && s->GetArt() != 0) {
      s->m_Wdw = s->m_MantelWdw;
      s->m_Bezeichnung = s->m_MantelBezeichnung;
      s->m_QForm = s->m_MantelQForm;
      s->m_Dh = s->m_MantelDh;
      s->m_a = s->m_MantelA1;
      s->m_b = s->m_MantelB;
      s->m_A = s->m_MantelA;
      s->m_U = s->m_MantelU;
      s->m_Ua = s->m_MantelUa;
      s->m_Dha = s->m_MantelDha;
      s->m_s = s->m_MantelS;
      s->m_nSystem = s->m_nSystemMantel;
      LeereSchachtteil(*s);
      s->m_nEingabeStatus = 3;
    }
  }
}

// --- take-over of the pipe-section pages ------------------------------------------------------------------

bool CZenthorDoc::UebernehmeSchornDialog(CSchorn& abschnitt, const CSchorn& kopie) {
  // This and the two comparisons below must precede UebernehmeKopie, while the section still holds
  // its old values.
  const bool geaendert = abschnitt != kopie;
  int bauart = 0, querschnitt = 0;
  if (geaendert) {
    bauart = IsBauartGleich(abschnitt, kopie);
    querschnitt = IsSchornGleich(abschnitt, kopie);
    SetModifiedFlag(true);
  }
  abschnitt.UebernehmeKopie(kopie);
  const int status = abschnitt.m_nEingabeStatus;
  const int anzahl = m_arrSchorn.GetSize();
  if (geaendert && status != CQUARNBase::EINGABE_FEHLER) {
    if (querschnitt != 0) {
      if (GetEinschraenkung() == 1) {
        CopySchornBauartToOthers(abschnitt);
      } else if (status != 0 && anzahl > 1 && FrageBenutzer(LoadString(1061), MB_YESNO | MB_ICONQUESTION)) {
        CopySchornBauartToOthers(abschnitt);
      }
    }
    // With two sections and a top piece there is no further section the data could be offered for.
    const bool nurAufsatz = anzahl == 2 && m_AufBau.m_Aufsatz.m_nWert != 0;
    if (status != 0 && !nurAufsatz && m_AufBau.m_Hosenstueck.m_nWert != 2 && !m_AufBau.IstAnordnung(0x200) &&
        anzahl > 1 && bauart != 0 && kopie.m_bAufsatz == 0 &&
        FrageBenutzer(LoadString(1062), MB_YESNO | MB_ICONQUESTION))
      CopySchornDatenToOthers(abschnitt);
  }
  // Runs even when nothing changed; for a section of group 0 it returns at once.
  if (IsMehrfach()) CopySchornToSameType(abschnitt);
  return geaendert;
}

bool CZenthorDoc::UebernehmeVerbDialog(CVerb& verb, const CVerb& kopie) {
  const bool geaendert = verb.UebernehmeKopie(kopie);
  if (geaendert) SetModifiedFlag(true);
  if (IsMehrfach()) CopyVerbToSameType(verb);
  return geaendert;
}
