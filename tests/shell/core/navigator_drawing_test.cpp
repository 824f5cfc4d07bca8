// The schematic drawn through a canvas that records its calls: what is drawn where for the
// layouts that differ (no chimney section, trouser piece, entry angles, selection, caption,
// multiple occupancies), the hit rectangles and markers the drawing leaves, and the window
// arithmetic of the hit tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "platform/profile/profile.h"
#include "shell/core/navigator_drawing.h"

namespace {

namespace rep = plat::report;
using N = CNavigate;

// Records every drawing call with its canvas coordinates.
class Aufzeichnung : public rep::Canvas {
 public:
  void Save() override { ++saves; }
  void Restore() override { ++restores; }
  void SetPen(const rep::Pen&) override {}
  void SetBrush(const rep::Brush& b) override { pinsel = b; }
  void SetFont(const rep::Font& f) override { schrift = f; }
  void SetTextColour(rep::Colour) override {}
  void ClipTo(const rep::Rect&) override {}
  void DrawLine(rep::Point a, rep::Point b) override { linien.push_back({a, b}); }
  void DrawPolyline(const std::vector<rep::Point>& p) override { ++polylinien, Nimm(p); }
  void DrawPolygon(const std::vector<rep::Point>& p) override {
    ++polygone;
    if (pinsel.hatch != rep::Hatch::None) ++schraffiert;
    Nimm(p);
  }
  void DrawRectangle(const rep::Rect& r) override {
    rechtecke.push_back(r);
    if (pinsel.hatch != rep::Hatch::None) ++schraffiert;
  }
  void DrawEllipse(const rep::Rect&) override {}
  void DrawText(std::string_view t, rep::Point at, int) override {
    texte.emplace_back(t);
    textHoehen.push_back(schrift.height);
    (void)at;
  }
  rep::TextExtent MeasureText(std::string_view t) override { return {double(t.size()) * 10, 30, 24, 6}; }
  void DrawImage(const rep::Image&, const rep::Rect&) override {}
  void InvertRectangle(const rep::Rect& r) override { invertiert.push_back(r); }

  void Nimm(const std::vector<rep::Point>& p) {
    for (const rep::Point& x : p) punkte.push_back(x);
  }
  bool Hat(const std::string& t) const { return std::find(texte.begin(), texte.end(), t) != texte.end(); }
  std::size_t Aufrufe() const {
    return linien.size() + std::size_t(polylinien + polygone) + rechtecke.size() + texte.size() + invertiert.size();
  }

  int saves = 0, restores = 0, polylinien = 0, polygone = 0, schraffiert = 0;
  rep::Brush pinsel;
  rep::Font schrift;
  std::vector<std::pair<rep::Point, rep::Point>> linien;
  std::vector<rep::Rect> rechtecke, invertiert;
  std::vector<std::string> texte;
  std::vector<double> textHoehen;
  std::vector<rep::Point> punkte;
};

class Schema : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("nav-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    plat::SetProfileFile((dir_ / "qk13384.INI").string());
    plat::FlushProfileCache();
    doc_ = std::make_unique<CZenthorDoc>();
  }
  void TearDown() override {
    doc_.reset();
    plat::FlushProfileCache();
    std::filesystem::remove_all(dir_);
  }
  // A single occupancy with `abschnitte` + 1 chimney sections and `absVerb` + 1 connecting pieces.
  N& Einfach(int abschnitte, int absVerb, int hose = 0) {
    CAufBauE& a = doc_->m_AufBau;
    doc_->m_nBelegungsArt = 0;
    a.m_AbsSchorn.m_nWert = abschnitte;
    a.m_AbsVerb.m_nWert = absVerb;
    a.m_AnzWrz.m_nWert = 0;
    a.m_Hosenstueck.m_nWert = hose;
    a.SetAnordnung(0x10000000);
    doc_->BuildStructure();
    EXPECT_TRUE(doc_->m_pNavigator);
    return *doc_->m_pNavigator;
  }
  N* Finde(int typ, int nummer) {
    N* f = nullptr;
    doc_->m_pNavigator->FuerAlle([&](const N& k) {
      if (f == nullptr && k.m_nTyp == typ && k.m_nNummer == nummer) f = const_cast<N*>(&k);
    });
    return f;
  }
  // A multiple-occupancy head node with the heat generators per occupancy.
  N& Kopf(const std::vector<int>& wrz) {
    doc_->m_nBelegungsArt = 1;
    kopf_ = std::make_unique<N>(N::NAV_KOPF_NEU, 0, &doc_->m_SKopf);
    kopf_->m_bMehrfach = true;
    kopf_->m_arrBelegungWrz = wrz;
    return *kopf_;
  }

  std::filesystem::path dir_;
  std::unique_ptr<CZenthorDoc> doc_;
  std::unique_ptr<N> kopf_;
};

TEST_F(Schema, NothingIsDrawnWithoutAChimneySectionOrIntoAWindowWithoutArea) {
  // A tree of the chimney top alone has no section.
  N kopf(N::NAV_KOPF_NEU, 0, &doc_->m_SKopf);
  Aufzeichnung c;
  nav::DrawOnView(kopf, *doc_, c, 800, 600, nav::Ort::Hauptansicht);
  nav::RenderToPrinter(kopf, *doc_, c, {0, 0, 1800, 1800});
  EXPECT_EQ(c.Aufrufe(), 0u);
  EXPECT_TRUE(kopf.m_rcHit.IstLeer());

  // Only an attachment: the section count drops to none.
  N& w = Einfach(0, 0);
  doc_->m_AufBau.m_Aufsatz.m_nWert = 1;
  nav::DrawOnView(w, *doc_, c, 800, 600, nav::Ort::Hauptansicht);
  EXPECT_EQ(c.Aufrufe(), 0u);
  doc_->m_AufBau.m_Aufsatz.m_nWert = 0;

  // Zero width or height: the mapping would divide by zero, so nothing is drawn or hit.
  for (auto [b, h] : {std::pair{0, 600}, std::pair{800, 0}, std::pair{-5, 10}}) {
    nav::DrawOnView(w, *doc_, c, b, h, nav::Ort::Hauptansicht);
    EXPECT_EQ(c.Aufrufe(), 0u) << b << "x" << h;
    EXPECT_FALSE(nav::ClientToNavPoint(b, h, 10, 10).has_value());
    EXPECT_FALSE(nav::ClientToNavPointMulti(1250, b, h, 10, 10).has_value());
  }
  w.FuerAlle([](const N& k) { EXPECT_TRUE(k.m_rcHit.IstLeer()) << k.m_nArt; });
  nav::RenderToPrinter(w, *doc_, c, {0, 0, 0, 100});
  EXPECT_EQ(c.Aufrufe(), 0u);
}

TEST_F(Schema, DrawingLeavesHitRectanglesThatTheWindowPointsFind) {
  N& w = Einfach(1, 0);
  Aufzeichnung c;
  nav::DrawOnView(w, *doc_, c, 1000, 800, nav::Ort::Hauptansicht);
  EXPECT_GT(c.Aufrufe(), 0u);
  EXPECT_EQ(c.saves, c.restores) << "the drawing leaves the canvas state as it found it";
  for (int typ : {N::TYP_WRZ, N::TYP_SCHORN, N::TYP_ROHR}) {
    N* k = Finde(typ, 1);
    ASSERT_NE(k, nullptr) << typ;
    ASSERT_FALSE(k->m_rcHit.IstLeer()) << typ;
    // The middle of the rectangle in window pixels maps back onto the node.
    const double mx = (k->m_rcHit.left + k->m_rcHit.right) / 2.0, my = (k->m_rcHit.top + k->m_rcHit.bottom) / 2.0;
    const int px = int(mx * 1000 / 1250), py = int(800 - my * 800 / 1250);
    const auto p = nav::ClientToNavPoint(1000, 800, px, py);
    ASSERT_TRUE(p);
    N* treffer = w.HitTest(p->x, p->y);
    ASSERT_NE(treffer, nullptr) << typ;
    EXPECT_EQ(treffer->m_nTyp, typ);
  }
  // The heat generator is the boiler at x 200 with connecting pieces.
  EXPECT_EQ(Finde(N::TYP_WRZ, 1)->m_rcHit, (CNavRect{240, 60, 390, 280}));
  // Chimney sections stack upwards and end at most at 1040.
  EXPECT_LT(Finde(N::TYP_SCHORN, 1)->m_rcHit.top, Finde(N::TYP_SCHORN, 2)->m_rcHit.top);
  EXPECT_LE(Finde(N::TYP_SCHORN, 2)->m_rcHit.bottom, 1040);
  // Window corners: bottom-left is the origin, y runs up.
  EXPECT_EQ(nav::ClientToNavPoint(1000, 800, 0, 800), (nav::NavPunkt{0, 0}));
  EXPECT_EQ(nav::ClientToNavPoint(1000, 800, 1000, 0), (nav::NavPunkt{1250, 1250}));
  EXPECT_EQ(nav::ClientToNavPointMulti(1500, 1000, 800, 1000, 800), (nav::NavPunkt{1500, 1500}));
}

TEST_F(Schema, ThreeConnectingPiecesWithTheTrouserPieceStepByHalfTheWidth) {
  Einfach(0, 2, 1);
  doc_->m_arrSchorn.Get(0)->m_Winkel.m_dWert = 90;
  Aufzeichnung c;
  nav::DrawOnView(*doc_->m_pNavigator, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
  N* r1 = Finde(N::TYP_ROHR, 1);
  ASSERT_NE(r1, nullptr);
  EXPECT_EQ(r1->m_rcHit.right - r1->m_rcHit.left, 217) << "435 / 2, whole units";
}

TEST_F(Schema, EntryAnglesBelow45AreHorizontalAndUpTo80Rise) {
  struct Fall {
    double winkel;
    int dy;  // rise of one connecting piece of step 435 [navigator units]
  };
  // 30° counts as 90° (horizontal); 60° as 80° (rising at 10°): trunc(435 · cos 80°) = 75.
  const Fall faelle[] = {{30, 0}, {60, 75}, {90, 0}};
  for (const Fall& f : faelle) {
    Einfach(0, 0);
    doc_->m_arrSchorn.Get(0)->m_Winkel.m_dWert = f.winkel;
    Aufzeichnung c;
    nav::DrawOnView(*doc_->m_pNavigator, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    N* r = Finde(N::TYP_ROHR, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_rcHit.bottom - r->m_rcHit.top, 50 + f.dy) << f.winkel;
  }
}

TEST_F(Schema, ASelectedNodeIsInvertedOnScreenOnly) {
  N& w = Einfach(0, 0);
  w.SelectByKind(N::TYP_WRZ, 1, 1);
  Aufzeichnung bildschirm;
  nav::DrawOnView(w, *doc_, bildschirm, 1250, 1250, nav::Ort::Hauptansicht);
  ASSERT_EQ(bildschirm.invertiert.size(), 1u);
  const CNavRect r = Finde(N::TYP_WRZ, 1)->m_rcHit;
  // 1 pixel per unit: the inverted rectangle is the hit rectangle turned upside down.
  EXPECT_EQ(bildschirm.invertiert[0], (rep::Rect{double(r.left), 1250.0 - r.bottom, double(r.right), 1250.0 - r.top}));
  Aufzeichnung papier;
  nav::RenderToPrinter(w, *doc_, papier, {0, 0, 1800, 1800});
  EXPECT_GT(papier.Aufrufe(), 0u);
  EXPECT_TRUE(papier.invertiert.empty());
}

TEST_F(Schema, TheCaptionShowsInTheInputPageNavigatorOnly) {
  N& w = Einfach(0, 0);
  Aufzeichnung haupt, seite;
  nav::DrawOnView(w, *doc_, haupt, 600, 600, nav::Ort::Hauptansicht);
  nav::DrawOnView(w, *doc_, seite, 600, 600, nav::Ort::Eingabeseite);
  EXPECT_FALSE(haupt.Hat("Navigator"));
  EXPECT_TRUE(seite.Hat("Navigator"));
}

TEST_F(Schema, TheReportAddsTheLegendBandAndValueBoxes) {
  N& w = Einfach(1, 0);
  Aufzeichnung c;
  nav::RenderToPrinter(w, *doc_, c, {100, 100, 1900, 1900});
  for (const char* t : {"Abschnitt 1", "Abschnitt 2"}) EXPECT_TRUE(c.Hat(t)) << t;
  // The band's labels are written one character per line.
  EXPECT_TRUE(c.Hat("N"));
  Aufzeichnung schirm;
  nav::DrawOnView(w, *doc_, schirm, 1250, 1250, nav::Ort::Hauptansicht);
  EXPECT_FALSE(schirm.Hat("Abschnitt 1"));
  // Black and white: the building is hatched, never coloured.
  EXPECT_GT(c.schraffiert, 0);
}

TEST_F(Schema, FiveOccupanciesWithFourHeatGeneratorsAreLaidOutWide) {
  N& k = Kopf({1, 4, 1, 2, 1});
  Aufzeichnung c;
  nav::DrawOnViewMulti(k, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
  EXPECT_TRUE(k.m_bBreit);
  // No roof line: nothing from (1250, 220) towards (420, 50).
  for (const auto& [a, b] : c.linien) EXPECT_FALSE(a.x == 1250 && a.y == 220 && b.x == 420) << "roof line drawn";
  // Every heat generator has a marker left of the chimney at the right edge.
  int wrz = 0;
  for (const CNavPosM& m : k.m_lstMarker)
    if (m.m_nTyp == N::TYP_WRZ) {
      ++wrz;
      EXPECT_LT(m.m_rc.right, 1250 - 70);
    }
  EXPECT_EQ(wrz, 9);

  N& schmal = Kopf({1, 2, 1});
  Aufzeichnung c2;
  nav::DrawOnViewMulti(schmal, *doc_, c2, 1250, 1250, nav::Ort::Hauptansicht);
  EXPECT_FALSE(schmal.m_bBreit);
  bool dach = false;
  for (const auto& [a, b] : c2.linien) dach = dach || (a.x == 1250 && a.y == 220 && b.x == 420);
  EXPECT_TRUE(dach);
  // Narrow: odd occupancies left of the middle, even ones right.
  for (const CNavPosM& m : schmal.m_lstMarker)
    if (m.m_nTyp == N::TYP_WRZ) {
      if (m.m_nBelegung % 2 == 1)
        EXPECT_LT(m.m_rc.right, 625) << m.m_nBelegung;
      else
        EXPECT_GT(m.m_rc.left, 625) << m.m_nBelegung;
    }
}

TEST_F(Schema, SixOccupanciesUseA1500FrameAndEmptyOccupanciesAreSkipped) {
  EXPECT_EQ(nav::AusdehnungMehrfach(5), 1250);
  EXPECT_EQ(nav::AusdehnungMehrfach(6), 1500);
  N& k = Kopf({1, 1, 0, 1, 1, 1});
  Aufzeichnung c;
  nav::DrawOnViewMulti(k, *doc_, c, 1500, 1500, nav::Ort::Hauptansicht);
  // The frame fill covers 1500 units, one pixel each.
  ASSERT_FALSE(c.rechtecke.empty());
  EXPECT_EQ(c.rechtecke.front(), (rep::Rect{0, 0, 1500, 1500}));
  std::vector<int> belegungen;
  std::vector<int> hoehen;  // top of each storey's heat generator
  for (const CNavPosM& m : k.m_lstMarker)
    if (m.m_nTyp == N::TYP_WRZ) {
      belegungen.push_back(m.m_nBelegung);
      hoehen.push_back(m.m_rc.top);
    }
  std::sort(belegungen.begin(), belegungen.end());
  EXPECT_EQ(belegungen, (std::vector<int>{1, 2, 4, 5, 6}));
  // No gap: the storeys follow each other one storey height apart.
  std::sort(hoehen.begin(), hoehen.end());
  for (std::size_t i = 1; i < hoehen.size(); ++i) EXPECT_EQ(hoehen[i] - hoehen[i - 1], hoehen[1] - hoehen[0]);
}

TEST_F(Schema, MarkersOfBoxesAndChimneyComeBeforeThePipes) {
  N& k = Kopf({2, 1});
  Aufzeichnung c;
  nav::DrawOnViewMulti(k, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
  ASSERT_FALSE(k.m_lstMarker.empty());
  // Heat generators, chimney and chimney top in front; the horizontal pipes at the end.
  EXPECT_EQ(k.m_lstMarker.back().m_nTyp, N::TYP_ROHR);
  bool rohrGesehen = false;
  std::size_t vorn = 0;
  for (const CNavPosM& m : k.m_lstMarker) {
    if (m.m_nTyp == N::TYP_ROHR) rohrGesehen = true;
    if (m.m_nTyp == N::TYP_WRZ || m.m_nTyp == N::TYP_SCHORN) {
      EXPECT_FALSE(rohrGesehen && m.m_nTyp == N::TYP_WRZ) << "a box marker behind a pipe marker";
      ++vorn;
    }
    EXPECT_EQ(m.m_nNachricht, N::NAV_KLICK_NACHRICHT);
  }
  EXPECT_EQ(vorn, 5u) << "three boxes and two storeys of chimney";
  // Positions: heat generators count down from N, connecting pieces from 2N - 1.
  std::vector<int> pos;
  for (const CNavPosM& m : k.m_lstMarker)
    if (m.m_nTyp == N::TYP_WRZ && m.m_nBelegung == 1) pos.push_back(m.m_nPosition);
  std::sort(pos.begin(), pos.end());
  EXPECT_EQ(pos, (std::vector<int>{1, 2}));
  // Clicking the box of heat generator 1.2 in the narrow main view: shifted 200 units right.
  const CNavPosM* box = nullptr;
  for (const CNavPosM& m : k.m_lstMarker)
    if (m.m_nTyp == N::TYP_WRZ && m.m_nBelegung == 1 && m.m_nPosition == 2) box = &m;
  ASSERT_NE(box, nullptr);
  int versatz = -200;
  const CNavPosM* t = k.HitTestList(box->m_rc.left + 200 + 5, box->m_rc.top + 5, versatz);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t, box);
  EXPECT_EQ(nav::Prompt(*t), "linke Maustaste -> Eingabe Feuerstätte (Belegung 1.2)");
  // Redrawing starts a fresh list.
  const std::size_t n = k.m_lstMarker.size();
  nav::DrawOnViewMulti(k, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
  EXPECT_EQ(k.m_lstMarker.size(), n);
}

TEST_F(Schema, TheSelectionFrameIsDrawnExceptInTheNoHighlightWindow) {
  N& k = Kopf({1});
  const int fenster = 0;
  k.m_pOhneMarkierung = &fenster;
  Aufzeichnung erst;
  nav::DrawOnViewMulti(k, *doc_, erst, 1250, 1250, nav::Ort::Eingabeseite);
  k.SetNodeKey(N::TYP_WRZ, 1, 1, 1);
  Aufzeichnung seite, haupt;
  nav::DrawOnViewMulti(k, *doc_, seite, 1250, 1250, nav::Ort::Eingabeseite);
  nav::DrawOnViewMulti(k, *doc_, haupt, 1250, 1250, nav::Ort::Hauptansicht, &fenster);
  EXPECT_EQ(seite.rechtecke.size(), erst.rechtecke.size() + 2) << "solid and hatched frame";
  EXPECT_EQ(haupt.rechtecke.size(), erst.rechtecke.size());
}

TEST_F(Schema, PromptsCarryTheIndexAndTheFanReplacesTheChimneyTop) {
  N s(N::NAV_SCHORN_NEU, 2);
  EXPECT_EQ(nav::Prompt(s, false), "linke Maustaste -> Eingabe Schornstein 2");
  N k(N::NAV_KOPF_NEU);
  EXPECT_EQ(nav::Prompt(k, false), "linke Maustaste -> Eingabe Schornsteinkopf 0");
  EXPECT_EQ(nav::Prompt(k, true), "linke Maustaste -> Eingabe Rauchsauger");
  EXPECT_EQ(nav::KlickTyp(k, true), N::TYP_SAUGER);
  EXPECT_EQ(nav::KlickTyp(k, false), N::TYP_KOPF);
  EXPECT_EQ(nav::KlickTyp(s, true), N::TYP_SCHORN);
}

}  // namespace
