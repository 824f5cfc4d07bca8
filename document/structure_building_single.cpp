// The module structure of a single occupancy: arrays sized from the structure record, the
// chain below the chimney top (fittings joined through junctions that are taken out again once
// every module hangs in place), the schematic's nodes, and the take-over of an edited structure.
#include <algorithm>
#include <memory>
#include <vector>

#include "calc/heat_exchanger.h"
#include "document/calc_document.h"
#include "document/structure_building_intern.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"

using struktur_intern::FallNachAnordnung;
using struktur_intern::SetzeFall;

bool CZenthorDoc::AddAbzweigNode(int paar, std::unique_ptr<CNavigate> knoten, CRohr* abschnitt, CKettenEnde& kette,
                                 CNavigateEnde& knotenEnde) {
  const int ort = m_AufBau.m_NebenluftOrt.m_nWert;
  const bool passt = (paar == 2 && (ort == 2 || ort == 6)) || (paar == 1 && (ort == 1 || ort == 5)) ||
                     (paar == 0 && (ort == 0 || ort == 3 || ort == 4));
  if (!passt) return false;
  auto* abzweig = m_arrAbzweige.Emplace<CAbzweige>();
  kette.HaengeAn(abzweig);
  knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_ABZWEIGE, 0, abzweig));
  if (knoten) {
    knoten->m_bImSchornstein = ort >= 3;
    knoten->m_bUnterEintritt = ort == 3;
    knotenEnde.AppendNode(std::move(knoten));
  }
  kette.HaengeAn(&m_NebenLuft);
  m_NebenLuft.m_pBezug = abschnitt;
  return true;
}

void CZenthorDoc::BuildStructureSingle() {
  // Every module the build makes or keeps answers to this document, whichever way the build ends.
  struct Verbinden {
    CZenthorDoc& d;
    ~Verbinden() { d.VerbindeModule(); }
  } verbinden{*this};
  CAufBauE& a = m_AufBau;
  // Clean slate: no rooms of a multiple occupancy, no nodes, no chain, no split state.
  m_arrAufRaumMF.DeleteAll();
  m_arrWaermeRaum.clear();
  const bool konzVerb = a.IstAnordnung(0x10000);
  const bool konzSchacht = a.IstAnordnung(0x30);
  CNavigate::DeleteTree(m_pNavigator);
  LoeseKette();
  m_SKopf.TrenneKette();
  m_lstModule.clear();
  m_NebenLuft.m_pBezug = nullptr;  // placed again below; its old section may be gone
  m_bGeteilt = 0;
  m_nNachBefehl = 0;
  m_bHoseOffen = 0;

  // Minimum counts: a fitting between two sections needs both sections.
  const int hose = a.m_Hosenstueck.m_nWert;
  const bool hoseEinfach = a.m_HosenMarker.m_nWert == 1;
  const bool neben = a.m_Nebenluft.m_nWert != 0;
  const int nebenOrt = a.m_NebenluftOrt.m_nWert;
  const int wt = a.m_WTauscher.m_nWert;
  if (a.m_AbsSchorn.m_nWert <= 0) {
    a.m_AbsSchorn.m_nWert = 0;
    if ((hose == 2 && !hoseEinfach) || (neben && nebenOrt == 5) || wt == 2) a.m_AbsSchorn.m_nWert = 1;
  }
  if (a.m_AbsVerb.m_nWert < -1) a.m_AbsVerb.m_nWert = -1;
  if (a.m_AbsVerb.m_nWert == 0 && (hose == 1 || (neben && nebenOrt == 1) || wt == 1)) a.m_AbsVerb.m_nWert = 1;
  const int absVerb = a.m_AbsVerb.m_nWert;
  const int letzterWrz = std::clamp(a.m_AnzWrz.m_nWert, 0, 2 * CAufBauE::MAX_PLAETZE);

  // Heat generators.
  SetzeWaermeAnzahl(letzterWrz + 1);
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = m_arrWaerme.Get(i);
    w->m_pAufBau = &a;
    w->m_pRaum = &m_AufRaum;  // the supply pressure its check balances
    w->m_pRaumMF = nullptr;
    w->m_nStrukturArt = a.m_WrzArt.m_nWert;
    if (a.m_Betriebsart.m_nWert != 0) w->m_PwuFlag = 1;
    if (a.m_WrzArt.m_nWert == 2) {
      w->m_Brennstoff.m_nWert = 0;
      w->m_VolFlag = 1;
    }
  }

  // Connecting pieces: the common sections plus two per further heat generator.
  SetzeVerbAnzahl(absVerb + 2 * letzterWrz + 1);
  for (int i = 0; i < m_arrVerb.GetSize(); ++i) {
    CVerb* v = m_arrVerb.Get(i);
    v->m_nBelegung = 1;
    v->m_nPosition = i + 1;
    v->m_pAufBau = &a;
    PruefeLuftVerb(i, konzVerb ? 1 : 0);
    v->m_bAbzweigMarke = 0;
    v->m_bAufsatz = 0;
  }

  // Chimney sections, index 0 the lowest.
  const bool aufsatz = a.m_Aufsatz.m_nWert != 0;
  const bool teilweise = a.IstAnordnung(0x200);
  const int oben = a.m_AbsSchorn.m_nWert + (aufsatz ? 1 : 0) + (teilweise ? 1 : 0);
  SetzeSchornAnzahl(oben + 1);
  for (int i = 0; i <= oben; ++i) {
    CSchorn* s = m_arrSchorn.Get(i);
    s->m_nBelegung = i + 1;
    s->m_pAufBau = &a;
    const bool istAufsatz = aufsatz && i == oben;
    if (!istAufsatz) {
      if (konzSchacht) {
        if (!teilweise || i == 0) {
          SetzeFall(*s, 3);
          s->ErzeugeVerbLuft(&a);
        } else {
          SetzeFall(*s, FallNachAnordnung(a, i == 0, false, s->m_nBelegung, s->m_nArt));
        }
      } else {
        if (a.IstAnordnung(0x2000) || a.IstAnordnung(0x3000) || (absVerb == -1 && a.IstAnordnung(0x1000)))
          s->ErzeugeVerbLuft(&a);
        SetzeFall(*s, FallNachAnordnung(a, i == 0, false, s->m_nBelegung, s->m_nArt));
      }
    }
    s->m_bAbzweigMarke = 0;
    s->m_bAufsatz = 0;
  }

  // Junctions of the previous chain go; the schematic starts at the top.
  m_arrAbzweige.DeleteAll();
  m_pNavigator = std::make_unique<CNavigate>(CNavigate::NAV_KOPF_NEU, 0, &m_SKopf);

  // The chain hangs below the chimney top.
  m_pWurzel = &m_SKopf;
  CKettenEnde kette(m_pWurzel);
  CNavigateEnde knotenEnde(m_pNavigator);
  std::vector<bool> gehaengt(static_cast<std::size_t>(oben + 1), false);
  kette.HaengeAn(m_arrSchorn.Get(oben));
  gehaengt[static_cast<std::size_t>(oben)] = true;
  m_NebenLuft.m_pAufBau = &a;
  m_NebenLuft.m_pAufRaum = &m_AufRaum;
  m_AbgasAbluft.m_pAufBau = &a;
  m_AbgasAbluft.m_pAufRaum = &m_AufRaum;
  // The heat exchanger takes part as soon as the document holds one.
  CWTauscher* tauscher = m_pWTauscher.get();
  if (tauscher != nullptr) tauscher->m_pAufBau = &a;
  std::unique_ptr<CNavigate> nebenKnoten;
  if (neben) nebenKnoten = std::make_unique<CNavigate>(CNavigate::NAV_NEB_NEU, 0, &m_NebenLuft);
  bool nebenPlatziert = !neben;
  auto platziere = [&](int paar, CRohr* abschnitt) {
    if (nebenPlatziert) return;
    const int ort = nebenOrt;
    const bool passt = (paar == 2 && (ort == 2 || ort == 6)) || (paar == 1 && (ort == 1 || ort == 5)) ||
                       (paar == 0 && (ort == 0 || ort == 3 || ort == 4));
    if (passt) nebenPlatziert = AddAbzweigNode(paar, std::move(nebenKnoten), abschnitt, kette, knotenEnde);
  };

  // Chimney sections from the top down, with the fittings placed between them.
  for (int k = oben; k >= 0; --k) {
    CSchorn* s = m_arrSchorn.Get(k);
    knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_SCHORN_NEU, k + 1, s));
    if (k == 0 && neben && !nebenPlatziert && (nebenOrt == 3 || nebenOrt == 4) && !gehaengt[0]) {
      kette.HaengeAn(s);
      gehaengt[0] = true;
    }
    if (k == 0 && a.m_AbgasAbluft.m_nWert != 0) {
      auto* abzweig = m_arrAbzweige.Emplace<CAbzweige>();
      kette.HaengeAn(abzweig);
      knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_ABZWEIGE, 0, abzweig));
      kette.HaengeAn(&m_AbgasAbluft);
      knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_ABGAS_ABL, 0, &m_AbgasAbluft));
    }
    if (wt == 2 && tauscher != nullptr) {
      if (k == 1) knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_WTAUSCHER, 0, tauscher));
      if (k == 0) kette.HaengeAn(tauscher);
    }
    if (hose == 2 && k == 0) {
      if (hoseEinfach && !gehaengt[0]) {
        kette.HaengeAn(s);
        gehaengt[0] = true;
      }
      auto knoten = std::make_unique<CNavigate>(CNavigate::NAV_HOSE_NEU, 0, &m_HosenSt);
      kette.HaengeAn(&m_HosenSt);
      knotenEnde.AppendNode(std::move(knoten));
    }
    if (!gehaengt[static_cast<std::size_t>(k)]) {
      kette.HaengeAn(s);
      gehaengt[static_cast<std::size_t>(k)] = true;
    }
    // The device in the chimney sits below the section it is placed at (pair k joins section k
    // and the one below), so it is placed once section k hangs.
    if (nebenOrt > 2) platziere(k, s);
    if (k > 0 || (hose == 2 && hoseEinfach) || absVerb < 0)
      s->m_Zeta.LoescheTyp(CEinzelWiderstand::TYP_ABZWEIG);
    else
      s->m_bAbzweigMarke = 1;
  }

  // The common connecting-piece sections, from the chimney toward the heat generators.
  for (int o = absVerb; o >= 0; --o) {
    const int index = o + 2 * letzterWrz;
    if (index < 0 || index >= m_arrVerb.GetSize()) continue;
    CVerb* v = m_arrVerb.Get(index);
    knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_ROHR_NEU, o + 1, v));
    if (wt == 1 && tauscher != nullptr) {
      if (o == 1) knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_WTAUSCHER, 0, tauscher));
      if (o == 0) kette.HaengeAn(tauscher);
    }
    if (hose == 1 && o == 0) {
      knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_HOSE_NEU, 0, &m_HosenSt));
      kette.HaengeAn(&m_HosenSt);
    }
    kette.HaengeAn(v);
    if (nebenOrt <= 2) platziere(o, v);
    if (o == 0 && letzterWrz > 0) v->m_bAbzweigMarke = 1;
  }

  // Heat generators, with the pieces of the further ones.
  int verbIndex = 0;
  for (int i = 0; i <= letzterWrz; ++i) {
    if (i > 0) {
      if (i < letzterWrz && verbIndex < 2 * letzterWrz) {
        CVerb* sammler = m_arrVerb.Get(verbIndex++);
        knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_SAMMLER, i, sammler));
        kette.HaengeAn(sammler);
        sammler->m_bAbzweigMarke = 1;
      } else {
        knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_SAMMLER, i, nullptr));
      }
    }
    if (letzterWrz > 0 && verbIndex < 2 * letzterWrz) {
      CVerb* v = m_arrVerb.Get(verbIndex++);
      knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_ROHR_NEU, i + 1, v));
      kette.HaengeAn(v);
    }
    CWaerme* w = m_arrWaerme.Get(i);
    knotenEnde.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_WRZ_NEU, i + 1, w));
    kette.HaengeAn(w);
  }

  // Module list and the pointers of the top and the breeches piece.
  m_SKopf.SammleModule(m_lstModule);
  m_HosenSt.m_pAufBau = &a;
  m_SKopf.m_pAufBau = &a;
  m_SKopf.m_pAufRaum = &m_AufRaum;
  m_SKopf.m_pDoc = this;
  a.GetGrunddaten().SelectFall(m_arrSchorn.Get(0)->m_nArt);
  m_nAktWaerme = m_arrWaerme.GetUpperBound();
  m_nAktVerb = std::max(m_arrVerb.GetUpperBound(), 0);
  m_nAktSchorn = m_arrSchorn.GetUpperBound();
  if (aufsatz) {
    CSchorn* s = m_arrSchorn.Get(oben);
    s->m_bAufsatz = 1;
    // A new top attachment starts from proposals; one with input keeps it across rebuilds.
    if (s->m_nEingabeStatus == 0) {
      for (CWDouble* z : {&s->m_L, &s->m_H, &s->m_LF, &s->m_LK, &s->m_LW}) {
        z->m_dWert = 0.0;
        z->m_nStatus = CWerte::STATUS_VORSCHLAG;
      }
      s->m_fF.m_dWert = 100.0;
      s->m_fF.m_nStatus = CWerte::STATUS_VORSCHLAG;
      s->m_nSystem = plat::GetProfileInt("Global", "HerstellerSysA", 0);
    }
  }

  // The junctions leave the chain again; the modules below them take their links.
  m_SKopf.EntferneAbzweige();
  if (m_bSerialisierung != 0) return;
  if (hose == 1 && !m_arrVerb.IsEmpty()) {
    SplitRohr(1, 0, 1);
  } else if (hose == 2 && !hoseEinfach) {
    SplitRohr(1, 1, 1);
  }
  CVerb* ersterVerb = m_arrVerb.IsEmpty() ? nullptr : m_arrVerb.Get(0);
  CSchorn* ersterSchorn = m_arrSchorn.Get(0);
  if (hose == 1 && ersterVerb != nullptr) {
    if (m_bHoseOffen == 0) ersterVerb->m_Zeta.SetHoseVorgabe();
  } else if (hose == 2) {
    if (m_bHoseOffen == 0) ersterSchorn->m_Zeta.SetHoseVorgabe();
  } else {
    if (ersterVerb != nullptr) ersterVerb->m_Zeta.LoescheHose();
    ersterSchorn->m_Zeta.LoescheHose();
  }
}

// --- take-over of an edited structure -------------------------------------------------------------

bool CZenthorDoc::ApplyChangedData(const CAufBauE& neu, int art, bool leise) {
  if (art != 1) {
    if (art == 3 || art == -1) MeldeBenutzer(LoadString(57683), MB_OK | MB_ICONSTOP);
    return false;
  }
  const CAufBauE& alt = m_AufBau;
  bool geaendert = false;
  if (neu != alt) {
    // The joins below count the new structure's sections down, so they work on a copy of it.
    CAufBauE kopie(neu);
    geaendert = true;
    // Operating mode: the heat generators take overpressure operation; inputs to confirm.
    if (neu.m_Betriebsart.m_nWert != alt.m_Betriebsart.m_nWert) {
      SetzeUeberdruckbetrieb(neu.m_Betriebsart.m_nWert);
      auto bestaetigen = [](CQUARNBase* m) {
        if (m != nullptr && m->m_nEingabeStatus != 0) m->m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
      };
      for (int i = 0; i < m_arrWaerme.GetSize(); ++i) bestaetigen(m_arrWaerme.Get(i));
      for (int i = 0; i < m_arrSchorn.GetSize(); ++i) bestaetigen(m_arrSchorn.Get(i));
      for (int i = 0; i < m_arrVerb.GetSize(); ++i) bestaetigen(m_arrVerb.Get(i));
    }
    // Shaft removed or added.
    const int schachtAlt = alt.GetSchachtArt();
    const int schachtNeu = neu.GetSchachtArt();
    if ((schachtAlt == 0) != (schachtNeu == 0)) ConvertSchornSanierung(schachtNeu != 0 ? 1 : 0, 0);
    // Concentric connecting piece removed or added.
    const bool konzAlt = alt.IstAnordnung(0x10000);
    const bool konzNeu = neu.IstAnordnung(0x10000);
    if (konzAlt && !konzNeu) {
      for (int i = 0; i < m_arrVerb.GetSize(); ++i) {
        CVerb* v = m_arrVerb.Get(i);
        v->m_nEingabeStatus = 3;
        v->m_nArt = 0;
        v->m_Wandaufbau = CWdw();
      }
    } else if (!konzAlt && konzNeu) {
      for (int i = 0; i < m_arrVerb.GetSize(); ++i) m_arrVerb.Get(i)->m_nEingabeStatus = 3;
    }
    // Another installation kind starts with a new first heat generator.
    if (neu.m_WrzArt.m_nWert != alt.m_WrzArt.m_nWert && !m_arrWaerme.IsEmpty()) {
      LoeseKette();
      m_arrWaerme.ReplaceAt(0, std::make_unique<CWaerme>());
      m_AufBau.m_WrzArt.m_nWert = neu.m_WrzArt.m_nWert;
      LadeBrennstoffe();
    }
    // Fittings that separated two sections and are gone: the sections are joined.
    auto verbinde = [&](CModulListe<CVerb>* verb, CModulListe<CSchorn>* schorn, int fitting) {
      CRohr* weg = verb ? static_cast<CRohr*>(verb->GetSize() > 1 ? verb->Get(1) : nullptr)
                        : static_cast<CRohr*>(schorn->GetSize() > 1 ? schorn->Get(1) : nullptr);
      CRohr* bleibt = verb ? static_cast<CRohr*>(verb->GetSize() > 0 ? verb->Get(0) : nullptr)
                           : static_cast<CRohr*>(schorn->GetSize() > 0 ? schorn->Get(0) : nullptr);
      if (weg == nullptr || bleibt == nullptr) return;
      std::int32_t& anzahl = verb ? kopie.m_AbsVerb.m_nWert : kopie.m_AbsSchorn.m_nWert;
      int wert = anzahl;
      int geteilt = m_bGeteilt;
      if (ZusammRohr(fitting, wert, weg, bleibt, &wert, &geteilt) == 1) {
        anzahl = wert;
        LoeseKette();
        m_bGeteilt = geteilt;
        if (verb)
          LoescheArrayEintraege(*verb, 1, 1);
        else
          LoescheArrayEintraege(*schorn, 1, 1);
      }
    };
    const bool nebenAlt = alt.m_Nebenluft.m_nWert != 0, nebenNeu = neu.m_Nebenluft.m_nWert != 0;
    const int ortAlt = alt.m_NebenluftOrt.m_nWert, ortNeu = neu.m_NebenluftOrt.m_nWert;
    if (nebenAlt && ortAlt == 1 && (!nebenNeu || ortNeu == 0 || ortNeu > 2) && neu.m_AbsVerb.m_nWert >= 0)
      verbinde(&m_arrVerb, nullptr, 0);
    if (nebenAlt && ortAlt == 5 && (!nebenNeu || ortNeu < 5)) verbinde(nullptr, &m_arrSchorn, 0);
    const int hoseAlt = alt.m_Hosenstueck.m_nWert, hoseNeu = neu.m_Hosenstueck.m_nWert;
    const int markerAlt = alt.m_HosenMarker.m_nWert, markerNeu = neu.m_HosenMarker.m_nWert;
    if (hoseAlt != hoseNeu) {
      if (hoseAlt == 1 && neu.m_AbsVerb.m_nWert >= 0) verbinde(&m_arrVerb, nullptr, 1);
      if (hoseAlt == 2 && markerAlt != 1) verbinde(nullptr, &m_arrSchorn, 1);
    } else if (hoseAlt == 2 && markerAlt != markerNeu && m_arrSchorn.GetSize() > 1) {
      verbinde(nullptr, &m_arrSchorn, 1);
    }
    const int wtAlt = alt.m_WTauscher.m_nWert, wtNeu = neu.m_WTauscher.m_nWert;
    if (wtAlt != wtNeu) {
      if (wtAlt == 1 && neu.m_AbsVerb.m_nWert >= 0) verbinde(&m_arrVerb, nullptr, 2);
      if (wtAlt == 2 && neu.m_AbsSchorn.m_nWert >= 0) verbinde(nullptr, &m_arrSchorn, 2);
    }
    // Top attachment removed: its section goes.
    if (alt.m_Aufsatz.m_nWert != 0 && neu.m_Aufsatz.m_nWert == 0) {
      LoeseKette();
      for (int i = m_arrSchorn.GetSize() - 1; i >= 0; --i) {
        if (m_arrSchorn.Get(i)->m_bAufsatz != 0) {
          LoescheArrayEintraege(m_arrSchorn, i, 1);
          break;
        }
      }
    }
    // Fewer chimney sections: the highest numbers go.
    const int sollSchorn = std::max(kopie.m_AbsSchorn.m_nWert, 0) + 1 + (kopie.m_Aufsatz.m_nWert != 0 ? 1 : 0) +
                           (kopie.IstAnordnung(0x200) ? 1 : 0);
    if (sollSchorn < m_arrSchorn.GetSize()) {
      LoeseKette();
      while (m_arrSchorn.GetSize() > sollSchorn) {
        int hoechster = 0;
        for (int i = 1; i < m_arrSchorn.GetSize(); ++i)
          if (m_arrSchorn.Get(i)->m_nBelegung > m_arrSchorn.Get(hoechster)->m_nBelegung) hoechster = i;
        LoescheArrayEintraege(m_arrSchorn, hoechster, 1);
      }
    }
    // The new structure is taken and the modules rebuilt.
    m_AufBau = kopie;
    SetModifiedFlag(true);
    BuildStructureSingle();
  }
  m_AufBau.SetVorgabenNachAnordnung();
  // The view's messages (close message, the posted input command) come with the GUI; without a
  // view the command a split remembered is consumed here.
  if (!leise) m_nNachBefehl = 0;
  return geaendert;
}
