// Document functions the calculation runs and the chimney top share: the correction and start
// values of the iteration values, the balancing of a secondary-air device, the next cross-section
// of a multiple occupancy's series, the lowest inner-wall temperature, the element tables of the
// stages and the fan pre-fill.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/calc_exception.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "document/run_progress.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"

namespace {

CBerechnungsOberflaeche& Oberflaeche() {
  static CBerechnungsOberflaeche o;
  return o;
}

int Vorzeichen(double x) { return (x > 0) - (x < 0); }

// The cross-section last applied to all chimney sections of a multiple occupancy; one for the
// program, as the series dialog remembers it across documents.
struct MerkQuerschnitt {
  double d = 0.0, a = 0.0, b = 0.0;  // [m]
  int form = 0;
};
MerkQuerschnitt g_Merk;

}  // namespace

CBerechnungsOberflaeche SetBerechnungsOberflaeche(CBerechnungsOberflaeche o) {
  return std::exchange(Oberflaeche(), std::move(o));
}
const CBerechnungsOberflaeche& GetBerechnungsOberflaeche() { return Oberflaeche(); }

int CZenthorDoc::KorrigiereStartwert(CCalcExeption& e, int& zaehler, bool& offenT, bool& offenP, double wert,
                                     double schritt, const CCalcExeption* vorher) {
  e.m_dTreiberWert = wert;
  if (e.m_bIterationsGrenze) {
    // The section's own iteration gave up: start both values again from safe ground.
    m_dIterationswertT = 0.0;
    m_dIterationswertP = 15.0;
    return 0;
  }
  const bool temperatur = e.m_bVariante != 0;
  double& ziel = temperatur ? m_dIterationswertT : m_dIterationswertP;
  int ergebnis = 0;
  if (vorher != nullptr && vorher->m_bVariante == e.m_bVariante &&
      Vorzeichen(vorher->m_dLuftEintritt) != Vorzeichen(e.m_dLuftEintritt)) {
    // The two failures bracket the solution: continue from their middle.
    ziel = (vorher->m_dTreiberWert + e.m_dTreiberWert) / 2.0;
    ergebnis = 1;
  } else {
    ziel = e.m_dLuftEintritt < 0 ? wert + schritt : wert - schritt;
  }
  if (m_dIterationswertT > 100.0) m_dIterationswertT = 15.0;
  if (m_dIterationswertP > 100.0) m_dIterationswertP = 15.0;
  zaehler = 0;
  offenT = true;
  offenP = true;
  return ergebnis;
}

double CZenthorDoc::GetLuftStartwert(double tw, double tu) const {
  // Room-air independent arrangements that preheat the combustion air start halfway between
  // flue gas and surroundings; every other arrangement takes in air at ambient temperature.
  static constexpr std::uint32_t vorgewaermt[] = {0x20001130u, 0x20001230u, 0x20010000u, 0x20010130u,
                                                  0x20010230u, 0x20012000u, 0x20012110u, 0x20012120u};
  const std::uint32_t code = m_AufBau.GetAnordnung();
  for (std::uint32_t c : vorgewaermt)
    if (c == code) return (tw + tu) * 0.5;
  return tu;
}

bool CZenthorDoc::RechneNebenluftVariante(CModul* modul, int art, int bezug) {
  auto* geraet = dynamic_cast<CNebenLuft*>(modul);
  const int idx = GetBetriebszustandIndex();
  const int vorher = idx - 1;
  if (geraet == nullptr || vorher < 0 || vorher >= m_SKopf.GetErgebnisAnzahl()) {
    SetBetriebszustandIndex(static_cast<std::int16_t>(std::max(idx - 1, -1)));
    return false;
  }
  {
    const CErgebnis& r = m_SKopf.GetErgebnis(vorher);
    if (r.Pz < r.Pze) {
      // Already short of draught without the device: the device cannot help.
      SetBetriebszustandIndex(static_cast<std::int16_t>(idx - 1));
      return false;
    }
  }
  // A chain pass of the balancing that diverges (or cannot be calculated) ends the balancing;
  // the pass never leaves the run through an exception.
  auto rechne = [this]() -> const CAbgasZustand* {
    if (m_pWurzel == nullptr) return nullptr;
    try {
      return m_pWurzel->BerechneBaum();
    } catch (const CCalcExeption&) {
    } catch (const CalcFailure&) {
    }
    return nullptr;
  };
  // Flue-gas mass flow without the device.
  const std::int16_t zustand = GetBetriebszustandFlags();
  SetBetriebszustandFlags(static_cast<std::int16_t>(zustand & ~8));
  const CAbgasZustand* g = rechne();
  const double c = g != nullptr ? g->m_dMassenstrom : 0.0;
  SetBetriebszustandFlags(zustand);
  if (g == nullptr) {
    SetBetriebszustandIndex(static_cast<std::int16_t>(idx - 1));
    return false;
  }

  double x = geraet->m_MNL.m_dWert + c;
  double xAlt = c;
  const CErgebnis& start = m_SKopf.GetErgebnis(vorher);
  double dAlt = start.Pz - start.Pze;
  for (int pass = 1; pass <= 50; ++pass) {
    if (rechne() == nullptr) break;
    const int n = std::min(static_cast<int>(GetBetriebszustandIndex()), m_SKopf.GetErgebnisAnzahl() - 1);
    if (n < 0) break;
    CErgebnis& r = m_SKopf.GetErgebnis(n);
    const double d = r.Pz - r.Pze;
    if (std::fabs(RoundTo(d, 100)) <= 0.01) {
      r.Pz = r.Pze;
      break;
    }
    if (pass == 50 || d == dAlt || !std::isfinite(d)) break;
    const double neu = xAlt - (x - xAlt) * dAlt / (d - dAlt);
    xAlt = x;
    dAlt = d;
    x = neu;
    if (!std::isfinite(x) || x - c <= 0.0) {
      geraet->m_MNL.m_dWert = 0.0;
      break;
    }
    geraet->m_MNL.m_dWert = x - c;
  }
  if (geraet->m_MNL.m_dWert <= 0.0) {
    if (m_pWurzel != nullptr) m_pWurzel->EntferneLetztenZustandAlle();
    SetBetriebszustandIndex(static_cast<std::int16_t>(GetBetriebszustandIndex() - 1));
  } else if (art == 2 || art == 3) {
    if (m_pWurzel != nullptr) m_pWurzel->EntferneZustandAlle(bezug);
    SetBetriebszustandIndex(static_cast<std::int16_t>(GetBetriebszustandIndex() - 1));
  }
  return true;
}

int CZenthorDoc::NaechsterQuerschnitt(double* d, double* a, double* b) {
  if (m_arrSchorn.GetSize() == 0 || d == nullptr || a == nullptr || b == nullptr) return 0;
  CSchorn* erster = m_arrSchorn[0];
  CSchorn* letzter = m_arrSchorn[m_arrSchorn.GetSize() - 1];
  bool gewaehlt = false;
  if (*d == 0 && *a == 0 && *b == 0) {
    g_Merk = {letzter->m_Dh.m_dWert, letzter->m_a.m_dWert, letzter->m_b.m_dWert, letzter->m_QForm.m_nWert};
    double summe = 0.0;
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) summe += m_arrWaerme[i]->m_MEW.m_dWert;
    const double vorschlag = 0.24 * std::pow(std::max(summe, 0.0), 0.7);
    const auto& f = Oberflaeche().waehleQuerschnitt;
    if (!f || !f(vorschlag, g_Merk.form, letzter->m_nSystem, *d, *a, *b)) {
      m_bQuerschnittReihe = 0;
      return 0;
    }
    gewaehlt = true;
  } else {
    erster->SucheQuerschnitt(0, g_Merk.form, d, b, a, false);
  }
  if (*d == 0 && *a == 0 && *b == 0) {
    MeldeBenutzer(LoadString(10376));
    return 0;
  }
  if (!gewaehlt && *d == g_Merk.d && *a == g_Merk.a && *b == g_Merk.b) return 0;
  auto setze = [&](double dd, double aa, double bb) {
    bool ok = true;
    for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
      CSchorn* s = m_arrSchorn[i];
      s->m_QForm.m_nWert = static_cast<std::int16_t>(g_Merk.form);
      s->m_a.m_dWert = aa;
      s->m_b.m_dWert = bb;
      // The inner cross-section changes; a shaft or shell keeps its dimensions.
      s->SetzeQuerschnitt(dd, aa, bb, g_Merk.form, s->m_MantelDh.m_dWert, s->m_MantelA1.m_dWert, s->m_MantelB.m_dWert,
                          s->m_MantelQForm.m_nWert);
      if (!s->PruefeGeometrie()) ok = false;
    }
    return ok;
  };
  if (!setze(*d, *a, *b)) {
    setze(g_Merk.d, g_Merk.a, g_Merk.b);
    return 0;
  }
  g_Merk.d = *d;
  g_Merk.a = *a;
  g_Merk.b = *b;
  return 1;
}

double CZenthorDoc::GetMinSchornWert(int n) const {
  double minimum = 9999.0;
  const int anzahl = m_arrSchorn.GetSize();
  auto nimm = [&](double t) {
    if (t > 0.0 && t < minimum) minimum = t;
  };
  for (int i = 0; i + 1 < anzahl; ++i) {
    // A section without a record for the state (added after the pass, or the state was
    // removed) has nothing to contribute; it is skipped, never read.
    if (const CRechnen* r = m_arrSchorn[i]->GetRecord(true, n)) nimm(r->m_TOberflaeche.m_dWert);
  }
  const int daemmung = m_SKopf.m_wDaemmArt.m_nWert;
  if (daemmung == 1 || daemmung == 2)
    for (int i = 0; i < anzahl; ++i)
      if (const CRechnen* r = m_arrSchorn[i]->GetRecord(true, n)) nimm(r->m_TWandAustritt.m_dWert);
  return minimum;
}

void CZenthorDoc::CheckDruckverhaeltnisse() {
  if (!m_bBerechnet || !IsMehrfach() || !m_SKopf.m_pErgebnisMF) return;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i)
    if (m_arrWaerme[i]->IsUnterdruck()) return;
  if (!m_SKopf.m_pErgebnisMF->IstErfuellt(8))
    if (const auto& f = Oberflaeche().postBefehl) f(*this, qkcmd::ID_DRUCKVERHAELTNISSE);
}

int CZenthorDoc::AlleZustaendeFrei(int n, int liste) const {
  if (n < 0) return 1;
  const auto zustand = static_cast<std::size_t>(n);
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    // Only a heat generator that holds a record for the state can carry its mark.
    const CWaerme* w = m_arrWaerme[i];
    const auto& records = liste != 0 ? w->m_ZustaendeMit : w->m_ZustaendeOhne;
    if (zustand < records.size() && records[zustand].zustandFlag != 0) return 0;
  }
  return 1;
}

void CZenthorDoc::SetZustandFlagAlle(int flag, int index) {
  if (index < 0) return;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i)
    m_arrWaerme[i]->SetZustandFlag(static_cast<std::uint8_t>(flag), index);
}

int CZenthorDoc::WendeBelegungAn(const CWShortMatrix& tabelle) {
  bool keiner = true;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = m_arrWaerme[i];
    const int zeile = w->m_nBelegung - 1, spalte = w->m_nPosition - 1;
    if (!tabelle.Gueltig(zeile, spalte)) continue;
    switch (tabelle.At(zeile, spalte).m_nWert) {
      case 0:
        w->m_bInBetrieb = 1;
        w->m_bAbgesperrt = 0;
        keiner = false;
        break;
      case 1:
        w->m_bInBetrieb = 0;
        w->m_bAbgesperrt = 0;
        break;
      case 2:
        // Shut off: the appliance passes no gas at all, not even air.
        w->m_bInBetrieb = 0;
        w->m_bAbgesperrt = 1;
        break;
      default: break;
    }
  }
  return keiner ? 1 : 0;
}

void CZenthorDoc::FuelleSaugerDaten() {
  // A fan that is switched off but was completed keeps its reserve; any other starts from none.
  double r = 0.0;
  if (m_Sauger.m_bAktiv == 0 && m_Sauger.m_nEingabeStatus == 1) r = m_Sauger.m_dPv;
  CRohr* position = nullptr;
  if (m_arrVerb.GetSize() > 0)
    position = m_arrVerb[0];
  else if (m_arrSchorn.GetSize() > 0)
    position = IsMehrfach() ? m_arrSchorn[0] : m_arrSchorn[m_arrSchorn.GetSize() - 1];
  int vl = m_SKopf.SucheErgebnis(1);
  if (vl < 0 && !IsMehrfach()) {
    // The fan page needs a full-load state; a document never calculated gets one pass. A pass
    // that cannot be calculated leaves the page with the fan's own values.
    try {
      CalculateSingleSystem();
    } catch (const std::exception&) {
      // Every failure of the pass (no solution, divergence, a refused module) stops it.
      m_bStop = true;
    }
    vl = m_SKopf.SucheErgebnis(1);
  }
  CWaerme* w0 = m_arrWaerme.GetSize() > 0 ? m_arrWaerme[0] : nullptr;
  if (w0 != nullptr) w0->m_nBrennstoff = w0->m_Brennstoff.m_nWert;  // the fuel tests read the working index
  const int nr = w0 != nullptr ? w0->GetBrennstoffNummer() : 0;
  const bool fest = nr >= 11 && nr <= 16;
  const int klasse = m_AufBau.m_WrzArt.m_nWert == 1 ? (fest ? 9 : 4) : (fest ? 1 : 2);
  // A multiple occupancy keeps no per-state result records in the top: its full-load state is
  // the stage of all heat generators at full load.
  if (vl < 0 && IsMehrfach()) vl = m_SKopf.m_nStufenIndex[0];
  int tl = -1;
  if (IsMehrfach()) {
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
      const CWaerme* w = m_arrWaerme[i];
      if (!w->m_ZustaendeOhne.empty()) r = std::min(r, w->m_ZustaendeOhne[0].pz - w->m_ZustaendeOhne[0].pGesamt);
    }
    if (m_AufBau.m_AbgasAbluft.m_nWert != 0) r = std::min(r, GetAbluftVentilReserve(vl));
  } else if (vl >= 0) {
    const CErgebnis& e = m_SKopf.GetErgebnis(vl);
    if (r == 0.0) r = e.Pz - e.Pze;
    tl = m_SKopf.SucheErgebnis(2);
    if (tl >= 0) r = std::min(r, m_SKopf.GetErgebnis(tl).Pz - m_SKopf.GetErgebnis(tl).Pze);
  }
  m_Sauger.m_dPL = GetGrunddaten().GetLuftdruck();
  if (position != nullptr && vl >= 0) {
    double t = 0.0, m = 0.0, rr = 0.0;
    if (position->GetZustandsWert(true, vl, 1, t)) {
      m_Sauger.m_dT1 = t;
      if (m_Sauger.m_T.m_nStatus != CWerte::STATUS_BENUTZER) m_Sauger.m_T.m_dWert = t;
    }
    if (position->GetZustandsWert(true, vl, 4, m)) m_Sauger.m_dM = m;
    if (position->GetZustandsWert(true, vl, 5, rr)) m_Sauger.m_dR = rr;
  }
  if (!IsMehrfach() && vl >= 0) {
    // Density and velocity at the damper: full load at the reference point, the part-load
    // density for the fan's own resistance (the full-load one without part load).
    double rho = 0.0, w = 0.0;
    auto lies = [&](int index, double& dichte, double& geschwindigkeit) {
      if (m_arrVerb.GetSize() > 0) {
        return m_arrVerb[0]->GetZustandsWert(true, index, 7, dichte) &&
               m_arrVerb[0]->GetZustandsWert(true, index, 6, geschwindigkeit);
      }
      if (w0 == nullptr || index < 0 || static_cast<std::size_t>(index) >= w0->m_ZustaendeOhne.size()) return false;
      const CRechnen& rec = w0->m_ZustaendeOhne[static_cast<std::size_t>(index)].rechnen;
      dichte = rec.m_Rho.m_dWert;
      geschwindigkeit = rec.m_W.m_dWert;
      return true;
    };
    if (lies(vl, rho, w)) {
      m_Sauger.m_dRho1 = rho;
      m_Sauger.m_dW1 = w;
      m_Sauger.m_dRho2 = rho;
    }
    if (tl >= 0 && lies(tl, rho, w)) m_Sauger.m_dRho2 = rho;
  }
  const double a = m_arrVerb.GetSize() > 0 ? m_arrVerb[0]->m_A.m_dWert : 0.0;
  m_Sauger.SetBetriebsdaten(GetGrunddaten().GetSE(), r, w0 != nullptr && w0->CheckBrennstoffArt() ? 1 : 0,
                            IsMehrfach() ? 1 : 0, klasse, a);
  m_Sauger.m_nHose = m_AufBau.m_Hosenstueck.m_nWert != 0 ? 1 : 0;
}

double CZenthorDoc::GetAbluftVentilReserve(int n) const {
  // The valves of the occupancies with an exhaust-air valve draw on the chimney's draught from
  // below: the reserve at a valve is the draught gathered up to its section minus what the valve
  // needs, and the smallest of them limits the fan.
  double reserve = 9999.0;
  double summe = 0.0;
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
    const CSchorn* s = m_arrSchorn[i];
    if (m_AufBau.GetAbluftVentil(s->m_nBelegung - 1) == 0) continue;
    double zug = 0.0;
    if (s->GetZustandsWert(true, n, 8, zug)) summe += zug;
    const double bedarf = std::max(s->m_AbluftVentil.GetErgebnisSumme(0), s->m_AbluftVentil.GetErgebnisSumme(1));
    reserve = std::min(reserve, summe - bedarf);
  }
  return reserve;
}

double CZenthorDoc::ErneuereGemeinsamenRaumdruck(const CAbgasZustand& g) {
  if (m_nRaumModusMF == 0 || m_arrAufRaumMF.GetSize() == 0) return 0.0;
  CAufRaum_MF& raum = *m_arrAufRaumMF[0];
  if (m_AufBau.m_Zuluft.m_nWert == 0) {
    // The common room takes its supply pressure from the installation room (a duct recalculates
    // it for the pass); a room supplied by a duct or as a boiler room follows the square law.
    raum.m_Foerderdruck.m_dWert = m_AufRaum.GetPL(g, &m_AufBau);
    const int art = m_AufRaum.m_ZuluftArt.m_nWert;
    raum.m_Exponent.m_dWert = (art != CAufRaum::ZULUFT_HEIZRAUM && art != CAufRaum::ZULUFT_LEITUNG) ? 1.5 : 2.0;
  }
  return raum.BerechnePotenzwert();
}
