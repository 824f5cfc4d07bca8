// The module base: order and contract of the tree walks, tree building, queries, geometry and
// result lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/gas_state.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/module.h"
#include "foundation/helpers.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"

namespace {

using Log = std::vector<std::string>;

// A module that records what the walks do to it.
class Probe : public CModul {
 public:
  // Probes of one test share a single log, so its entries give the order of calls across modules.
  // The pointer is not owned, and the log has to outlive every probe that writes to it.
  Probe(std::string name, Log* log, int typ = MODUL_ANDERE, const char* klasse = "CProbe")
      : m_Name(std::move(name)), m_Log(log), m_nTyp(typ), m_Klasse(klasse) {}

  const char* GetRuntimeClassName() const override { return m_Klasse; }
  int GetModulTyp() const override { return m_nTyp; }
  // The mass flow carries m_dMarke as a tag, so a test can tell whose record arrived at the next
  // module. The result points into the probe itself: it stays valid as long as the probe does, is
  // overwritten by the next call, and can be compared by address.
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t, std::int16_t, const CAbgasZustand* zweit,
                           int) override {
    m_Log->push_back("B:" + m_Name);
    m_pEin = ein;
    m_pZweit = zweit;
    m_Zustand = CAbgasZustand();
    m_Zustand.m_dMassenstrom = m_dMarke;
    return &m_Zustand;
  }
  void SetzeFolgeQuerschnitt(double a) override { m_dFolge = a; }
  double GetEintrittsQuerschnitt() override { return m_dFlaeche; }
  void SetzeFolgeLuftQuerschnitt(double a) override { m_dFolgeLuft = a; }
  // Half the flue area, so that a walk mixing up the flue and air cross-sections is noticed: 0.02
  // must arrive downstream as 0.02 and 0.01.
  double GetLuftQuerschnitt() override { return m_dFlaeche / 2; }
  int GetStatus() override { return 1; }
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }
  void Ausgabe(CObjektArray&, int&) override { m_Log->push_back("A:" + m_Name); }
  void EntferneLetztenZustand() override { m_Log->push_back("E:" + m_Name); }
  // The call is logged before the early return, so a probe without a check still shows up in the
  // order. The incoming record is copied first and the check fields are set afterwards, which
  // keeps the probe's own flags and pressures from being overwritten by upstream values.
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t, std::int16_t, int) override {
    m_Log->push_back("P:" + m_Name);
    if (!m_bPruefen) return nullptr;
    m_Zustand = ein != nullptr ? *ein : CAbgasZustand();
    m_Zustand.m_nPruefFlags = m_nFlags;
    m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = m_dP1;
    m_Zustand.Pruef(CAbgasZustand::PR_LUFTDRUCK) = m_dP17;
    return &m_Zustand;
  }
  // Keeps the connection kind it was given and passes on its own, so a test can see from which
  // module each branch got its value. The increment of w1 counts the modules whose changes reach
  // the caller.
  void TauscheAnschluss(int& art, double& w1, double&) override {
    m_nErhalten = art;
    art = m_nGibt;
    w1 += 1;
  }

  std::string m_Name;
  Log* m_Log;
  int m_nTyp;
  const char* m_Klasse;
  double m_dMarke = 0.0;
  double m_dFlaeche = 0.0;
  // No cross-section is negative, so -7 still standing after a walk means the setter was not
  // called.
  double m_dFolge = -7.0, m_dFolgeLuft = -7.0;
  const CAbgasZustand* m_pEin = nullptr;
  const CAbgasZustand* m_pZweit = nullptr;
  CAbgasZustand m_Zustand;
  bool m_bPruefen = true;
  std::uint32_t m_nFlags = 1;
  double m_dP1 = 0.0, m_dP17 = 0.0;
  // The -1 in m_nErhalten marks a probe that TauscheAnschluss has not reached; m_nGibt is the kind
  // it hands on.
  int m_nGibt = 0, m_nErhalten = -1;
};

// Both inputs learn the cross-section of the module they flow into, which has to happen before
// they are calculated. The marks 1 and 2 tell the two records apart at the root.
TEST(ModulWalk, BerechneBaumCalculatesSecondInputFirstAndHandsOnTheUpstreamRecord) {
  Log log;
  Probe wurzel("R", &log), vor("U", &log), neben("N", &log);
  wurzel.m_dFlaeche = 0.02;
  vor.m_dMarke = 1;
  neben.m_dMarke = 2;
  wurzel.m_pVorgaenger = &vor;
  wurzel.m_pNebenEingang = &neben;
  wurzel.BerechneBaum();
  EXPECT_EQ(log, (Log{"B:N", "B:U", "B:R"}));
  ASSERT_NE(wurzel.m_pEin, nullptr);
  EXPECT_EQ(wurzel.m_pEin->m_dMassenstrom, 1.0);  // only the upstream result reaches the module
  EXPECT_EQ(wurzel.m_pZweit, nullptr);
  EXPECT_EQ(vor.m_dFolge, 0.02);
  EXPECT_EQ(neben.m_dFolge, 0.02);
  EXPECT_EQ(vor.m_dFolgeLuft, 0.01);
}

TEST(ModulWalk, SingleModuleGetsNoUpstreamRecord) {
  Log log;
  Probe allein("S", &log);
  // Any pointer other than null will do, as the probe stores it without reading through it. Only a
  // walk that really passes null can clear it.
  allein.m_pEin = reinterpret_cast<const CAbgasZustand*>(&log);
  allein.BerechneBaum();
  EXPECT_EQ(allein.m_pEin, nullptr);
}

// The module H sits behind the secondary-air probe. The simple walk stops at that probe and feeds
// it the record of N, hence the flow of 5 and no entry for H; the walk with branches does visit H.
TEST(ModulWalk, SecondaryAirUpstreamGetsTheSecondInputsRecordOnlyInTheSimpleWalk) {
  Log log;
  Probe wurzel("R", &log), nl("NL", &log, MODUL_NEBENLUFT, "CNebenLuft"), hinter("H", &log), neben("N", &log);
  neben.m_dMarke = 5;
  wurzel.m_pVorgaenger = &nl;
  wurzel.m_pNebenEingang = &neben;
  nl.m_pVorgaenger = &hinter;
  wurzel.BerechneBaum();
  EXPECT_EQ(log, (Log{"B:N", "B:NL", "B:R"}));
  ASSERT_NE(nl.m_pEin, nullptr);
  EXPECT_EQ(nl.m_pEin->m_dMassenstrom, 5.0);

  // Both walks append to the same log, so the entries of the first must go before the second is
  // compared.
  log.clear();
  wurzel.BerechneBaumMitZweigen(0);
  EXPECT_EQ(log, (Log{"B:N", "B:H", "B:NL", "B:R"}));
  // Here the second input arrives as an argument of its own beside the upstream record. Comparing
  // addresses shows that the inputs' own records are handed over, not copies.
  EXPECT_EQ(wurzel.m_pZweit, &neben.m_Zustand);
  EXPECT_EQ(wurzel.m_pEin, &nl.m_Zustand);
}

TEST(ModulWalk, OtherWalksKeepTheirOrder) {
  Log log;
  Probe wurzel("R", &log), vor("U", &log), neben("N", &log);
  wurzel.m_pVorgaenger = &vor;
  wurzel.m_pNebenEingang = &neben;
  CObjektArray liste;
  int zeile = 0;
  wurzel.AusgabeAlle(liste, zeile);
  EXPECT_EQ(log, (Log{"A:N", "A:U", "A:R"}));
  log.clear();
  wurzel.EntferneLetztenZustandAlle();
  // Removing the last state goes upstream first and then to the second input, the reverse of the
  // output walk above. The module itself comes last in both.
  EXPECT_EQ(log, (Log{"E:U", "E:N", "E:R"}));
}

TEST(ModulWalk, PruefeAlleReplacesUpstreamSumsAndAddsTheSecondInputsAirPressure) {
  Log log;
  Probe wurzel("R", &log), vor("U", &log), neben("N", &log);
  wurzel.m_pVorgaenger = &vor;
  wurzel.m_pNebenEingang = &neben;
  // The root's own 1 must disappear: its air pressure goes from 1 to 3 with the upstream record
  // and then to 7 with the second input. Adding up all three would give 8.
  wurzel.m_dP17 = 1.0;
  vor.m_dP1 = 10.0;
  vor.m_dP17 = 3.0;
  neben.m_dP1 = 20.0;
  neben.m_dP17 = 4.0;
  // The other two probes keep their flag of 1, so the 0 in the result can only come from this one.
  neben.m_nFlags = 0;
  CAbgasZustand* r = wurzel.PruefeAlle(nullptr, 0);
  EXPECT_EQ(log, (Log{"P:R", "P:U", "P:N"}));
  EXPECT_EQ(r, &wurzel.m_Zustand);
  EXPECT_EQ(r->Pruef(CAbgasZustand::PR_DRUCKBILANZ), 20.0);     // replaced, last by the second input
  EXPECT_EQ(r->Pruef(CAbgasZustand::PR_LUFTDRUCK), 3.0 + 4.0);  // replaced upstream, summed from the second input
  EXPECT_EQ(r->m_nPruefFlags, 0u);                              // one failing check fails the subtree
}

TEST(ModulWalk, ModuleWithoutCheckHandsOnACopyOfTheIncomingRecord) {
  Log log;
  Probe ohne("O", &log);
  ohne.m_bPruefen = false;
  CAbgasZustand ein;
  ein.m_dMassenstrom = 0.5;
  CAbgasZustand* r = ohne.PruefeAlle(&ein, 0);
  ASSERT_NE(r, nullptr);
  // The caller's record must not be handed back itself, since the walk writes check results into
  // the record it returns.
  EXPECT_NE(r, &ein);
  EXPECT_EQ(r->m_dMassenstrom, 0.5);
}

TEST(ModulWalk, MessagePumpRunsOncePerModuleInLongWalks) {
  Log log;
  Probe wurzel("R", &log), vor("U", &log);
  wurzel.m_pVorgaenger = &vor;
  int gepumpt = 0;
  // The pump is shared by all modules and this one refers to a local counter. The previous pump is
  // kept and put back at the end, or later walks would call into a variable that no longer exists.
  auto alt = CModul::SetNachrichtenPumpe([&] { ++gepumpt; });
  wurzel.BerechneBaumMitZweigen(0);
  EXPECT_EQ(gepumpt, 2);
  wurzel.PruefeAlle(nullptr, 0);
  EXPECT_EQ(gepumpt, 4);
  wurzel.BerechneBaum();  // the single-occupancy walk has no pump
  EXPECT_EQ(gepumpt, 4);
  CModul::SetNachrichtenPumpe(std::move(alt));
}

TEST(ModulWalk, TauscheAnschlussAlleStartsEveryBranchFromTheValuesWhereItLeaves) {
  Log log;
  Probe wurzel("R", &log), vor("U", &log), neben("N", &log);
  wurzel.m_pVorgaenger = &vor;
  wurzel.m_pNebenEingang = &neben;
  wurzel.m_nGibt = 7;
  vor.m_nGibt = 8;
  int art = 1;
  double w1 = 0.0, w2 = 0.0;
  wurzel.TauscheAnschlussAlle(art, w1, w2);
  EXPECT_EQ(wurzel.m_nErhalten, 1);
  EXPECT_EQ(vor.m_nErhalten, 7);
  EXPECT_EQ(neben.m_nErhalten, 7);  // not the upstream branch's 8
  // The root and the upstream module each add 1. The second input adds its 1 to a copy, so the
  // caller sees 2 and not 3.
  EXPECT_EQ(w1, 2.0);
}

TEST(ModulBaum, JunctionCollectsItsBranchUntilASourceArrives) {
  Log log;
  Probe kopf("K", &log), abzweig("J", &log, MODUL_ABZWEIG, "CAbzweige"), verb("V", &log, MODUL_VERB),
      waerme("W", &log, MODUL_WAERME), weiter("S", &log, MODUL_SCHORN);
  CModul* wurzel = nullptr;
  // The root is passed by reference: appending to an empty chain makes the new module the root.
  CModul::HaengeAn(wurzel, &kopf);
  CModul::HaengeAn(wurzel, &abzweig);
  CModul::HaengeAn(wurzel, &verb);
  EXPECT_EQ(abzweig.m_pVorgaenger, &verb);
  EXPECT_EQ(abzweig.m_nZweigZu, 0);
  // The heat generator is a source and ends the branch: the flag goes from 0 to 1, and the next
  // module goes to the junction's second input instead of behind the heat generator.
  CModul::HaengeAn(wurzel, &waerme);
  EXPECT_EQ(verb.m_pVorgaenger, &waerme);
  EXPECT_EQ(abzweig.m_nZweigZu, 1);
  CModul::HaengeAn(wurzel, &weiter);
  EXPECT_EQ(abzweig.m_pNebenEingang, &weiter);

  EXPECT_EQ(kopf.SucheModul(MODUL_VERB, 0, 0), &verb);
  EXPECT_EQ(kopf.SucheModul(MODUL_VERB, -1, 0), nullptr);  // no wildcard in the search
  // Unlike SucheModul, this query accepts -1 for either number. It follows the upstream links
  // only, so the section at the second input is not found by the next call.
  EXPECT_EQ(abzweig.GetVorgaenger(MODUL_VERB, -1, -1), &verb);
  EXPECT_EQ(abzweig.GetVorgaenger(MODUL_SCHORN, -1, -1), nullptr);
  EXPECT_EQ(kopf.SucheModul(MODUL_SKOPF, 0, 0), nullptr);  // only junctions, heat generators and sections

  kopf.TrenneKette();
  EXPECT_EQ(kopf.m_pVorgaenger, nullptr);
  EXPECT_EQ(abzweig.m_pVorgaenger, nullptr);
  EXPECT_EQ(verb.m_pVorgaenger, nullptr);
}

TEST(ModulBaum, RunsOfConnectingPiecesShareTheirTotalLength) {
  CWaerme waerme;
  CVerb v1, v2, v3;
  CSchorn schorn;
  v1.m_L.m_dWert = 1.0;
  v2.m_L.m_dWert = 2.0;
  v3.m_L.m_dWert = 0.5;
  schorn.m_L.m_dWert = 8.0;
  schorn.m_LS.m_dWert = 1.0;
  schorn.m_pVorgaenger = &v3;
  v3.m_pVorgaenger = &v2;
  v2.m_pVorgaenger = &v1;
  v1.m_pVorgaenger = &waerme;
  schorn.NeuSummieren();
  EXPECT_DOUBLE_EQ(v1.GetSumme(), 3.5);
  EXPECT_DOUBLE_EQ(v2.GetSumme(), 3.5);
  EXPECT_DOUBLE_EQ(v3.GetSumme(), 3.5);
  EXPECT_DOUBLE_EQ(schorn.GetSumme(), 9.0);  // a chimney section starts a new run

  // The collector diameter counts the connecting pieces that sit directly on a heat generator.
  v1.SetzeQuerschnitt(0.1, 0, 0, QFORM_RUND, 0, 0, 0, 0);
  double d = 0.0;
  schorn.GetSammlerDurchmesser(d);
  // Only v1 touches the heat generator, so v2 and v3 add nothing. The expected value is the
  // diameter of a circle with 0.8 times the area of v1, from d = sqrt(4 * A / pi), rounded.
  EXPECT_DOUBLE_EQ(d, RoundTo(std::sqrt(0.8 * v1.m_A.m_dWert * 4 / PI_MODUL), 1000));
}

// Outputs of BerechneQuerschnitt for (d, a, b, wall, shape).
struct QuerschnittFall {
  double d, a, b, s;
  int form;
  // The first three are inner values, the last two include the wall on both sides: a diameter of
  // 0.2 with a wall of 0.01 gives 0.22 outside. The hydraulic diameter is 4 * area /
  // circumference, for the 0.2 by 0.3 rectangle 4 * 0.06 / 1.0 = 0.24.
  double flaeche, umfang, dh, umfangAussen, dhAussen;
};

class QuerschnittTest : public ::testing::TestWithParam<QuerschnittFall> {};

TEST_P(QuerschnittTest, GeometryOfTheShapes) {
  const QuerschnittFall& f = GetParam();
  // The outputs start at -1 because a rectangle with a missing side and an unknown shape must
  // leave them alone. The local a is the area, while f.a is a side length.
  double a = -1, u = -1, dh = -1, ua = -1, dha = -1;
  BerechneQuerschnitt(f.d, f.a, f.b, f.s, f.form, a, u, dh, ua, dha);
  EXPECT_NEAR(a, f.flaeche, 1e-12);
  EXPECT_NEAR(u, f.umfang, 1e-12);
  EXPECT_NEAR(dh, f.dh, 1e-12);
  EXPECT_NEAR(ua, f.umfangAussen, 1e-12);
  EXPECT_NEAR(dha, f.dhAussen, 1e-12);
}

// Hand-computed values; -1 marks an output that must stay untouched.
INSTANTIATE_TEST_SUITE_P(
    Formen, QuerschnittTest,
    ::testing::Values(QuerschnittFall{0.2, 0, 0, 0.01, QFORM_RUND, 0.01 * PI_MODUL, 0.2 * PI_MODUL, 0.2,
                                      0.22 * PI_MODUL, 0.22},
                      QuerschnittFall{0, 0.2, 0, 0.01, QFORM_QUADRAT, 0.04, 0.8, 0.2, 0.88, 0.22},
                      QuerschnittFall{0, 0.2, 0.3, 0.0, QFORM_RECHTECK, 0.06, 1.0, 0.24, 1.0, 0.24},
                      QuerschnittFall{0, 0.2, 0.4, 0.0, QFORM_OVAL, 0.02 * PI_MODUL, 0.3 * PI_MODUL, 4 * 0.02 / 0.3,
                                      0.3 * PI_MODUL, 4 * 0.02 / 0.3},
                      QuerschnittFall{0, 0.2, 0.0, 0.01, QFORM_RECHTECK, -1, -1, -1, -1, -1},
                      QuerschnittFall{0.2, 0.2, 0.2, 0.01, 9, -1, -1, -1, -1, -1}));

TEST(ModulHilfen, ShapeNamesForgetTheLastName) {
  // A valid name is asked for first, so that a name kept from the previous call would show up in
  // the two invalid ones.
  EXPECT_STREQ(GetQFormName(2), "RECHTECK");
  EXPECT_STREQ(GetQFormName(7), "");
  EXPECT_STREQ(GetQFormName(-1), "");
  EXPECT_STREQ(GetQFormName(0), "RUND");
}

TEST(ModulHilfen, ResultLinesAreNumberedAndTakeFiveValues) {
  CObjektArray liste;
  CAusgabeZeile* z = AddAusgabeZeile(liste, 7, 2, 3, CAusgabeZeile::LEVEL_MODUL);
  ASSERT_EQ(liste.GetSize(), 1);
  EXPECT_EQ(liste.GetAt(0), z);
  // The first number is padded to two digits, the others are not.
  EXPECT_EQ(z->m_strNummer, "07.2.3");
  EXPECT_EQ(z->m_nLevel, 1);
  int spalte = 0;
  // The values run from 1.5 to 6.5. The sixth call still advances the column to 6 although there
  // is no field left for it.
  for (int i = 0; i < 6; ++i) SetzeAusgabeWert(spalte, z, 1.5 + i);
  EXPECT_EQ(spalte, 6);
  EXPECT_EQ(z->m_strWert1, "1.5000");
  EXPECT_EQ(z->m_strWert5, "5.5000");
  EXPECT_TRUE(z->m_strEinheit.empty());  // the sixth value went nowhere
  // Zero with its sign flipped (overpressure shown negated) and values that round to zero
  // print without a minus; real negative values keep it.
  spalte = 0;
  // With four decimals -0.00001 rounds to zero and must lose its sign, while -0.5 keeps it.
  for (const double w : {-0.0, -0.00001, -0.5}) SetzeAusgabeWert(spalte, z, w);
  EXPECT_EQ(z->m_strWert1, "0.0000");
  EXPECT_EQ(z->m_strWert2, "0.0000");
  EXPECT_EQ(z->m_strWert3, "-0.5000");
}

TEST(ModulHilfen, GuiHooksDoNothingHeadless) {
  Log log;
  Probe m("M", &log);
  EXPECT_FALSE(ErzeugeEingabeSeite(&m, 1));
  EXPECT_EQ(FuegeNavigatorEintragHinzu(0, "Verbindungsstück", 1, &m), 0);
  CGuiHooks hooks;
  // The hook accepts page 2 of this one object only, so a true result shows that both arguments
  // came through unchanged.
  hooks.erzeugeEingabeSeite = [&](CObject* o, int seite) { return o == &m && seite == 2; };
  hooks.fuegeNavigatorEintragHinzu = [](NavigatorItem eltern, const std::string&, int, CObject*, int) {
    return eltern + 1;
  };
  CGuiHooks alt = RegisterGuiHooks(hooks);
  EXPECT_TRUE(ErzeugeEingabeSeite(&m, 2));
  EXPECT_EQ(FuegeNavigatorEintragHinzu(41, "x", 0, &m), 42);
  // The hooks are global and the first one refers to the local probe, so the former set has to
  // return before the test ends.
  RegisterGuiHooks(alt);
}

TEST(ModulHilfen, WetOperationOnlyAboveTheLimit) {
  CAufBauE nass;
  nass.m_NassTrocken.m_nWert = 1;
  CAufBauE trocken;
  // The result 2 needs a structure with the wet flag set and a first value below the second, as 40
  // is below 45. Each of the following lines takes away one of these conditions and gets 1,
  // including the missing structure.
  EXPECT_EQ(CModul::PruefeObergrenze(&nass, 40.0, 45.0), 2);
  EXPECT_EQ(CModul::PruefeObergrenze(&nass, 50.0, 45.0), 1);
  EXPECT_EQ(CModul::PruefeObergrenze(&trocken, 40.0, 45.0), 1);
  EXPECT_EQ(CModul::PruefeObergrenze(nullptr, 40.0, 45.0), 1);
}

}  // namespace
