// The module structure of a multiple occupancy: chimney sections from the top (index 0 the
// topmost), one junction per occupancy whose branch is built as a chain of its own (connecting
// pieces, collector junctions, heat generators), the rooms of the heat generators, and the
// take-over of an edited structure.
//
// Every module of the new build is a new object that takes over the data of the old module with
// the same numbers, so a changed structure keeps what still fits and drops the rest at the end.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "calc/heat_exchanger.h"
#include "document/calc_document.h"
#include "document/structure_building_intern.h"
#include "platform/profile/profile.h"

namespace {

int Tabelle(const CWShortMatrix& t, int zeile, int spalte) {
  return t.Gueltig(zeile, spalte) ? t.At(zeile, spalte).m_nWert : 0;
}

}  // namespace

CVerb* CZenthorDoc::InitVerbMF(int index, int abzweig, int belegung, int& position) {
  if (index < 0) return nullptr;
  SetzeVerbAnzahl(index + 1, 1);
  CVerb* v = m_arrVerb.Get(index);
  v->m_pAufBau = &m_AufBau;
  v->m_bAnschluss = abzweig;
  v->m_nBelegung = belegung + 1;
  v->m_nPosition = position--;
  v->m_nGruppe = Tabelle(m_AufBau.m_GruppeVerb, belegung, v->m_nPosition - 1);
  if (abzweig != 0) v->m_bAbzweigMarke = 0;
  return v;
}

void CZenthorDoc::BuildStructureMulti() {
  // Every module the build makes or keeps answers to this document, whichever way the build ends.
  struct Verbinden {
    CZenthorDoc& d;
    ~Verbinden() { d.VerbindeModule(); }
  } verbinden{*this};
  CAufBauE& a = m_AufBau;
  // The modules of the previous build become the source of the data to keep.
  CModulListe<CWaerme> altWaerme(std::move(m_arrWaerme));
  CModulListe<CVerb> altVerb(std::move(m_arrVerb));
  CModulListe<CSchorn> altSchorn(std::move(m_arrSchorn));
  CModulListe<CAufRaum_MF> altRaum(std::move(m_arrAufRaumMF));
  const int konzVerb = a.IstAnordnung(0x10000) ? 1 : 0;
  int konzSchacht = a.IstAnordnung(0x30) ? 1 : 0;

  // No nodes, no chain, no junctions.
  CNavigate::DeleteTree(m_pNavigator);
  LoeseKette();
  m_SKopf.TrenneKette();
  m_arrAbzweige.DeleteAll();
  m_lstModule.clear();
  m_arrWaermeRaum.clear();
  m_NebenLuft.m_pBezug = nullptr;  // the device belongs to single occupancies

  // Sections above the occupancies.
  const bool aufsatz = a.m_Aufsatz.m_nWert != 0;
  const int oben = std::max(a.m_AbsSchorn.m_nWert, 0) + (aufsatz ? 1 : 0);
  struktur_intern::SetAbschnitteMF(oben);
  const int belegungen = std::clamp(a.m_Belegungen.m_nWert, 0, a.GetBelegAnzahl());

  // Root of the schematic.
  const int kopfArt =
      plat::GetProfileInt("Global", "NavigateNeu", 0) != 0 ? CNavigate::NAV_KOPF_NEU : CNavigate::NAV_KOPF;
  m_pNavigator = std::make_unique<CNavigate>(kopfArt, 0, &m_SKopf);
  m_pNavigator->m_nBelegungen = belegungen;
  m_pNavigator->m_bMehrfach = true;
  for (int j = 0; j < belegungen; ++j) m_pNavigator->m_arrBelegungWrz.push_back(std::max(0, a.GetWaermeerzeuger(j)));

  // The chain hangs below the chimney top.
  m_pWurzel = &m_SKopf;
  CKettenEnde kette(m_pWurzel);
  if (m_pWTauscher) m_pWTauscher->m_pAufBau = &a;

  // Upper sections, numbered from the top.
  int nummer = oben + belegungen;
  int sIndex = 0;
  for (int i = 0; i < oben; ++i, ++sIndex) {
    SetzeSchornAnzahl(sIndex + 1, 1);
    CSchorn* s = m_arrSchorn.Get(sIndex);
    s->m_nBelegung = nummer--;
    s->m_nGruppe = 0;
    UebernehmeAltSchorn(sIndex, altSchorn);
    InitSchorn(sIndex);
    PruefeLuftSchorn(&konzSchacht, sIndex);
    kette.HaengeAn(s);
  }

  // 7./8. One section and one junction per occupancy with heat generators, from the highest.
  int vIndex = 0, wIndex = 0, rIndex = 0;
  auto neuerVerb = [&](int j, int& position) {
    CVerb* v = InitVerbMF(vIndex, 0, j, position);
    UebernehmeAltVerb(vIndex, altVerb);
    v->m_pAufBau = &a;
    PruefeLuftVerb(vIndex, konzVerb);
    ++vIndex;
    return v;
  };
  for (int j = belegungen - 1; j >= 0; --j) {
    const int n = a.GetWaermeerzeuger(j);
    if (n <= 0) continue;
    // Each heat generator takes two places of its occupancy's row: a larger count is no structure
    // that can be built (a damaged file), and building it would not end.
    if (n > 2 * CAufBauE::MAX_PLAETZE)
      throw std::length_error("Belegung " + std::to_string(j + 1) + ": " + std::to_string(n) + " Wärmeerzeuger");
    SetzeSchornAnzahl(sIndex + 1, 1);
    CSchorn* s = m_arrSchorn.Get(sIndex);
    s->m_nBelegung = j + 1;
    UebernehmeAltSchorn(sIndex, altSchorn);
    InitSchorn(sIndex);
    PruefeLuftSchorn(&konzSchacht, sIndex);
    kette.HaengeAn(s);
    s->m_bAbzweigMarke = 1;
    s->m_nGruppe = Tabelle(a.m_GruppeSchorn, j, 0);
    ++sIndex;
    auto* abzweig = m_arrAbzweige.Emplace<CAbzweige>();
    kette.HaengeAn(abzweig);

    const int modus =
        j < static_cast<int>(a.m_Anschluss.size()) ? a.m_Anschluss[static_cast<std::size_t>(j)].m_nWert : 0;
    const bool sammler = modus == 1 && n > 1;
    const int nVerb = 2 * n - 1 + (sammler ? 1 : 0);
    int extra = 0;
    for (int g = 0; g < nVerb; ++g) extra += std::max(Tabelle(a.m_Abschnitte, j, g) - 1, 0);
    int position = nVerb + extra;
    int gruppe = nVerb - 1;  // connecting-piece groups counted from the highest
    auto teile = [&](int g) { return std::clamp(Tabelle(a.m_Abschnitte, j, g), 1, 3); };

    CModul* kopf = nullptr;
    auto haenge = [&kopf](CModul* m) {
      if (kopf == nullptr)
        kopf = m;
      else
        CModul::HaengeAn(kopf, m);
    };
    CVerb* letzter = nullptr;
    int wPosition = n;
    for (int h = n; h >= 1; --h) {
      // Sub-sections of the current group.
      for (int t = m_nStartIndex; t < teile(gruppe); ++t) {
        letzter = neuerVerb(j, position);
        haenge(letzter);
      }
      if (kopf == nullptr) kopf = abzweig;
      --gruppe;
      // Collector piece toward the next heat generator.
      if (h > 1 || sammler) {
        if (m_nStartIndex == 0) {
          auto* knoten = m_arrAbzweige.Emplace<CAbzweige>();
          haenge(knoten);
          if (letzter != nullptr) letzter->m_bAnschluss = 1;
        }
        SetzeVerbAnzahl(vIndex + 1, 1);
        CVerb* c = m_arrVerb.Get(vIndex);
        c->m_pAufBau = &a;
        c->m_nBelegung = j + 1;
        c->m_nPosition = position--;
        c->m_nGruppe = Tabelle(a.m_GruppeVerb, j, c->m_nPosition - 1);
        c->m_bAbzweigMarke = 0;
        UebernehmeAltVerb(vIndex, altVerb);
        c->m_pAufBau = &a;
        if (m_nStartIndex != 0) {
          c->m_bAnschluss = 1;
          --position;
        }
        PruefeLuftVerb(vIndex, konzVerb);
        haenge(c);
        letzter = c;
        ++vIndex;
        if (m_nStartIndex != 0) {
          auto* knoten = m_arrAbzweige.Emplace<CAbzweige>();
          haenge(knoten);
        }
        for (int t = m_nStartIndex + 1; t < teile(gruppe); ++t) {
          letzter = neuerVerb(j, position);
          haenge(letzter);
        }
        --gruppe;
      }
      // The heat generator and its room.
      SetzeWaermeAnzahl(wIndex + 1, 1);
      CWaerme* w = m_arrWaerme.Get(wIndex);
      w->m_pAufBau = &a;
      w->m_nBelegung = j + 1;
      w->m_nPosition = wPosition;
      w->m_nGruppe = Tabelle(a.m_GruppeWaerme, j, wPosition - 1);
      if (a.m_Betriebsart.m_nWert != 0) w->m_PwuFlag = 1;
      SetAufRaumMFAnzahl(m_arrAufRaumMF, rIndex + 1, 1, -1);
      CAufRaum_MF* r = m_arrAufRaumMF.Get(rIndex);
      r->m_nBelegung = j + 1;
      r->m_nPlatz = wPosition;
      r->m_nRaumGruppe = Tabelle(a.m_Raum, j, wPosition - 1);
      UebernehmeAltRaum(rIndex, altRaum);
      UebernehmeAltWaerme(wIndex, altWaerme);
      w->m_pAufBau = &a;
      w->m_nStrukturArt = a.m_WrzArt.m_nWert;
      w->m_RaumNr.m_nWert = r->m_nRaumGruppe;
      haenge(w);
      ++wIndex;
      ++rIndex;
      --wPosition;
    }
    if (kopf != abzweig) abzweig->SetzeZweig(kopf);
  }
  // The transfer opening is a section of its own at the bottom.
  if (a.m_Ueberstroem.m_nWert != 0) {
    SetzeSchornAnzahl(sIndex + 1, 1);
    CSchorn* s = m_arrSchorn.Get(sIndex);
    s->m_nBelegung = 0;
    UebernehmeAltSchorn(sIndex, altSchorn);
    InitSchorn(sIndex);
    PruefeLuftSchorn(&konzSchacht, sIndex);
    if (!s->HatUeberStroem()) s->ErzeugeUeberStroem();
    kette.HaengeAn(s);
    ++sIndex;
  }

  // Module list and the pointers of the top and the breeches piece.
  m_SKopf.SammleModule(m_lstModule);
  m_HosenSt.m_pAufBau = &a;
  m_SKopf.m_pAufBau = &a;
  m_SKopf.m_pAufRaum = &m_AufRaum;
  m_SKopf.m_pDoc = this;

  // The arrays hold exactly what was built.
  SetzeSchornAnzahl(sIndex);
  SetzeVerbAnzahl(vIndex);
  SetzeWaermeAnzahl(wIndex);
  SetAufRaumMFAnzahl(m_arrAufRaumMF, rIndex, 0, -1);
  if (!m_arrSchorn.IsEmpty()) a.GetGrunddaten().SelectFall(m_arrSchorn.Get(0)->m_nArt);
  m_nAktSchorn = std::max(m_arrSchorn.GetUpperBound(), 0);
  m_nAktWaerme = std::max(m_arrWaerme.GetUpperBound(), 0);
  m_nAktVerb = std::max(m_arrVerb.GetUpperBound(), 0);

  // One common room when every heat generator names the same room.
  bool gemeinsam = !m_arrAufRaumMF.IsEmpty();
  for (int i = 1; i < m_arrAufRaumMF.GetSize() && gemeinsam; ++i)
    gemeinsam = m_arrAufRaumMF.Get(i)->m_nRaumGruppe == m_arrAufRaumMF.Get(0)->m_nRaumGruppe;
  const int modusVorher = m_nRaumModusMF;
  m_nRaumModusMF = gemeinsam ? 1 : 0;
  for (int i = 0; i < m_arrAufRaumMF.GetSize(); ++i) m_arrAufRaumMF.Get(i)->m_bEineGruppe = m_nRaumModusMF;
  if (m_nRaumModusMF != modusVorher && m_bSerialisierung == 0) {
    if (m_nRaumModusMF == 1) {
      const CAufRaum_MF* erster = m_arrAufRaumMF.Get(0);
      m_AufRaum.m_ZuluftArt.m_nWert = erster->m_RaumArt.m_nWert;
      m_AufRaum.m_Foerderdruck.m_dWert = erster->m_Foerderdruck.m_dWert;
      m_AufRaum.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
    } else {
      int art = m_AufRaum.m_ZuluftArt.m_nWert;
      double wert = 3.0, exponent = 2.0;
      if (art == 1) {
        wert = 4.0;
        exponent = 1.5;
      } else if (art != 0) {
        art = 0;
      }
      for (int i = 0; i < m_arrAufRaumMF.GetSize(); ++i) {
        CAufRaum_MF* r = m_arrAufRaumMF.Get(i);
        r->m_RaumArt.m_nWert = art;
        r->m_Foerderdruck.m_dWert = wert;
        r->m_Foerderdruck.m_nStatus = CWerte::STATUS_VORSCHLAG;
        r->m_Exponent.m_dWert = exponent;
      }
    }
  }

  // The topmost section is the top attachment.
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) m_arrSchorn.Get(i)->m_bAufsatz = 0;
  if (aufsatz && !m_arrSchorn.IsEmpty()) {
    CSchorn* s = m_arrSchorn.Get(0);
    s->m_bAufsatz = 1;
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
  OrdneAufstellraeumeZu();
  // The old objects go with the temporary arrays.
}

bool CZenthorDoc::ApplyChangedDataMulti(const CAufBauE& neu, int art) {
  if (art != 1) return false;
  if (neu == m_AufBau && m_AufBau.GetStatus() == 1) {
    m_AufBau.SetVorgabenNachAnordnung();
    return false;
  }
  CAufBauE kopie(neu);
  if (kopie.m_Betriebsart.m_nWert != m_AufBau.m_Betriebsart.m_nWert) {
    SetzeUeberdruckbetrieb(kopie.m_Betriebsart.m_nWert);
    auto bestaetigen = [](CQUARNBase* m) {
      if (m != nullptr && m->m_nEingabeStatus != 0) m->m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
    };
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) bestaetigen(m_arrWaerme.Get(i));
    for (int i = 0; i < m_arrSchorn.GetSize(); ++i) bestaetigen(m_arrSchorn.Get(i));
    for (int i = 0; i < m_arrVerb.GetSize(); ++i) bestaetigen(m_arrVerb.Get(i));
  }
  if ((m_AufBau.GetSchachtArt() == 0) != (kopie.GetSchachtArt() == 0))
    ConvertSchornSanierung(kopie.GetSchachtArt() != 0 ? 1 : 0, 0);
  const bool konzAlt = m_AufBau.IstAnordnung(0x10000), konzNeu = kopie.IstAnordnung(0x10000);
  for (int i = 0; i < m_arrVerb.GetSize() && konzAlt != konzNeu; ++i) {
    CVerb* v = m_arrVerb.Get(i);
    v->m_nEingabeStatus = 3;
    if (konzAlt) {
      v->m_nArt = 0;
      v->m_Wandaufbau = CWdw();
    }
  }
  EntferneWaermeerzeuger(kopie);
  EntferneAbschnitteUndBelegungen(kopie);
  if (m_AufBau.m_Aufsatz.m_nWert != 0 && kopie.m_Aufsatz.m_nWert == 0 && !m_arrSchorn.IsEmpty()) {
    LoeseKette();
    LoescheArrayEintraege(m_arrSchorn, 0, 1);
  }
  m_AufBau = kopie;
  SetModifiedFlag(true);
  BuildStructureMulti();
  m_AufBau.SetVorgabenNachAnordnung();
  return true;
}
