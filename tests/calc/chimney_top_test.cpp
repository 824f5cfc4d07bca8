// Evaluation of the requirements at the chimney top, result bookkeeping, overall verdict and the
// top's own record.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_failure.h"
#include "calc/chimney_top.h"
#include "foundation/strings.h"
#include "platform/archive/archive.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

using chimney_top_support::Zustand;

// Each test builds a gas state with Zustand, sends it through CSKopf::WerteAus and reads the
// result record back. The fixture holds the document and the chimney top side by side, linked by
// the structure pointer, so a change to doc.aufbau reaches the next evaluation without any further
// call. Werte evaluates and returns the record just written, starting a list at index -1 unless
// told otherwise. Zug adds the wind pressure beforehand, so that the tests can state the Pz they
// want. Later tests cover indices, removal, the overall verdict, statistics, archive, copy and
// input checks.
struct Fixture : ::testing::Test {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  void SetUp() override { kopf.m_pAufBau = &doc.aufbau; }
  // Draught arriving so that Pz (after the wind pressure) equals `pz`.
  double Zug(double pz) { return pz + kopf.m_Muendung.GetWinddruck(); }
  const CErgebnis& Werte(const CAbgasZustand& g, int modus, int index = -1) {
    kopf.WerteAus(&g, modus, index, nullptr);
    return kopf.GetErgebnis(kopf.m_nErgebnisIndex);
  }
};

using ChimneyTop = Fixture;

// Verdicts of single operating states. Rounding: pressures to 0.01 Pa, temperatures to 0.1 K, as
// the requirement checks of EN 13384-1 are stated in the program.
TEST_F(ChimneyTop, VerdictsOfEachRequirement) {
  // One row is one evaluation. b1, b2 and b7 are compared with Bedingung[0], [1] and [6], and
  // erfuellt is 1 only in the rows where all three are 1.
  struct Fall {
    const char* name;
    int modus;
    // Pressures are in Pa, t in °C. Zustand sets a huge inner coefficient, so t is also Tiob:
    // 64.96 becomes 65.0 and meets Tg, 64.94 becomes 64.9 and does not.
    double pz, pze, t;
    // 1 is positive-pressure operation. The comparison keeps its sense with negative numbers: -30
    // lies above -40 and passes, -50 lies below and fails.
    int betriebsart;
    int erfuellt, b1, b2, b7;
  } faelle[] = {
      {"passes", 1, 20.0, 10.0, 120.0, 0, 1, 1, 1, 1},
      {"draught too low", 1, 9.0, 10.0, 120.0, 0, 0, 0, 1, 1},
      {"equal after rounding", 1, 10.001, 10.004, 120.0, 0, 1, 1, 1, 1},
      {"0.01 Pa short after rounding", 1, 10.004, 10.006, 120.0, 0, 0, 0, 1, 1},
      {"Tiob 64.96 rounds to Tg", 2, 20.0, 10.0, 64.96, 0, 1, 1, 1, 1},
      {"Tiob 64.94 below Tg", 2, 20.0, 10.0, 64.94, 0, 0, 1, 0, 1},
      {"positive pressure passes", 1, -30.0, -40.0, 120.0, 1, 1, 1, 1, 1},
      {"positive pressure fails", 1, -50.0, -40.0, 120.0, 1, 0, 0, 1, 1},
      {"maximum draught kept", 129, 10.0, 12.0, 120.0, 0, 1, 1, 1, 1},
      {"maximum draught exceeded", 129, 13.0, 12.0, 120.0, 0, 0, 1, 1, 0},
      {"maximum draught ignores temperature", 129, 10.0, 12.0, 20.0, 0, 1, 1, 1, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Set for every row, because doc is shared by the loop and a 1 from an earlier row would
    // otherwise carry over.
    doc.aufbau.m_Betriebsart.m_nWert = f.betriebsart;
    const bool maxZug = f.modus & CSKopf::BZ_MAXZUG;
    // Maximum-draught rows hand in pz as it is, since Pz is expected there without the wind
    // pressure taken off. The other rows add it first.
    const CErgebnis& r = Werte(Zustand(maxZug ? f.pz : Zug(f.pz), f.pze, f.t), f.modus);
    // Compared with a tolerance because adding the wind pressure and taking it off again can leave
    // a rounding error.
    EXPECT_NEAR(r.Pz, f.pz, 1e-9);
    EXPECT_NEAR(r.Pze, f.pze, 1e-9);
    EXPECT_EQ(r.Erfuellt, f.erfuellt);
    EXPECT_EQ(r.Bedingung[0], f.b1);
    EXPECT_EQ(r.Bedingung[1], f.b2);
    EXPECT_EQ(r.Bedingung[6], f.b7);
    EXPECT_EQ(r.Modus, f.modus);
    // Tg is the dew point plus its supplement from Zustand, 60 + 5.
    EXPECT_NEAR(r.Tg, 65.0, 1e-12);
    // The verdict texts are set with the evaluation, before anything lists the results.
    EXPECT_EQ(r.TextDruck, LoadString(f.b1 && f.b7 ? 252 : 253));
    // The pressure text joins conditions 1 and 7, so an exceeded maximum draught shows there. The
    // temperature text depends on condition 2 alone.
    EXPECT_EQ(r.TextTemp, LoadString(f.b2 ? 252 : 253));
  }
}

TEST_F(ChimneyTop, CombustionAirPressureAgainstTheRoom) {
  doc.aufbau.m_Zuluft.m_nWert = 1;  // room-air independent: PB comes from the air side
  CAbgasZustand g = Zustand(Zug(20.0), 5.0, 120.0);
  // The air-side pressure counts twice: as PB, and on top of the requirement, so Pze = 5 + 25 =
  // 30.
  g.LuftseitenDruck() = 25.0;
  const CErgebnis& r = Werte(g, 1);
  EXPECT_EQ(r.PB, 25.0);
  EXPECT_EQ(r.Pze, 30.0);
  // Pz is 20 and stays below PB = 25.
  EXPECT_EQ(r.Bedingung[2], 0);
  EXPECT_EQ(r.Erfuellt, 0);
  // In positive-pressure mode the room is no requirement.
  doc.aufbau.m_Betriebsart.m_nWert = 1;
  g.Zug() = Zug(40.0);
  EXPECT_EQ(Werte(g, 1).Bedingung[2], 1);
}

// In mode 9 a draught of 9.996 against 10 is 0.004 Pa short, and Pz and Pze come out exactly
// equal, hence the comparison without tolerance. At 9.98 the shortfall of 0.02 Pa remains and the
// condition fails.
TEST_F(ChimneyTop, SecondaryAirSnapsATinyShortfall) {
  CAbgasZustand g = Zustand(0.0, 10.0, 120.0);
  g.LuftseitenDruck() = 0.0;
  g.Zug() = Zug(9.996);
  const CErgebnis& r = Werte(g, 9);
  EXPECT_EQ(r.Pz, r.Pze);
  EXPECT_EQ(r.Erfuellt, 1);
  g.Zug() = Zug(9.98);
  EXPECT_EQ(Werte(g, 9).Bedingung[0], 0);
}

TEST_F(ChimneyTop, HeatTransmissionAndOuterCoefficient) {
  // Finite inner coefficient: k = 1 / (Rw + 1/αi + Dh/(Dha·αa)), Tiob = T − (T − TL)·k/αi.
  CAbgasZustand g = Zustand(Zug(20), 10, 150.0);
  // Replaces the 1e15 from Zustand. With 10 the inner film contributes 1/αi = 0.1, so Tiob falls
  // noticeably below the gas temperature.
  g.Pruef(CAbgasZustand::PR_ALPHA_INNEN) = 10.0;
  g.Pruef(CAbgasZustand::PR_ALPHA_AUSSEN) = 23.0;
  const CErgebnis& r = Werte(g, 1);
  EXPECT_EQ(kopf.m_wAlphaA.m_dWert, 23.0);
  // The resistances are 0.1 + 0.1 + 0.2 / 5.06, about 0.2395, which gives k of about 4.17.
  const double k = 1 / (0.1 + 0.1 + 0.2 / (0.22 * 23.0));
  EXPECT_NEAR(r.k, k, 1e-12);
  EXPECT_NEAR(r.Tiob, 150.0 - (150.0 - r.TL) * k / 10.0, 1e-9);
  // Dh plus the wall on both sides: 0.2 + 2 · 0.01.
  EXPECT_NEAR(kopf.m_wAussenDurchmesser.m_dWert, 0.22, 1e-12);
  // Ventilated cladding keeps 8; additional insulation lowers k and raises Tiob.
  kopf.m_wDaemmArt.m_nWert = CSKopf::DAEMM_VERKLEIDUNG;
  kopf.m_wDaemmWiderstand.m_dWert = 0.5;
  // Copied out before the next evaluation, which starts at record 0 again, so r cannot be relied
  // on to keep the old value.
  const double tiobOhne = r.Tiob;
  const CErgebnis& r2 = Werte(g, 1);
  EXPECT_EQ(kopf.m_wAlphaA.m_dWert, 8.0);
  EXPECT_EQ(kopf.m_wAnrechenbar.m_dWert, 0.5);
  EXPECT_EQ(kopf.m_dWandWiderstand, 0.5);
  // Both changes work in the same direction: the added resistance and the drop of αa from 23 to 8
  // each lower k, and a smaller k leaves the inner wall warmer.
  EXPECT_LT(r2.k, k);
  EXPECT_GT(r2.Tiob, tiobOhne);
  kopf.m_wDaemmArt.m_nWert = CSKopf::DAEMM_FREI;
  Werte(g, 1);
  // The outer coefficient is chosen anew from the state in each evaluation, so the 8 of the
  // cladding must not stick.
  EXPECT_EQ(kopf.m_wAlphaA.m_dWert, 23.0);
  // A state without heat-transfer data gives no NaN.
  CAbgasZustand leer;
  const CErgebnis& r3 = Werte(leer, 1);
  // The formula divides by αi and by Dha·αa, so isfinite also rules out an infinite result here.
  EXPECT_TRUE(std::isfinite(r3.Tiob));
  EXPECT_TRUE(std::isfinite(r3.k));
}

TEST_F(ChimneyTop, ResultIndicesAndRemoval) {
  const CAbgasZustand g = Zustand(Zug(20), 10, 120);
  kopf.WerteAus(&g, 1, -1, nullptr);
  EXPECT_EQ(kopf.GetErgebnisAnzahl(), 1);
  kopf.WerteAus(&g, 2, 1, nullptr);
  kopf.WerteAus(&g, 9, 2, nullptr);
  EXPECT_EQ(kopf.GetErgebnisAnzahl(), 3);
  kopf.WerteAus(&g, 10, 1, nullptr);  // not above the current index: overwrites record 2
  EXPECT_EQ(kopf.GetErgebnisAnzahl(), 3);
  EXPECT_EQ(kopf.GetErgebnis(2).Modus, 10);
  EXPECT_EQ(kopf.SucheErgebnis(10), 2);
  // Mode 9 was in record 2 until mode 10 overwrote it. The search answers -1 for a mode without a
  // record.
  EXPECT_EQ(kopf.SucheErgebnis(9), -1);
  EXPECT_EQ(kopf.SucheTeillastErgebnis(1), 29);
  EXPECT_EQ(kopf.SucheTeillastErgebnis(2), 99);
  kopf.EntferneZustand(0);  // the gap closes: the later records move down in their order
  EXPECT_EQ(kopf.GetErgebnisAnzahl(), 2);
  EXPECT_EQ(kopf.GetErgebnis(0).Modus, 2);
  EXPECT_EQ(kopf.GetErgebnis(1).Modus, 10);
  // An index beyond the last record is handed back and removes nothing: the two removals below are
  // still needed to empty the list.
  EXPECT_EQ(kopf.EntferneZustand(5), 5);
  kopf.EntferneLetztenZustand();
  kopf.EntferneLetztenZustand();
  // -1 marks the empty list. Removing once more leaves it empty instead of counting further down.
  EXPECT_EQ(kopf.m_nErgebnisIndex, -1);
  kopf.EntferneLetztenZustand();
  EXPECT_EQ(kopf.GetErgebnisAnzahl(), 0);
  EXPECT_THROW(kopf.GetErgebnis(0), CalcIndexError);
  // Without records, statistics for an index have no target and must raise the same error as
  // reading one.
  EXPECT_THROW(kopf.AddStatistik(3, 1, 1, 0.1), CalcIndexError);
}

TEST_F(ChimneyTop, OverallVerdictAndMaximumDraughtPairs) {
  const CAbgasZustand gut = Zustand(Zug(20), 10, 120);
  kopf.WerteAus(&gut, 1, -1, nullptr);
  kopf.WerteAus(&gut, 2, 1, nullptr);
  // The draught goes in without Zug() because a maximum-draught state is compared without the wind
  // pressure.
  const CAbgasZustand maxZug = Zustand(15.0, 12.0, 120);  // Pz 15 > permitted 12
  kopf.WerteAus(&maxZug, 129, 2, nullptr);
  // Without the calculated flag the overall verdict is 0, whatever the records say.
  doc.SetBerechnet(0);
  EXPECT_EQ(kopf.GetGesamtErgebnis(), 0);
  doc.SetBerechnet(1);
  EXPECT_EQ(kopf.GetErgebnis(0).Erfuellt, 1);
  // Until this call the full-load record knows nothing of the maximum-draught state and still
  // passes. The call brings the values of mode 129 into the record of mode 1 as Pzm and Pzem, and
  // 15 > 12 then fails its condition 7, its verdict and its pressure text.
  kopf.UebernehmeVergleichswerte();
  const CErgebnis& voll = kopf.GetErgebnis(0);
  EXPECT_EQ(voll.Pzm, 15.0);
  EXPECT_EQ(voll.Pzem, 12.0);
  EXPECT_EQ(voll.Bedingung[6], 0);
  EXPECT_EQ(voll.Erfuellt, 0);
  EXPECT_EQ(voll.TextDruck, LoadString(253));
  EXPECT_EQ(kopf.GetGesamtErgebnis(), 0);
  // Only the part-load record failing also fails the whole.
  kopf.WerteAus(&gut, 1, -1, nullptr);
  const CAbgasZustand schlecht = Zustand(Zug(5), 10, 120);
  kopf.WerteAus(&schlecht, 2, 1, nullptr);
  EXPECT_EQ(kopf.GetGesamtErgebnis(), 0);
  // Index 1 is not above the current one, so the good state replaces the failing part-load record
  // and the verdict turns to 1.
  kopf.WerteAus(&gut, 2, 1, nullptr);
  EXPECT_EQ(kopf.GetGesamtErgebnis(), 1);
}

TEST_F(ChimneyTop, StatisticsGoToTheRecordOrTheMultipleRecord) {
  const CAbgasZustand g = Zustand(Zug(20), 10, 120);
  kopf.WerteAus(&g, 1, -1, nullptr);
  kopf.AddStatistik(0, 0, 12, 0.5);
  kopf.AddStatistik(0, 0, 3, 0.25);
  // Iterations add up, 12 + 3, while the tolerance is that of the second call and no sum.
  EXPECT_EQ(kopf.GetErgebnis(0).StatIterationen, 15);
  EXPECT_EQ(kopf.GetErgebnis(0).StatToleranz, 0.25);
  doc.mehrfach = 1;
  kopf.Berechnen(&g, 1, -1, nullptr, 0);
  ASSERT_TRUE(kopf.m_pErgebnisMF);
  kopf.AddStatistik(2, 1, 4, 0.1);
  // Statistics for index 2 make the list three entries long, so entry 2 can be read below.
  ASSERT_EQ(kopf.m_pErgebnisMF->Statistik.size(), 3u);
  EXPECT_EQ(kopf.m_pErgebnisMF->Statistik[2]->Iterationen, 4);
  // A multiple pass hands the state on without evaluating it.
  EXPECT_EQ(kopf.GetErgebnisAnzahl(), 1);
}

TEST_F(ChimneyTop, RecordRoundTripAndCopy) {
  kopf.m_wDaemmArt.m_nWert = 2;
  kopf.m_wDaemmWiderstand.m_dWert = 0.4;
  kopf.m_nQForm = 1;
  kopf.m_dQuerschnitt = 0.04;
  const CAbgasZustand g = Zustand(Zug(20), 10, 120);
  kopf.WerteAus(&g, 1, -1, nullptr);
  kopf.WerteAus(&g, 2, 1, nullptr);
  kopf.m_pErgebnisMF = std::make_unique<CErgebnis_MF>();
  kopf.m_pErgebnisMF->SWert = 3.5;
  kopf.m_nStufenIndex[5] = 4;
  plat::Archive out("kopf.JX1");
  kopf.Serialize(out);
  plat::Archive in(out.Bytes(), "kopf.JX1");
  CSKopf b;
  b.Serialize(in);
  // The reader must take exactly the bytes the writer produced. Leftover bytes would shift
  // whatever follows in a real file.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(b == kopf);
  EXPECT_EQ(b.GetErgebnisAnzahl(), 2);
  EXPECT_EQ(b.GetErgebnis(1).Modus, 2);
  ASSERT_TRUE(b.m_pErgebnisMF);
  EXPECT_EQ(b.m_pErgebnisMF->SWert, 3.5);
  EXPECT_EQ(b.m_nStufenIndex[5], 4);
  // A ".SPD" file carries no multiple-occupancy part.
  plat::Archive spd("kopf.spd");
  kopf.Serialize(spd);
  EXPECT_LT(spd.Bytes().size(), out.Bytes().size());
  // A corrupt result count is refused.
  std::string kaputt = out.Bytes();
  CSKopf c;
  // Dropping the last 20 bytes lets the data end before the record is complete, which must raise
  // an error and not yield a half-filled top.
  plat::Archive kurz(kaputt.substr(0, kaputt.size() - 20), "kopf.JX1");
  EXPECT_THROW(c.Serialize(kurz), plat::ArchiveError);
  // Copy: values, results and the multiple record; compare sees a change.
  CSKopf d;
  d = kopf;
  EXPECT_TRUE(d == kopf);
  EXPECT_EQ(d.GetErgebnisAnzahl(), 2);
  ASSERT_TRUE(d.m_pErgebnisMF);
  d.m_wDaemmDicke.m_dWert = 0.2;
  EXPECT_TRUE(d != kopf);
}

TEST_F(ChimneyTop, InputChecksAndProposals) {
  kopf.m_wDaemmWiderstand.m_dWert = 20.0;  // above [SKOPF] "Wdw" 10
  kopf.m_wDaemmDicke.m_dWert = 0.0001;     // below "Dicke_min"
  std::string text;
  CFehlerListe fehler;
  EXPECT_EQ(kopf.fnPlausi(&text, &fehler), 2);
  EXPECT_FALSE(text.empty());
  kopf.m_wDaemmWiderstand.m_dWert = 0.3;
  kopf.m_wDaemmDicke.m_dWert = 0.05;
  EXPECT_EQ(kopf.fnPlausi(&text, &fehler), 0);
  kopf.m_bSchichten = 1;
  // The status is put back to 0 before the proposal is fetched, which then replaces the 0.3
  // entered above by 0.1 and clears m_bSchichten.
  kopf.m_wDaemmWiderstand.m_nStatus = 0;
  kopf.fnGetVorschlag(&kopf.m_wDaemmWiderstand);
  EXPECT_EQ(kopf.m_wDaemmWiderstand.m_dWert, 0.1);
  EXPECT_EQ(kopf.m_bSchichten, 0);
  // Set again so that the next check shows a user's change clearing the flag by itself, without
  // the proposal.
  kopf.m_bSchichten = 1;
  EXPECT_EQ(kopf.fnWechselEingabe(&kopf.m_wDaemmWiderstand), 1);
  EXPECT_EQ(kopf.m_bSchichten, 0);
  EXPECT_EQ(kopf.fnGetTopic(), "SKOPF");
}

}  // namespace
