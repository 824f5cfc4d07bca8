// The chimney top's info pane (golden HTML), report lines, print variables and value lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "calc/chimney_top.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

using chimney_top_support::Zustand;

// Binary mode keeps the bytes as VergleicheGolden writes them, with no line-end translation. A
// file that cannot be opened gives an empty string; as Zeilen ends its result with a newline, the
// comparison then fails instead of passing unnoticed.
std::string Lies(const std::string& name) {
  std::ifstream f(std::string(QK_TEST_DATA) + "/calc/chimney_top_output/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The pane's text is one line; the golden files hold one table row per line for a readable
// difference.
std::string Zeilen(std::string html) {
  std::string r;
  // The step of 5 covers the inserted newline and the four characters of the tag; a smaller one
  // could find the same tag again and never end. A tag at position 10 gets its newline there,
  // moves to 11, and the search resumes at 15.
  for (std::size_t p = 0; (p = html.find("<tr>", p)) != std::string::npos; p += 5) html.insert(p, "\n");
  return html + "\n";
}

// QK_UPDATE_GOLDEN=1 rewrites the golden files from the current output (review the difference).
void VergleicheGolden(const std::string& name, const std::string& html) {
  const std::string ist = Zeilen(html);
  // Only the presence of the variable counts, so even the value 0 rewrites. In this mode nothing
  // is compared.
  if (std::getenv("QK_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(std::string(QK_TEST_DATA) + "/calc/chimney_top_output/" + name, std::ios::binary) << ist;
    return;
  }
  const std::string soll = Lies(name);
  EXPECT_EQ(soll, ist) << "golden file " << name << " differs; full text:\n" << ist;
}

// kopf keeps a bare pointer into doc.aufbau. doc is declared first and so destroyed last, which
// keeps the pointer valid for the whole life of kopf.
struct ChimneyTopOutput : ::testing::Test {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  void SetUp() override { kopf.m_pAufBau = &doc.aufbau; }
  // Adds the wind pressure that the evaluation takes off again, so tests can state the resulting
  // Pz directly: Zug(8.0) against a required 10.0 is listed as Pz - Pze = -2.00, whatever the wind
  // pressure is.
  double Zug(double pz) { return pz + kopf.m_Muendung.GetWinddruck(); }
};

TEST_F(ChimneyTopOutput, InfoPaneBeforeCalculation) {
  doc.SetBerechnet(0);
  std::string html;
  kopf.GetInfoHtml(html);
  VergleicheGolden("info_nicht_berechnet.html", html);
}

// Full load misses the required 10.0 by 2.0, part load exceeds it by 2.5, so one pane has to show
// both verdicts.
TEST_F(ChimneyTopOutput, InfoPaneOfAFailingFullLoadAndPassingPartLoad) {
  const CAbgasZustand voll = Zustand(Zug(8.0), 10.0, 120.0);
  const CAbgasZustand teil = Zustand(Zug(12.5), 10.0, 90.0);
  kopf.WerteAus(&voll, 1, -1, nullptr);
  kopf.WerteAus(&teil, 2, 1, nullptr);
  kopf.GetErgebnis(1).Tirb = 70.04;
  doc.SetBerechnet(1);
  std::string html;
  kopf.GetInfoHtml(html);
  VergleicheGolden("info_einfach.html", html);
  // These two checks also run when the golden file is being rewritten, where VergleicheGolden
  // returns without comparing.
  EXPECT_NE(html.find("class=\"nichterfuellt\">nicht erfüllt"), std::string::npos);
  EXPECT_NE(html.find("Grenztemperatur </td>"), std::string::npos);
}

TEST_F(ChimneyTopOutput, InfoPaneOfAMultipleOccupancy) {
  doc.mehrfach = 1;
  // The counts must be set before the record is created, because CErgebnis_MF(&doc) takes its
  // dimensions from the structure.
  doc.aufbau.SetzeAnzahlen(1, 2);
  doc.aufbau.m_Belegungen.m_nWert = 1;
  kopf.m_pErgebnisMF = std::make_unique<CErgebnis_MF>(&doc);
  CErgebnis_MF& mf = *kopf.m_pErgebnisMF;
  const int n = doc.aufbau.GetWaermeerzeuger(0);
  ASSERT_GE(n, 1);
  // Every entry starts out passing: the draught 15.0 lies between PB = 4.0 and PzeMax = 20.0. A
  // single entry is then spoiled, so the failure has one known cause.
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s)
    for (int j = 0; j < mf.GetPlaetze(); ++j) mf.Stufe[s].Eintrag(0, j) = {0.010, 0.012, 15.0, 20.0, 4.0, 1, 0};
  mf.Stufe[0].Eintrag(0, 0).Gueltig = 0;  // not computed: red row, pressure fails
  mf.Abschnitte[0].Tiob = 70.0;
  mf.Abschnitte[0].Tg = 60.0;
  kopf.m_nStufenIndex[0] = 0;
  kopf.m_nStufenIndex[4] = 1;
  // Statistics rows ask for stage indices beyond the list: they are left out, never read.
  plat::WriteProfileString("Global", "Statistik", "1");
  doc.SetBerechnet(1);
  std::string html;
  kopf.GetInfoHtml(html);
  plat::WriteProfileString("Global", "Statistik", nullptr);
  VergleicheGolden("info_mehrfach.html", html);
  EXPECT_EQ(kopf.GetGesamtErgebnis(), 0);
  // Making this one entry valid turns the overall verdict from 0 to 1. The verdict is thus worked
  // out anew on each call, not kept from the first.
  mf.Stufe[0].Eintrag(0, 0).Gueltig = 1;
  EXPECT_EQ(kopf.GetGesamtErgebnis(), 1);
}

TEST_F(ChimneyTopOutput, ReportLinesAndPrintVariables) {
  const CAbgasZustand g = Zustand(Zug(20.0), 10.0, 120.0);
  kopf.WerteAus(&g, 1, -1, nullptr);
  kopf.WerteAus(&g, 2, 1, nullptr);
  kopf.WerteAus(&g, 9, 2, nullptr);
  CObjektArray liste;
  int zeile = 0;
  kopf.Ausgabe(liste, zeile);
  // The counter moves on by one for the whole chimney top, not by one per line put into the list.
  EXPECT_EQ(zeile, 1);
  // One heading plus twelve lines for each of the three evaluated records: 37.
  EXPECT_EQ(liste.GetSize(), 1 + 3 * 12);
  auto* erste = static_cast<CAusgabeZeile*>(liste.GetAt(0));
  EXPECT_EQ(erste->m_strText, "Mündung");
  // Print variables: main record code 1, part-load record code 2.
  int* cursor = nullptr;
  std::string inhalt, name;
  std::vector<std::pair<std::string, std::string>> vars;
  while (kopf.DefiniereDruckvariablen(cursor, inhalt, name)) vars.emplace_back(name, inhalt);
  // Must stop the test on failure, since the checks below index up to 21.
  ASSERT_EQ(vars.size(), 22u);
  EXPECT_EQ(vars[0].first, "Pz");
  // Just the leading digits are compared; the number of decimals is left open.
  EXPECT_EQ(vars[0].second.substr(0, 2), "20");
  EXPECT_EQ(vars[10].first, "Pz_tl");
  EXPECT_EQ(vars[17].first, "Fkt_p");
  EXPECT_EQ(vars[17].second, "ja\t/ ja");
  ASSERT_EQ(vars[21].first, "Fkt_w");
}

// Each chimney top keeps its own walk: print-variable walks over two tops (of two documents),
// started one after the other and read in turns, give each top's variables in full.
TEST_F(ChimneyTopOutput, InterleavedPrintVariableWalksOfTwoTopsStayApart) {
  chimney_top_support::Dokument doc2;
  CSKopf kopf2;
  kopf2.m_pAufBau = &doc2.aufbau;
  const CAbgasZustand g1 = Zustand(Zug(20.0), 10.0, 120.0);
  // Zug would add the wind pressure of kopf, so the second top adds its own. The draughts 20.0 and
  // 8.0 differ on purpose: with equal contents a mix-up of the walks would go unseen.
  const CAbgasZustand g2 = Zustand(kopf2.m_Muendung.GetWinddruck() + 8.0, 10.0, 120.0);
  kopf.WerteAus(&g1, 1, -1, nullptr);
  kopf2.WerteAus(&g2, 1, -1, nullptr);
  using Liste = std::vector<std::pair<std::string, std::string>>;
  auto allein = [](CSKopf& k) {
    Liste vars;
    int* cursor = nullptr;
    std::string inhalt, name;
    while (k.DefiniereDruckvariablen(cursor, inhalt, name)) vars.emplace_back(name, inhalt);
    return vars;
  };
  // Undisturbed walks, each run to its end, serve as the reference for the interleaved ones.
  const Liste nur1 = allein(kopf), nur2 = allein(kopf2);
  ASSERT_EQ(nur1.size(), 22u);
  ASSERT_EQ(nur2.size(), 22u);
  ASSERT_NE(nur1[0].second, nur2[0].second);
  Liste vars1, vars2;
  int* cursor1 = nullptr;
  int* cursor2 = nullptr;
  std::string inhalt, name;
  bool weiter1 = true, weiter2 = true;
  while (weiter1 || weiter2) {
    // The flag is tested first, so a walk that has ended is not called again while the other goes
    // on. Both walks share inhalt and name, which works because each result is stored before the
    // next call.
    if (weiter1 && (weiter1 = kopf.DefiniereDruckvariablen(cursor1, inhalt, name) != 0))
      vars1.emplace_back(name, inhalt);
    if (weiter2 && (weiter2 = kopf2.DefiniereDruckvariablen(cursor2, inhalt, name) != 0))
      vars2.emplace_back(name, inhalt);
  }
  EXPECT_EQ(vars1, nur1);
  EXPECT_EQ(vars2, nur2);
}

TEST_F(ChimneyTopOutput, ValueLinesDoNotChangeTheVerdict) {
  const CAbgasZustand g = Zustand(Zug(8.0), 10.0, 120.0);
  kopf.WerteAus(&g, 1, -1, nullptr);
  doc.SetBerechnet(1);
  int* cursor = nullptr;
  std::string label, wert, einheit;
  std::vector<std::string> labels;
  // The bound of 20 keeps a walk that fails to end from hanging the test.
  for (int n = 0; n < 20; ++n) {
    label.clear();
    if (!kopf.GetWerteZeile(cursor, label, wert, einheit, 0, 0)) break;
    labels.push_back(label + "|" + wert + "|" + einheit);
  }
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels[0], "Pz - Pze|-2.00|Pa");
  // The verdict was already "nein" from the evaluation; listing changed nothing.
  EXPECT_EQ(kopf.GetErgebnis(0).TextDruck, LoadString(253));
  EXPECT_EQ(kopf.GetErgebnis(0).TextTemp, LoadString(252));
}

}  // namespace
