// Heat generator: overview lines, result lines, intermediate results and print values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/print_context.h"
#include "calc_test_support.h"
#include "foundation/output_line.h"
#include "fuel_fixture.h"

namespace {

// Checks the texts a heat generator produces for the overview, the result list, the intermediate
// results and the print. Kessel fills an appliance with known inputs, the tests add state records
// or switch on part load, and the produced lines are then searched for those inputs. Kontext gives
// the print run a concrete target: it ignores variable and field definitions, while the lines are
// read back through Zeilen.
struct Kontext : CDruckKontext {
  void DefiniereVariable(const std::string&, const std::string&, Art) override {}
  void DefiniereFeld(const std::string&, const std::string&, Art) override {}
};

// The cast is unchecked: the list must hold CAusgabeZeile objects and i must lie inside it, which
// is why the tests assert the size before they index.
const CAusgabeZeile& Z(const CObjektArray& l, int i) { return *static_cast<const CAusgabeZeile*>(l.GetAt(i)); }

// The fuel list is loaded first because the fuel is set as a position in that list, 0 for gas, and
// not as its fuel number 1.
void Kessel(CWaerme& w) {
  fixture::LadeBrennstoffe();
  w.m_Brennstoff.m_nWert = fixture::kErdgas;
  w.m_nBrennstoff = fixture::kErdgas;
  w.m_Hersteller.m_strWert = "Therma";
  w.m_Typ.m_strWert = "GK 20";
  w.m_QnVL.m_dWert = 24.5;
  w.m_QnTL.m_dWert = 8.0;
  w.m_TwVL.m_dWert = 120.0;
  w.m_nEingabeStatus = CQUARNBase::EINGABE_BESTAETIGT;
}

// The null cursor starts the listing and a return of 0 ends it. Units are dropped, and a line
// without a value keeps its bare equals sign, as in "Therma=".
std::vector<std::string> Werte(CWaerme& w, int index) {
  std::vector<std::string> v;
  int* cursor = nullptr;
  std::string label, wert, einheit;
  while (w.GetWerteZeile(cursor, label, wert, einheit, index, 0)) v.push_back(label + "=" + wert);
  return v;
}

}  // namespace

TEST(WaermeerzeugerAusgabe, OverviewLines) {
  CWaerme w;
  Kessel(w);
  // No records: exactly five lines (manufacturer, type, fuel, output, temperature).
  const auto v = Werte(w, 0);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0], "Therma=");
  EXPECT_EQ(v[3].substr(0, 3), "Qn=");
  // Searching for the digits leaves the number of decimals open; "24.50" would pass too.
  EXPECT_NE(v[3].find("24.5"), std::string::npos);
  // Part-load values by the selector bit.
  EXPECT_NE(Werte(w, 0x20000)[3].find("8"), std::string::npos);
  // With a record the list goes on to the flue-gas values.
  w.m_ZustaendeOhne.resize(1);
  EXPECT_EQ(Werte(w, 0).size(), 11u);
  // Incomplete input: no line at all.
  w.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  EXPECT_TRUE(Werte(w, 0).empty());
}

TEST(WaermeerzeugerAusgabe, ResultAndIntermediateLines) {
  CWaerme w;
  Kessel(w);
  w.m_ZustaendeOhne.resize(2);
  w.m_ZustaendeMit.resize(2);
  w.m_ZustaendeOhne[0].mNenn = 0.01;
  w.m_ZustaendeOhne[0].rechnen.m_PR.m_dWert = 3.25;
  CObjektArray liste;
  int zeile = 0;
  w.Ausgabe(liste, zeile);
  EXPECT_EQ(zeile, 1);
  // Title, then per state: header, empty line, four values.
  ASSERT_EQ(liste.GetSize(), 1 + 2 * 6);
  EXPECT_EQ(Z(liste, 0).m_nLevel, 1);
  // Index 0 is the title and 1 to 6 belong to the first state, so 6 is its fourth value: the 3.25
  // set above, with four decimals.
  EXPECT_EQ(Z(liste, 6).m_strWert1, "3.2500");

  CObjektArray zwischen;
  int z2 = 4;
  w.Zwischenergebnisse(0, 5, z2, zwischen);  // more states than records: two columns
  // Ausgabe moved its line counter from 0 to 1, but this call must leave the caller's 4 untouched.
  EXPECT_EQ(z2, 4);
  ASSERT_GT(zwischen.GetSize(), 3);
  EXPECT_EQ(Z(zwischen, 1).m_strText, "FEUERSTÄTTE (BELEGUNG 0, POSITION 0)");
  EXPECT_EQ(Z(zwischen, 2).m_strWert1, "0.0100");
  EXPECT_FALSE(Z(zwischen, 2).m_strWert2.empty());
  EXPECT_TRUE(Z(zwischen, 2).m_strWert3.empty());
}

TEST(WaermeerzeugerAusgabe, PrintValuesFollowPartLoadAndSetValue) {
  CWaerme w;
  Kessel(w);
  Kontext k;
  w.Drucken(&k, 0, 0);
  EXPECT_EQ(k.Zeile(), 1);
  bool spaltenkopf = false, zweiteSpalte = false;
  for (CObject* o : k.Zeilen()) {
    const auto* z = static_cast<const CAusgabeZeile*>(o);
    if (z->m_strWert1 == "Volllast") spaltenkopf = true;
    if (!z->m_strWert2.empty()) zweiteSpalte = true;
  }
  EXPECT_FALSE(spaltenkopf);
  EXPECT_FALSE(zweiteSpalte);

  // A fresh context keeps the lines of the full-load print out of the second search.
  Kontext k2;
  w.m_Teillast.m_nWert = 1;
  w.Drucken(&k2, 0, 0);
  bool mitKopf = false, teil = false;
  for (CObject* o : k2.Zeilen()) {
    const auto* z = static_cast<const CAusgabeZeile*>(o);
    if (z->m_strWert1 == "Volllast") mitKopf = true;
    // The prefix "24" picks out the line of the 24.5 full-load output, whose second column must
    // then begin with the part-load 8. The loop does not stop there, so a later line starting with
    // "24" would decide the result instead.
    if (z->m_strWert1.rfind("24", 0) == 0) teil = z->m_strWert2.rfind("8", 0) == 0;  // the output line
  }
  EXPECT_TRUE(mitKopf);
  EXPECT_TRUE(teil);
}
