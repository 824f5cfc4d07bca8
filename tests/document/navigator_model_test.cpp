// The operations on the schematic's node tree that the views and the master dialog use: kinds
// and prompts of the node classes, counting, selecting, joining the first collector section with
// the section before it, hit tests on nodes and on the markers of a multiple occupancy.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/structure_building.h"

namespace {

using N = CNavigate;

std::unique_ptr<N> Knoten(int art, int nummer = 0) { return std::make_unique<N>(art, nummer); }

// Chimney top, chimney sections 2 and 1, a junction with a secondary-air device, connecting
// pieces 1..3 with a collector section between them and two heat generators:
// K S2 S1 J[N] R1 R2 W1 C1 R3 W2
std::unique_ptr<N> Baum() {
  std::unique_ptr<N> w;
  N::AppendNode(w, Knoten(N::NAV_KOPF_NEU));
  N::AppendNode(w, Knoten(N::NAV_SCHORN_NEU, 2));
  N::AppendNode(w, Knoten(N::NAV_SCHORN_NEU, 1));
  N::AppendNode(w, Knoten(N::NAV_ABZWEIGE));
  N::AppendNode(w, Knoten(N::NAV_NEB_NEU));
  N::AppendNode(w, Knoten(N::NAV_ROHR_NEU, 1));
  N::AppendNode(w, Knoten(N::NAV_ROHR_NEU, 2));
  N::AppendNode(w, Knoten(N::NAV_WRZ_NEU, 1));
  N::AppendNode(w, Knoten(N::NAV_SAMMLER, 1));
  N::AppendNode(w, Knoten(N::NAV_ROHR_NEU, 3));
  N::AppendNode(w, Knoten(N::NAV_WRZ_NEU, 2));
  return w;
}

std::vector<N*> Alle(N& w) {
  std::vector<N*> v;
  w.FuerAlle([&](const N& k) { v.push_back(const_cast<N*>(&k)); });
  return v;
}

TEST(NavigatorModel, NodeClassesGiveKindMessageAndPrompt) {
  struct Fall {
    int art, typ, nachricht, prompt;
  };
  const Fall faelle[] = {
      {N::NAV_KOPF_NEU, 7, 1031, 133},    {N::NAV_KOPF, 7, 1031, 133},      {N::NAV_SCHORN_NEU, 4, 1031, 61218},
      {N::NAV_ROHR_NEU, 5, 1031, 61217},  {N::NAV_SAMMLER, 6, 1031, 61217}, {N::NAV_WRZ_NEU, 2, 1031, 61216},
      {N::NAV_NEB_NEU, 3, 1031, 132},     {N::NAV_ABZWEIGE, 1, 0, 0},       {N::NAV_ABGAS_ABL, 9, 1031, 10610},
      {N::NAV_WTAUSCHER, 8, 1031, 10594}, {N::NAV_HOSE_NEU, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    N k(f.art, 3);
    EXPECT_EQ(k.m_nTyp, f.typ) << f.art;
    EXPECT_EQ(k.m_nNachricht, f.nachricht) << f.art;
    EXPECT_EQ(k.m_nPrompt, f.prompt) << f.art;
    EXPECT_TRUE(k.m_rcHit.IstLeer()) << "a node never drawn cannot be hit";
    EXPECT_EQ(k.GetIndexText(), " 3");
  }
  EXPECT_EQ(N(N::NAV_KOPF_NEU).GetIndexText(), " 0");
}

TEST(NavigatorModel, AppendingAfterAnOpenJunctionGoesIntoItsBranchUntilASourceCloses) {
  auto w = Baum();
  N* j = w->m_pNaechster->m_pNaechster->m_pNaechster.get();
  ASSERT_EQ(j->m_nArt, N::NAV_ABZWEIGE);
  ASSERT_TRUE(j->m_pZweig);
  EXPECT_EQ(j->m_pZweig->m_nArt, N::NAV_NEB_NEU);
  EXPECT_TRUE(j->m_bZweigZu);
  EXPECT_FALSE(j->m_pZweig->m_pNaechster) << "the node after the device goes on in the main chain";
  ASSERT_TRUE(j->m_pNaechster);
  EXPECT_EQ(j->m_pNaechster->m_nArt, N::NAV_ROHR_NEU);
}

TEST(NavigatorModel, CountsOnlyHeatGeneratorsSectionsAndNonCollectorPieces) {
  auto w = Baum();
  int wrz = 0, schorn = 0, verb = 0;
  w->CountNodes(wrz, schorn, verb);
  EXPECT_EQ(wrz, 2);
  EXPECT_EQ(schorn, 2);
  EXPECT_EQ(verb, 3) << "the collector section is not a connecting piece of the count";
  // The counters are added to, not set.
  w->CountNodes(wrz, schorn, verb);
  EXPECT_EQ(wrz, 4);
}

TEST(NavigatorModel, SelectByKindMarksAllOrOneAndClearSelectionUnmarks) {
  auto w = Baum();
  w->SelectByKind(N::TYP_ROHR, 0, 1);
  for (N* k : Alle(*w)) EXPECT_EQ(k->m_bSelektiert, k->m_nTyp == N::TYP_ROHR ? 1 : 0) << k->m_nArt;
  w->ClearSelection();
  for (N* k : Alle(*w)) EXPECT_EQ(k->m_bSelektiert, 0);

  w->SelectByKind(N::TYP_ROHR, 3, 1);
  for (N* k : Alle(*w)) EXPECT_EQ(k->m_bSelektiert, k->m_nTyp == N::TYP_ROHR && k->m_nNummer == 3 ? 1 : 0);
  w->SelectByKind(N::TYP_ROHR, 3, 0);
  for (N* k : Alle(*w)) EXPECT_EQ(k->m_bSelektiert, 0);

  // A kind that sits in a junction's branch is found there.
  w->SelectByKind(N::TYP_NEBENLUFT, 0, 1);
  int markiert = 0;
  for (N* k : Alle(*w)) markiert += k->m_bSelektiert;
  EXPECT_EQ(markiert, 1);
}

TEST(NavigatorModel, SelectByKindStopsTheChainAtTheMatchingIndex) {
  // Two heat generators numbered 1: only the first of the chain is marked.
  std::unique_ptr<N> w;
  N::AppendNode(w, Knoten(N::NAV_KOPF_NEU));
  N::AppendNode(w, Knoten(N::NAV_WRZ_NEU, 1));
  N::AppendNode(w, Knoten(N::NAV_WRZ_NEU, 1));
  w->SelectByKind(N::TYP_WRZ, 1, 1);
  EXPECT_EQ(w->m_pNaechster->m_bSelektiert, 1);
  EXPECT_EQ(w->m_pNaechster->m_pNaechster->m_bSelektiert, 0);
}

TEST(NavigatorModel, SelectionKeyOfTheMultipleOccupancyHead) {
  N kopf(N::NAV_KOPF_NEU);
  kopf.m_bMehrfach = true;
  kopf.SetNodeKey(N::TYP_ROHR, 2, 1, 1);
  EXPECT_EQ(kopf.GetSelectionIf(N::TYP_ROHR, 2, 1), 1);
  EXPECT_EQ(kopf.GetSelectionIf(N::TYP_ROHR, 2, 2), 0);
  EXPECT_EQ(kopf.GetSelectionIf(N::TYP_WRZ, 2, 1), 0);
  EXPECT_EQ(kopf.m_nTyp, N::TYP_ROHR) << "the key overwrites the head node's kind";
  kopf.SetNodeKey(N::TYP_ROHR, 2, 1, 0);
  EXPECT_EQ(kopf.GetSelectionIf(N::TYP_ROHR, 2, 1), 0);
}

TEST(NavigatorModel, TheFirstCollectorSectionAndTheNodeBeforeItShareOneArea) {
  auto w = Baum();
  N* w1 = nullptr;
  N* c1 = nullptr;
  for (N* k : Alle(*w)) {
    if (k->m_nTyp == N::TYP_WRZ && k->m_nNummer == 1) w1 = k;
    if (k->m_nTyp == N::TYP_SAMMLER) c1 = k;
  }
  ASSERT_TRUE(w1 && c1);
  ASSERT_EQ(w1->m_pNaechster.get(), c1);
  w1->m_rcHit = {100, 60, 300, 280};
  c1->m_rcHit = {300, 200, 400, 260};
  w->JoinSplitRects();
  EXPECT_EQ(w1->m_rcHit, (CNavRect{100, 60, 400, 280}));
  EXPECT_EQ(c1->m_rcHit, w1->m_rcHit);
  // A collector section that has never been drawn leaves the other area as it is.
  c1->m_rcHit = {};
  w1->m_rcHit = {10, 10, 20, 20};
  w->JoinSplitRects();
  EXPECT_EQ(w1->m_rcHit, (CNavRect{10, 10, 20, 20}));
}

TEST(NavigatorModel, HitTestIncludesLeftAndTopEdgesAndTakesTheFirstInWalkOrder) {
  auto w = Baum();
  std::vector<N*> v = Alle(*w);
  N* s2 = v[1];
  N* neben = v[4];  // in the junction's branch
  N* r1 = v[5];     // next of the junction
  ASSERT_EQ(neben->m_nArt, N::NAV_NEB_NEU);
  ASSERT_EQ(r1->m_nArt, N::NAV_ROHR_NEU);
  s2->m_rcHit = {100, 100, 200, 200};
  EXPECT_EQ(w->HitTest(100, 100), s2);
  EXPECT_EQ(w->HitTest(199, 199), s2);
  EXPECT_EQ(w->HitTest(200, 150), nullptr) << "right edge";
  EXPECT_EQ(w->HitTest(150, 200), nullptr) << "bottom edge";
  EXPECT_EQ(w->HitTest(99, 150), nullptr);
  // Overlap: the node of the next chain wins over the branch, the earlier node over later ones.
  neben->m_rcHit = {500, 500, 600, 600};
  r1->m_rcHit = {550, 550, 650, 650};
  EXPECT_EQ(w->HitTest(560, 560), r1);
  EXPECT_EQ(w->HitTest(510, 510), neben);
  w->m_rcHit = {0, 0, 1250, 1250};
  EXPECT_EQ(w->HitTest(560, 560), w.get());
}

TEST(NavigatorModel, MarkerHitTestUndoesTheDrawingsShift) {
  N kopf(N::NAV_KOPF_NEU);
  kopf.m_bMehrfach = true;
  kopf.m_lstMarker.push_back({1, 1, 1031, 61216, N::TYP_WRZ, {400, 900, 500, 1050}});
  kopf.m_lstMarker.push_back({1, 2, 1031, 61217, N::TYP_ROHR, {450, 900, 600, 1000}});
  struct Fall {
    bool breit;
    int code, shift, x;  // x in the host's navigator units
    int position;        // expected hit, 0 none
  };
  const Fall faelle[] = {
      {false, -200, -200, 650, 1},                           // narrow main view: drawn 200 to the right
      {false, -200, -200, 450, 0}, {true, -200, 0, 450, 1},  // wide main view: drawn unshifted
      {false, -1, 0, 450, 1},                                // narrow control
      {true, -1, 300, 150, 1},                               // wide control: drawn 300 to the left
      {true, -1, 300, 450, 0},     {false, 7, 0, 450, 1},    // any other code: no shift
  };
  for (const Fall& f : faelle) {
    kopf.m_bBreit = f.breit;
    int versatz = f.code;
    const CNavPosM* m = kopf.HitTestList(f.x, 950, versatz);
    EXPECT_EQ(versatz, f.shift) << f.code << " " << f.breit;
    EXPECT_EQ(m ? m->m_nPosition : 0, f.position) << f.code << " " << f.breit << " x " << f.x;
  }
  // First match in list order; the right edge is outside.
  kopf.m_bBreit = true;
  int versatz = -200;
  EXPECT_EQ(kopf.HitTestList(460, 950, versatz)->m_nPosition, 1);
  versatz = -200;
  EXPECT_EQ(kopf.HitTestList(550, 950, versatz)->m_nPosition, 2);
  versatz = -200;
  EXPECT_EQ(kopf.HitTestList(600, 950, versatz), nullptr);
  kopf.ClearMarkers();
  versatz = -200;
  EXPECT_EQ(kopf.HitTestList(460, 950, versatz), nullptr);
}

TEST(NavigatorModel, DeletingATreeWithBranchesFreesEverything) {
  auto w = Baum();
  N::DeleteTree(w);
  EXPECT_FALSE(w);
  // Walks stop at empty links: a lone node answers nothing beyond itself.
  N k(N::NAV_WRZ_NEU, 1);
  int a = 0, b = 0, c = 0;
  k.CountNodes(a, b, c);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(k.HitTest(0, 0), nullptr);
}

TEST(NavigatorModel, NormalizedAndUnitedRectangles) {
  EXPECT_EQ((CNavRect{10, 50, 0, 20}.Normalisiert()), (CNavRect{0, 20, 10, 50}));
  EXPECT_EQ((CNavRect{0, 0, 10, 10}.Vereinigung({5, -5, 20, 5})), (CNavRect{0, -5, 20, 10}));
  EXPECT_EQ((CNavRect{}.Vereinigung({5, 5, 6, 6})), (CNavRect{5, 5, 6, 6}));
}

}  // namespace
