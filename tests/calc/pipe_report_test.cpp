// Result lines of calculated pipe sections (protocol, intermediate results, print) against golden
// text, and the rules of the report-line groups.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/output_line.h"
#include "foundation/value_context.h"
#include "pipe_test_support.h"

namespace {

using pipetest::TestDokument;

// Writes one line per entry: number, level, text and six values, separated by bars. Empty values
// keep their bar, so a value that moves to another column shows up as a difference. The cast is
// unchecked, so the list may hold nothing but CAusgabeZeile objects.
std::string Text(const CObjektArray& liste) {
  std::string s;
  for (const CObject* o : liste) {
    const auto* z = static_cast<const CAusgabeZeile*>(o);
    s += z->m_strNummer + "|" + std::to_string(z->m_nLevel) + "|" + z->m_strText;
    for (int i = 1; i <= 6; ++i) s += "|" + z->Text(i);
    s += "\n";
  }
  return s;
}

// Compares with tests/data/calc/pipe_report/<name>; with QK_UPDATE_GOLDEN set the file is rewritten.
void VergleicheGolden(const std::string& ist, const std::string& name) {
  const std::string pfad = std::string(QK_TEST_DATA) + "/calc/pipe_report/" + name;
  // Any value of the variable counts, even an empty one. Nothing is compared in this mode, so the
  // tests have to run again without it to check anything.
  if (std::getenv("QK_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(pfad, std::ios::binary) << ist;
    return;
  }
  std::ifstream f(pfad, std::ios::binary);
  // A fatal assertion only leaves this helper, which must return void for that reason; the calling
  // test carries on after it.
  ASSERT_TRUE(f.good()) << "missing golden file " << pfad;
  std::stringstream soll;
  soll << f.rdbuf();
  EXPECT_EQ(ist, soll.str()) << "golden file " << pfad << " differs; full output:\n" << ist;
}

class BerichtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The golden files hold formatted numbers, so the separator is fixed here rather than taken
    // from the user's settings.
    SetDecimalSeparator(",");
    doc.kopf = &kopf;
    kopf.m_pAufBau = &doc.aufbau;
    pipetest::Heizkessel(waerme, doc.aufbau);
    pipetest::Rund(verb, doc.aufbau, 0.13, 1.5, 0.5, 0.05);
    pipetest::Rund(schorn, doc.aufbau, 0.16, 9.0, 9.0, 0.12);
    schorn.m_nBelegung = verb.m_nBelegung = 1;
    verb.m_nPosition = 1;
    // The chain is hung from the head down to the heat generator, against the flow of the flue
    // gas. It has to be complete before it is summed and calculated.
    CModul* wurzel = &kopf;
    CModul::HaengeAn(wurzel, &schorn);
    CModul::HaengeAn(wurzel, &verb);
    CModul::HaengeAn(wurzel, &waerme);
    kopf.NeuSummieren();
    doc.SetBetriebszustandFlags(BZ_VOLLLAST);
    doc.SetBetriebszustandIndex(-1);
    // If the calculation gives no result, this fatal failure in SetUp makes GoogleTest skip the
    // test body, so no test reports on an uncalculated chain.
    ASSERT_NE(kopf.BerechneBaum(), nullptr);
  }
  void TearDown() override { ResetDecimalSeparator(); }

  // Declared first and so destroyed last, because the modules below keep pointers to doc.aufbau.
  TestDokument doc;
  CSKopf kopf;
  CSchorn schorn;
  CVerb verb;
  CWaerme waerme;
};

TEST_F(BerichtTest, ProtocolOfACalculatedChain) {
  CObjektArray liste;
  int zeile = 0;
  verb.Ausgabe(liste, zeile);
  schorn.Ausgabe(liste, zeile);
  // The counter runs on through both calls and rises by one per section, not per line written.
  EXPECT_EQ(zeile, 2);
  VergleicheGolden(Text(liste), "protocol.txt");
}

TEST_F(BerichtTest, ProtocolRules) {
  // A section without records writes only its heading.
  CSchorn leer;
  CObjektArray liste;
  int zeile = 4;
  leer.Ausgabe(liste, zeile);
  ASSERT_EQ(liste.GetSize(), 1);
  const auto* kopfzeile = static_cast<const CAusgabeZeile*>(liste.GetAt(0));
  EXPECT_EQ(kopfzeile->m_strText, "Schornstein");
  // The counter is raised before it is printed: starting from 4, the heading gets 05.
  EXPECT_EQ(kopfzeile->m_strNummer, "05.0.0");
  // An overpressure installation calls it a vertical section.
  doc.aufbau.m_Betriebsart.m_nWert = 1;
  leer.m_pAufBau = &doc.aufbau;
  // The list is emptied so that index 0 is the heading of the second call and not the one checked
  // above.
  liste.DeleteAll();
  leer.Ausgabe(liste, zeile);
  EXPECT_EQ(static_cast<const CAusgabeZeile*>(liste.GetAt(0))->m_strText, "Senkrechter Abschnitt Abgasanlage");

  // Layer lines only with the layered wall.
  auto schichtZeilen = [&](CRohr& r) {
    CObjektArray l;
    int z = 0;
    r.Ausgabe(l, z);
    int n = 0;
    // rfind with position 0 tests only the start of the text, and each match adds 1.
    for (const CObject* o : l) n += static_cast<const CAusgabeZeile*>(o)->m_strText.rfind("- Schicht", 0) == 0;
    return n;
  };
  EXPECT_EQ(schichtZeilen(schorn), 0);
  // Only the wall kind is switched, without a new calculation; the layer lines depend on this
  // setting at the time of output.
  schorn.m_WdwArt.m_nWert = CRohr::WDW_AUS_SCHICHTEN;
  EXPECT_EQ(schichtZeilen(schorn), 8);
}

TEST_F(BerichtTest, IntermediateResults) {
  CObjektArray liste;
  int zeile = 0;
  schorn.Zwischenergebnisse(0, 8, zeile, liste);
  VergleicheGolden(Text(liste), "intermediate.txt");
  // One state: one value per row; the same value in the constant rows.
  for (const CObject* o : liste) {
    const auto* z = static_cast<const CAusgabeZeile*>(o);
    // Rows of other levels are skipped, since the rule of one value per row is checked for level 0
    // only.
    if (z->m_nLevel != 0) continue;
    EXPECT_FALSE(z->m_strWert1.empty()) << z->m_strText;
    EXPECT_TRUE(z->m_strWert2.empty()) << z->m_strText;
  }
}

TEST_F(BerichtTest, PrintOfTheInputs) {
  CObjektArray liste;
  int zeile = 0;
  // The silencer and the flap are entered after SetUp has calculated the chain, so they reach the
  // printed inputs but not the calculated records.
  verb.m_Zeta.m_SchalldArt.m_strWert = "freie Eingabe";
  verb.m_Zeta.m_SchalldBezeichnung.m_strWert = "SD 100";
  verb.m_Zeta.m_SchalldDruck.m_dWert = 2.5;
  verb.m_Zeta.m_KlappeArt.m_nWert = 3;
  verb.DruckeZeilen(zeile, 0, liste);
  schorn.DruckeZeilen(zeile, 0, liste);
  VergleicheGolden(Text(liste), "print.txt");
}

TEST(Berichtszeilen, GroupsOfTheReportLines) {
  TestDokument doc;
  CVerb v;
  doc.Verbinde(v);
  CObjektArray liste;
  int zeile = 1;
  // A list without used entries gives no heading.
  v.AusgabeWiderstaende(zeile, liste, v.m_Zeta);
  EXPECT_EQ(liste.GetSize(), 0);
  // A freely entered silencer shows only its name.
  v.m_Zeta.m_SchalldArt.m_strWert = "freie Eingabe";
  v.m_Zeta.m_SchalldBezeichnung.m_strWert = "SD 100";
  v.m_Zeta.m_SchalldZeta.m_dWert = 1.5;
  // With the flag at 0 the silencer counts by its ζ and not by a pressure, which is why the second
  // line is the ζ line.
  v.m_Zeta.m_bSchalldDruck = 0;
  v.AusgabeWiderstaende(zeile, liste, v.m_Zeta);
  ASSERT_EQ(liste.GetSize(), 2);
  EXPECT_EQ(static_cast<CAusgabeZeile*>(liste.GetAt(0))->m_strWert1, "SD 100");
  EXPECT_EQ(static_cast<CAusgabeZeile*>(liste.GetAt(1))->m_strText, " - Zeta-Wert");
  // Query 81 answering 0 suppresses the installation-room line in both modes.
  for (int laengen : {0, 1}) {
    v.m_bZonenLaengen = laengen;
    for (int raum : {0, 1}) {
      doc.aufstellraum = raum;
      // A fresh list per pass keeps the count exact: three lines without the installation room and
      // four with it, in either length mode.
      CObjektArray z;
      v.AusgabeZonen(zeile, z);
      EXPECT_EQ(z.GetSize(), 3 + raum);
    }
  }
}

}  // namespace
