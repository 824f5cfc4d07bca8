/*
 * Turns the results of a multiple-occupancy calculation into the choices and rows of a pressure
 * page. DruckDatenAus copies what is needed out of the document; Betriebszustaende and DruckZeilen
 * work on that copy alone, linked by the state index that the first offers and the second takes.
 * The copy does not follow the document, so it has to be read again after a new calculation or
 * after AlleAbsperren, which acts on the document itself.
 */
#include "pages/core/pressure_conditions.h"

#include <cstdint>

#include "document/calc_document.h"
#include "document/calculation_run_multi_intern.h"
#include "platform/text/text.h"

namespace pages {

namespace {

constexpr int kDqAbsperrung = 63;        // document query: the heat generator's connecting piece can be shut off
constexpr int kDqAbsperrungSetzen = 71;  // document query: give it a shut-off device

bool HatZustand(const CDruckFeuerstaette& f, int index) {
  // Covers the -1 of a stage that was not calculated as well as a list too short for the index.
  return index >= 0 && index < static_cast<int>(f.zustaende.size());
}

// Whether the generator shows in the each-alone stage's table as left out by the user.
bool AusgeschlossenIn(const CZenthorDoc& doc, const CWaerme& w, int tabelle) {
  const CWShortMatrix& t = doc.m_AufBau.m_Einstellung[tabelle];
  // Occupancy and position count from 1, the matrix from 0: generator 2.1 is row 1, column 0. A
  // cell outside the matrix counts as not left out.
  const int zeile = w.m_nBelegung - 1, spalte = w.m_nPosition - 1;
  return t.Gueltig(zeile, spalte) && t.At(zeile, spalte).m_nWert != 0;
}

}  // namespace

std::vector<CBetriebszustand> Betriebszustaende(const CDruckDaten& d) {
  std::vector<CBetriebszustand> liste;
  // Added without any check, so the list has an entry even when there are no results.
  liste.push_back({kTxtAlleMax.Lade(), d.alleVoll});
  if (!d.berechnet) return liste;
  // Offered only when every heat generator holds a record of the state.
  auto vorhanden = [&d](int index) {
    if (index < 0) return false;
    for (const CDruckFeuerstaette& f : d.feuerstaetten)
      if (!HatZustand(f, index)) return false;
    return true;
  };
  if (vorhanden(d.alleTeil)) liste.push_back({kTxtAlleMin.Lade(), d.alleTeil});
  // The member pointer chooses the flag, so one loop serves both the maximum and the minimum
  // stage.
  auto einzeln = [&](int start, bool CDruckFeuerstaette::*nimmtTeil, const Text& text) {
    if (start < 0) return;
    int index = start;
    for (const CDruckFeuerstaette& f : d.feuerstaetten) {
      if (!(f.*nimmtTeil)) continue;
      if (vorhanden(index)) liste.push_back({plat::Format(text.Lade().c_str(), f.belegung, f.position), index});
      // Advances even when the entry was not offered, to keep later generators on their own state.
      // With start 2 and flags yes, no, yes, the first generator gets index 2 and the third index
      // 3.
      ++index;
    }
  };
  einzeln(d.einzelnVoll, &CDruckFeuerstaette::einzelnVoll, kTxtEinzelnMax);
  einzeln(d.einzelnTeil, &CDruckFeuerstaette::einzelnTeil, kTxtEinzelnMin);
  return liste;
}

std::vector<CDruckZeile> DruckZeilen(const CDruckDaten& d, int index) {
  std::vector<CDruckZeile> zeilen;
  if (index < 0) return zeilen;
  const std::string ja = kTxtJa.Lade(), nein = kTxtNein.Lade();
  for (auto it = d.feuerstaetten.rbegin(); it != d.feuerstaetten.rend(); ++it) {
    const CDruckFeuerstaette& f = *it;
    CDruckZeile z;
    z.feuerstaette = plat::Format("%d.%d", f.belegung, f.position);
    z.absperrung = f.absperrung ? ja : nein;
    if (!d.berechnet || !HatZustand(f, index)) {
      z.druck = "-";
      z.inBetrieb = "-";
    } else {
      const CDruckFeuerstaette::Zustand& s = f.zustaende[static_cast<std::size_t>(index)];
      // A generator that is shut off and not running shows no pressure, whatever value is
      // recorded.
      if (f.absperrung && !s.inBetrieb)
        z.druck = "-";
      else
        z.druck = s.druck >= 0.0 ? kTxtUnterdruck.Lade() : kTxtUeberdruck.Lade();
      z.inBetrieb = s.inBetrieb ? ja : nein;
    }
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

CDruckDaten DruckDatenAus(CZenthorDoc& doc) {
  CDruckDaten d;
  d.berechnet = doc.m_bBerechnet != 0 && doc.IsMehrfach();
  // Copied even without results; the readers check berechnet before they use a state record.
  const std::int32_t* stufe = doc.m_SKopf.m_nStufenIndex;
  d.alleVoll = stufe[laufmf::ALLE_VL];
  d.alleTeil = stufe[laufmf::ALLE_TL];
  d.einzelnVoll = stufe[laufmf::EINZELN_VL];
  d.einzelnTeil = stufe[laufmf::EINZELN_TL];
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i) {
    const CWaerme& w = *doc.m_arrWaerme[i];
    CDruckFeuerstaette f;
    f.belegung = w.m_nBelegung;
    f.position = w.m_nPosition;
    // These two flags decide how Betriebszustaende counts the state indices. One flag that differs
    // from the calculation would shift all later generators of that stage.
    f.einzelnVoll = !AusgeschlossenIn(doc, w, laufmf::T_EINZELN_VL);
    f.einzelnTeil = laufmf::TeillastOhneEinstellwert(w) && !AusgeschlossenIn(doc, w, laufmf::T_EINZELN_TL);
    // w is a reference, so the address passed is that of the document's own object, not of a copy.
    f.absperrung = doc.QueryFact(kDqAbsperrung, reinterpret_cast<std::intptr_t>(&w), 0) != 0;
    if (d.berechnet) {
      f.zustaende.reserve(w.m_ZustaendeOhne.size());
      for (const CWaerme::CZustand& z : w.m_ZustaendeOhne) f.zustaende.push_back({z.inBetrieb != 0, z.pz});
    }
    d.feuerstaetten.push_back(std::move(f));
  }
  return d;
}

int AlleAbsperren(CZenthorDoc& doc) {
  int anzahl = 0;
  // An answer of 0 is not counted and does not stop the loop.
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i)
    if (doc.QueryFact(kDqAbsperrungSetzen, reinterpret_cast<std::intptr_t>(doc.m_arrWaerme[i]), 0) != 0) ++anzahl;
  return anzahl;
}

}  // namespace pages
