// The pressure conditions' states and rows: which operating state each combo entry names when the
// each-alone stages give states only to the heat generators that run in them, and what the list
// shows for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/core/pressure_conditions.h"

namespace {

using pages::CBetriebszustand;
using pages::CDruckDaten;
using pages::CDruckFeuerstaette;
using pages::CDruckZeile;

// Heat generators 1.1, 1.2, … over `zustaende` states; in state `s` a generator runs when
// `laeuft(i, s)`, and its pressure is +10 Pa when it runs and -5 Pa when it stands.
template <class Laeuft>
CDruckDaten Anlage(int anzahl, int zustaende, Laeuft laeuft) {
  CDruckDaten d;
  d.berechnet = true;
  for (int i = 0; i < anzahl; ++i) {
    CDruckFeuerstaette f;
    f.belegung = 1;
    f.position = i + 1;
    f.einzelnVoll = true;
    for (int s = 0; s < zustaende; ++s) f.zustaende.push_back({laeuft(i, s), laeuft(i, s) ? 10.0 : -5.0});
    d.feuerstaetten.push_back(f);
  }
  return d;
}

std::vector<std::string> Texte(const std::vector<CBetriebszustand>& z) {
  std::vector<std::string> t;
  for (const CBetriebszustand& e : z) t.push_back(e.text + " @" + std::to_string(e.index));
  return t;
}

// The one generator shown as running in a state's rows ("" when none or several run).
std::string Laufender(const CDruckDaten& d, int index) {
  std::string name;
  int anzahl = 0;
  for (const CDruckZeile& z : pages::DruckZeilen(d, index))
    if (z.inBetrieb == "ja") {
      name = z.feuerstaette;
      ++anzahl;
    }
  return anzahl == 1 ? name : std::string();
}

}  // namespace

// Every entry of an each-alone stage names the state in which exactly its own generator runs,
// whether part load is given on every, on some or on no heat generator, and when the user left a
// generator out of the each-alone stage.
TEST(Druckverhaeltnisse, EachEntryShowsItsOwnGeneratorsState) {
  struct Fall {
    const char* name;
    std::vector<bool> teillast;  // per generator
    std::vector<bool> einzelnVoll;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"part load on every",
       {true, true, true},
       {true, true, true},
       {"Alle Feuerstätten bei max. Leistung @0", "Alle Feuerstätten bei min. Leistung @1",
        "Feuerstätte 1.1 bei max. Leistung @2", "Feuerstätte 1.2 bei max. Leistung @3",
        "Feuerstätte 1.3 bei max. Leistung @4", "Feuerstätte 1.1 bei min. Leistung @5",
        "Feuerstätte 1.2 bei min. Leistung @6", "Feuerstätte 1.3 bei min. Leistung @7"}},
      {"part load on the first and last",
       {true, false, true},
       {true, true, true},
       {"Alle Feuerstätten bei max. Leistung @0", "Alle Feuerstätten bei min. Leistung @1",
        "Feuerstätte 1.1 bei max. Leistung @2", "Feuerstätte 1.2 bei max. Leistung @3",
        "Feuerstätte 1.3 bei max. Leistung @4", "Feuerstätte 1.1 bei min. Leistung @5",
        "Feuerstätte 1.3 bei min. Leistung @6"}},
      {"no part load",
       {false, false, false},
       {true, true, true},
       {"Alle Feuerstätten bei max. Leistung @0", "Feuerstätte 1.1 bei max. Leistung @1",
        "Feuerstätte 1.2 bei max. Leistung @2", "Feuerstätte 1.3 bei max. Leistung @3"}},
      {"the middle one left out of the each-alone stage",
       {false, false, false},
       {true, false, true},
       {"Alle Feuerstätten bei max. Leistung @0", "Feuerstätte 1.1 bei max. Leistung @1",
        "Feuerstätte 1.3 bei max. Leistung @2"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const int n = 3;
    int teil = 0, voll = 0;
    for (int i = 0; i < n; ++i) {
      teil += f.teillast[static_cast<std::size_t>(i)] ? 1 : 0;
      voll += f.einzelnVoll[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    // The run's order: all at full load, all at part load (when any has it), then one state per
    // taking-part generator at full load and at part load, counted in order.
    const int alleTeil = teil > 0 ? 1 : -1;
    const int einzelnVoll = teil > 0 ? 2 : 1;
    const int einzelnTeil = teil > 0 ? einzelnVoll + voll : -1;
    const int zustaende = einzelnVoll + voll + teil;
    std::vector<int> eigenerVoll(n, -1), eigenerTeil(n, -1);
    for (int i = 0, v = einzelnVoll, t = einzelnTeil; i < n; ++i) {
      if (f.einzelnVoll[static_cast<std::size_t>(i)]) eigenerVoll[static_cast<std::size_t>(i)] = v++;
      if (f.teillast[static_cast<std::size_t>(i)]) eigenerTeil[static_cast<std::size_t>(i)] = t++;
    }
    CDruckDaten d = Anlage(n, zustaende, [&](int i, int s) {
      return s < einzelnVoll || s == eigenerVoll[static_cast<std::size_t>(i)] ||
             s == eigenerTeil[static_cast<std::size_t>(i)];
    });
    d.alleVoll = 0;
    d.alleTeil = alleTeil;
    d.einzelnVoll = einzelnVoll;
    d.einzelnTeil = einzelnTeil;
    for (int i = 0; i < n; ++i) {
      d.feuerstaetten[static_cast<std::size_t>(i)].einzelnTeil = f.teillast[static_cast<std::size_t>(i)];
      d.feuerstaetten[static_cast<std::size_t>(i)].einzelnVoll = f.einzelnVoll[static_cast<std::size_t>(i)];
    }
    const std::vector<CBetriebszustand> z = pages::Betriebszustaende(d);
    EXPECT_EQ(Texte(z), f.erwartet);
    // An entry for one generator shows that generator, and only it, running.
    for (const CBetriebszustand& e : z) {
      const auto stelle = e.text.find("Feuerstätte 1.");
      if (stelle != 0) continue;
      EXPECT_EQ(Laufender(d, e.index), e.text.substr(13, 3)) << e.text;
    }
  }
}

// The rows come last generator first; a generator that stands in the state and has a shut-off
// device shows "-" for the pressure, one without shows the flue's pressure at its connection.
TEST(Druckverhaeltnisse, RowsShowPressureOperationAndShutOff) {
  CDruckDaten d = Anlage(3, 4, [](int i, int s) { return s == 0 || s == i + 1; });
  d.alleVoll = 0;
  d.einzelnVoll = 1;
  d.feuerstaetten[0].absperrung = true;
  d.feuerstaetten[2].absperrung = true;
  d.feuerstaetten[1].zustaende[1].druck = -2.0;                      // overpressure at 1.2 while 1.1 runs alone
  const std::vector<CDruckZeile> zeilen = pages::DruckZeilen(d, 1);  // 1.1 runs alone
  ASSERT_EQ(zeilen.size(), 3u);
  const struct {
    const char *name, *druck, *betrieb, *absperrung;
  } erwartet[] = {{"1.3", "-", "nein", "ja"}, {"1.2", "Überdruck", "nein", "nein"}, {"1.1", "Unterdruck", "ja", "ja"}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(erwartet[i].name);
    EXPECT_EQ(zeilen[i].feuerstaette, erwartet[i].name);
    EXPECT_EQ(zeilen[i].druck, erwartet[i].druck);
    EXPECT_EQ(zeilen[i].inBetrieb, erwartet[i].betrieb);
    EXPECT_EQ(zeilen[i].absperrung, erwartet[i].absperrung);
  }
  // A pressure of exactly 0 counts as negative pressure.
  d.feuerstaetten[1].zustaende[0].druck = 0.0;
  EXPECT_EQ(pages::DruckZeilen(d, 0)[1].druck, "Unterdruck");
  EXPECT_TRUE(pages::DruckZeilen(d, -1).empty());
}

// A document that lost its results offers the full-load entry alone and shows "-" rows instead of
// states that are gone; a state some generator holds no record of is not offered, and its rows show
// "-" for that generator.
TEST(Druckverhaeltnisse, LostOrMissingStatesAreNotRead) {
  CDruckDaten d = Anlage(2, 3, [](int i, int s) { return s == 0 || s == i + 1; });
  d.alleVoll = 0;
  d.einzelnVoll = 1;
  d.feuerstaetten[1].absperrung = true;
  d.berechnet = false;
  d.feuerstaetten[0].zustaende.clear();
  d.feuerstaetten[1].zustaende.clear();
  const std::vector<CBetriebszustand> z = pages::Betriebszustaende(d);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].text, "Alle Feuerstätten bei max. Leistung");
  for (const CDruckZeile& zeile : pages::DruckZeilen(d, 0)) {
    EXPECT_EQ(zeile.druck, "-");
    EXPECT_EQ(zeile.inBetrieb, "-");
  }
  EXPECT_EQ(pages::DruckZeilen(d, 0)[0].absperrung, "ja");

  CDruckDaten kurz = Anlage(2, 3, [](int i, int s) { return s == 0 || s == i + 1; });
  kurz.alleVoll = 0;
  kurz.einzelnVoll = 1;
  kurz.feuerstaetten[0].zustaende.resize(2);  // 1.1 holds no record of state 2
  EXPECT_EQ(Texte(pages::Betriebszustaende(kurz)), (std::vector<std::string>{"Alle Feuerstätten bei max. Leistung @0",
                                                                             "Feuerstätte 1.1 bei max. Leistung @1"}));
  const std::vector<CDruckZeile> zeilen = pages::DruckZeilen(kurz, 2);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].inBetrieb, "ja");  // 1.2 runs in its own state
  EXPECT_EQ(zeilen[1].druck, "-");
  EXPECT_EQ(zeilen[1].inBetrieb, "-");
}
