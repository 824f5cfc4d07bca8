// The branch value a chimney section takes over from the junction below it, the line writer of
// the module outputs, and the optimiser measures that change the structure.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calc/calc_failure.h"
#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/junction.h"
#include "calc/operating_state.h"
#include "calc/optimiser_measures.h"
#include "calc/output_line_writer.h"
#include "calc/secondary_air.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

// Stands in for a heat generator: answers its room's supply pressure and room number.
class Quelle : public CModul {
 public:
  Quelle(double druck, int raum) : m_dDruck(druck), m_nRaum(raum) {}
  // Overwrites both outputs whatever the state index, so a changed value in a test proves that
  // this source was asked and an unchanged one that it was not.
  void UebernehmeZweigWert(double& wert, int& art, int) override {
    wert = m_dDruck;
    art = m_nRaum;
  }
  CAbgasZustand* Berechnen(const CAbgasZustand*, std::int16_t, std::int16_t, const CAbgasZustand*, int) override {
    return nullptr;
  }
  void SetzeFolgeQuerschnitt(double) override {}
  double GetEintrittsQuerschnitt() override { return 0.0; }
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return 1; }
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }

  double m_dDruck;  // supply pressure [Pa]
  int m_nRaum;      // room number
};

TEST(CalcmiscZweigWert, JunctionCombinesBranchesOfDifferentRooms) {
  struct Fall {
    const char* was;
    int raumZweig, raumDurchgang;
    double erwartet;
    int erwarteteArt;
  } faelle[] = {
      {"same room: only the branch's value", 3, 3, 4.0, 3},
      {"different rooms: the sum, room mixed", 3, 5, 4.0 + 6.5, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Quelle zweig(4.0, f.raumZweig), durchgang(6.5, f.raumDurchgang);
    // The second input is asked only if it is a connecting piece, as the next test shows, so both
    // sources sit behind one. The pieces pass the answer through unchanged: for rooms 3 and 5 the
    // junction sees 4.0 and 6.5 and returns 10.5 with room -1.
    CVerb verbZweig, verbDurchgang;
    verbZweig.m_pVorgaenger = &zweig;
    verbDurchgang.m_pVorgaenger = &durchgang;
    CAbzweige abzweig;
    abzweig.m_pVorgaenger = &verbZweig;
    abzweig.m_pNebenEingang = &verbDurchgang;
    double wert = 0.0;
    int art = 0;
    abzweig.UebernehmeZweigWert(wert, art, 0);
    EXPECT_DOUBLE_EQ(wert, f.erwartet);
    EXPECT_EQ(art, f.erwarteteArt);
  }
}

TEST(CalcmiscZweigWert, SecondInputOtherThanAConnectingPieceIsNotAsked) {
  Quelle zweig(4.0, 1), anderer(9.0, 2);
  CAbzweige abzweig;
  abzweig.m_pVorgaenger = &zweig;
  // A bare source as second input: its 9.0 and room 2 are ignored. Were it asked, the differing
  // rooms would give 13.0 and -1 instead of 4.0 and 1.
  abzweig.m_pNebenEingang = &anderer;
  double wert = 0.0;
  int art = 0;
  abzweig.UebernehmeZweigWert(wert, art, 0);
  EXPECT_EQ(wert, 4.0);
  EXPECT_EQ(art, 1);
}

TEST(CalcmiscZweigWert, ChimneySectionStoresTheJunctionsValue) {
  chimney_top_support::Dokument doc;
  Quelle zweig(7.25, 2);
  CAbzweige abzweig;
  abzweig.m_pVorgaenger = &zweig;
  CSchorn schorn;
  schorn.m_pAufBau = &doc.aufbau;
  schorn.m_pVorgaenger = &abzweig;
  // Two calls give the section records 0 and 1, so that storing under state 1 can be told from
  // storing in the first record, and state 5 lies out of range.
  CRohr::NeuerZustand(schorn.m_OhneBeharrung, &doc.aufbau.m_Grunddaten);
  CRohr::NeuerZustand(schorn.m_OhneBeharrung, &doc.aufbau.m_Grunddaten);
  double wert = 0.0;
  int art = 0;
  schorn.UebernehmeZweigWert(wert, art, 1);
  EXPECT_EQ(wert, 7.25);
  EXPECT_EQ(art, 2);
  EXPECT_EQ(schorn.GetRecord(false, 1)->m_dPruef[3], 7.25);
  EXPECT_EQ(schorn.GetRecord(false, 0)->m_dPruef[3], 0.0);
  // A state the section has no record for is refused.
  EXPECT_THROW(schorn.UebernehmeZweigWert(wert, art, 5), CalcIndexError);
  // Without a junction below, nothing is asked or stored.
  CSchorn ohne;
  // The predecessor is a source, not a junction, so its 7.25 must not come through and the -1.0
  // set beforehand survives.
  ohne.m_pVorgaenger = &zweig;
  wert = -1.0;
  ohne.UebernehmeZweigWert(wert, art, 0);
  EXPECT_EQ(wert, -1.0);
}

TEST(CalcmiscZeilenSchreiber, NumbersColumnsAndGroups) {
  CObjektArray liste;
  CZeilenSchreiber w(liste, 4, 2, 3);
  w.Zeile(CAusgabeZeile::LEVEL_MODUL, "Kopf");
  w.Zahlen("T", 120.5, 98.25, "°C");
  w.Gruppe("Drücke");
  w.Texte("viele", {"1", "2", "3", "4", "5", "6"}, "x");
  w.SetzeNummer(5);
  w.SetzePosition(0, 0);
  CWDouble d;
  d.m_dWert = 0.125;
  w.Wert("D", d);
  // Five writing calls give six lines, because an empty line follows the group title. The size is
  // asserted first since the accesses below use fixed indices up to 5.
  ASSERT_EQ(liste.GetSize(), 6);
  auto z = [&](int i) { return static_cast<const CAusgabeZeile*>(liste.GetAt(i)); };
  // Lines take the number valid when they were written: the later change to 5 with position 0, 0
  // leaves this one at 04.2.3 and shows only in the last line, 05.0.0.
  EXPECT_EQ(z(0)->m_strNummer, "04.2.3");
  EXPECT_EQ(z(0)->m_nLevel, CAusgabeZeile::LEVEL_MODUL);
  EXPECT_EQ(z(1)->m_strWert1, KurzText(120.5));
  EXPECT_EQ(z(1)->m_strWert2, KurzText(98.25));
  EXPECT_EQ(z(1)->m_strEinheit, "°C");
  EXPECT_EQ(z(2)->m_nLevel, CAusgabeZeile::LEVEL_GRUPPE);
  EXPECT_EQ(z(3)->m_nLevel, CAusgabeZeile::LEVEL_LEER);
  // Only five value columns exist; a sixth text is dropped.
  EXPECT_EQ(z(4)->m_strWert5, "5");
  EXPECT_EQ(z(4)->m_strEinheit, "x");
  EXPECT_EQ(z(5)->m_strNummer, "05.0.0");
  EXPECT_EQ(z(5)->m_strWert1, d.GetShortText());
  liste.DeleteAll();
}

// A document view whose structure rebuild appends the modules the structure record asks for.
struct OptiFixture : ::testing::Test {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  // verbs and schorne own the modules, while d.verb and d.schorn hold plain pointers to them that
  // only the rebuild refreshes.
  std::vector<std::unique_ptr<CVerb>> verbs;
  std::vector<std::unique_ptr<CSchorn>> schorne;
  COptiDokument d;
  int neuGebaut = 0;

  void SetUp() override {
    kopf.m_pAufBau = &doc.aufbau;
    d.aufbau = &doc.aufbau;
    d.kopf = &kopf;
    NeuerVerb(0.5);
    NeuerSchorn(0.18);
    doc.aufbau.m_AbsVerb.m_nWert = 0;
    // The rebuild only ever appends. It fills up to m_AbsVerb + 1 connecting pieces, so a value of
    // 2 gives three, and adds one attachment section at most, since the last section then carries
    // the flag. Shrinking is left to the test, after which the pointer lists must be refilled
    // here.
    d.strukturNeuBauen = [this] {
      ++neuGebaut;
      while (static_cast<int>(verbs.size()) < doc.aufbau.m_AbsVerb.m_nWert + 1) NeuerVerb(0.0);
      if (doc.aufbau.m_Aufsatz.m_nWert != 0 && !schorne.back()->m_bAufsatz) {
        NeuerSchorn(0.18);
        schorne.back()->m_bAufsatz = 1;
      }
      d.verb.clear();
      for (auto& v : verbs) d.verb.push_back(v.get());
      d.schorn.clear();
      for (auto& s : schorne) d.schorn.push_back(s.get());
    };
    d.strukturNeuBauen();
    neuGebaut = 0;
  }
  void NeuerVerb(double l) {
    verbs.push_back(std::make_unique<CVerb>());
    CVerb& v = *verbs.back();
    v.m_pAufBau = &doc.aufbau;
    v.m_L.m_dWert = l;
    v.m_H.m_dWert = l / 2;
    v.m_nPosition = static_cast<int>(verbs.size());
    v.SetzeQuerschnitt(0.13, 0, 0, QFORM_RUND, 0, 0, 0, 0);
  }
  void NeuerSchorn(double dh) {
    schorne.push_back(std::make_unique<CSchorn>());
    CSchorn& s = *schorne.back();
    s.m_pAufBau = &doc.aufbau;
    s.SetzeQuerschnitt(dh, 0, 0, QFORM_RUND, 0, 0, 0, 0);
  }
};

TEST_F(OptiFixture, InletMeasureAppendsAShortPieceOfTheChimneysSize) {
  // The expected lengths fit half the old piece, capped at 0.3, with the rest staying behind: 0.5
  // splits into 0.25 and 0.25, 1.0 into 0.3 and 0.7.
  struct Fall {
    double laenge, neu, rest;
  } faelle[] = {{0.5, 0.25, 0.25}, {1.0, 0.3, 0.7}, {0.6, 0.3, 0.3}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.laenge);
    // Destroys the piece appended in the previous round, which leaves a dangling pointer in d.verb
    // until the rebuild below; m_AbsVerb has to be 0 again first, or the rebuild would append
    // another one.
    verbs.resize(1);
    doc.aufbau.m_AbsVerb.m_nWert = 0;
    d.strukturNeuBauen();
    verbs[0]->m_L.m_dWert = f.laenge;
    // Gives the old piece a height and a resistance so that the checks on the new piece would
    // notice if either were copied over.
    verbs[0]->m_H.m_dWert = 0.2;
    verbs[0]->m_Zeta.AddAusZetaTabelle(1, 90.0, 0, 128, 1, 0, 0.0, "");
    COpti_E e;
    e.Analysiere(&d);
    e.m_nMassnahme[COpti_E::EINTRITT] = COpti::GEWAEHLT;
    e.Anwenden();
    ASSERT_EQ(d.verb.size(), 2u);
    EXPECT_EQ(doc.aufbau.m_AbsVerb.m_nWert, 1);
    const CVerb& neu = *d.verb[1];
    EXPECT_NEAR(neu.m_L.m_dWert, f.neu, 1e-12);
    EXPECT_NEAR(d.verb[0]->m_L.m_dWert, f.rest, 1e-12);
    EXPECT_EQ(neu.m_H.m_dWert, 0.0);
    EXPECT_EQ(neu.m_nPosition, 2);  // keeps its own place
    for (const CEinzelWiderstand& w : neu.m_Zeta.m_Eintrag) EXPECT_EQ(w.m_nTyp, 0);
    // The chimney's 0.18 and not the 0.13 of the connecting pieces, which shows that the new piece
    // takes its size from the section it enters; the area is about 0.0254.
    EXPECT_NEAR(neu.m_Dh.m_dWert, 0.18, 1e-12);
    EXPECT_NEAR(neu.m_A.m_dWert, phys::kPi / 4 * 0.18 * 0.18, 1e-9);
  }
}

TEST_F(OptiFixture, InletMeasureStopsAtThreePiecesAndWithoutTheDocument) {
  doc.aufbau.m_AbsVerb.m_nWert = 2;
  d.strukturNeuBauen();
  neuGebaut = 0;
  COpti_E e;
  e.Analysiere(&d);
  e.m_nMassnahme[COpti_E::EINTRITT] = COpti::GEWAEHLT;
  e.Anwenden();
  EXPECT_EQ(d.verb.size(), 3u);
  EXPECT_EQ(neuGebaut, 0);
  // Without the document's rebuild the measure is not carried out.
  verbs.resize(1);
  doc.aufbau.m_AbsVerb.m_nWert = 0;
  d.strukturNeuBauen();
  // The measure is still selected in e, so only the absent callback holds it back. m_AbsVerb must
  // also stay 0, otherwise the record would ask for a piece that nobody built.
  d.strukturNeuBauen = nullptr;
  e.Anwenden();
  EXPECT_EQ(d.verb.size(), 1u);
  EXPECT_EQ(doc.aufbau.m_AbsVerb.m_nWert, 0);
}

TEST_F(OptiFixture, SecondaryAirAndAttachmentMeasures) {
  CNebenLuft nl;
  d.nebenluft = &nl;
  COpti_E e;
  e.Analysiere(&d);
  e.m_nMassnahme[COpti_E::NEBVOR] = COpti::GEWAEHLT;
  e.Anwenden();
  EXPECT_EQ(doc.aufbau.m_Nebenluft.m_nWert, 1);
  EXPECT_EQ(nl.m_nEingabeStatus, 1);
  EXPECT_EQ(nl.m_pAufBau, &doc.aufbau);
  EXPECT_EQ(neuGebaut, 1);

  COpti_M m;
  m.Analysiere(&d);
  m.m_nDruck[COpti_M::D_AUFS] = COpti::GEWAEHLT;
  m.Anwenden();
  EXPECT_EQ(doc.aufbau.m_Aufsatz.m_nWert, 1);
  // The measure only sets the record; the second section comes from the fixture's rebuild, which
  // appends one flagged as attachment.
  ASSERT_EQ(d.schorn.size(), 2u);
  EXPECT_EQ(d.schorn[1]->m_bAufsatz, 1);
}

TEST_F(OptiFixture, RenovationTurnsTheChimneyIntoALinerOnlyOutsideAShaft) {
  int umgebaut = 0;
  d.schornSanierung = [&] { ++umgebaut; };
  doc.aufbau.SetAnordnung(0x10000000);
  COpti_E e;
  e.Analysiere(&d);
  e.m_nMassnahme[COpti_E::SANA_DRUCK] = COpti::GEWAEHLT;
  // Both renovation measures are chosen, yet the conversion must run once: carrying out the first
  // sets bits 4 to 7 of the arrangement to 1, the shaft, and the second then finds nothing left to
  // convert.
  e.m_nMassnahme[COpti_E::SANA_TEMP] = COpti::GEWAEHLT;
  e.Anwenden();
  // Carried out once: afterwards the installation stands in a shaft.
  EXPECT_EQ(umgebaut, 1);
  EXPECT_EQ(doc.aufbau.GetAnordnung() & 0xF0u, 0x10u);
  EXPECT_EQ(doc.aufbau.GetAnordnung() & 0x100u, 0x100u);
  EXPECT_EQ(d.schorn[0]->m_QForm.m_nWert, QFORM_RUND);
  EXPECT_EQ(d.schorn[0]->m_WdwArt.m_nWert, 6);
}

}  // namespace
