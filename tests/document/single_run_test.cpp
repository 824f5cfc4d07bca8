// Single-occupancy calculations through the calculate command: realistic installations with the
// sample fuels, an installation without a solution, the iteration limits, the cross-section
// series, the input check, the fan across recalculations and the support functions.
//
// The installations are linked by hand (run_test_support.h) in the order the structure
// building links a single occupancy, so that these tests do not depend on the set-up pages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "calc/calc_exception.h"
#include "document/commands.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "run_test_support.h"

namespace {

using run_support::Einfach;
using run_support::GasBrennwert;
using run_support::Kaminofen;
using run_support::OelStahl;

class EinfachRunTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_support::LadeBeispielBrennstoffe()); }
  void TearDown() override { BrennstoffListe.Clear(); }
  testsupport::ProfilScope profil;
  run_support::MeldungsScope meldungen;
  run_support::OberflaechenScope ui;
};

Einfach Luftabgas() {  // concentric air-flue system 80/125, room-air independent
  Einfach e;
  e.brennstoffNr = 0;
  e.qn = 18;
  e.m = 0.0081;
  e.tw = 65;
  e.co2 = 9;
  e.konzentrisch = true;
  e.dStutzen = e.dVerb = e.dSchorn = 0.08;
  e.dMantel = 0.125;
  e.hSchorn = 6;
  e.zuluft = 1;
  e.anordnung = 0x20001130u;
  return e;
}

// Golden values (full-load record) were taken once from this program and checked by hand
// against EN 13384-1's balances before they were fixed here; the tolerance 0.5 % covers
// rounding only, a change beyond it is a change of the physics:
// - mean velocity Wm = m / (ρm · A): oil 0.0118 / (0.86 · 0.01327) ≈ 1.03 m/s (ρm at the mean
//   gas temperature ≈ 128 °C); stove 0.0075 / (0.75 · 0.01767) ≈ 0.57; condensing gas
//   0.0089 / (1.10 · 0.00503) ≈ 1.61; concentric 0.0081 / (1.12 · 0.00503) ≈ 1.44 (colder gas);
// - available draught Pz ≈ H·g·(ρL − ρm) minus friction and the wind pressure: oil
//   8·9.81·(1.20 − 0.86) ≈ 27 Pa before losses, 19.9 after; stove 7·9.81·(1.20 − 0.75) ≈ 31,
//   25.7 after; the 80 mm liner of the condensing boiler loses more to friction than its
//   cold gas gains in buoyancy (negative, the boiler's fan pushes it);
// - outlet temperature Tob from the cooling number of each section (EN 13384-1, 5.8).
struct Fall {
  const char* name;
  Einfach (*anlage)();
  int zustaende;       // result records: full load (+ part load)
  double tob, wm, pz;  // golden values of the full-load record [°C], [m/s], [Pa]
};

class RealistischeAnlage : public EinfachRunTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(RealistischeAnlage, CalculatesEveryStateWithPlausiblePhysics) {
  const Fall& f = GetParam();
  const Einfach e = f.anlage();
  auto doc = run_support::BaueEinfach(e);
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  EXPECT_EQ(doc->GetBerechnet(), 1);
  EXPECT_FALSE(doc->m_bStop);
  EXPECT_TRUE(meldungen.texte.empty());
  ASSERT_EQ(doc->m_SKopf.GetErgebnisAnzahl(), f.zustaende);
  const CErgebnis& vl = doc->m_SKopf.GetErgebnis(0);
  EXPECT_EQ(vl.Modus, 1);
  // Physics: the gas cools on its way but stays above the air; the inner wall lies between;
  // velocities and densities follow the mass flow.
  const double tAussen = doc->GetGrunddaten().GetLufttemperatur();
  EXPECT_LT(vl.Tob, e.tw);
  EXPECT_GT(vl.Tob, tAussen);
  EXPECT_LT(vl.Tiob, vl.Tob);
  EXPECT_GT(vl.Wm, 0.1);
  EXPECT_LT(vl.Wm, 10.0);
  EXPECT_TRUE(std::isfinite(vl.Pz) && std::isfinite(vl.Pze));
  EXPECT_DOUBLE_EQ(vl.Tirb, 9999.0);  // one chimney section: nothing below the top section
  EXPECT_NEAR(vl.Tob, f.tob, std::fabs(f.tob) * 0.005);
  EXPECT_NEAR(vl.Wm, f.wm, f.wm * 0.005);
  EXPECT_NEAR(vl.Pz, f.pz, std::fabs(f.pz) * 0.005 + 0.01);
  if (f.zustaende > 1) {
    const CErgebnis& tl = doc->m_SKopf.GetErgebnis(1);
    EXPECT_EQ(tl.Modus, 2);
    // Less flow: slower and colder, and less buoyancy.
    EXPECT_LT(tl.Wm, vl.Wm);
    EXPECT_LT(tl.Tob, vl.Tob);
  }
  // The product designation was built from the first state.
  EXPECT_FALSE(doc->m_arrSchorn[0]->m_Produkt.m_Bezeichnung.m_strWert.empty());
  // A snapshot was kept; a calculated document ignores the command.
  EXPECT_TRUE(doc->HatKopie());
  doc->m_SKopf.GetErgebnis(0).Pz = -1234.0;
  doc->OnBerechnung();
  EXPECT_DOUBLE_EQ(doc->m_SKopf.GetErgebnis(0).Pz, -1234.0);
}

INSTANTIATE_TEST_SUITE_P(Beispieldaten, RealistischeAnlage,
                         ::testing::Values(Fall{"GasBrennwertKunststoffImSchacht", GasBrennwert, 2, 26.0293, 1.62957,
                                                -6.12376},
                                           Fall{"OelkesselStahlschornstein", OelStahl, 2, 96.5989, 1.04761, 19.8625},
                                           Fall{"KaminofenDoppelwandig", Kaminofen, 1, 143.672, 0.569672, 25.6841},
                                           Fall{"Luftabgassystem", Luftabgas, 1, 24.771, 1.61648, 2.15929}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Findings that do not depend on the pressure terms still being wired: the insulated stove
// chimney stays warm enough, the uninsulated steel chimney at part load does not.
TEST_F(EinfachRunTest, TemperatureVerdictsFollowTheInsulation) {
  auto oel = run_support::BaueEinfach(OelStahl());
  oel->OnBerechnung();
  ASSERT_EQ(oel->m_SKopf.GetErgebnisAnzahl(), 2);
  EXPECT_EQ(oel->m_SKopf.GetErgebnis(0).Bedingung[1], 1);
  EXPECT_EQ(oel->m_SKopf.GetErgebnis(1).Bedingung[1], 0);  // 130 °C part load cools below Tg
  auto ofen = run_support::BaueEinfach(Kaminofen());
  ofen->OnBerechnung();
  EXPECT_EQ(ofen->m_SKopf.GetErgebnis(0).Bedingung[1], 1);
  // More insulation keeps the gas warmer.
  Einfach duenn = Kaminofen();
  duenn.wdwSchorn = 0.05;
  auto d = run_support::BaueEinfach(duenn);
  d->OnBerechnung();
  EXPECT_LT(d->m_SKopf.GetErgebnis(0).Tob, ofen->m_SKopf.GetErgebnis(0).Tob);
}

// The limit temperature the top judges is the dew point of the topmost section plus the fuel's
// dew-point increase (BRST FS1 + FS2·ln 2: heating oil EL 10 K, natural gas 0 K).
TEST_F(EinfachRunTest, LimitTemperatureIsDewPointPlusTheFuelsIncrease) {
  struct Fall {
    Einfach (*anlage)();
    double erhoehung;  // [K]
  };
  for (const Fall& f : {Fall{OelStahl, 10.0}, Fall{GasBrennwert, 0.0}}) {
    Einfach e = f.anlage();
    e.nass = false;
    auto doc = run_support::BaueEinfach(e);
    doc->OnBerechnung();
    ASSERT_GE(doc->m_SKopf.GetErgebnisAnzahl(), 1);
    const CSchorn* oben = doc->m_arrSchorn[doc->m_arrSchorn.GetSize() - 1];
    const CRechnen* rec = oben->GetRecord(true, 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_NEAR(doc->m_SKopf.GetErgebnis(0).Tg, rec->m_Taupunkt.m_dWert + f.erhoehung, 1e-9);
  }
}

// A heat generator whose fuel the loaded fuel list does not hold cannot be calculated at all: the
// module gives up with the integer 1, the command says that no computational solution exists
// (once) and the document stays uncalculated.
TEST_F(EinfachRunTest, InstallationWithoutSolution) {
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->m_arrWaerme[0]->m_Brennstoff.m_nWert = static_cast<std::int16_t>(BrennstoffListe.Anzahl() + 3);
  doc->OnBerechnung();
  EXPECT_TRUE(doc->m_bStop);
  EXPECT_EQ(doc->m_bBerechnet, 0);
  EXPECT_EQ(doc->GetBerechnet(), 0);
  ASSERT_EQ(meldungen.texte.size(), 1u);
  EXPECT_EQ(meldungen.texte[0], LoadString(10876));
}

// The run's messages are the program's texts, never an empty box.
TEST_F(EinfachRunTest, MessagesOfTheRunHaveTheirTexts) {
  const std::pair<unsigned, const char*> texte[] = {
      {186, "Eingabe fehlerhaft oder unvollständig."},
      {1065, "Es dürfen nur Brenner mit Gebläse oder Brenner ohne Gebläse gemeinsam"},
      {10375, "In dem Abgasverlauf befinden sich Abschnitte mit unterschiedlichen Querschnitten.\n Wenn"},
      {10376, "Optimieren kann nicht durchgeführt werden.\nEs befinden sich keine Querschnitte"},
      {10884, "LAS - Berechnung"},
      {10885, "Die Berechnungsmethode für LAS ist in der EN13384/2 neu aufgenommen worden."},
      {10876, "Für die eingegebene Anlage wird keine rechnerische Lösung gefunden.\n"},
      {57350, "Das Programm findet keine sichere Lösung!\r\nVersuchen Sie es mit veränderten Werten"},
  };
  for (const auto& [nr, anfang] : texte) {
    SCOPED_TRACE(nr);
    EXPECT_EQ(LoadString(nr).rfind(anfang, 0), 0u) << LoadString(nr);
  }
  EXPECT_EQ(LoadString(10376).back(), ' ');  // the text ends with its blank
}

// A module that diverges 21 times in a row: each divergence moves the failed value by 5, 5/2,
// ... 5/20 and then 5 again, doubles the step length the modules may use until it reaches 9000,
// and the next divergence after that switches the correction off for the rest of the pass.
class Divergenz : public CNebenLuft {
 public:
  Divergenz(const CZenthorDoc& doc, int wuerfe) : doc_(doc), wuerfe_(wuerfe) {}
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t, std::int16_t, const CAbgasZustand*, int) override {
    if (werte.size() < 22) {
      werte.push_back(doc_.m_dIterationswertP);
      abstaende.push_back(doc_.m_dMaxDistance);
      korrektur.push_back(doc_.m_bDinKorrektur);
    }
    if (aufrufe++ < wuerfe_) {
      CCalcExeption e;
      e.m_bVariante = 0;        // the pressure-condition value failed
      e.m_dLuftEintritt = 1.0;  // always the same sign: the value only moves down
      throw e;
    }
    m_Z = ein != nullptr ? *ein : CAbgasZustand();
    return &m_Z;
  }
  std::vector<double> werte, abstaende;
  std::vector<bool> korrektur;
  int aufrufe = 0;

 private:
  const CZenthorDoc& doc_;
  int wuerfe_;
  CAbgasZustand m_Z;
};

TEST_F(EinfachRunTest, DivergencesStepTheValueAndWidenTheStepLength) {
  auto doc = run_support::BaueEinfach(OelStahl());
  Divergenz modul(*doc, 21);
  modul.m_pVorgaenger = doc->m_SKopf.m_pVorgaenger;
  doc->m_SKopf.m_pVorgaenger = &modul;
  doc->OnBerechnung();
  doc->m_SKopf.m_pVorgaenger = modul.m_pVorgaenger;
  ASSERT_EQ(modul.werte.size(), 22u);
  for (int k = 1; k <= 21; ++k) {
    SCOPED_TRACE(k);
    const double schritt = k <= 20 ? 5.0 / k : 5.0;
    EXPECT_NEAR(modul.werte[k - 1] - modul.werte[k], schritt, 1e-9);
    EXPECT_NEAR(modul.abstaende[k], 0.3 * std::pow(2.0, std::min(k, 15)), 1e-9);
    EXPECT_EQ(modul.korrektur[k], k < 16);
  }
  EXPECT_DOUBLE_EQ(modul.abstaende[0], 0.3);
  EXPECT_TRUE(modul.korrektur[0]);
}

// A calculated document ignores the command: not even the crash copy is written.
TEST_F(EinfachRunTest, CalculatedDocumentIgnoresTheCommand) {
  const std::string altTemp = plat::PrivateTempFolder();
  plat::SetPrivateTempFolder(profil.Datei(""));
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  EXPECT_TRUE(std::filesystem::exists(CZenthorDoc::CrashPfad()));
  CZenthorDoc::LoescheCrashKopie();
  const int ergebnisse = doc->m_SKopf.GetErgebnisAnzahl();
  doc->OnBerechnung();
  EXPECT_FALSE(std::filesystem::exists(CZenthorDoc::CrashPfad()));
  EXPECT_EQ(doc->m_SKopf.GetErgebnisAnzahl(), ergebnisse);
  plat::SetPrivateTempFolder(altTemp);
}

// A module that always asks for another pass with the same residual: the pass gives up after
// 250 steps with message 57350, and the correction is switched off after 175 passes.
class Endlos : public CNebenLuft {
 public:
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t, std::int16_t, const CAbgasZustand*, int) override {
    m_Z = ein != nullptr ? *ein : CAbgasZustand();
    m_Z.m_bIteration = 1;
    m_Z.Gas(1).m_dLuftTemp = m_Z.Pruef(CAbgasZustand::PR_LUFTTEMP_REFERENZ) + 50.0;
    m_Z.Gas(0).m_dLuftTemp = 1e3;
    ++aufrufe;
    return &m_Z;
  }
  int aufrufe = 0;
  CAbgasZustand m_Z;
};

TEST_F(EinfachRunTest, UnsettledPassStopsWithNoSolution) {
  auto doc = run_support::BaueEinfach(OelStahl());
  Endlos endlos;
  endlos.m_pVorgaenger = doc->m_SKopf.m_pVorgaenger;
  doc->m_SKopf.m_pVorgaenger = &endlos;
  doc->OnBerechnung();
  doc->m_SKopf.m_pVorgaenger = endlos.m_pVorgaenger;
  EXPECT_TRUE(doc->m_bStop);
  EXPECT_EQ(doc->m_bBerechnet, 0);
  EXPECT_GE(endlos.aufrufe, 2);
  EXPECT_LE(endlos.aufrufe, 250);
  ASSERT_FALSE(meldungen.texte.empty());
  EXPECT_EQ(meldungen.texte.back(), LoadString(57350));
}

// --- cross-section series ---------------------------------------------------------------------------

class ProgrammOrdner {
 public:
  explicit ProgrammOrdner(const std::string& ordner) : alt_(plat::ProgramFolder()) {
    plat::SetProgramFolder(ordner);
    CRohr::LeseStandardInnenmasse();
  }
  ~ProgrammOrdner() {
    plat::SetProgramFolder(alt_);
    CRohr::LeseStandardInnenmasse();
  }
  ProgrammOrdner(const ProgrammOrdner&) = delete;
  ProgrammOrdner& operator=(const ProgrammOrdner&) = delete;

 private:
  std::string alt_;
};

TEST_F(EinfachRunTest, CrossSectionSeriesWalksTheStandardDiameters) {
  ProgrammOrdner ordner(QK_SOURCE_DIR "/data");  // the sample INNENTAB.INI
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->OnQuerschnittOptimieren();
  EXPECT_EQ(doc->m_bQuerschnittReihe, 0);
  const auto& reihe = doc->m_arrQuerschnittErgebnisse;
  ASSERT_GE(reihe.size(), 3u);
  double dVorher = 0.0, wVorher = 1e9;
  for (const auto& satz : reihe) {
    ASSERT_GE(satz->GetSize(), 1);
    const auto* r = static_cast<const CErgebnis*>(satz->GetAt(0));
    EXPECT_EQ(r->QForm, QFORM_RUND);
    // Diameters rise through the series; the velocity falls with them; area = π/4·d².
    EXPECT_GT(r->QMasse[0], dVorher);
    EXPECT_NEAR(r->QMasse[3], PI_MODUL / 4 * r->QMasse[0] * r->QMasse[0], 1e-12);
    EXPECT_LT(r->Wm, wVorher);
    dVorher = r->QMasse[0];
    wVorher = r->Wm;
  }
  EXPECT_DOUBLE_EQ(doc->m_dStartDurchmesser, 0.13);
  EXPECT_EQ(doc->m_bKopieNachBerechnung, 0);
}

TEST_F(EinfachRunTest, SeriesWithEmptySizeTableCalculatesOnce) {
  ProgrammOrdner ordner(profil.Datei(""));  // a folder without INNENTAB.INI
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->OnQuerschnittOptimieren();
  ASSERT_FALSE(meldungen.texte.empty());
  EXPECT_EQ(meldungen.texte[0], LoadString(10376));
  EXPECT_TRUE(doc->m_arrQuerschnittErgebnisse.empty());
  EXPECT_EQ(doc->m_bBerechnet, 1);
  EXPECT_DOUBLE_EQ(doc->m_arrSchorn[0]->m_Dh.m_dWert, 0.13);
}

// --- input check and the fan --------------------------------------------------------------------------

TEST_F(EinfachRunTest, IncompleteInputPostsThePageToComplete) {
  struct Stelle {
    const char* name;
    void (*mache)(CZenthorDoc&);
    int befehl;
  };
  const Stelle stellen[] = {
      {"Aufbau", [](CZenthorDoc& d) { d.m_AufBau.m_nEingabeStatus = 2; }, qkcmd::ID_AUFBAU},
      {"Grunddaten", [](CZenthorDoc& d) { d.GetGrunddaten().m_nEingabeStatus = 0; }, qkcmd::ID_GRUNDDATEN},
      {"Raum", [](CZenthorDoc& d) { d.m_AufRaum.m_nEingabeStatus = 2; }, qkcmd::ID_AUFSTELLRAUM},
      {"Waerme", [](CZenthorDoc& d) { d.m_arrWaerme[0]->m_nEingabeStatus = 2; }, qkcmd::ID_WAERMEERZEUGER},
      {"Verb", [](CZenthorDoc& d) { d.m_arrVerb[0]->m_nEingabeStatus = 3; }, qkcmd::ID_VERBINDUNGSSTUECK},
      {"Schorn", [](CZenthorDoc& d) { d.m_arrSchorn[0]->m_nEingabeStatus = 0; }, qkcmd::ID_SCHORNSTEIN},
      {"Kopf", [](CZenthorDoc& d) { d.m_SKopf.m_nEingabeStatus = 2; }, qkcmd::ID_SCHORNSTEINKOPF},
  };
  for (const Stelle& s : stellen) {
    SCOPED_TRACE(s.name);
    ui.befehle.clear();
    meldungen.texte.clear();
    auto doc = run_support::BaueEinfach(OelStahl());
    s.mache(*doc);
    doc->OnBerechnung();
    EXPECT_EQ(doc->m_bBerechnet, 0);
    EXPECT_EQ(doc->m_SKopf.GetErgebnisAnzahl(), 0);
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0], LoadString(186));
    EXPECT_EQ(ui.befehle, std::vector<int>{s.befehl});
  }
}

TEST_F(EinfachRunTest, UserFanIsKeptProposalIsRenewed) {
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->m_Sauger.m_Typ.m_strWert = "RS 200";
  doc->m_Sauger.m_nEingabeStatus = 1;  // entered on the fan page
  doc->OnBerechnung();
  EXPECT_EQ(doc->m_Sauger.m_Typ.m_strWert, "RS 200");
  EXPECT_EQ(doc->m_Sauger.m_nEingabeStatus, 1);

  auto vorschlag = run_support::BaueEinfach(OelStahl());
  vorschlag->m_Sauger.m_Typ.m_strWert = "Vorschlag";
  vorschlag->m_Sauger.m_nEingabeStatus = 0;
  vorschlag->OnBerechnung();
  EXPECT_EQ(vorschlag->m_Sauger.m_Typ.m_strWert, CSauger().m_Typ.m_strWert);
}

TEST_F(EinfachRunTest, FanMeasurePostsTheFanPageEvenWithoutSolution) {
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->m_pOptiE = std::make_unique<COpti_E>();
  doc->m_pOptiE->m_nMassnahme[COpti_E::SAUGER] = 1;
  doc->m_arrWaerme[0]->m_Brennstoff.m_nWert = 99;  // no solution
  doc->OnBerechnung();
  EXPECT_EQ(doc->m_bBerechnet, 0);
  EXPECT_EQ(doc->m_arrWaerme[0]->m_bSaugerMassnahme, 1);
  EXPECT_EQ(doc->m_Sauger.m_bAktiv, 0);
  ASSERT_FALSE(ui.befehle.empty());
  EXPECT_EQ(ui.befehle.back(), qkcmd::ID_SAUGER);
}

// --- support functions ----------------------------------------------------------------------------------

TEST_F(EinfachRunTest, KorrigiereStartwertMovesTheFailedValue) {
  CZenthorDoc doc;
  struct Fall {
    const char* name;
    int variante;    // 1 temperature, 0 pressure
    double rest;     // residual of the exception
    bool mitVorher;  // a kept exception of the same variant with residual -1 at value 20
    bool grenze;     // reset mark
    double t, p;     // expected document values
    int antwort;
  };
  const Fall faelle[] = {
      {"T negativ", 1, -2.0, false, false, 35.0, 24.0, 0},
      {"T positiv", 1, +2.0, false, false, 25.0, 24.0, 0},
      {"P positiv", 0, +3.0, false, false, 13.5, 15.0, 0},
      {"Mittel", 1, +2.0, true, false, 25.0, 24.0, 1},  // (20 + 30) / 2
      {"gleiches Vorzeichen", 1, -2.0, true, false, 35.0, 24.0, 0},
      {"Ruecksetzen", 1, -2.0, false, true, 0.0, 15.0, 0},
      {"ueber 100", 1, -2.0, false, false, 15.0, 24.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    doc.m_dIterationswertT = 13.5;
    doc.m_dIterationswertP = 24.0;
    CCalcExeption e;
    e.m_bVariante = static_cast<std::uint8_t>(f.variante);
    e.m_dLuftEintritt = f.rest;
    e.m_bIterationsGrenze = f.grenze ? 1 : 0;
    CCalcExeption vorher;
    vorher.m_bVariante = 1;
    vorher.m_dLuftEintritt = -1.0;
    vorher.m_dTreiberWert = 20.0;
    int zaehler = 7;
    bool oT = false, oP = false;
    const double wert = std::string(f.name) == "ueber 100" ? 96.0 : 30.0;
    const int r =
        doc.KorrigiereStartwert(e, zaehler, oT, oP, f.variante ? wert : 20.0, 5.0, f.mitVorher ? &vorher : nullptr);
    EXPECT_EQ(r, f.antwort);
    EXPECT_DOUBLE_EQ(e.m_dTreiberWert, f.variante ? wert : 20.0);
    EXPECT_DOUBLE_EQ(doc.m_dIterationswertT, f.t);
    EXPECT_DOUBLE_EQ(doc.m_dIterationswertP, f.p);
    if (!f.grenze) {
      EXPECT_EQ(zaehler, 0);
      EXPECT_TRUE(oT && oP);
    }
  }
}

TEST_F(EinfachRunTest, LuftStartwertOnlyPreheatsTheListedArrangements) {
  CZenthorDoc doc;
  doc.m_AufBau.SetAnordnung(0x20012120u);
  EXPECT_DOUBLE_EQ(doc.GetLuftStartwert(60.0, 10.0), 35.0);
  doc.m_AufBau.SetAnordnung(0x20000030u);
  EXPECT_DOUBLE_EQ(doc.GetLuftStartwert(60.0, 10.0), 10.0);
}

TEST_F(EinfachRunTest, MinSchornWertSkipsSectionsWithoutRecord) {
  auto doc = run_support::BaueEinfach(OelStahl());
  doc->OnBerechnung();
  // One section and no additional insulation: nothing lies below the top section.
  EXPECT_DOUBLE_EQ(doc->GetMinSchornWert(0), 9999.0);
  // A second, never calculated section below has no record for the state: it is skipped.
  auto* neu = new CSchorn;
  doc->m_arrSchorn.InsertAt(0, neu);
  EXPECT_DOUBLE_EQ(doc->GetMinSchornWert(0), 9999.0);
  // With additional insulation of kind 1 the top section's wall counts.
  doc->m_SKopf.m_wDaemmArt.m_nWert = 1;
  const double t = doc->GetMinSchornWert(0);
  EXPECT_LT(t, 9999.0);
  EXPECT_GT(t, 0.0);
  EXPECT_DOUBLE_EQ(doc->GetMinSchornWert(57), 9999.0);  // a state nobody has
}

TEST_F(EinfachRunTest, OlderCalculatedFilesAreRecalculatedThroughTheCommand) {
  CZenthorDoc::RegistriereNeuberechnung();
  auto hook = CZenthorDoc::SetNeuberechnungNachLaden({});
  ASSERT_TRUE(static_cast<bool>(hook));
  auto doc = run_support::BaueEinfach(OelStahl());
  hook(*doc);
  EXPECT_EQ(doc->m_bBerechnet, 1);
  CZenthorDoc::SetNeuberechnungNachLaden(hook);
}

}  // namespace
