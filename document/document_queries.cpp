// The document's answers to the numbered queries of the modules, dialogs and reports.
//
// Every answer is one integer: a number, a truth value or a pointer. Texts and doubles are
// answered through one shared text and one shared number that the next query overwrites, so a
// caller copies them at once. Codes that "fail the range check" throw CalcIndexError, as
// the callers ask them only while the array holds entries.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/pipe.h"
#include "document/calc_document.h"
#include "document/structure_building.h"
#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Carries an address inside the integer answer. The caller has to cast it back to exactly the type
// passed here, because the integer keeps no trace of it. Ownership does not change hands.
template <class T>
std::intptr_t Zeiger(T* p) {
  return reinterpret_cast<std::intptr_t>(p);
}

// Checked access for the queries that need a certain entry to exist. A negative index or one at or
// beyond the size throws; with two entries, index 2 already does. Queries that may answer 0 for a
// missing entry test the size themselves instead.
template <class T>
T* Bereich(const CModulListe<T>& liste, int i) {
  if (i < 0 || i >= liste.GetSize()) throw CalcIndexError("Dokumentabfrage: Nummer außerhalb der Modulliste");
  return liste.Get(i);
}

// Group of the appliance's selected fuel; 0 stands for a fuel number the list does not hold.
int BrennstoffGruppe(const CWaerme& w) {
  const CBrennstoff* b = BrennstoffListe.Get(w.m_Brennstoff.m_nWert);
  return b != nullptr ? b->GRUPPE : 0;
}

// Display text of a typed value followed by the name of its display unit.
std::string MitEinheit(CWDouble w) { return w.GetText() + w.GetEinheitName(); }

// Last chimney-top result whose mode code has `bit`, searched from the end.
std::intptr_t FoerderdruckNach(CSKopf& kopf, int bit) {
  // The answer is the address of the PB field inside the result, not a copy, so it is only usable
  // while the chimney top keeps that result. 0 means that no result carries the bit.
  for (int i = kopf.GetErgebnisAnzahl() - 1; i >= 0; --i) {
    CErgebnis& e = kopf.GetErgebnis(i);
    if ((e.Modus & bit) != 0) return Zeiger(&e.PB);
  }
  return 0;
}

// True only when every listed kind of condition is met. A chimney top without a multiple-occupancy
// result counts as not fulfilled, so an uncalculated state can never read as a passed one.
bool ErfuelltAlle(const CSKopf& kopf, std::initializer_list<int> arten) {
  if (!kopf.m_pErgebnisMF) return false;
  for (int art : arten)
    if (kopf.m_pErgebnisMF->IstErfuelltNach(art) == 0) return false;
  return true;
}

// The connecting piece fed by `modul` (upstream link) or, with `auchZweiter`, joined by it.
CVerb* VerbAn(const CModulListe<CVerb>& verb, const CModul* modul, bool auchZweiter) {
  // Callers hand over the result of a module search unchecked, so a null module ends here. Without
  // this test it would match the first piece whose own upstream link is null.
  if (modul == nullptr) return nullptr;
  for (int i = 0; i < verb.GetSize(); ++i) {
    CVerb* v = verb.Get(i);
    if (v->m_pVorgaenger == modul || (auchZweiter && v->m_pNebenEingang == modul)) return v;
  }
  return nullptr;
}

}  // namespace

// Finds a module by occupancy and position together. Entries that are no CModul and modules whose
// status is not 1 are passed over, so -1 can also mean that the module exists but is not in that
// state. Callers must test for -1 before indexing.
int CZenthorDoc::FindeModulIndex(const CObjektArray& arr, int belegung, int position) {
  for (int i = 0; i < arr.GetSize(); ++i) {
    auto* m = dynamic_cast<CModul*>(arr.GetAt(i));
    if (m != nullptr && m->m_nBelegung == belegung && m->m_nPosition == position && m->GetStatus() == 1) return i;
  }
  return -1;
}

// Bit 1 of flags asks for the pressure text, bit 2 for the location text with wet/dry and air
// supply appended; 3 gives both, joined by " , ". Without either bit the text is empty.
std::string CZenthorDoc::GetAnlagenText(int flags) const {
  const CAufBauE& s = m_AufBau;
  std::string druck = LoadString(s.m_Betriebsart.m_nWert != 0 ? 10812 : 10813);
  std::string lage;
  // The three location texts have consecutive numbers, so value 2 loads 10816. A value outside 0
  // to 2 adds no location, while the wet/dry and air supply texts still follow.
  if (s.m_Lage.m_nWert >= 0 && s.m_Lage.m_nWert <= 2)
    lage = LoadString(10814 + static_cast<unsigned>(s.m_Lage.m_nWert));
  lage += LoadString(s.m_NassTrocken.m_nWert != 0 ? 10817 : 10818);
  lage += LoadString(s.m_Zuluft.m_nWert != 0 ? 10819 : 10820);
  if ((flags & 3) == 3) return druck + " , " + lage;
  if ((flags & 1) != 0) return druck;
  if ((flags & 2) != 0) return lage;
  return {};
}

// Round takes the diameter d, square only side a, rectangle and oval both sides. For the last two
// the unit name comes from d, so d must carry the right display unit even when its value plays no
// part. An unknown form gives an empty text.
std::string CZenthorDoc::FormatQuerschnitt(int form, const CWDouble& d, const CWDouble& a, const CWDouble& b) {
  CWDouble dd = d, aa = a, bb = b;
  switch (form) {
    case QFORM_RUND: return FormatString(10261, {dd.GetText(), dd.GetEinheitName()});
    case QFORM_QUADRAT: return FormatString(10262, {aa.GetText(), aa.GetEinheitName()});
    case QFORM_RECHTECK: return FormatString(10263, {aa.GetText(), bb.GetText(), dd.GetEinheitName()});
    case QFORM_OVAL: return FormatString(10264, {aa.GetText(), bb.GetText(), dd.GetEinheitName()});
    default: return {};
  }
}

std::string CZenthorDoc::GetInfoText(int nr) {
  CDatenbank* db = GetDatenbank();
  if (db == nullptr || db->m_pInfo == nullptr) return {};
  std::string text = db->m_pInfo->GetInfo(nr);
  if (text.empty()) return {};
  text += "\r\n" + std::string(50, '=') + "\r\n";
  // The table's text is data: its placeholder is replaced literally, never used as a format.
  const std::string name = LoadString(128);
  // The search resumes behind the inserted name. Starting again at p would never end if the name
  // itself contained "%s".
  for (std::size_t p = text.find("%s"); p != std::string::npos; p = text.find("%s", p + name.size()))
    text.replace(p, 2, name);
  return text;
}

// Writes the project, recipient, site and remark data as an ini file into the given folder, or
// into the program folder when none is named.
void CZenthorDoc::SchreibeAllgemeineProjektdatei(const std::string& ordner) const {
  const std::string datei = (ordner.empty() ? plat::ProgramFolder() : ordner) + "/quarn_allgemein.ini";
  // The old file goes first because the writes below only replace single keys: after a remark
  // shrinks from five lines to two, Zeile3 to Zeile5 would otherwise stay behind.
  std::remove(datei.c_str());
  auto schreibe = [&](const char* sektion, const char* schluessel, const std::string& wert) {
    plat::WritePrivateProfileString(sektion, schluessel, wert.c_str(), datei);
  };
  const CProjekt& p = m_Projekt;
  schreibe("Projekt", "PNr", p.m_Nummer.m_strWert);
  schreibe("Projekt", "Bearbeiter", p.m_Bearbeiter.m_strWert);
  schreibe("Projekt", "datum", p.m_Datum.m_strWert);
  schreibe("Empfaenger", "Name1", p.m_EName1.m_strWert);
  schreibe("Empfaenger", "Name2", p.m_EName2.m_strWert);
  schreibe("Empfaenger", "Str", p.m_EStrasse.m_strWert);
  schreibe("Empfaenger", "PLZ", p.m_EPlz.m_strWert);
  schreibe("Empfaenger", "Ort", p.m_EOrt.m_strWert);
  schreibe("Standort", "Name1", p.m_SName1.m_strWert);
  schreibe("Standort", "Name2", p.m_SName2.m_strWert);
  schreibe("Standort", "Str", p.m_SStrasse.m_strWert);
  schreibe("Standort", "PLZ", p.m_SPlz.m_strWert);
  schreibe("Standort", "Ort", p.m_SOrt.m_strWert);
  CWDouble geo = m_AufBau.GetGrunddaten().m_GeoH;
  schreibe("Standort", "GEO", geo.GetText());
  // One key per remark line; the line feed after a carriage return belongs to the break.
  const std::string& b = m_Bemerkung.m_strWert;
  int zeile = 0;
  std::string aktuell;
  // Splits at carriage returns: "A\r\n\r\nB" gives Zeile1=A, an empty Zeile2 and Zeile3=B, so
  // blank lines keep their number. Text after the last break is written behind the loop, and a
  // break at the very end adds no further key.
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '\r') {
      schreibe("Bemerkung", plat::Format("Zeile%d", ++zeile).c_str(), aktuell);
      aktuell.clear();
      if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
    } else {
      aktuell += b[i];
    }
  }
  if (!aktuell.empty()) schreibe("Bemerkung", plat::Format("Zeile%d", ++zeile).c_str(), aktuell);
}

// Parks the text in the document and answers the address of that member. The caller reads it as a
// std::string pointer that stays the same for every text answer, which is why two answers cannot
// be held side by side by pointer.
std::intptr_t CZenthorDoc::TextAntwort(std::string text) {
  m_strAntwort = std::move(text);
  return reinterpret_cast<std::intptr_t>(&m_strAntwort);
}

// Counterpart of TextAntwort for doubles. It uses a member of its own, so a number answer leaves
// the last text answer intact.
std::intptr_t CZenthorDoc::ZahlAntwort(double v) {
  m_dAntwort = v;
  return reinterpret_cast<std::intptr_t>(&m_dAntwort);
}

// Dispatches on the code, which also decides what a1 and a2 mean: occupancy and position, a plain
// number, a switch, or an address cast to an integer. For an address the caller vouches for the
// type, since nothing here can check it. Several codes change the document instead of only reading
// it.
std::intptr_t CZenthorDoc::QueryFact(int code, std::intptr_t a1, std::intptr_t a2) {
  const CAufBauE& S = m_AufBau;
  auto& A = m_arrWaerme;
  auto& B = m_arrVerb;
  auto& C = m_arrSchorn;
  // The three finders read a1 as the occupancy and a2 as the position, and give null when no
  // module matches, so they only suit codes whose arguments have that meaning.
  auto findeA = [&]() -> CWaerme* {
    const int i = FindeModulIndex(A, static_cast<int>(a1), static_cast<int>(a2));
    return i < 0 ? nullptr : A.Get(i);
  };
  auto findeB = [&]() -> CVerb* {
    const int i = FindeModulIndex(B, static_cast<int>(a1), static_cast<int>(a2));
    return i < 0 ? nullptr : B.Get(i);
  };
  auto findeC = [&]() -> CSchorn* {
    const int i = FindeModulIndex(C, static_cast<int>(a1), static_cast<int>(a2));
    return i < 0 ? nullptr : C.Get(i);
  };
  auto mitAufsatz = [&] { return S.m_Aufsatz.m_nWert != 0 ? 1 : 0; };

  switch (code) {
    case 0:
      for (int i = 0; i < A.GetSize(); ++i) {
        const int n = A.Get(i)->GetBrennstoffNummer();
        if (n == 1 || n == 3 || n == 5) return 1;
      }
      return 0;
    case 1: return S.GetLage() != 0 ? 1 : 0;
    case DQ_MEHRFACHBELEGUNG: return IsMehrfach() ? 1 : 0;
    case 3: return Zeiger(&m_arrWaerme);
    case 4: {
      CWaerme* w = findeA();
      // 3 is the answer for "no such appliance", kept apart from the fuel classes: groups 1 and 2
      // give 2, group 3 gives 1, any other group gives 0.
      if (w == nullptr) return 3;
      const int g = BrennstoffGruppe(*w);
      return (g == 1 || g == 2) ? 2 : g == 3 ? 1 : 0;
    }
    case 5: {
      CWaerme* w = findeA();
      return TextAntwort(w ? FormatString(10064, {w->m_QnEW.m_dWert}) : std::string());
    }
    case 6: {
      CWaerme* w = findeA();
      if (w == nullptr) return TextAntwort({});
      // A TwEW of exactly 0.0 counts as not given, and TwVL is shown in its place.
      const double tw = w->m_TwEW.m_dWert != 0.0 ? w->m_TwEW.m_dWert : w->m_TwVL.m_dWert;
      return TextAntwort(FormatString(10065, {tw}));
    }
    case 7: {
      CWaerme* w = findeA();
      return TextAntwort(w ? FormatString(10066, {w->m_PwEW.m_dWert}) : std::string());
    }
    case DQ_TEMPERATURBEDINGUNG: return m_nVariante;
    case DQ_SKOPF: return Zeiger(&m_SKopf);
    case DQ_EXPONENT_RAUM:
      // With multiple occupancy the address of the first room's own exponent is answered;
      // otherwise the constant 1.5 travels through the shared number. Callers read a double
      // pointer in both cases.
      if (IsMehrfach()) return Zeiger(&Bereich(m_arrAufRaumMF, 0)->m_Exponent.m_dWert);
      return ZahlAntwort(1.5);
    case 11:
      // One appliance of another group is enough for 0; an empty list gives 1.
      for (int i = 0; i < A.GetSize(); ++i)
        if (BrennstoffGruppe(*A.Get(i)) != 4) return 0;
      return 1;
    case 12:
      for (int i = 0; i < A.GetSize(); ++i) {
        CWaerme* w = A.Get(i);
        const int g = BrennstoffGruppe(*w);
        if (w->GetStatus() != 0 && (g == 1 || g == 2)) return 1;
      }
      return 0;
    case 13: return m_nDateiArtVorgabe;
    case DQ_ZUSATZDAEMMUNG: return m_SKopf.m_wDaemmArt.m_nWert;
    case DQ_RAUMLUFTUNABHAENGIG: return S.m_Zuluft.m_nWert != 0 ? 1 : 0;
    case 16: {
      const auto c = S.GetAnordnung();
      return (c == 0x20001130u || c == 0x20001230u) ? 1 : 0;
    }
    case DQ_FOERDERDRUCK_1: return FoerderdruckNach(m_SKopf, 1);
    case 18:
      // Both steps belong together: the member is what the file stores, and loading likewise
      // passes its value on through SetBerechnet.
      m_bBerechnet = 0;
      SetBerechnet(0);
      return 0;
    case DQ_PWU: return Bereich(A, 0)->m_PwuFlag;
    case 20: {
      CWaerme* w = findeA();
      return TextAntwort(w ? FormatString(10184, {w->m_Dh.m_dWert}) : std::string());
    }
    case 21:
      SetModifiedFlag(true);
      // Under the restriction preset, a nonzero a1 also resets the base data to its proposals and,
      // with multiple occupancy, cuts every section count above 1 back to 1.
      if (a1 != 0 && GetEinschraenkung() == 1) {
        GetGrunddaten().SetzeVorschlaege();
        if (IsMehrfach()) {
          bool geaendert = false;
          for (CWShort& z : m_AufBau.m_Abschnitte.Zellen())
            if (z.m_nWert > 1) {
              z.m_nWert = 1;
              geaendert = true;
            }
          if (geaendert) {
            // The modules are rebuilt only if a count really changed. B refers to the member
            // array, so the loop behind it reaches the pieces as they stand after the build and
            // marks each one for confirmation.
            BuildStructureMulti();
            for (int i = 0; i < B.GetSize(); ++i) B.Get(i)->m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
          }
        }
      }
      return 0;
    case 22: {
      double summe = 0.0;
      for (int i = 0; i < C.GetSize(); ++i) summe += C.Get(i)->m_Aufbauhoehe.m_dWert + C.Get(i)->m_L.m_dWert;
      // The integer answer carries thousandths, cut off toward zero: sections of 4.0 and 2.25 give
      // 6250.
      return static_cast<std::intptr_t>(summe * 1000.0);
    }
    case 23: {
      double summe = 0.0;
      for (int i = 0; i < C.GetSize(); ++i) {
        const double h = C.Get(i)->m_Aufbauhoehe.m_dWert + C.Get(i)->m_H.m_dWert;
        // A section without any height yet is counted as 3.0, so the sum stays usable before the
        // input is complete: heights of 4.0 and 0 give 7000.
        summe += h == 0.0 ? 3.0 : h;
      }
      return static_cast<std::intptr_t>(summe * 1000.0);
    }
    case 24: {
      CWaerme* w = findeA();
      CVerb* v = VerbAn(B, w, false);
      return v != nullptr ? v->m_Zeta.m_KlappeArt.m_nWert : 0;
    }
    case 25: {
      CWaerme* w = findeA();
      std::string name;
      if (w != nullptr)
        if (const CBrennstoff* b = BrennstoffListe.Get(w->m_Brennstoff.m_nWert))
          name = LoadString(static_cast<unsigned>(b->RESID));
      // Only the first word of the fuel name is wanted. Without a blank, find yields npos and
      // substr keeps the whole name.
      return TextAntwort(name.substr(0, name.find(' ')));
    }
    case 26: {
      CWaerme* w = findeA();
      return TextAntwort(w ? w->m_Hersteller.m_strWert : std::string());
    }
    case 27: {
      CWaerme* w = findeA();
      return TextAntwort(w ? w->m_Typ.m_strWert : std::string());
    }
    case 28: {
      CWaerme* w = findeA();
      return TextAntwort(w ? w->GetFeuerstaettenArt() : std::string());
    }
    case 29: {
      CVerb* v = findeB();
      if (v == nullptr) return TextAntwort({});
      return TextAntwort(v->m_Bezeichnung.m_strWert + "\r\nL=" + MitEinheit(v->m_L) + " H=" + MitEinheit(v->m_H) +
                         "\r\nDh=" + MitEinheit(v->m_Dh));
    }
    case 30: {
      CSchorn* s = findeC();
      return TextAntwort(s ? "L=" + MitEinheit(s->m_L) + " H=" + MitEinheit(s->m_H) : std::string());
    }
    case 31: {
      CSchorn* s = findeC();
      return TextAntwort(s ? "Dh=" + MitEinheit(s->m_Dh) : std::string());
    }
    case 32: return S.m_AbsSchorn.m_nWert + mitAufsatz();
    case 33: return S.m_Aufsatz.m_nWert;
    case 34: return TextAntwort(GetSchornsteinText());
    case 35: {
      // Kind 9 is judged apart from the others, so each of the two placeholders gets its own
      // fulfilled or not fulfilled text.
      const bool druck = ErfuelltAlle(m_SKopf, {0, 1, 2, 3, 4, 8, 16, 17, 18});
      const bool temp = ErfuelltAlle(m_SKopf, {9});
      return TextAntwort(FormatString(10267, {LoadString(druck ? 10037 : 10038), LoadString(temp ? 10037 : 10038)}));
    }
    case 36: return ErfuelltAlle(m_SKopf, {0, 1, 2, 3, 4, 9, 16, 17, 18}) ? 1 : 0;
    case DQ_DOKUMENT: return Zeiger(this);
    case 38: return S.m_Hosenstueck.m_nWert;
    case 39:
      // The connection value is only consulted for an occupancy with at least two heat generators;
      // below that the answer is 0.
      if (S.GetWaermeerzeuger(static_cast<int>(a1)) < 2) return 0;
      return S.m_Anschluss.at(static_cast<std::size_t>(a1)).m_nWert;
    case DQ_KONDENSATION: return m_nKondensation;
    case 41: m_nKondensation = static_cast<std::int32_t>(a1); return 0;
    case DQ_MASSENSTROM_VOLLAST: return Zeiger(&Bereich(A, 0)->m_MVL.m_dWert);
    case 43: return S.m_WrzArt.m_nWert == 1 ? 1 : 0;
    case 44: return Zeiger(&Bereich(C, 0)->m_Winkel.m_dWert);
    case 45: return B.IsEmpty() ? 0 : B.Get(0)->GetArt();
    case DQ_STATUSFENSTER: return Zeiger(m_pStatusFenster.get());
    case DQ_EINTRITTSWINKEL_ALLE: m_SKopf.SetzeEintrittsWinkelAlle(0.0); return 0;
    case DQ_MAX_BELEGUNG: {
      std::int32_t hoechste = 0;
      for (int i = 0; i < C.GetSize(); ++i) hoechste = std::max(hoechste, C.Get(i)->m_nBelegung);
      return hoechste;
    }
    case DQ_NEBENLUFT_POSITION:
      // Positions 0 to 2 lie in the connecting pieces, 3 to 6 in the chimney. Positions 1 and 5
      // fall back to the first entry when there is no second, whereas 2 and 6 insist on a third
      // entry and throw without it.
      switch (a1) {
        case 0: return Zeiger(Bereich(B, 0));
        case 1: return Zeiger(Bereich(B, B.GetSize() > 1 ? 1 : 0));
        case 2: return Zeiger(Bereich(B, 2));
        case 3:
        case 4: return Zeiger(Bereich(C, 0));
        case 5: return Zeiger(Bereich(C, C.GetSize() > 1 ? 1 : 0));
        case 6: return Zeiger(Bereich(C, 2));
        default: return 0;
      }
    // The answer is inverted: 1 means that the Sauger is not active.
    case 50: return m_Sauger.m_bAktiv == 0 ? 1 : 0;
    case DQ_AUFBAU: return Zeiger(&m_AufBau);
    case 52:
    case 53: return 0;
    case 54: SchreibeAllgemeineProjektdatei(); return 0;
    case 55:
      // Codes 55 and 56 form a pair around a joint: 55 gives the element before it, 56 the one
      // after. For a1 = 1 these are connecting pieces 0 and 1, for a1 = 6 chimney sections 1 and
      // 2. Values 3 and 4 have no meaning here.
      switch (a1) {
        case 1: return Zeiger(Bereich(B, 0));
        case 2: return B.GetSize() > 1 ? Zeiger(B.Get(1)) : 0;
        case 5: return Zeiger(Bereich(C, 0));
        case 6: return C.GetSize() > 1 ? Zeiger(C.Get(1)) : 0;
        default: return 0;
      }
    case 56:
      switch (a1) {
        case 1: return B.GetSize() > 1 ? Zeiger(B.Get(1)) : 0;
        case 2: return B.GetSize() > 2 ? Zeiger(B.Get(2)) : 0;
        case 5: return C.GetSize() > 1 ? Zeiger(C.Get(1)) : 0;
        case 6: return C.GetSize() > 2 ? Zeiger(C.Get(2)) : 0;
        default: return 0;
      }
    case 57:
      if (a1 == 1) return Zeiger(Bereich(B, 0));
      if (a1 == 2) return Zeiger(Bereich(C, 0));
      return 0;
    case 58:
      if (a1 == 1) return B.GetSize() > 1 ? Zeiger(B.Get(1)) : 0;
      // With exactly two chimney entries and an Aufsatz set, entry 1 is not reported; from three
      // entries on it is reported in either case.
      if (a1 == 2 && ((C.GetSize() == 2 && mitAufsatz() == 0) || C.GetSize() > 2)) return Zeiger(C.Get(1));
      return 0;
    case DQ_GASKONSTANTE: return m_nGaskonstante;
    case 60: m_nGaskonstante = static_cast<std::int32_t>(a1); return 0;
    case DQ_FOERDERDRUCK_2: return FoerderdruckNach(m_SKopf, 2);
    case 62: return m_bEN13384;
    case 63: {
      CVerb* v = VerbAn(B, reinterpret_cast<const CModul*>(a1), true);
      // A flap counts only if its closed resistance reaches 1000. Code 71 sets just such a flap,
      // so this query answers 1 for the same module afterwards.
      return v != nullptr && v->m_Zeta.m_KlappeArt.m_nWert > 0 && v->m_Zeta.m_ZetaKlappeZu.m_dWert >= 1000.0 ? 1 : 0;
    }
    case DQ_ZETA_AUSTRITT: {
      const auto* s = reinterpret_cast<const CModul*>(a1);
      // The section is recognised by comparing its occupancy number with the number of chimney
      // entries. With four entries and Ueberstroem set, occupancy 3 is the one that gets the
      // outlet value; all others get 0.
      const int oben = C.GetSize() - (S.m_Ueberstroem.m_nWert != 0 ? 1 : 0);
      return s != nullptr && s->m_nBelegung == oben ? Zeiger(&m_SKopf.m_Muendung.m_ZetaAustritt) : 0;
    }
    case DQ_ZETA_EINTRITT: {
      const auto* s = reinterpret_cast<const CModul*>(a1);
      // Unlike the outlet query, this one also takes off the Aufsatz: four entries with
      // Ueberstroem and Aufsatz both set leave occupancy 2.
      const int oben = C.GetSize() - (S.m_Ueberstroem.m_nWert != 0 ? 1 : 0) - mitAufsatz();
      if (s == nullptr || s->m_nBelegung != oben) return 0;
      const CMuendung& m = m_SKopf.m_Muendung;
      // A grating adds 1.0 to the inlet resistance. The sum exists nowhere as a field, so it goes
      // out through the shared number.
      return ZahlAntwort(m.m_ZetaEintritt.m_dWert + (m.m_bVergittert != 0 ? 1.0 : 0.0));
    }
    case 66:
      if (m_bEN13384 == 0) return 1;
      return plat::GetProfileInt("Material", "WDWLuft", 0) != 0 ? 1 : 0;
    case 67: return Zeiger(m_pNavigator.get());
    case DQ_LAENGE_SCHORNSTEIN: {
      double summe = 0.0;
      for (int i = 0; i < C.GetSize(); ++i) summe += C.Get(i)->m_LF.m_dWert + C.Get(i)->m_LK.m_dWert;
      return ZahlAntwort(summe);
    }
    case 69: return IsMehrfach() ? 0 : Zeiger(&m_AufRaum);
    case 70: return Zeiger(VerbAn(B, reinterpret_cast<const CModul*>(a1), false));
    case 71: {
      CVerb* v = VerbAn(B, reinterpret_cast<const CModul*>(a1), true);
      if (v == nullptr) return 0;
      CZeta& z = v->m_Zeta;
      // Values and input states are set together, and the descriptive text is cleared because it
      // belonged to the flap being replaced. Returns 0 when no piece is fed or joined by the
      // module.
      z.m_KlappeArt.m_nWert = 4;
      z.m_ZetaKlappeAuf.m_dWert = 1.2;
      z.m_ZetaKlappeAuf.m_nStatus = 2;
      z.m_ZetaKlappeZu.m_dWert = 1000.0;
      z.m_ZetaKlappeZu.m_nStatus = 2;
      z.m_KlappeText.m_strWert.clear();
      return 1;
    }
    case 72:
      for (int i = 0; i < A.GetSize(); ++i)
        if (!A.Get(i)->IsUnterdruck()) return 1;
      return 0;
    case DQ_LUFTTEMPERATUR: return ZahlAntwort(a1 == 1 ? m_dIterationswertT : m_dIterationswertP);
    case DQ_MAX_SCHRITTWEITE:
      // Outside multiple occupancy each query puts the step back to 0.4, so a value written
      // through the answered address lasts only until the next query.
      if (!IsMehrfach()) m_dMaxDistance = 0.4;
      return Zeiger(&m_dMaxDistance);
    case DQ_SETZE_LUFTTEMPERATUR:
      // a2 is the address of a double, and 0 leaves both values alone. a1 = 1 selects the T value,
      // anything else the P value.
      if (a2 != 0) (a1 == 1 ? m_dIterationswertT : m_dIterationswertP) = *reinterpret_cast<const double*>(a2);
      return 0;
    case 76: {
      // Only the low 16 bits of a1 select the value. A T value of -999.0 is a marker, not a
      // temperature, and is replaced by the P value.
      double v = (a1 & 0xFFFF) == 1 ? m_dIterationswertT : m_dIterationswertP;
      if (v == -999.0) v = m_dIterationswertP;
      return ZahlAntwort(v);
    }
    case 77: m_nSchichten = static_cast<std::int32_t>(a1); return 0;
    case DQ_WANDSCHICHTEN: return m_nSchichten;
    case 79: return A.GetSize();
    case 80: {
      double summe = 0.0;
      // a1 chooses between the two lists of states and a2 is the index in them. Lists can differ
      // in length, so an appliance without that state simply adds nothing.
      for (int i = 0; i < A.GetSize(); ++i) {
        const auto& liste = a1 != 0 ? A.Get(i)->m_ZustaendeMit : A.Get(i)->m_ZustaendeOhne;
        if (a2 >= 0 && static_cast<std::size_t>(a2) < liste.size())
          summe += liste[static_cast<std::size_t>(a2)].rechnen.Wert(4).m_dWert;
      }
      return ZahlAntwort(summe);
    }
    case DQ_AUFSTELLRAUM:
      if (S.m_Zuluft.m_nWert != 0) return 0;
      // Separate rooms are searched by the room group in a1, and the first match decides; an
      // unknown group gives 0. With the common-room mark or without such rooms, the single room's
      // air supply decides instead.
      if (!m_arrAufRaumMF.IsEmpty() && m_nRaumModusMF == 0) {
        for (int i = 0; i < m_arrAufRaumMF.GetSize(); ++i) {
          const CAufRaum_MF* r = m_arrAufRaumMF.Get(i);
          if (r->m_nRaumGruppe == a1) return r->m_RaumArt.m_nWert == 0 ? 1 : 0;
        }
        return 0;
      }
      return m_AufRaum.m_ZuluftArt.m_nWert != CAufRaum::ZULUFT_VERBUND ? 1 : 0;
    case DQ_ORTSNUMMER: m_nBildNr = static_cast<std::int32_t>(a1); return 0;
    case 83: return Bereich(A, 0)->m_Einstellwert.m_nWert != 0 ? 1 : 0;
    case DQ_EINFACHBELEGUNG_SETZEN: {
      // The former mode is returned so that the caller can put it back. It does not include the
      // number of occupancies, which is overwritten with 1, and the modules are not rebuilt here.
      const std::intptr_t vorher = m_nBelegungsArt;
      m_AufBau.m_Belegungen.m_nWert = 1;
      m_nBelegungsArt = 0;
      return vorher;
    }
    case DQ_MEHRFACHBELEGUNG_SETZEN: {
      const std::intptr_t vorher = m_nBelegungsArt;
      m_nBelegungsArt = 1;
      // The mode switches in any case, but a count outside 2 to MAX_BELEGUNGEN leaves the stored
      // numbers as they are. When a2 is given it must point to at least a1 entries; the copy is
      // also bounded by the target array.
      if (a1 > 1 && a1 <= CAufBauE::MAX_BELEGUNGEN) {
        m_AufBau.m_Belegungen.m_nWert = static_cast<std::int32_t>(a1);
        if (const auto* werte = reinterpret_cast<const CWShort*>(a2)) {
          const std::size_t n = std::min(static_cast<std::size_t>(a1), m_AufBau.m_AnzWaerme.size());
          for (std::size_t i = 0; i < n; ++i) m_AufBau.m_AnzWaerme[i].m_nWert = werte[i].m_nWert;
        }
      }
      return vorher;
    }
    case 86:
      if (a1 != 0) {
        // a1 is the address of a double. The one temperature is spread over the maximum draught
        // value and all Tuo_f entries, whose status returns to 0.
        const double t = *reinterpret_cast<const double*>(a1);
        CGrunddaten& g = GetGrunddaten();
        g.m_TZugMax.m_dWert = t;
        for (CWDouble& w : g.m_Tuo_f) {
          w.m_dWert = t;
          w.m_nStatus = 0;
        }
      }
      return 0;
    case 87: m_nAnzeigeOption = static_cast<std::int32_t>(a1); return 0;
    case 88:
      // The first appliance of the occupancy decides; further ones in the same occupancy are not
      // added.
      for (int i = 0; i < A.GetSize(); ++i)
        if (A.Get(i)->m_nBelegung == a1) return ZahlAntwort(A.Get(i)->m_Zusatzwert);
      return ZahlAntwort(0.0);
    case DQ_RECHENKERN: CRohr::SetRechenkern(a1 != 0 ? 1 : 0); return 0;
    case 90: return Bereich(A, 0)->m_MitPfMax.m_nWert != 0 ? 1 : 0;
    case 91: return 0;
    case DQ_AUFBAU_LEER: return S.IsLeer() ? 1 : 0;
    case 93:
      for (CWShortMatrix& t : m_AufBau.m_Einstellung)
        for (CWShort& z : t.Zellen()) z.m_nWert = 0;
      m_AufBau.m_KeineIteration.m_nWert = 0;
      return 0;
    case DQ_DINKORREKTUR: return m_bDinKorrektur ? 1 : 0;
    case 95: return m_nMaxIteration;
    // An unknown code answers 0, which a caller cannot tell from a "no" or a missing object.
    default: return 0;
  }
}

// Query 34: the chimney's construction, cross-section and totals, written anew at every section
// of the first occupancy with the totals reached there.
std::string CZenthorDoc::GetSchornsteinText() {
  if (m_arrSchorn.IsEmpty()) return {};
  // Both totals start as copies of a length field only to take over its display unit; their values
  // are replaced before anything is shown.
  CWDouble hoehe = m_arrSchorn.Get(0)->m_L;
  CWDouble laenge = m_arrSchorn.Get(0)->m_L;
  double summeH = 0.0;
  double summeL = 0.0;
  std::string text;
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
    CSchorn* s = m_arrSchorn.Get(i);
    // The sums run over every section, but text is produced only in occupancy 1, each time
    // replacing the one before. With lengths 2.0 and 3.0 in occupancy 1, followed by 4.0 in
    // occupancy 2, the final text shows 5.0.
    summeL += s->m_Aufbauhoehe.m_dWert + s->m_L.m_dWert;
    summeH += s->m_Aufbauhoehe.m_dWert + s->m_H.m_dWert;
    if (s->m_nBelegung != 1) continue;
    hoehe.m_dWert = summeH;
    laenge.m_dWert = summeL;
    const std::string anlage = GetAnlagenText(3);
    const std::string innen = FormatQuerschnitt(s->m_QForm.m_nWert, s->m_Dh, s->m_a, s->m_b);
    // A construction other than 0 also has an outer shaft, whose name and cross-section come
    // before those of the inner pipe.
    if (s->GetArt() != 0) {
      const std::string schacht =
          FormatQuerschnitt(s->m_MantelQForm.m_nWert, s->m_MantelDh, s->m_MantelA1, s->m_MantelB);
      text = FormatString(10265, {anlage, s->m_MantelBezeichnung.m_strWert, schacht, s->m_Bezeichnung.m_strWert, innen,
                                  hoehe.GetText(), hoehe.GetEinheitName(), laenge.GetText(), laenge.GetEinheitName()});
    } else {
      text = FormatString(10266, {anlage, s->m_Bezeichnung.m_strWert, innen, hoehe.GetText(), hoehe.GetEinheitName(),
                                  laenge.GetText(), laenge.GetEinheitName()});
    }
  }
  return text;
}
