// The working copies of the connecting-piece and chimney-section pages: what the appliance's
// connector, the piece before, the section below, a collector and a trouser piece propose.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/heat_generator.h"
#include "calc/single_resistances.h"
#include "pipe_test_support.h"

namespace {

using pipetest::Rund;
using pipetest::TestDokument;

constexpr double kPi = 3.141592654;

// An appliance whose connector is round 0.13 m in a combustion-air connector of 0.2 m.
void Geraet(CWaerme& w, CAufBauE& aufbau, int status) {
  w.m_pAufBau = &aufbau;
  w.m_QForm.m_nWert = QFORM_RUND;
  w.m_Dh.m_dWert = 0.13;
  w.m_DhLuft.m_dWert = 0.2;
  w.m_nEingabeStatus = status;
}

TEST(VerbBearbeiten, ConnectorOfTheApplianceForAPieceNeverEdited) {
  TestDokument doc;
  struct Fall {
    const char* was;
    int geraetStatus, verbStatus;
    double dh, mantelDh;  // expected in the copy [m]
  } faelle[] = {
      {"complete appliance, new piece", 1, 0, 0.13, 0.2},
      {"incomplete appliance: nothing taken", 0, 0, 0.18, 0.25},
      {"piece edited before: its own dimensions", 1, 1, 0.18, 0.25},
  };
  for (const Fall& f : faelle) {
    CWaerme w;
    Geraet(w, doc.aufbau, f.geraetStatus);
    CVerb v;
    Rund(v, doc.aufbau, 0.18, 1.0, 0.5, 0.0);
    v.m_MantelDh.m_dWert = 0.25;
    v.m_MantelA1.m_dWert = 0.3;
    v.m_pVorgaenger = &w;
    v.m_nEingabeStatus = f.verbStatus;
    std::unique_ptr<CVerb> kopie = v.Bearbeiten();
    EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, f.dh) << f.was;
    EXPECT_DOUBLE_EQ(kopie->m_MantelDh.m_dWert, f.mantelDh) << f.was;
    if (f.dh == 0.13) {
      EXPECT_DOUBLE_EQ(kopie->m_MantelA1.m_dWert, 0.0) << f.was;
    }
    // The connector's diameter is the proposal whatever the states.
    EXPECT_DOUBLE_EQ(kopie->m_dVorschlagD, 0.13) << f.was;
    kopie->fnGetVorschlag(&kopie->m_Dh);
    EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, 0.13) << f.was;
    EXPECT_DOUBLE_EQ(v.m_Dh.m_dWert, 0.18) << f.was;  // the piece itself is untouched
  }
}

// A new piece behind a complete one of the same kind takes its data, but stays itself.
TEST(VerbBearbeiten, NewPieceTakesTheDataOfTheCompletePieceBefore) {
  TestDokument doc;
  struct Fall {
    const char* was;
    int vorherStatus, eigenerStatus, vorherArt;
    bool kopiert;
  } faelle[] = {
      {"complete piece before", 1, 0, 0, true},
      {"piece before incomplete", 0, 0, 0, false},
      {"this piece edited before", 1, 1, 0, false},
      {"piece before of another kind", 1, 0, 1, false},
  };
  for (const Fall& f : faelle) {
    CVerb vorher, v;
    Rund(vorher, doc.aufbau, 0.15, 2.5, 1.5, 0.0);
    Rund(v, doc.aufbau, 0.12, 1.0, 0.5, 0.0);
    vorher.m_nEingabeStatus = f.vorherStatus;
    vorher.m_nArt = f.vorherArt;
    vorher.m_nPosition = 1;
    vorher.m_nGruppe = 4;
    v.m_pVorgaenger = &vorher;
    v.m_nEingabeStatus = f.eigenerStatus;
    v.m_nPosition = 2;
    v.m_nGruppe = 7;
    std::unique_ptr<CVerb> kopie = v.Bearbeiten();
    EXPECT_DOUBLE_EQ(kopie->m_L.m_dWert, f.kopiert ? 2.5 : 1.0) << f.was;
    EXPECT_DOUBLE_EQ(kopie->m_H.m_dWert, f.kopiert ? 1.5 : 0.5) << f.was;
    EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, f.kopiert ? 0.15 : 0.12) << f.was;
    EXPECT_EQ(kopie->m_nPosition, 2) << f.was;
    EXPECT_EQ(kopie->m_nGruppe, 7) << f.was;
    EXPECT_EQ(kopie->m_nArt, 0) << f.was;
    // The piece before proposes its diameter in every case.
    EXPECT_DOUBLE_EQ(kopie->m_dVorschlagD, 0.15) << f.was;
  }
}

// The inlet fitting stays with the piece it belongs to: a copy from a piece with the fitting loses
// the branch entry.
TEST(VerbBearbeiten, BranchOfTheInletFittingStaysWithItsPiece) {
  TestDokument doc;
  CVerb vorher, v;
  Rund(vorher, doc.aufbau, 0.15, 2.5, 1.5, 0.0);
  Rund(v, doc.aufbau, 0.12, 1.0, 0.5, 0.0);
  vorher.m_nEingabeStatus = 1;
  vorher.m_bAnschluss = 1;
  vorher.m_Zeta.m_Eintrag[0].m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  vorher.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 1;
  vorher.m_Zeta.m_Eintrag[1].m_nTyp = 23;
  vorher.m_Zeta.m_Eintrag[1].m_Anzahl.m_nWert = 2;
  v.m_pVorgaenger = &vorher;
  std::unique_ptr<CVerb> kopie = v.Bearbeiten();
  EXPECT_EQ(kopie->m_bAnschluss, 0);
  EXPECT_EQ(kopie->HatAbzweig(), 0);
  EXPECT_EQ(vorher.HatAbzweig(), 1);
  bool bogen = false;
  for (const CEinzelWiderstand& e : kopie->m_Zeta.m_Eintrag)
    bogen = bogen || (e.m_nTyp == 23 && e.m_Anzahl.m_nWert == 2);
  EXPECT_TRUE(bogen);
}

// Behind a trouser piece in the connecting piece the leg has twice the area of the piece before;
// the copied piece starts without fittings and lengths.
TEST(VerbBearbeiten, TrouserPieceLegDoublesTheArea) {
  TestDokument doc;
  doc.aufbau.m_Hosenstueck.m_nWert = 1;
  CVerb vorher, v;
  Rund(vorher, doc.aufbau, 0.13, 2.0, 1.0, 0.0);
  Rund(v, doc.aufbau, 0.12, 1.0, 0.5, 0.0);
  vorher.m_nEingabeStatus = 1;
  vorher.m_Zeta.m_Eintrag[1].m_nTyp = 23;
  vorher.m_Zeta.m_Eintrag[1].m_Anzahl.m_nWert = 1;
  v.m_pVorgaenger = &vorher;
  v.m_nPosition = 2;
  std::unique_ptr<CVerb> kopie = v.Bearbeiten();
  const double d = std::round(std::sqrt(2 * (kPi / 4 * 0.13 * 0.13) / kPi) * 1000) / 1000;  // 0.184
  EXPECT_DOUBLE_EQ(kopie->m_dVorschlagD, d);
  EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, d);
  EXPECT_DOUBLE_EQ(kopie->m_L.m_dWert, 0.0);
  EXPECT_DOUBLE_EQ(kopie->m_H.m_dWert, 0.0);
  for (const CEinzelWiderstand& e : kopie->m_Zeta.m_Eintrag) EXPECT_EQ(e.m_Anzahl.m_nWert, 0);
}

// In a multiple occupancy the piece before is found in the document's tree two places before;
// the first pieces of an occupancy follow the first piece of the occupancy before.
TEST(VerbBearbeiten, PieceBeforeInAMultipleOccupancy) {
  TestDokument doc;
  doc.mehrfach = 1;
  // A chain of sections, each joined by one piece.
  CSKopf kopf;
  CSchorn s[5];
  CVerb v11, v12, v13, v21, v22;
  kopf.m_pVorgaenger = &s[0];
  CVerb* zweige[5] = {&v22, &v21, &v13, &v12, &v11};
  for (int i = 0; i < 5; ++i) {
    if (i < 4) s[i].m_pVorgaenger = &s[i + 1];
    s[i].m_pNebenEingang = zweige[i];
  }
  struct Eintrag {
    CVerb* v;
    int belegung, position;
    double dh;
  } eintraege[] = {{&v11, 1, 1, 0.11}, {&v12, 1, 2, 0.12}, {&v13, 1, 3, 0.13}, {&v21, 2, 1, 0.21}, {&v22, 2, 2, 0.22}};
  for (const Eintrag& e : eintraege) {
    Rund(*e.v, doc.aufbau, e.dh, 1.0, 0.5, 0.0);
    e.v->m_nBelegung = e.belegung;
    e.v->m_nPosition = e.position;
  }
  doc.kopf = &kopf;
  struct Fall {
    CVerb* v;
    const CVerb* vorher;
  } faelle[] = {{&v11, nullptr}, {&v12, &v11}, {&v13, &v11}, {&v21, &v11}, {&v22, &v21}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(f.v->VorherigesVerbindungsstueck(), f.vorher) << f.v->m_nBelegung << "." << f.v->m_nPosition;
  }
  doc.kopf = nullptr;
}

// A collector of two appliances in a cascade: the diameter of 80 % of the two pieces' areas, on a
// standard diameter at or above it; a piece edited before keeps its diameter.
TEST(VerbBearbeiten, CollectorOfACascadeGetsTheCollectorDiameter) {
  TestDokument doc;
  doc.mehrfach = 1;
  doc.aufbau.SetzeAnzahlen(1, 2);
  doc.aufbau.m_AnzWaerme[0].m_nWert = 2;
  doc.aufbau.m_Anschluss[0].m_nWert = 0;
  for (const int status : {0, 1}) {
    CWaerme w1, w2;
    Geraet(w1, doc.aufbau, 1);
    Geraet(w2, doc.aufbau, 1);
    CVerb va, vb, sammler;
    Rund(va, doc.aufbau, 0.1, 1.0, 0.5, 0.0);
    Rund(vb, doc.aufbau, 0.1, 1.0, 0.5, 0.0);
    Rund(sammler, doc.aufbau, 0.3, 1.0, 0.5, 0.0);
    va.m_pVorgaenger = &w1;
    vb.m_pVorgaenger = &w2;
    sammler.m_pVorgaenger = &va;
    sammler.m_pNebenEingang = &vb;
    sammler.m_nBelegung = 1;
    sammler.m_nPosition = 3;
    sammler.m_nEingabeStatus = status;
    std::unique_ptr<CVerb> kopie = sammler.Bearbeiten();
    // √(0.8 · 4 · 2 · π/4 · 0.1² / π) = 0.1265 -> 0.126 m, then the next standard diameter.
    EXPECT_GE(kopie->m_dVorschlagD, 0.126) << status;
    EXPECT_LT(kopie->m_dVorschlagD, 0.2) << status;
    EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, status == 0 ? kopie->m_dVorschlagD : 0.3) << status;
  }
  // A single appliance in the row: no collector proposal.
  doc.aufbau.m_AnzWaerme[0].m_nWert = 1;
  CVerb v;
  Rund(v, doc.aufbau, 0.3, 1.0, 0.5, 0.0);
  v.m_nBelegung = 1;
  v.m_nPosition = 3;
  EXPECT_DOUBLE_EQ(v.Bearbeiten()->m_Dh.m_dWert, 0.3);
}

TEST(SchornBearbeiten, NewSectionTakesTheDataOfTheCompleteSectionBelow) {
  TestDokument doc;
  CSchorn unten, s;
  Rund(unten, doc.aufbau, 0.16, 6.0, 6.0, 0.4);
  Rund(s, doc.aufbau, 0.12, 2.0, 2.0, 0.1);
  unten.m_nEingabeStatus = 1;
  unten.m_nBelegung = 1;
  s.m_nBelegung = 2;
  s.m_nGruppe = 3;
  s.m_pVorgaenger = &unten;
  s.ErzeugeUeberStroem();
  std::unique_ptr<CSchorn> kopie = s.Bearbeiten();
  EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, 0.16);
  EXPECT_DOUBLE_EQ(kopie->m_L.m_dWert, 6.0);
  EXPECT_DOUBLE_EQ(kopie->m_Wdw.m_dWert, 0.4);
  EXPECT_EQ(kopie->m_nBelegung, 2);
  EXPECT_EQ(kopie->m_nGruppe, 3);
  EXPECT_EQ(kopie->m_bAufsatz, 0);
  EXPECT_FALSE(kopie->HatUeberStroem());  // a numbered section above gives up its transfer opening
  EXPECT_TRUE(s.HatUeberStroem());

  // A top attachment or a section edited before takes nothing.
  for (const bool aufsatz : {true, false}) {
    CSchorn t;
    Rund(t, doc.aufbau, 0.12, 2.0, 2.0, 0.1);
    t.m_pVorgaenger = &unten;
    t.m_bAufsatz = aufsatz ? 1 : 0;
    t.m_nEingabeStatus = aufsatz ? 0 : 1;
    EXPECT_DOUBLE_EQ(t.Bearbeiten()->m_Dh.m_dWert, 0.12) << aufsatz;
  }
}

// A trouser piece in the chimney: section 2 above it doubles the area of the section below;
// section 1 after the take-over's marker doubles that of its connecting piece.
TEST(SchornBearbeiten, TrouserPieceInTheChimneyDoublesTheArea) {
  TestDokument doc;
  doc.aufbau.m_Hosenstueck.m_nWert = 2;
  auto d = [](double dh) { return std::round(std::sqrt(2 * (kPi / 4 * dh * dh) / kPi) * 1000) / 1000; };
  {
    CSchorn unten, s;
    Rund(unten, doc.aufbau, 0.15, 6.0, 6.0, 0.4);
    Rund(s, doc.aufbau, 0.12, 2.0, 2.0, 0.1);
    s.m_nBelegung = 2;
    s.m_pVorgaenger = &unten;
    doc.aufbau.m_HosenMarker.m_nWert = 0;
    std::unique_ptr<CSchorn> kopie = s.Bearbeiten();
    EXPECT_DOUBLE_EQ(kopie->m_dVorschlagD, d(0.15));
    EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, d(0.15));
  }
  {
    CVerb v;
    CSchorn s;
    Rund(v, doc.aufbau, 0.13, 1.0, 0.5, 0.0);
    Rund(s, doc.aufbau, 0.12, 2.0, 2.0, 0.1);
    s.m_nBelegung = 1;
    s.m_pVorgaenger = &v;
    doc.aufbau.m_HosenMarker.m_nWert = 1;
    s.m_nEingabeStatus = 1;  // edited before: the proposal only
    std::unique_ptr<CSchorn> kopie = s.Bearbeiten();
    EXPECT_DOUBLE_EQ(kopie->m_dVorschlagD, d(0.13));
    EXPECT_DOUBLE_EQ(kopie->m_Dh.m_dWert, 0.12);
  }
}

}  // namespace
