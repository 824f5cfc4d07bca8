// A minimal document for the chimney-top tests: answers the numbered queries from plain members.
#pragma once

#include <cstdint>

#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"

namespace chimney_top_support {

// Its structure is linked to it, and with it every module that works for that structure; the
// test links a chimney top with Verbinde. SetBerechnet sets the calculated flag the views read.
class Dokument : public CDokumentKontext {
 public:
  Dokument() {
    aufbau.m_Grunddaten.BerechneLuftdaten();
    aufbau.SetzeDokument(this);
  }
  std::intptr_t QueryFact(int code, std::intptr_t, std::intptr_t) override {
    switch (code) {
      case DQ_MEHRFACHBELEGUNG: return mehrfach;
      case DQ_AUFBAU: return reinterpret_cast<std::intptr_t>(&aufbau);
      case DQ_PWU: return pwu;
      case DQ_LAENGE_SCHORNSTEIN: return reinterpret_cast<std::intptr_t>(&laenge);
      default: return 0;
    }
  }
  template <class... T>
  Dokument& Verbinde(T&... teile) {
    (teile.SetzeDokument(this), ...);
    return *this;
  }
  void SetBerechnet(int on) { m_bBerechnet = on != 0; }

  CAufBauE aufbau;
  int mehrfach = 0;
  int pwu = 0;
  double laenge = 10.0;
};

// A gas state arriving at the top. The inner heat-transfer coefficient is so large that the
// inner wall temperature equals the flue-gas temperature, so temperatures can be set exactly.
inline CAbgasZustand Zustand(double zug, double bedarf, double t, double taupunkt = 60.0, double zuschlag = 5.0) {
  CAbgasZustand g;
  g.Zug() = zug;
  g.DruckBedarf() = bedarf;
  g.Gas(1).m_dT = t;
  g.Pruef(CAbgasZustand::PR_ALPHA_INNEN) = 1e15;
  g.Pruef(CAbgasZustand::PR_DH) = 0.2;
  g.Pruef(CAbgasZustand::PR_WANDDICKE) = 0.01;
  g.Pruef(CAbgasZustand::PR_WANDWIDERSTAND) = 0.1;
  g.Pruef(CAbgasZustand::PR_ALPHA_AUSSEN) = 8.0;
  g.Pruef(CAbgasZustand::PR_TAUPUNKT) = taupunkt;
  g.m_dTaupunktZuschlag = zuschlag;
  g.Pruef(CAbgasZustand::PR_W_MITTEL) = 3.0;
  g.Pruef(CAbgasZustand::PR_W_AUSTRITT) = 3.5;
  return g;
}

}  // namespace chimney_top_support
