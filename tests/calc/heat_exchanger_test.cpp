// Heat exchanger: per-state calculation, its two transitions, where its losses count, the stub
// geometry, removing states, checks and the archive.
//
// Hand values: ρ = p_L / (R·(t + 273.15)), w = m / (A·ρ), transition loss = ρ/2·w²·ζ (EN 13384-1
// 5.10.3); ζ of a sudden contraction and enlargement from the area-ratio tables of the resistance
// list (EN 13384-1 Table B.8). Tolerance 1e-9 relative unless said otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/document_query.h"
#include "calc/heat_exchanger.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/print_context.h"
#include "calc_test_support.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "pipe_test_support.h"
#include "platform/archive/archive.h"
#include "platform/text/text.h"

namespace {

// A round 0.15 m inlet and outlet, 60 °C / 20 Pa at full load and 45 °C / 8 Pa at part load.
void Tauscher(CWTauscher& t, CAufBauE& aufbau, int position) {
  aufbau.m_WTauscher.m_nWert = static_cast<std::int16_t>(position);
  t.m_pAufBau = &aufbau;
  t.m_TAustrittVoll.m_dWert = 60.0;
  t.m_DruckVoll.m_dWert = 20.0;
  t.m_TAustrittTeil.m_dWert = 45.0;
  t.m_DruckTeil.m_dWert = 8.0;
  t.m_EintrittForm.m_nWert = QFORM_RUND;
  t.m_EintrittD.m_dWert = 0.15;
  t.m_AustrittForm.m_nWert = QFORM_RUND;
  t.m_AustrittD.m_dWert = 0.15;
  t.BerechneStutzen();
  t.SetzeFolgeQuerschnitt(-1.0);
}

// The gas state a heat generator would hand on: 0.01 kg/s at 150 °C through a 0.2 m connector.
CAbgasZustand Eingang(double t = 150.0) {
  CAbgasZustand g;
  for (CGasBlock& b : g.m_Gas) {
    b.m_dR = 300.0;
    b.m_dT = t;
  }
  g.m_dMassenstrom = 0.01;
  g.m_dQuerschnitt = phys::kPi * 0.2 * 0.2 / 4.0;
  return g;
}

}  // namespace

TEST(Waermetauscher, StubGeometryOfEveryForm) {
  struct Fall {
    int form;
    double d, b1, b2;
    double flaeche, umfang, dh;
  } faelle[] = {
      {QFORM_RUND, 0.15, 0, 0, phys::kPi * 0.15 * 0.15 / 4.0, phys::kPi * 0.15, 0.15},
      {QFORM_QUADRAT, 0, 0.2, 0, 0.04, 0.8, 0.2},
      {QFORM_RECHTECK, 0, 0.2, 0.1, 0.02, 0.6, 4.0 * 0.02 / 0.6},
      {QFORM_OVAL, 0, 0.2, 0.1, phys::kPi * 0.2 * 0.1 / 4.0, phys::kPi * 0.3 / 2.0,
       4.0 * (phys::kPi * 0.02 / 4.0) / (phys::kPi * 0.15)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.form);
    CWTauscher t;
    t.m_EintrittForm.m_nWert = static_cast<std::int16_t>(f.form);
    t.m_EintrittD.m_dWert = f.d;
    t.m_EintrittB1.m_dWert = f.b1;
    t.m_EintrittB2.m_dWert = f.b2;
    t.BerechneStutzen();
    EXPECT_NEAR(t.m_EintrittFlaeche.m_dWert, f.flaeche, 1e-12);
    EXPECT_NEAR(t.m_EintrittUmfang.m_dWert, f.umfang, 1e-12);
    EXPECT_NEAR(t.m_EintrittD.m_dWert, f.dh, 1e-4);
  }
}

TEST(Waermetauscher, FullLoadStateAgainstHandValues) {
  pipetest::TestDokument doc;
  CWTauscher t;
  Tauscher(t, doc.aufbau, CWTauscher::POSITION_VERBINDUNG);
  const CAbgasZustand ein = Eingang();
  const CAbgasZustand* aus = t.Berechnen(&ein, BZ_VOLLLAST, -1, nullptr, 0);
  ASSERT_NE(aus, nullptr);
  const CRechnen* r = t.GetZustand(0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(t.GetZustandsIndex(), 0);

  const double pL = doc.aufbau.GetGrunddaten().GetLuftdruck();
  const double a = phys::kPi * 0.15 * 0.15 / 4.0;
  const double rhoE = pL / (300.0 * 423.15), rhoA = pL / (300.0 * 333.15);
  const double wE = 0.01 / (a * rhoE), wA = 0.01 / (a * rhoA);
  EXPECT_NEAR(r->m_RhoE.m_dWert, rhoE, 1e-12);
  EXPECT_NEAR(r->m_WA.m_dWert, wA, 1e-12);
  // Contraction 0.2 m → 0.15 m: area ratio 0.5625 between the table rows 0.4 (0.33) and 0.6
  // (0.25) gives 0.265, kept with two decimals; the outlet enlarges into nothing (same area).
  EXPECT_NEAR(r->m_Zeta13.m_dWert, 0.27, 1e-12);
  EXPECT_NEAR(r->m_P13.m_dWert, rhoE / 2.0 * wE * wE * 0.27, 1e-9);
  EXPECT_EQ(r->m_Zeta23.m_dWert, 0.0);
  EXPECT_EQ(t.m_Zeta.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_Anzahl.m_nWert, 0);
  const double se = doc.aufbau.GetGrunddaten().GetSE();
  const double verlust = se * r->m_P13.m_dWert + 20.0;
  EXPECT_NEAR(r->m_PR.m_dWert, verlust, 1e-9);
  EXPECT_NEAR(t.m_VolumenVoll.m_dWert, 0.01 / rhoA * 3600.0, 1e-9);

  // In the connecting piece the loss raises the pressure balance; the gas leaves cooler through
  // the outlet stub.
  EXPECT_NEAR(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ), verlust, 1e-9);
  EXPECT_EQ(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2), 0.0);
  EXPECT_EQ(aus->m_Gas[0].m_dT, 60.0);
  EXPECT_EQ(aus->m_Gas[1].m_dT, 60.0);
  EXPECT_NEAR(aus->m_dQuerschnitt, a, 1e-15);
  EXPECT_EQ(t.m_bWarnungVoll, 0);

  // The check pass hands the inlet velocity and density to the module below.
  const CAbgasZustand* p = t.Pruefe(&ein, BZ_VOLLLAST, 0, 0);
  EXPECT_NEAR(p->m_dAnschlussGeschw, wE, 1e-12);
  EXPECT_NEAR(p->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2), -verlust, 1e-9);
  EXPECT_NEAR(p->Pruef(CAbgasZustand::PR_DRUCK_SUMME), verlust, 1e-9);
}

TEST(Waermetauscher, InTheChimneyTheLossLowersTheDraughtSum) {
  pipetest::TestDokument doc;
  CWTauscher t;
  Tauscher(t, doc.aufbau, CWTauscher::POSITION_SCHORNSTEIN);
  const CAbgasZustand ein = Eingang();
  const CAbgasZustand* aus = t.Berechnen(&ein, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_EQ(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ), 0.0);
  EXPECT_NEAR(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2), -t.GetZustand(0)->m_PR.m_dWert, 1e-12);
  EXPECT_GT(t.GetZustand(0)->m_PR.m_dWert, 20.0);
}

TEST(Waermetauscher, PartLoadValuesOnlyWithThePartLoadFlag) {
  pipetest::TestDokument doc;
  CWTauscher t;
  Tauscher(t, doc.aufbau, CWTauscher::POSITION_VERBINDUNG);
  const CAbgasZustand ein = Eingang(50.0);  // colder than the full-load outlet: a warning
  t.Berechnen(&ein, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_EQ(t.m_bWarnungVoll, 1);

  // Without the flag a part-load state calculates with the full-load data but writes the
  // part-load volume flow and warns as a part-load state.
  t.m_bTeillast = 0;
  t.Berechnen(&ein, BZ_TEILLAST, 1, nullptr, 0);
  EXPECT_EQ(t.GetZustand(1)->m_TAustritt.m_dWert, 60.0);
  EXPECT_EQ(t.m_bWarnungTeil, 1);
  EXPECT_EQ(t.m_bWarnungVoll, 0);
  EXPECT_GT(t.m_VolumenTeil.m_dWert, 0.0);

  t.m_bTeillast = 1;
  t.Berechnen(&ein, BZ_TEILLAST, 1, nullptr, 0);
  EXPECT_EQ(t.GetZustand(1)->m_TAustritt.m_dWert, 45.0);
  EXPECT_EQ(t.m_bWarnungTeil, 0);
  EXPECT_EQ(t.GetZustandsIndex(), 1);
}

TEST(Waermetauscher, TransitionModes) {
  CWTauscher t;
  t.m_EintrittFlaeche.m_dWert = 0.02;
  t.m_AustrittFlaeche.m_dWert = 0.02;
  CEinzelWiderstand& ein = t.m_Zeta.m_Eintrag[CZeta::EINTRAG_VERENGUNG];
  CEinzelWiderstand& aus = t.m_Zeta.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG];

  // Equal areas: no contraction entry.
  t.BerechneEintrittsUebergang(0.02);
  EXPECT_EQ(ein.m_Anzahl.m_nWert, 0);
  EXPECT_EQ(t.m_Zeta.m_VerengungZeta.m_dWert, 0.0);
  // A larger incoming area: the table's ζ (ratio 0.5 between 0.33 and 0.25).
  t.BerechneEintrittsUebergang(0.04);
  EXPECT_NEAR(t.m_Zeta.m_VerengungZeta.m_dWert, 0.29, 1e-12);
  EXPECT_EQ(ein.m_Anzahl.m_nWert, 1);

  // Typed ζ: taken as it stands, counted once.
  t.m_Zeta.m_VerengungModus.m_nWert = CZeta::UEBERGANG_EINGABE;
  t.m_Zeta.m_VerengungZeta.m_dWert = 0.8;
  t.BerechneEintrittsUebergang(0.04);
  EXPECT_EQ(ein.m_Zeta.m_dWert, 0.8);
  EXPECT_EQ(ein.m_Anzahl.m_nWert, 1);
  // Mode 3: no transition at all.
  t.m_Zeta.m_VerengungModus.m_nWert = 3;
  t.BerechneEintrittsUebergang(0.04);
  EXPECT_EQ(t.m_Zeta.m_VerengungZeta.m_dWert, 0.0);
  EXPECT_EQ(ein.m_Anzahl.m_nWert, 0);

  // A conical enlargement at the outlet uses the enlargement table: 0.02 → 0.08 m² (ratio 0.25)
  // at 30° gives 0.46; a cone that narrows the flow would have given at most 0.05.
  t.m_FolgeQuerschnitt.m_dWert = 0.08;
  t.m_Zeta.m_ErweiterungModus.m_nWert = CZeta::UEBERGANG_KONISCH;
  t.m_Zeta.m_ErweiterungWinkel.m_dWert = 30.0;
  t.BerechneAustrittsUebergang();
  EXPECT_NEAR(t.m_Zeta.m_ErweiterungZeta.m_dWert, 0.46, 1e-12);
  EXPECT_EQ(aus.m_nTyp, CZeta::TYP_ERWEITERUNG_KONISCH);
  EXPECT_EQ(aus.m_Winkel.m_dWert, 30.0);
  // Sudden enlargement (ratio 0.25 between 0.2 → 0.7 and 0.4 → 0.4): 0.63.
  t.m_Zeta.m_ErweiterungModus.m_nWert = CZeta::UEBERGANG_PLOETZLICH;
  t.BerechneAustrittsUebergang();
  EXPECT_NEAR(t.m_Zeta.m_ErweiterungZeta.m_dWert, 0.63, 1e-12);

  // The connection fittings trade places with the neighbour.
  int art = CZeta::UEBERGANG_EINGABE;
  double zeta = 0.5, winkel = 15.0;
  t.m_Zeta.m_VerengungModus.m_nWert = CZeta::UEBERGANG_KONISCH;
  t.m_Zeta.m_VerengungWinkel.m_dWert = 45.0;
  t.TauscheAnschluss(art, zeta, winkel);
  EXPECT_EQ(art, CZeta::UEBERGANG_KONISCH);
  EXPECT_EQ(winkel, 45.0);
  EXPECT_EQ(t.m_Zeta.m_ErweiterungModus.m_nWert, CZeta::UEBERGANG_EINGABE);
  EXPECT_EQ(t.m_Zeta.m_ErweiterungZeta.m_dWert, 0.5);
}

TEST(Waermetauscher, RemovingAStateClosesTheGap) {
  pipetest::TestDokument doc;
  CWTauscher t;
  Tauscher(t, doc.aufbau, CWTauscher::POSITION_VERBINDUNG);
  for (int i = 0; i < 3; ++i) {
    const CAbgasZustand ein = Eingang(100.0 + 10.0 * i);
    t.Berechnen(&ein, BZ_VOLLLAST, static_cast<std::int16_t>(i == 0 ? -1 : i), nullptr, 0);
  }
  ASSERT_EQ(t.GetZustandsIndex(), 2);
  t.EntferneZustand(1);
  // The state that was 2 is now 1; nothing else moved.
  EXPECT_EQ(t.GetZustandsIndex(), 1);
  EXPECT_EQ(t.GetZustand(0)->m_TEintritt.m_dWert, 100.0);
  EXPECT_EQ(t.GetZustand(1)->m_TEintritt.m_dWert, 120.0);
  EXPECT_EQ(t.GetZustand(2), nullptr);
  t.EntferneZustand(5);  // beyond the records: nothing
  EXPECT_EQ(t.GetZustandsIndex(), 1);
  t.EntferneLetztenZustand();
  t.EntferneLetztenZustand();
  t.EntferneLetztenZustand();
  EXPECT_EQ(t.GetZustandsIndex(), -1);
  EXPECT_EQ(t.m_Zustaende.GetSize(), 0);
}

TEST(Waermetauscher, PlausibilityAndTakeOver) {
  pipetest::TestDokument doc;
  CWTauscher t;
  Tauscher(t, doc.aufbau, CWTauscher::POSITION_VERBINDUNG);
  std::string text;
  EXPECT_EQ(t.fnPlausi(&text, nullptr), 0) << text;

  // Part-load values are checked only with the flag.
  t.m_DruckTeil.m_dWert = 5000.0;
  EXPECT_EQ(t.fnPlausi(nullptr, nullptr), 0);
  t.m_bTeillast = 1;
  EXPECT_EQ(t.fnPlausi(nullptr, nullptr), 1);
  t.m_DruckTeil.m_dWert = 8.0;
  // A rectangular stub checks its widths, not the diameter.
  t.m_AustrittForm.m_nWert = QFORM_RECHTECK;
  t.m_AustrittB1.m_dWert = 0.2;
  t.m_AustrittB2.m_dWert = 0.01;
  text.clear();
  EXPECT_EQ(t.fnPlausi(&text, nullptr), 1);
  EXPECT_FALSE(text.empty());

  // Taking over a page copy: a changed position asks for a structure rebuild, a faulty copy gets
  // check state 2 and keeps its stub geometry.
  CWTauscher kopie;
  kopie = t;
  EXPECT_TRUE(kopie == t);
  auto u = t.UebernehmeKopie(kopie, CWTauscher::POSITION_SCHORNSTEIN);
  EXPECT_FALSE(u.geaendert);
  EXPECT_TRUE(u.strukturGeaendert);
  EXPECT_EQ(t.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
  kopie.m_AustrittB2.m_dWert = 0.1;
  u = t.UebernehmeKopie(kopie, CWTauscher::POSITION_VERBINDUNG);
  EXPECT_TRUE(u.geaendert);
  EXPECT_FALSE(u.strukturGeaendert);
  EXPECT_EQ(t.m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
  EXPECT_NEAR(t.m_AustrittFlaeche.m_dWert, 0.02, 1e-12);
  EXPECT_EQ(t.m_pAufBau, &doc.aufbau);
}

TEST(Waermetauscher, PartLoadFlagFromTheFirstHeatGenerator) {
  CWTauscher t;
  CWaerme w;
  w.m_Teillast.m_nWert = 1;
  t.ErzeugeSeiten(&w);
  EXPECT_EQ(t.m_bTeillast, 1);
  t.ErzeugeSeiten(nullptr);
  EXPECT_EQ(t.m_bTeillast, 0);
}

TEST(WaermetauscherArchiv, RoundTripAndOlderVersions) {
  pipetest::TestDokument doc;
  CWTauscher a;
  Tauscher(a, doc.aufbau, CWTauscher::POSITION_VERBINDUNG);
  a.m_Hersteller.m_strWert = "Wärmetechnik \"Süd\"";
  a.m_Typ.m_strWert = "WT 20";
  a.m_Baujahr.m_strWert = "2019";
  a.m_bTeillast = 1;
  a.m_nEingabeStatus = CQUARNBase::EINGABE_BESTAETIGT;
  const CAbgasZustand ein = Eingang(40.0);  // the part-load outlet (45 °C) is warmer: a warning
  a.Berechnen(&ein, BZ_VOLLLAST, -1, nullptr, 0);
  a.Berechnen(&ein, BZ_TEILLAST, 1, nullptr, 0);
  ASSERT_EQ(a.m_bWarnungTeil, 1);

  plat::Archive aus("anlage.jx1");
  a.Serialize(aus);
  plat::Archive ein1(aus.Bytes(), "anlage.jx1");
  CWTauscher b;
  b.m_pAufBau = &doc.aufbau;
  b.Serialize(ein1);
  EXPECT_TRUE(ein1.AtEnd());
  EXPECT_TRUE(b == a);
  EXPECT_EQ(b.GetZustandsIndex(), 1);
  ASSERT_NE(b.GetZustand(1), nullptr);
  EXPECT_NEAR(b.GetZustand(1)->m_PR.m_dWert, a.GetZustand(1)->m_PR.m_dWert, 1e-12);
  EXPECT_EQ(b.GetZustand(1)->m_pGrunddaten, &doc.aufbau.GetGrunddaten());
  EXPECT_EQ(b.m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
  EXPECT_EQ(b.m_bWarnungTeil, 1);
  EXPECT_EQ(b.m_bTeillast, 1);

  // A record truncated in the state records raises the archive error.
  plat::Archive kurz(aus.Bytes().substr(0, aus.Bytes().size() - 40), "anlage.jx1");
  CWTauscher c;
  EXPECT_THROW(c.Serialize(kurz), plat::ArchiveError);
}

TEST(WaermetauscherArchiv, ABadStateIndexIsRefused) {
  CWTauscher a;
  plat::Archive aus("alt.jx1");
  a.Serialize(aus);
  // Without records the 32-bit state index (-1) stands before the check state and the warnings.
  std::string kaputt = aus.Bytes();
  kaputt[kaputt.size() - 16] = '\xFE';  // -2
  plat::Archive ein(kaputt, "alt.jx1");
  CWTauscher c;
  EXPECT_THROW(c.Serialize(ein), plat::ArchiveError);
}

TEST(WaermetauscherAusgabe, ResultPrintAndOverviewLines) {
  pipetest::TestDokument doc;
  CWTauscher t;
  Tauscher(t, doc.aufbau, CWTauscher::POSITION_VERBINDUNG);
  t.m_Hersteller.m_strWert = "Hersteller";
  t.m_Typ.m_strWert = "Typ";
  const CAbgasZustand ein = Eingang();
  t.Berechnen(&ein, BZ_VOLLLAST, -1, nullptr, 0);

  CObjektArray liste;
  int zeile = 0;
  t.Ausgabe(liste, zeile);
  // Title, then per state: header, seven value lines, separator and the total.
  ASSERT_EQ(liste.GetSize(), 1 + 10);
  EXPECT_EQ(zeile, 11);
  const auto* letzte = static_cast<const CAusgabeZeile*>(liste.GetAt(10));
  EXPECT_EQ(letzte->m_strWert1, plat::Format("%.4f", t.GetZustand(0)->m_PR.m_dWert));

  struct Kontext : CDruckKontext {
    void DefiniereVariable(const std::string&, const std::string&, Art) override {}
    void DefiniereFeld(const std::string&, const std::string&, Art) override {}
  } k;
  t.Drucken(&k, 0, 0);
  bool zetaKopf = false;
  for (CObject* o : k.Zeilen()) {
    const auto* z = static_cast<const CAusgabeZeile*>(o);
    if (z->m_nLevel == CAusgabeZeile::LEVEL_GRUPPE) zetaKopf = true;
  }
  EXPECT_TRUE(zetaKopf);  // the contraction transition is counted
  EXPECT_EQ(k.Zeile(), k.Zeilen().GetSize());

  int* cursor = nullptr;
  std::string label, wert, einheit;
  std::vector<std::string> werte;
  while (t.GetWerteZeile(cursor, label, wert, einheit, 0, 0)) werte.push_back(wert);
  ASSERT_EQ(werte.size(), 5u);
  EXPECT_EQ(werte[0], "Hersteller");
  EXPECT_EQ(werte[2], "60.00");
  // No record for the state: no lines.
  cursor = nullptr;
  EXPECT_EQ(t.GetWerteZeile(cursor, label, wert, einheit, 4, 0), 0);
}
