// A small installation for the pipe-section tests: a document that answers the engine's queries,
// the installation structure with its basic data, and sections with plausible dimensions.
#pragma once

#include <cstdint>
#include <map>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "fuel_fixture.h"

namespace pipetest {

// Answers the document queries the sections ask; every value can be changed by the test. Doubles
// are answered through pointers to members, as the document does.
class TestDokument {
 public:
  TestDokument() {
    fixture::LadeBrennstoffe();
    aufbau.m_Grunddaten.BerechneLuftdaten();
    alt_ = SetDocumentQueryHandler([this](int code, std::intptr_t a1, std::intptr_t a2) { return Antwort(code, a1, a2); });
  }
  ~TestDokument() { SetDocumentQueryHandler(std::move(alt_)); }
  TestDokument(const TestDokument&) = delete;
  TestDokument& operator=(const TestDokument&) = delete;

  std::intptr_t Antwort(int code, std::intptr_t a1, std::intptr_t a2) {
    switch (code) {
      case DQ_MEHRFACHBELEGUNG: return mehrfach;
      case DQ_SKOPF: return reinterpret_cast<std::intptr_t>(kopf);
      case DQ_ZUSATZDAEMMUNG: return zusatzDaemmung;
      case DQ_KONDENSATION: return kondensation;
      case DQ_MAX_BELEGUNG: return maxBelegung;
      case DQ_AUFBAU: return reinterpret_cast<std::intptr_t>(&aufbau);
      case DQ_GASKONSTANTE: return gaskonstante;
      case DQ_LAENGE_SCHORNSTEIN: return reinterpret_cast<std::intptr_t>(&laengeSchornstein);
      case DQ_LUFTTEMPERATUR: return reinterpret_cast<std::intptr_t>(a1 == 1 ? &luftTempA : &luftTempB);
      case DQ_MAX_SCHRITTWEITE: return reinterpret_cast<std::intptr_t>(&maxSchritt);
      case DQ_SETZE_LUFTTEMPERATUR:
        if (a2 != 0) (a1 == 1 ? gespeichertA : gespeichertB) = *reinterpret_cast<const double*>(a2);
        return 0;
      case DQ_WANDSCHICHTEN: return wandschichten;
      case DQ_AUFSTELLRAUM: return aufstellraum;
      case DQ_DINKORREKTUR: return dinKorrektur;
      default: return 0;
    }
  }

  CAufBauE aufbau;
  CSKopf* kopf = nullptr;
  int mehrfach = 0;
  int zusatzDaemmung = 0;
  int kondensation = 0;
  int maxBelegung = 1;
  int gaskonstante = 0;
  int wandschichten = 0;
  int aufstellraum = 0;
  int dinKorrektur = 1;
  double laengeSchornstein = 0.0;  // [m]
  double luftTempA = 15.0;         // [°C]
  double luftTempB = 15.0;         // [°C]
  double maxSchritt = 0.4;         // [m]
  double gespeichertA = 0.0, gespeichertB = 0.0;

 private:
  DocumentQueryHandler alt_;
};

// Round single-wall section of diameter d [m], length l [m], height h [m], wall resistance
// wdw [m²·K/W].
template <class T>
void Rund(T& rohr, CAufBauE& aufbau, double d, double l, double h, double wdw) {
  rohr.m_pAufBau = &aufbau;
  rohr.m_L.m_dWert = l;
  rohr.m_H.m_dWert = h;
  rohr.m_s.m_dWert = 0.001;
  rohr.m_Wdw.m_dWert = wdw;
  rohr.m_r.m_dWert = 0.001;
  rohr.SetzeQuerschnitt(d, 0, 0, QFORM_RUND, 0, 0, 0, 0);
  rohr.ResetSumme();
}

// A gas-fired boiler of about 20 kW: 9 % CO2, 120 °C at the connector, 0.0105 kg/s.
inline void Heizkessel(CWaerme& w, CAufBauE& aufbau, double tAbgas = 120.0, double m = 0.0105) {
  w.m_pAufBau = &aufbau;
  w.m_nBrennstoff = fixture::kErdgas;
  w.m_dCO2 = 9.0;
  w.m_dAbgasTemp = tAbgas;
  w.m_dMassenstrom = m;
  w.m_dLuftMassenstrom = m * 0.95;
  w.m_dStutzenD = 0.13;
}

// Concentric air/flue-gas section: flue pipe d [m] in a round shell of inner diameter dShell [m].
template <class T>
void Konzentrisch(T& rohr, CAufBauE& aufbau, double d, double dShell, double l) {
  rohr.m_pAufBau = &aufbau;
  rohr.m_nArt = 3;
  rohr.m_L.m_dWert = l;
  rohr.m_H.m_dWert = l;
  rohr.m_s.m_dWert = 0.001;
  rohr.m_s1.m_dWert = 0.001;
  rohr.m_s2.m_dWert = 0.0;
  rohr.m_Wdw.m_dWert = 0.01;
  rohr.m_r.m_dWert = 0.001;
  rohr.m_rAussen.m_dWert = 0.001;
  rohr.m_MantelRauhigkeit.m_dWert = 0.001;
  rohr.m_MantelS.m_dWert = 0.001;
  rohr.m_MantelWdw.m_dWert = 0.01;
  rohr.SetzeQuerschnitt(d, 0, 0, QFORM_RUND, dShell, 0, 0, QFORM_RUND);
  BerechneQuerschnitt(dShell, 0, 0, 0.001, QFORM_RUND, rohr.m_MantelA.m_dWert, rohr.m_MantelU.m_dWert,
                      rohr.m_MantelDh.m_dWert, rohr.m_MantelUa.m_dWert, rohr.m_MantelDha.m_dWert);
  rohr.ErzeugeVerbLuft(&aufbau);
  rohr.BerechneLuftQuerschnitt();
  rohr.m_bStufenweise = 1;
  rohr.ResetSumme();
}

// A concentric section of 80 mm in a 125 mm shell, 6 m long, fed by a boiler at full load; Start
// gives a record at flue-gas temperature t [°C] with the boiler's gas data.
struct Spalt {
  TestDokument doc;
  CWaerme waerme;
  CSchorn schorn;
  CAbgasZustand g;
  Spalt() {
    Heizkessel(waerme, doc.aufbau);
    Konzentrisch(schorn, doc.aufbau, 0.08, 0.125, 6.0);
    schorn.m_AlphaA.m_dWert = 8.0;
    g = *waerme.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  }
  CRechnen Start(double t) {
    CRechnen rec(&doc.aufbau.m_Grunddaten);
    const CGasBlock& b = g.Gas(1);
    rec.m_TEintritt.m_dWert = rec.m_TMittel.m_dWert = rec.m_TAustritt.m_dWert = t;
    rec.m_R.m_dWert = b.m_dR;
    rec.m_dCO2 = b.m_dCO2;
    rec.m_dC = b.m_dC;
    rec.m_dD = b.m_dD;
    rec.m_dE = b.m_dE;
    rec.m_dF = b.m_dF;
    rec.m_Luftzufuhr.m_dWert = 2.0;
    return rec;
  }
  CRechnen Start() { return Start(g.Gas(1).m_dT); }
};

}  // namespace pipetest
