// Heat generator: overview lines, result lines, intermediate results and print values.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/print_context.h"
#include "calc/secondary_air.h"
#include "calc_test_support.h"
#include "foundation/output_line.h"
#include "foundation/value_context.h"
#include "fuel_fixture.h"
#include "platform/profile/profile.h"

namespace {

struct Kontext : CDruckKontext {
  void DefiniereVariable(const std::string&, const std::string&, Art) override {}
  void DefiniereFeld(const std::string&, const std::string&, Art) override {}
};

const CAusgabeZeile& Z(const CObjektArray& l, int i) { return *static_cast<const CAusgabeZeile*>(l.GetAt(i)); }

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

std::vector<std::string> Werte(CWaerme& w, int index) {
  std::vector<std::string> v;
  int* cursor = nullptr;
  std::string label, wert, einheit;
  while (w.GetWerteZeile(cursor, label, wert, einheit, index, 0)) v.push_back(label + "=" + wert);
  return v;
}

// The document facts the output asks: occupancy kind (2), an atmospheric appliance somewhere
// (0) and "no active fan" (50).
struct Dokument {
  int mehrfach = 0;
  int atmosphaerisch = 0;
  int keinSauger = 0;
  testsupport::DocumentQueryScope scope{[this](int code, std::intptr_t, std::intptr_t) -> std::intptr_t {
    switch (code) {
      case DQ_MEHRFACHBELEGUNG: return mehrfach;
      case 0: return atmosphaerisch;
      case 50: return keinSauger;
      default: return 0;
    }
  }};
};

// Every text of a line between bars, so that the blanks of the short texts stay visible.
std::string Text(const CObjektArray& l) {
  std::string s;
  for (int i = 0; i < l.GetSize(); ++i) {
    const CAusgabeZeile& z = Z(l, i);
    s += z.m_strNummer + " " + std::to_string(z.m_nLevel);
    for (int t = 0; t < 7; ++t) s += "|" + z.Text(t);
    s += "\n";
  }
  return s;
}

std::string LiesDatei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The fixture's fuels with natural gas burnt in an atmospheric burner.
void MitAtmosphaerischemGas() {
  fixture::LadeBrennstoffe();
  CBrennstoff gas = fixture::Erdgas();
  gas.ATMO = 1;
  BrennstoffListe.Clear();
  BrennstoffListe.Add(gas);
  BrennstoffListe.Add(fixture::Heizoel());
  BrennstoffListe.Add(fixture::Pellets());
}

// Index of the first line with this label, -1 when none.
int Suche(const CObjektArray& l, const std::string& label) {
  for (int i = 0; i < l.GetSize(); ++i)
    if (Z(l, i).m_strText == label) return i;
  return -1;
}

// A part-load and set-value boiler of the second place in occupancy 1 with curves of kind 0.
void MehrfachKessel(CWaerme& w) {
  Kessel(w);
  w.m_nBelegung = 1;
  w.m_nPosition = 2;
  w.m_Baujahr.m_strWert = "2019";
  w.m_Teillast.m_nWert = 1;
  w.m_Einstellwert.m_nWert = 1;
  w.m_QnEW.m_dWert = 16.0;
  w.m_CO2VL.m_dWert = 9.0;
  w.m_CO2TL.m_dWert = 7.0;
  w.m_CO2EW.m_dWert = 8.5;
  w.m_MVL.m_dWert = 0.0093;
  w.m_MTL.m_dWert = 0.00456;
  w.m_MEW.m_dWert = 0.0071;
  w.m_TwTL.m_dWert = 80.0;
  w.m_TwEW.m_dWert = 105.0;
  w.m_PwVL.m_dWert = 5.0;
  w.m_PwTL.m_dWert = 2.0;
  w.m_PwEW.m_dWert = 4.0;
  w.m_Dh.m_dWert = 0.13;
  w.m_Zeta.m_Eintrag[0].m_nTyp = 1;
  w.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  w.m_Zeta.m_Eintrag[0].m_Bezeichnung.m_strWert = "Knie 90°";
  w.m_Zeta.m_Eintrag[0].m_Zeta.m_dWert = 2.6;
  w.m_Zeta.SetHoseVorgabe();
  for (int s = 0; s < 4; ++s) {
    CWRZKennlinieFaktoren& f = w.m_Kennlinie.m_Satz[s];
    for (int i = 0; i < 3; ++i) {
      f.m_Mit[i].m_dWert = 10.0 * s + i + 0.5;
      f.m_Ohne[i].m_dWert = 10.0 * s + i + 0.25;
    }
    for (int i = 0; i < 5; ++i) f.m_B[i].m_dWert = s + 0.125 * i;
  }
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
  EXPECT_EQ(Z(liste, 6).m_strWert1, "3.2500");

  CObjektArray zwischen;
  int z2 = 4;
  w.Zwischenergebnisse(0, 5, z2, zwischen);  // more states than records: two columns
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

  Kontext k2;
  w.m_Teillast.m_nWert = 1;
  w.Drucken(&k2, 0, 0);
  bool mitKopf = false, teil = false;
  for (CObject* o : k2.Zeilen()) {
    const auto* z = static_cast<const CAusgabeZeile*>(o);
    if (z->m_strWert1 == "Volllast") mitKopf = true;
    if (z->m_strWert1.rfind("24", 0) == 0) teil = z->m_strWert2.rfind("8", 0) == 0;  // the output line
  }
  EXPECT_TRUE(mitKopf);
  EXPECT_TRUE(teil);

  // Set value without part load: the set values in the third column, no column heading.
  Kontext k3;
  w.m_Teillast.m_nWert = 0;
  w.m_Einstellwert.m_nWert = 1;
  w.m_QnEW.m_dWert = 16.0;
  w.Drucken(&k3, 0, 0);
  EXPECT_EQ(Suche(k3.Zeilen(), ""), -1);
  const int qn = Suche(k3.Zeilen(), "Nennwärmeleistung");
  ASSERT_GE(qn, 0);
  EXPECT_EQ(Z(k3.Zeilen(), qn).m_strWert1, "24.5   ");
  EXPECT_EQ(Z(k3.Zeilen(), qn).m_strWert2, "");
  EXPECT_EQ(Z(k3.Zeilen(), qn).m_strWert3, "16     ");
}

// The whole print block of a multiple occupancy: identity, the three load columns, connector,
// both curve blocks and the installation room.
TEST(WaermeerzeugerAusgabe, PrintOfAMultipleOccupancyMatchesTheGoldenText) {
  Dokument doc;
  doc.mehrfach = 1;
  CWaerme w;
  doc.scope.Verbinde(w);
  MehrfachKessel(w);
  CAufBauE aufbau;
  w.m_pAufBau = &aufbau;
  CAufRaum_MF raum;
  raum.m_RaumArt.m_nWert = 1;
  raum.m_Foerderdruck.m_dWert = 4.0;
  raum.m_Exponent.m_dWert = 1.5;
  w.m_pRaumMF = &raum;
  Kontext k;
  k.Zeile() = 6;
  w.Drucken(&k, 0, 0);
  EXPECT_EQ(k.Zeile(), 7);
  const std::string pfad = std::string(QK_TEST_DATA) + "/calc/heat_generator_output/wrz_print_mehrfach.txt";
  const std::string ist = Text(k.Zeilen());
  const std::string soll = LiesDatei(pfad);
  EXPECT_EQ(ist, soll) << "full text:\n" << ist << "\nexpected:\n" << soll;
}

// Curves and room belong to a multiple occupancy only; there the restrictive mode hides the
// curves, and a room without a supply from the neighbouring rooms has no block.
TEST(WaermeerzeugerAusgabe, CurveAndRoomBlocksOnlyWhereTheyApply) {
  Dokument doc;
  CWaerme w;
  doc.scope.Verbinde(w);
  MehrfachKessel(w);
  CAufBauE aufbau;
  w.m_pAufBau = &aufbau;
  CAufRaum_MF raum;
  w.m_pRaumMF = &raum;
  auto druck = [&w] {
    auto k = std::make_unique<Kontext>();
    w.Drucken(k.get(), 0, 0);
    return k;
  };
  // Single occupancy: neither block, even with a room linked.
  auto einfach = druck();
  EXPECT_EQ(Suche(einfach->Zeilen(), "Kennlinie Abgastemperatur"), -1);
  EXPECT_EQ(Suche(einfach->Zeilen(), "Kennlinie Förderdruck"), -1);
  EXPECT_EQ(Suche(einfach->Zeilen(), "Aufstellraum"), -1);

  doc.mehrfach = 1;
  // Part load and set value off: two curve sets per block.
  w.m_Teillast.m_nWert = 0;
  w.m_Einstellwert.m_nWert = 0;
  auto zwei = druck();
  const int t = Suche(zwei->Zeilen(), "Kennlinie Abgastemperatur");
  const int b = Suche(zwei->Zeilen(), "Kennlinie Förderdruck");
  ASSERT_GE(t, 0);
  ASSERT_EQ(b, t + 4);  // title, column heading, out of operation, full load
  EXPECT_EQ(Z(zwei->Zeilen(), t + 2).m_strText, "- außer Betrieb");
  EXPECT_EQ(Z(zwei->Zeilen(), t + 3).m_strText, "- in Betrieb, Volllast");
  EXPECT_EQ(Z(zwei->Zeilen(), b + 2).m_strText, "- in Betrieb, Volllast");
  EXPECT_EQ(Suche(zwei->Zeilen(), "- in Betrieb, Teillast"), -1);
  // The full-load draught set: b0..b4 in columns 1 to 5.
  EXPECT_EQ(Z(zwei->Zeilen(), b + 2).m_strWert1, "1     ");
  EXPECT_EQ(Z(zwei->Zeilen(), b + 2).m_strWert5, "1.5   ");
  // Set value on without part load: the set-value curve follows full load directly.
  w.m_Einstellwert.m_nWert = 1;
  auto ew = druck();
  const int t2 = Suche(ew->Zeilen(), "Kennlinie Abgastemperatur");
  EXPECT_EQ(Z(ew->Zeilen(), t2 + 4).m_strText, "- in Betrieb, Einstellwert");
  EXPECT_EQ(Z(ew->Zeilen(), t2 + 4).m_strEinheit, "30.5   ");

  // Room kinds outside the list print an empty kind; the values still follow.
  raum.m_RaumArt.m_nWert = 7;
  auto fremd = druck();
  const int r = Suche(fremd->Zeilen(), "Aufstellraum");
  ASSERT_GE(r, 0);
  EXPECT_EQ(Z(fremd->Zeilen(), r).m_strWert1, "");
  EXPECT_EQ(Z(fremd->Zeilen(), r + 2).m_strText, "Exponent");
  // Combustion air from outside, or no room linked: no room block.
  aufbau.m_Zuluft.m_nWert = 1;
  EXPECT_EQ(Suche(druck()->Zeilen(), "Aufstellraum"), -1);
  aufbau.m_Zuluft.m_nWert = 0;
  w.m_pRaumMF = nullptr;
  EXPECT_EQ(Suche(druck()->Zeilen(), "Aufstellraum"), -1);

  // The restrictive mode hides the curves (and the appliance kind).
  plat::WriteProfileString("WRZ", "Restrikt", "1");
  auto restriktiv = druck();
  plat::WriteProfileString("WRZ", "Restrikt", nullptr);
  EXPECT_EQ(Suche(restriktiv->Zeilen(), "Kennlinie Abgastemperatur"), -1);
  EXPECT_EQ(Suche(restriktiv->Zeilen(), "Kennlinie Förderdruck"), -1);
  EXPECT_EQ(Suche(restriktiv->Zeilen(), "Art"), -1);
}

// The overpressure shortfall prints in Pa as a short text: full load in column 1 and part load
// in column 2, or the full-load value in the set-value column.
TEST(WaermeerzeugerAusgabe, PrintedShortfallFollowsTheLoadColumns) {
  Dokument doc;
  CWaerme w;
  doc.scope.Verbinde(w);
  Kessel(w);
  w.m_PwuFlag = 1;
  w.m_Teillast.m_nWert = 1;
  w.m_ZustaendeOhne.resize(2);
  w.m_ZustaendeOhne[0].flags = BZ_VOLLLAST;
  w.m_ZustaendeOhne[0].defizit = 6.0;
  w.m_ZustaendeOhne[1].flags = BZ_TEILLAST;
  w.m_ZustaendeOhne[1].defizit = 2.5;
  Kontext k;
  w.Drucken(&k, 0, 0);
  int i = Suche(k.Zeilen(), "tatsächlicher Überdruck");
  ASSERT_GE(i, 0);
  EXPECT_EQ(Z(k.Zeilen(), i).m_strWert1, "6     ");
  EXPECT_EQ(Z(k.Zeilen(), i).m_strWert2, "2.5   ");
  EXPECT_EQ(Z(k.Zeilen(), i).m_strEinheit, "Pa");
  w.m_Einstellwert.m_nWert = 1;
  Kontext k2;
  w.Drucken(&k2, 0, 0);
  i = Suche(k2.Zeilen(), "tatsächlicher Überdruck");
  ASSERT_GE(i, 0);
  EXPECT_EQ(Z(k2.Zeilen(), i).m_strWert1, "");
  EXPECT_EQ(Z(k2.Zeilen(), i).m_strWert3, "6     ");
  // Not in a multiple occupancy.
  doc.mehrfach = 1;
  Kontext k3;
  w.Drucken(&k3, 0, 0);
  EXPECT_EQ(Suche(k3.Zeilen(), "tatsächlicher Überdruck"), -1);
}

// Overview line 6: the draught an atmospheric appliance's diverter needs ("Pwtat") replaces the
// overpressure shortfall ("Pwotat"); in a multiple occupancy the line stays empty.
TEST(WaermeerzeugerAusgabe, OverviewDraughtOfTheDiverter) {
  Dokument doc;
  CWaerme w;
  doc.scope.Verbinde(w);
  Kessel(w);
  w.m_ZustaendeOhne.resize(2);
  w.m_ZustaendeOhne[1].defizit = 6.0;
  CNebWerte* r0 = NebWerteAt(w.m_StroemSicherung.m_ErgebnisseB, AddNebWerte(w.m_StroemSicherung.m_ErgebnisseB));
  CNebWerte* r1 = NebWerteAt(w.m_StroemSicherung.m_ErgebnisseB, AddNebWerte(w.m_StroemSicherung.m_ErgebnisseB));
  r0->m_dPNL = 9.0;
  r1->m_dPNL = 4.25;
  // The variant-A records are not the ones asked.
  NebWerteAt(w.m_StroemSicherung.m_ErgebnisseA, AddNebWerte(w.m_StroemSicherung.m_ErgebnisseA))->m_dPNL = 99.0;
  EXPECT_EQ(w.GetNebenluftWert(0), 9.0);
  EXPECT_EQ(w.GetNebenluftWert(1), 4.25);
  EXPECT_EQ(w.GetNebenluftWert(2), 0.0);
  EXPECT_EQ(w.GetNebenluftWert(-1), 0.0);

  // A fuel without the atmospheric flag and no overpressure: line 6 is empty.
  EXPECT_EQ(Werte(w, 1)[6], "=");
  // With overpressure the shortfall of the state.
  w.m_PwuFlag = 1;
  EXPECT_EQ(Werte(w, 1)[6], "Pwotat=6");
  // An atmospheric fuel: the diverter's value of that state replaces it.
  MitAtmosphaerischemGas();
  EXPECT_EQ(Werte(w, 1)[6], "Pwtat=4.25");
  EXPECT_EQ(Werte(w, 0)[6], "Pwtat=9");
  // A state without a diverter record shows 0.
  w.m_ZustaendeOhne.resize(3);
  EXPECT_EQ(Werte(w, 2)[6], "Pwtat=0");
  // Multiple occupancy: neither line.
  doc.mehrfach = 1;
  EXPECT_EQ(Werte(w, 1)[6], "=");
  fixture::LadeBrennstoffe();
}

// The rows of a fitting charged to the heat generator follow the junction rows when the first
// state has one; the second pressure at the flue inlet repeats the first without an active fan.
TEST(WaermeerzeugerAusgabe, IntermediateFittingRowsAndFlueInletPressures) {
  Dokument doc;
  CWaerme w;
  doc.scope.Verbinde(w);
  Kessel(w);
  w.m_ZustaendeOhne.resize(2);
  w.m_ZustaendeMit.resize(2);
  for (int i = 0; i < 2; ++i) {
    CWaerme::CZustand& r = w.m_ZustaendeOhne[static_cast<std::size_t>(i)];
    r.tBezug = 120.0;
    r.pz = 7.0 + i;
    r.pGesamt = 5.0 + i;
    r.zeta23B = 0.5 + i;
    r.p23B = 1.25 + i;
    r.pgB = -0.5 - i;
  }
  auto tabelle = [&w](int von, int bis) {
    auto l = std::make_unique<CObjektArray>();
    int zeile = 3;
    w.Zwischenergebnisse(von, bis, zeile, *l);
    return l;
  };
  auto l = tabelle(0, 2);
  EXPECT_EQ(Suche(*l, "Zeta23"), -1);  // the first state has no junction
  const int zb = Suche(*l, "Zeta23_B");
  ASSERT_GE(zb, 0);
  EXPECT_EQ(zb, l->GetSize() - 3);
  EXPECT_EQ(Z(*l, zb).m_strWert1, "0.5000");
  EXPECT_EQ(Z(*l, zb).m_strWert2, "1.5000");
  EXPECT_EQ(Z(*l, zb).m_strEinheit, "");
  EXPECT_EQ(Z(*l, zb + 1).m_strText, "P23_B");
  EXPECT_EQ(Z(*l, zb + 1).m_strWert2, "2.2500");
  EXPECT_EQ(Z(*l, zb + 1).m_strEinheit, "Pa");
  EXPECT_EQ(Z(*l, zb + 2).m_strText, "PgB");
  EXPECT_EQ(Z(*l, zb + 2).m_strWert1, "-0.5000");
  // With both kinds of fitting the junction rows come first.
  w.m_ZustaendeOhne[0].rechnen.m_Zeta23.m_dWert = 0.3;
  l = tabelle(0, 2);
  EXPECT_EQ(Suche(*l, "Zeta23") + 2, Suche(*l, "Zeta23_B"));
  // Asked from the second state only, whose fitting is what counts.
  w.m_ZustaendeOhne[1].zeta23B = 0.0;
  EXPECT_EQ(Suche(*tabelle(1, 2), "Zeta23_B"), -1);

  // With an active fan the second inlet line shows the total demand, without it the first
  // line's value again.
  const int p1 = Suche(*l, "notw. Unterdruck Abgaseinführung");
  ASSERT_GE(p1, 0);
  EXPECT_EQ(Z(*l, p1).m_strWert1, "7.0000");
  EXPECT_EQ(Z(*l, p1 + 1).m_strText, "Unterdruck Abgaseinführung");
  EXPECT_EQ(Z(*l, p1 + 1).m_strWert2, "6.0000");
  doc.keinSauger = 1;
  l = tabelle(0, 2);
  EXPECT_EQ(Z(*l, p1 + 1).m_strWert1, "7.0000");
  EXPECT_EQ(Z(*l, p1 + 1).m_strWert2, "8.0000");
  // Overpressure operation turns the sign and the labels.
  CAufBauE aufbau;
  aufbau.m_Betriebsart.m_nWert = 1;
  w.m_pAufBau = &aufbau;
  l = tabelle(0, 2);
  EXPECT_EQ(Z(*l, p1).m_strText, "vorhand. Überdruck Abgaseinführung :");
  EXPECT_EQ(Z(*l, p1).m_strWert1, "-7.0000");
  EXPECT_EQ(Z(*l, p1 + 1).m_strText, "Überdruck Abgaseinführung :");
  EXPECT_EQ(Z(*l, p1 + 1).m_strWert1, "-7.0000");
}

// Without any calculated state the table keeps its heading and rows, only without columns.
TEST(WaermeerzeugerAusgabe, IntermediateTableWithoutStates) {
  Dokument doc;
  CWaerme w;
  doc.scope.Verbinde(w);
  Kessel(w);
  CObjektArray l;
  int zeile = 2;
  w.Zwischenergebnisse(-3, 4, zeile, l);
  EXPECT_EQ(zeile, 2);
  ASSERT_EQ(l.GetSize(), 2 + 13);
  EXPECT_EQ(Z(l, 0).m_nLevel, 1);
  EXPECT_EQ(Z(l, 1).m_nLevel, 2);
  for (int i = 2; i < l.GetSize(); ++i) {
    EXPECT_FALSE(Z(l, i).m_strText.empty());
    EXPECT_TRUE(Z(l, i).m_strWert1.empty()) << Z(l, i).m_strText;
  }
  EXPECT_EQ(Z(l, l.GetSize() - 1).m_strText, "Pg");
}

// Overview values follow the display unit of the value they belong to and the user's decimal
// separator.
TEST(WaermeerzeugerAusgabe, OverviewValuesInDisplayUnitAndDecimalSeparator) {
  Dokument doc;
  CWaerme w;
  doc.scope.Verbinde(w);
  Kessel(w);
  MitAtmosphaerischemGas();
  w.m_ZustaendeOhne.resize(1);
  NebWerteAt(w.m_StroemSicherung.m_ErgebnisseB, AddNebWerte(w.m_StroemSicherung.m_ErgebnisseB))->m_dPNL = 250.0;
  w.m_PwVL.m_nEinheit = 0x0301;  // mbar
  int* cursor = nullptr;
  std::string label, wert, einheit;
  for (int i = 0; i <= 6; ++i) ASSERT_EQ(w.GetWerteZeile(cursor, label, wert, einheit, 0, 0), 1);
  EXPECT_EQ(label, "Pwtat");
  EXPECT_EQ(wert, "2.5");  // 250 Pa
  EXPECT_EQ(einheit, "mbar");

  const std::string vorher = GetDecimalSeparator();
  SetDecimalSeparator(",");
  const auto v = Werte(w, 0);
  SetDecimalSeparator(vorher);
  EXPECT_EQ(v[3], "Qn=24,5");
  EXPECT_EQ(v[6], "Pwtat=2,5");
  fixture::LadeBrennstoffe();
}
