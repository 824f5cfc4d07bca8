// The print pass through the print context: the chimney top's function report of a multiple
// occupancy (golden text), its insulation block and navigator item, and the print slots of the
// exhaust-air opening and the pipe sections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/exhaust_air.h"
#include "calc/print_context.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

// Keeps defined variables and fields by name, a later definition replacing an earlier one. The
// report lines and the running block number live in the base class and are read through Zeilen()
// and Zeile().
class TestKontext : public CDruckKontext {
 public:
  void DefiniereVariable(const std::string& name, const std::string& inhalt, Art) override { variablen[name] = inhalt; }
  void DefiniereFeld(const std::string& name, const std::string& inhalt, Art) override { felder[name] = inhalt; }
  std::map<std::string, std::string> variablen, felder;
};

// Assumes that the entry is an output line and that i is in range; neither is checked, so callers
// assert the size first or loop up to it.
const CAusgabeZeile& Zeile(const CDruckKontext& k, int i) {
  return *static_cast<const CAusgabeZeile*>(k.Zeilen().GetAt(i));
}

// The lines as text: number, level, label, the value columns and the unit, tab-separated.
std::string AlsText(const CDruckKontext& k) {
  std::string r;
  for (int i = 0; i < k.Zeilen().GetSize(); ++i) {
    const CAusgabeZeile& z = Zeile(k, i);
    r += z.m_strNummer + "\t" + std::to_string(z.m_nLevel);
    for (int c = 0; c <= 6; ++c) r += "\t" + z.Text(c);
    r += "\n";
  }
  return r;
}

std::string Pfad(const std::string& name) { return std::string(QK_TEST_DATA) + "/calc/calcmisc/" + name; }

// QK_UPDATE_GOLDEN=1 rewrites the golden file from the current output (review the difference).
void VergleicheGolden(const std::string& name, const std::string& ist) {
  // Any value of the variable counts, even an empty one or 0. The comparison is then skipped, so
  // such a run says nothing about the text.
  if (std::getenv("QK_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(Pfad(name), std::ios::binary) << ist;
    return;
  }
  // Binary on both sides keeps line ends byte for byte. A missing file reads as empty text and so
  // fails against any output that has lines.
  std::ifstream f(Pfad(name), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), ist) << "golden file " << name << " differs; full text:\n" << ist;
}

bool HatLabel(const CDruckKontext& k, const std::string& label) {
  for (int i = 0; i < k.Zeilen().GetSize(); ++i)
    if (Zeile(k, i).m_strText == label) return true;
  return false;
}

// One occupancy with two appliances whose results pass the report's conditions, so that a test can
// spoil one thing and see its effect. The counts in the structure and in the result object have to
// agree: 1 and 2 in both.
struct CalcmiscFunktionsnachweis : ::testing::Test {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  void SetUp() override {
    kopf.m_pAufBau = &doc.aufbau;
    kopf.m_nBelegung = 1;
    doc.mehrfach = 1;
    doc.aufbau.SetzeAnzahlen(1, 2);
    doc.aufbau.m_Belegungen.m_nWert = 1;
    doc.aufbau.m_AnzWaerme[0].m_nWert = 2;
    kopf.m_pErgebnisMF = std::make_unique<CErgebnis_MF>(1, 2);
    CErgebnis_MF& mf = *kopf.m_pErgebnisMF;
    // The entry takes the required mass flow first, then the reached one, then the pressure and,
    // fifth, the room pressure: 0.012 meets 0.010 and 15.0 meets 4.0 in each stage.
    for (int s = 0; s < CErgebnis_MF::STUFEN; ++s)
      for (int j = 0; j < 2; ++j) mf.Stufe[s].Eintrag(0, j) = {0.010, 0.012, 15.0, 20.0, 4.0, 1, 0};
    mf.Abschnitte[0].Tiob = 70.0;
    mf.Abschnitte[0].Tg = 60.0;
    kopf.m_nStufenIndex[0] = 0;
    kopf.m_nStufenIndex[4] = 1;
    // A calculation setting was made, so the report judges the stages it ran.
    doc.aufbau.m_Einstellung[0].At(0, 0).m_nWert = 1;
  }
};

TEST_F(CalcmiscFunktionsnachweis, PassingInstallationAgainstGoldenText) {
  TestKontext k;
  // Starts the counter away from 0 to show that the report raises it once, from 3 to 4, whatever
  // the number of lines.
  k.Zeile() = 3;
  kopf.Drucken(&k, 0, 0);
  EXPECT_EQ(k.Zeile(), 4);  // one block, one number
  VergleicheGolden("funktionsnachweis.txt", AlsText(k));
  EXPECT_TRUE(HatLabel(k, LoadString(10272)));
  EXPECT_FALSE(HatLabel(k, LoadString(10420)));
}

TEST_F(CalcmiscFunktionsnachweis, UncomputedEntryFailsAndGetsTheFootnote) {
  // Only the flag changes; the numbers would still pass, so the failed verdict and the asterisk in
  // the fourth value column come from the entry being marked as not computed.
  kopf.m_pErgebnisMF->Stufe[0].Eintrag(0, 1).Gueltig = 0;
  TestKontext k;
  kopf.Drucken(&k, 0, 0);
  EXPECT_TRUE(HatLabel(k, LoadString(10273)));
  EXPECT_TRUE(HatLabel(k, LoadString(10420)));
  bool stern = false;
  for (int i = 0; i < k.Zeilen().GetSize(); ++i) stern = stern || Zeile(k, i).m_strWert4 == "*";
  EXPECT_TRUE(stern);
}

TEST_F(CalcmiscFunktionsnachweis, StageRowsAndVerdictsFollowTheEntries) {
  struct Fall {
    const char* was;
    double mtat, m, pz, pb;
    int erwartet;  // DruckeStufe's overall flag
  } faelle[] = {
      {"mass flow and pressure met", 0.012, 0.010, 15.0, 4.0, 1},
      {"mass flow short", 0.009, 0.010, 15.0, 4.0, 0},
      {"pressure against the room short", 0.012, 0.010, 3.0, 4.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    CErgebnisMatrix m;
    m.Erzeuge(1, 2);
    // The case lists the reached mass flow before the required one, the entry the other way round.
    m.Eintrag(0, 0) = {f.m, f.mtat, f.pz, 0.0, f.pb, 1, 0};
    m.Eintrag(0, 1) = {-1.0, 0.0, 0.0, 0.0, 0.0, 1, 0};  // not applicable: no row
    CObjektArray liste;
    int zeile = 1, gesamt = 1;
    // gesamt goes in as 1 and comes back as 0 once a condition fails, while the return value stays
    // 1 in every case, so it is no verdict.
    EXPECT_EQ(kopf.DruckeStufe(zeile, liste, m, 10077, gesamt, true, false), 1);
    EXPECT_EQ(gesamt, f.erwartet);
    ASSERT_EQ(liste.GetSize(), 3);  // title, mass flow, pressure
    const auto* masse = static_cast<const CAusgabeZeile*>(liste.GetAt(1));
    EXPECT_EQ(masse->m_strText, LoadString(10216) + " 1.1");
    EXPECT_EQ(masse->m_strEinheit, "g/s");
    const auto* druck = static_cast<const CAusgabeZeile*>(liste.GetAt(2));
    EXPECT_EQ(druck->m_strEinheit, "Pa");
    // The pressure row is judged by itself: with the short mass flow of 0.009 it still shows text
    // 252, as 15.0 reaches 4.0, although the overall flag is 0.
    EXPECT_EQ(druck->m_strWert4, LoadString(f.pz >= f.pb ? 252 : 253));
    liste.DeleteAll();
  }
}

TEST_F(CalcmiscFunktionsnachweis, TemperatureTableLeftOutWhenNotComputed) {
  // -999.0 marks the temperature as not computed. Taken as a number it would miss the 60.0 of Tg,
  // so the passing verdict below shows that it is not compared.
  kopf.m_pErgebnisMF->Abschnitte[0].Tiob = -999.0;
  TestKontext k;
  kopf.Drucken(&k, 0, 0);
  EXPECT_FALSE(HatLabel(k, FormatString(10327, {1})));
  // "entfällt" counts as met.
  EXPECT_TRUE(HatLabel(k, LoadString(10272)));
}

TEST_F(CalcmiscFunktionsnachweis, WithoutCalculationSettingsTheReportWarns) {
  doc.aufbau.m_Einstellung[0].At(0, 0).m_nWert = 0;
  TestKontext k;
  kopf.Drucken(&k, 0, 0);
  EXPECT_TRUE(HatLabel(k, LoadString(10970)));
  EXPECT_FALSE(HatLabel(k, LoadString(10272)));
}

TEST_F(CalcmiscFunktionsnachweis, SingleOccupancyPrintsNoFunctionReport) {
  // The results are still there, so the empty list shows that the document's answer about multiple
  // occupancy decides.
  doc.mehrfach = 0;
  TestKontext k;
  kopf.Drucken(&k, 0, 0);
  EXPECT_EQ(k.Zeilen().GetSize(), 0);
  kopf.Drucken(nullptr, 0, 0);  // no context: nothing, no crash
}

TEST(CalcmiscDruckpass, TopPrintsTheModulesBelowThenItsInsulation) {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  kopf.m_pAufBau = &doc.aufbau;
  CAbgasAbluft abluft;
  abluft.m_nBelegung = 1;
  CModul* wurzel = &kopf;
  CModul::HaengeAn(wurzel, &abluft);
  kopf.m_wDaemmArt.m_nWert = CSKopf::DAEMM_VERKLEIDUNG;
  TestKontext k;
  kopf.DruckeAlle(&k, 0, 0);
  ASSERT_GE(k.Zeilen().GetSize(), 3);
  // The opening's block comes first (its heading numbered without occupancy), then the top's.
  EXPECT_EQ(Zeile(k, 0).m_strText, LoadString(10612));
  EXPECT_EQ(Zeile(k, 0).m_strNummer, "01.0.0");
  // The top's block is counted from the end, because the number of lines the opening prints is not
  // fixed here.
  const int n = k.Zeilen().GetSize();
  EXPECT_EQ(Zeile(k, n - 2).m_strText, LoadString(10842));
  EXPECT_EQ(Zeile(k, n - 1).m_strText, LoadString(10843));
  EXPECT_EQ(k.Zeile(), 2);
  // Before a calculation the opening prints "*" as its volume flow.
  bool stern = false;
  for (int i = 0; i < n; ++i)
    stern = stern || (Zeile(k, i).m_strText == LoadString(10620) && Zeile(k, i).m_strWert1 == "*");
  EXPECT_TRUE(stern);
}

TEST(CalcmiscDruckpass, InsulationBlockWithLayers) {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  kopf.m_pAufBau = &doc.aufbau;
  kopf.m_wDaemmArt.m_nWert = CSKopf::DAEMM_FREI;
  kopf.m_bSchichten = 1;
  auto& s0 = kopf.m_Wdw.m_Schichten[0];
  s0.m_Bezeichnung.m_strWert = "Mineralwolle";
  s0.m_Dicke.m_dWert = 0.03;
  s0.m_bWlzGegeben = 1;
  auto& s1 = kopf.m_Wdw.m_Schichten[1];
  s1.m_Bezeichnung.m_strWert = "Luftschicht";
  s1.m_Dicke.m_dWert = 0.02;
  s1.m_bWlzGegeben = 0;
  TestKontext k;
  kopf.DruckeAlle(&k, 0, 0);
  // Heading, kind, thickness, creditable resistance, layer header and the two layers.
  ASSERT_EQ(k.Zeilen().GetSize(), 7);
  EXPECT_EQ(Zeile(k, 0).m_strText, LoadString(10842));
  EXPECT_EQ(Zeile(k, 1).m_nLevel, CAusgabeZeile::LEVEL_MODUL);
  EXPECT_EQ(Zeile(k, 1).m_strWert1, LoadString(10351));
  EXPECT_EQ(Zeile(k, 2).m_strText, LoadString(10353));
  EXPECT_EQ(Zeile(k, 2).m_strWert1, kopf.m_wDaemmDicke.GetText());
  EXPECT_EQ(Zeile(k, 2).m_strEinheit, kopf.m_wDaemmDicke.GetEinheitName());
  EXPECT_EQ(Zeile(k, 4).m_strText, LoadString(10176));
  // A layer given by its conductivity shows it in the first column, otherwise its resistance in
  // the second; the thickness stands in the third.
  EXPECT_EQ(Zeile(k, 5).m_strText, "Mineralwolle");
  EXPECT_EQ(Zeile(k, 5).m_strWert1, s0.m_Wlz.GetText());
  EXPECT_EQ(Zeile(k, 5).m_strWert2, "");
  EXPECT_EQ(Zeile(k, 5).m_strWert3, s0.m_Dicke.GetText());
  EXPECT_EQ(Zeile(k, 6).m_strWert1, "");
  EXPECT_EQ(Zeile(k, 6).m_strWert2, s1.m_Wdw.GetText());
  // The layer rows belong to the insulation block and do not raise the counter, so the seven lines
  // share one number.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Zeile(k, i).m_strNummer, "01.0.0");
}

TEST(CalcmiscDruckpass, SectionPrintSlotWritesItsPrintLines) {
  chimney_top_support::Dokument doc;
  CSchorn schorn;
  schorn.m_pAufBau = &doc.aufbau;
  TestKontext k;
  schorn.Drucken(&k, 0, 0);
  // The same section is written once more without the context. Both counters start at 0, so the
  // print slot must give the same count, size and labels; values are not compared.
  CObjektArray direkt;
  int zeile = 0;
  schorn.DruckeZeilen(zeile, 0, direkt);
  EXPECT_EQ(k.Zeile(), zeile);
  ASSERT_EQ(k.Zeilen().GetSize(), direkt.GetSize());
  // Without this check two empty lists would agree and the loop would prove nothing.
  ASSERT_GT(direkt.GetSize(), 0);
  for (int i = 0; i < direkt.GetSize(); ++i)
    EXPECT_EQ(Zeile(k, i).m_strText, static_cast<const CAusgabeZeile*>(direkt.GetAt(i))->m_strText);
  direkt.DeleteAll();
}

TEST(CalcmiscNavigator, InsulationItemUnderTheTopOnlyOnce) {
  CSKopf kopf;
  kopf.m_nEingabeStatus = 2;
  struct Eintrag {
    NavigatorItem eltern;
    std::string text;
    int bild;
    CObject* objekt;
  };
  std::vector<Eintrag> eintraege;
  CGuiHooks hooks;
  hooks.fuegeNavigatorEintragHinzu = [&](NavigatorItem e, const std::string& t, int b, CObject* o, int) {
    eintraege.push_back({e, t, b, o});
    return NavigatorItem{77};
  };
  const CGuiHooks alt = RegisterGuiHooks(hooks);
  kopf.FuelleNavigator(5);
  kopf.FuelleNavigator(5, true);
  // Restored before the assertions: the hooks are global and the lambda refers to the local
  // eintraege, so an early return from ASSERT_EQ would otherwise leave a dangling reference
  // behind.
  RegisterGuiHooks(alt);
  ASSERT_EQ(eintraege.size(), 1u);
  EXPECT_EQ(eintraege[0].eltern, 5);
  EXPECT_EQ(eintraege[0].text, LoadString(10350));
  EXPECT_EQ(eintraege[0].bild, 2);
  EXPECT_EQ(eintraege[0].objekt, &kopf);
  // Headless: nothing registered, nothing added.
  kopf.FuelleNavigator(5);
}

}  // namespace
