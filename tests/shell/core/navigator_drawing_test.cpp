// The schematic drawn through a canvas that records its calls: what is drawn where for the
// layouts that differ (no chimney section, trouser piece, entry angles, selection, caption,
// multiple occupancies), the hit rectangles and markers the drawing leaves, and the window
// arithmetic of the hit tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "exchange/report_print_job.h"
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
  void SetPen(const rep::Pen& p) override { stift = p; }
  void SetBrush(const rep::Brush& b) override { pinsel = b; }
  void SetFont(const rep::Font& f) override { schrift = f; }
  void SetTextColour(rep::Colour) override {}
  void ClipTo(const rep::Rect&) override {}
  void DrawLine(rep::Point a, rep::Point b) override {
    linien.push_back({a, b});
    linienStifte.push_back(stift);
  }
  void DrawPolyline(const std::vector<rep::Point>& p) override {
    ++polylinien, Nimm(p);
    polylinienListe.push_back({p, stift});
  }
  void DrawPolygon(const std::vector<rep::Point>& p) override {
    ++polygone;
    if (pinsel.hatch != rep::Hatch::None) ++schraffiert;
    Nimm(p);
    flaechen.push_back({p, pinsel});
  }
  void DrawRectangle(const rep::Rect& r) override {
    rechtecke.push_back(r);
    if (pinsel.hatch != rep::Hatch::None) ++schraffiert;
    flaechen.push_back({{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}, pinsel});
  }
  void DrawEllipse(const rep::Rect& r) override { ellipsen.push_back(r); }
  void DrawText(std::string_view t, rep::Point at, int) override {
    texte.emplace_back(t);
    textHoehen.push_back(schrift.height);
    textOrte.push_back(at);
    textSchriften.push_back(schrift.face);
    if (schrift.angle == 90) ++gedreht;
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

  // A filled shape as drawn: its corners and the brush it was filled with.
  struct Flaeche {
    std::vector<rep::Point> ecken;
    rep::Brush pinsel;
  };
  struct Linienzug {
    std::vector<rep::Point> punkte;
    rep::Pen stift;
  };
  // The face of the font the text was written in.
  std::string SchriftVon(const std::string& t) const {
    for (std::size_t i = 0; i < texte.size(); ++i)
      if (texte[i] == t) return textSchriften[i];
    return {};
  }

  int saves = 0, restores = 0, polylinien = 0, polygone = 0, schraffiert = 0, gedreht = 0;
  rep::Brush pinsel;
  rep::Pen stift;
  rep::Font schrift;
  std::vector<Flaeche> flaechen;
  std::vector<Linienzug> polylinienListe;
  std::vector<rep::Pen> linienStifte;
  std::vector<rep::Rect> ellipsen;
  std::vector<rep::Point> textOrte;
  std::vector<std::string> textSchriften;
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

namespace {

// The drawers registered at start-up: the report's metafile picture holds its two marker texts,
// only for a tree with a chimney section; the fan drawer registered before is kept.
TEST_F(Schema, RegisteredDrawersFillTheReportObjects) {
  CReportZeichner vorher;
  int sauger = 0;
  vorher.sauger = [&sauger](CZenthorDoc&, rep::Canvas&, const rep::Rect&) { ++sauger; };
  const CReportZeichner alt = SetReportZeichner(vorher);
  nav::RegistriereReportZeichner();
  const CReportZeichner& z = GetReportZeichner();
  ASSERT_TRUE(z.schema && z.schemaMehrfach && z.metafile && z.sauger);
  Aufzeichnung fan;
  z.sauger(*doc_, fan, {0, 0, 10, 10});
  EXPECT_EQ(sauger, 1);

  Einfach(0, 0);
  Aufzeichnung meta;
  z.metafile(*doc_, meta, {0, 0, 1700, 800}, 0);
  EXPECT_EQ(meta.texte.size(), 2u);
  Aufzeichnung schema;
  z.schema(*doc_, schema, {0, 0, 1700, 800}, 0);
  EXPECT_TRUE(schema.Hat("Abschnitt 1"));
  // The single drawer leaves a multiple occupancy alone and the other way round.
  Aufzeichnung mf;
  z.schemaMehrfach(*doc_, mf, {0, 0, 1700, 1400}, 0);
  EXPECT_EQ(mf.Aufrufe(), 0u);

  CNavigate::DeleteTree(doc_->m_pNavigator);
  doc_->m_pNavigator = std::make_unique<N>(N::NAV_KOPF_NEU, 0, &doc_->m_SKopf);
  Aufzeichnung leer;
  z.metafile(*doc_, leer, {0, 0, 1700, 800}, 0);
  EXPECT_EQ(leer.Aufrufe(), 0u) << "no chimney section, no picture";
  SetReportZeichner(alt);
}

}  // namespace

namespace {

// A concentric section gets its liner beside the flue and thin walls; an annular gap adds the
// gap strips, filled and hatched.
TEST_F(Schema, ConcentricSectionsShowTheirLinerAndAnnularGap) {
  Einfach(0, 0);
  CSchorn* s = doc_->m_arrSchorn.Get(0);
  auto zeichne = [&] {
    Aufzeichnung c;
    nav::DrawOnView(*doc_->m_pNavigator, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    return c;
  };
  s->m_nArt = 0;
  const Aufzeichnung einfach = zeichne();
  s->m_nArt = 1;
  s->m_s2.m_dWert = 0;
  const Aufzeichnung konz = zeichne();
  EXPECT_EQ(konz.rechtecke.size(), einfach.rechtecke.size() + 2) << "two liner walls";
  s->m_s2.m_dWert = 0.01;
  const Aufzeichnung spalt = zeichne();
  EXPECT_EQ(spalt.rechtecke.size(), konz.rechtecke.size() + 4) << "two gap strips, filled and hatched";
  EXPECT_GT(spalt.schraffiert, konz.schraffiert);
}

}  // namespace

namespace {

// A knee among a section's resistances bends the chimney: its section reaches 81 units to the
// left, and the part above the knee stands 50 units further right.
TEST_F(Schema, ABentChimneyStepsRightAboveItsKnee) {
  auto kopfLinks = [&](bool knie) {
    Einfach(0, 0);
    doc_->m_arrSchorn.Get(0)->m_Zeta.m_Eintrag[0].m_nTyp = knie ? 1 : 0;
    Aufzeichnung c;
    nav::DrawOnView(*doc_->m_pNavigator, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    const CNavRect s = Finde(N::TYP_SCHORN, 1)->m_rcHit;
    return std::pair{s.left, doc_->m_pNavigator->m_rcHit.left};
  };
  const auto [sGerade, kGerade] = kopfLinks(false);
  const auto [sKnie, kKnie] = kopfLinks(true);
  EXPECT_EQ(sGerade - sKnie, 50) << "x - 81 instead of x - 31";
  EXPECT_EQ(kKnie - kGerade, 50);
}

}  // namespace

namespace {

// Every structure the building makes draws on screen and on paper: the canvas state is balanced,
// every element that reacts to clicks has been given an area inside the navigator square, and the
// trouser piece and junctions none.
TEST_F(Schema, EveryStructureVariantDrawsWithAreasForItsElements) {
  struct Fall {
    int abschnitte, absVerb, wrz, hose, nebenOrt, wt, aufsatz, abluft;
  };
  const Fall faelle[] = {
      {0, 0, 0, 0, -1, 0, 0, 0}, {1, 1, 0, 0, -1, 0, 0, 0},  {2, 2, 0, 1, -1, 0, 0, 0}, {1, 0, 0, 2, -1, 0, 0, 0},
      {0, 0, 0, 0, 1, 0, 0, 0},  {0, 1, 0, 0, 2, 0, 0, 0},   {1, 0, 0, 0, 3, 0, 0, 0},  {1, 0, 0, 0, 5, 0, 0, 0},
      {1, 1, 0, 0, -1, 1, 0, 0}, {1, 0, 0, 0, -1, 2, 0, 0},  {1, 0, 0, 0, -1, 0, 1, 0}, {0, 0, 0, 0, -1, 0, 0, 1},
      {0, 1, 2, 0, -1, 0, 0, 0}, {1, -1, 0, 0, -1, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.abschnitte << "/" << f.absVerb << "/" << f.wrz << " hose " << f.hose
                                      << " neben " << f.nebenOrt << " wt " << f.wt << " aufsatz " << f.aufsatz
                                      << " abluft " << f.abluft);
    doc_ = std::make_unique<CZenthorDoc>();
    CAufBauE& a = doc_->m_AufBau;
    doc_->m_nBelegungsArt = 0;
    a.m_AbsSchorn.m_nWert = std::int16_t(f.abschnitte);
    a.m_AbsVerb.m_nWert = std::int16_t(f.absVerb);
    a.m_AnzWrz.m_nWert = std::int16_t(f.wrz);
    a.m_Hosenstueck.m_nWert = std::int16_t(f.hose);
    a.m_Nebenluft.m_nWert = f.nebenOrt >= 0 ? 1 : 0;
    a.m_NebenluftOrt.m_nWert = std::int16_t(std::max(f.nebenOrt, 0));
    a.m_WTauscher.m_nWert = std::int16_t(f.wt);
    a.m_Aufsatz.m_nWert = std::int16_t(f.aufsatz);
    a.m_AbgasAbluft.m_nWert = std::int16_t(f.abluft);
    a.SetAnordnung(0x10000000);
    doc_->BuildStructure();
    ASSERT_TRUE(doc_->m_pNavigator);
    N& w = *doc_->m_pNavigator;
    Aufzeichnung schirm;
    nav::DrawOnView(w, *doc_, schirm, 1250, 1250, nav::Ort::Hauptansicht);
    EXPECT_EQ(schirm.saves, schirm.restores);
    w.FuerAlle([&](const N& k) {
      const bool zweitesBein = f.hose == 1 && k.m_nTyp == N::TYP_ROHR && k.m_nNummer == 3;
      if (k.m_nArt == N::NAV_HOSE_NEU || k.m_nArt == N::NAV_ABZWEIGE || zweitesBein) {
        EXPECT_TRUE(k.m_rcHit.IstLeer()) << k.m_nArt;
        return;
      }
      EXPECT_FALSE(k.m_rcHit.IstLeer()) << "kind " << k.m_nArt << " number " << k.m_nNummer;
      EXPECT_GE(k.m_rcHit.left, -100) << k.m_nArt;
      EXPECT_LE(k.m_rcHit.right, 1350) << k.m_nArt;
      EXPECT_GE(k.m_rcHit.top, 0) << k.m_nArt;
      EXPECT_LE(k.m_rcHit.bottom, 1250) << k.m_nArt;
    });
    Aufzeichnung papier;
    nav::RenderToPrinter(w, *doc_, papier, {0, 0, 1700, 800});
    EXPECT_EQ(papier.saves, papier.restores);
    EXPECT_TRUE(papier.invertiert.empty());
  }
}

}  // namespace

namespace {

// Multiple occupancies of every connection kind: each heat generator gets its marker inside the
// frame, the connecting pieces positions within the occupancy's count, the canvas state balances.
TEST_F(Schema, EveryConnectionKindOfAMultipleOccupancyGetsItsMarkers) {
  struct Fall {
    std::vector<int> wrz;
    int anschluss;
  };
  const Fall faelle[] = {{{2, 3, 1}, 0}, {{2, 3, 1}, 1}, {{2, 2}, 2}, {{4, 1, 1, 1, 1}, 1}, {{1, 1, 1, 1, 1, 1, 2}, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.wrz.size() << " occupancies, connection " << f.anschluss);
    doc_ = std::make_unique<CZenthorDoc>();
    CAufBauE& a = doc_->m_AufBau;
    doc_->m_nBelegungsArt = 1;
    a.SetzeAnzahlen(std::max(int(f.wrz.size()), a.GetBelegAnzahl()), std::max(4, a.GetPlatzAnzahl()));
    a.m_Belegungen.m_nWert = std::int16_t(f.wrz.size());
    int summe = 0;
    for (std::size_t j = 0; j < f.wrz.size(); ++j) {
      a.m_AnzWaerme[j].m_nWert = std::int16_t(f.wrz[j]);
      a.m_Anschluss[j].m_nWert = std::int16_t(f.anschluss);
      summe += f.wrz[j];
    }
    a.m_AbsSchorn.m_nWert = 1;
    doc_->BuildStructureMulti();
    ASSERT_TRUE(doc_->m_pNavigator);
    N& k = *doc_->m_pNavigator;
    ASSERT_EQ(k.m_arrBelegungWrz, f.wrz);
    const int e = nav::AusdehnungMehrfach(int(f.wrz.size()));
    for (nav::Ort ort : {nav::Ort::Hauptansicht, nav::Ort::Eingabeseite}) {
      Aufzeichnung c;
      nav::DrawOnViewMulti(k, *doc_, c, e, e, ort);
      EXPECT_EQ(c.saves, c.restores);
      int wrz = 0;
      for (const CNavPosM& m : k.m_lstMarker) {
        EXPECT_FALSE(m.m_rc.IstLeer()) << m.m_nTyp;
        EXPECT_GE(m.m_rc.left, -e) << m.m_nTyp;
        EXPECT_LE(m.m_rc.right, e) << m.m_nTyp;
        EXPECT_GE(m.m_rc.top, 0) << m.m_nTyp;
        EXPECT_LE(m.m_rc.bottom, e) << m.m_nTyp;
        if (m.m_nTyp == N::TYP_WRZ) {
          ++wrz;
          EXPECT_GE(m.m_nPosition, 1);
          EXPECT_LE(m.m_nPosition, f.wrz[std::size_t(m.m_nBelegung - 1)]);
        }
        if (m.m_nTyp == N::TYP_ROHR) {
          const int n = f.wrz[std::size_t(m.m_nBelegung - 1)];
          EXPECT_GE(m.m_nPosition, 0);
          EXPECT_LE(m.m_nPosition, 2 * n) << "occupancy " << m.m_nBelegung;
        }
      }
      EXPECT_EQ(wrz, summe);
    }
  }
}

}  // namespace

namespace {

// A navigator point in a 1250-pixel window: one pixel per unit, y turned up.
rep::Point Nav(double x, double y) { return {x, 1250 - y}; }

// Whether a point lies inside a polygon (even-odd rule).
bool Innen(const std::vector<rep::Point>& e, rep::Point p) {
  bool innen = false;
  for (std::size_t i = 0, j = e.size() - 1; i < e.size(); j = i++)
    if ((e[i].y > p.y) != (e[j].y > p.y) && p.x < (e[j].x - e[i].x) * (p.y - e[i].y) / (e[j].y - e[i].y) + e[i].x)
      innen = !innen;
  return innen;
}

bool Gefuellt(const rep::Brush& b, rep::Colour c) { return !b.hollow && b.hatch == rep::Hatch::None && b.colour == c; }

// Whether a solid fill of that colour covers the point.
bool Bedeckt(const Aufzeichnung& a, rep::Point p, rep::Colour c) {
  for (const auto& f : a.flaechen)
    if (Gefuellt(f.pinsel, c) && Innen(f.ecken, p)) return true;
  return false;
}

constexpr rep::Colour kRotFarbe{255, 0, 0, 255};
constexpr rep::Colour kGrauFarbe{192, 192, 192, 255};

// The wall stands left of the chimney when three quarters of the chimney's outer surface are in
// the open air (summed over the sections, one decimal) or the installation is at the outer wall;
// with overpressure the lowest section's kind sets the depth, and the option adds the brackets.
TEST_F(Schema, TheBuildingWallFollowsTheOpenAirShareAndThePressureMode) {
  struct Fall {
    double frei1, frei2;  // open-air share of the two sections [%]
    int lage, druck;
    bool konz, knie;
    double w, e;   // wall x and eaves depth
    int konsolen;  // brackets drawn
    double ueber;  // how far the top bracket reaches right of the wall
  };
  const Fall faelle[] = {
      {0, 0, 0, 0, false, false, 1200, 550, 0, 0},     {40, 35, 0, 0, false, false, 910, 250, 0, 0},
      {40, 34.9, 0, 0, false, false, 1200, 550, 0, 0}, {0, 0, 1, 0, false, false, 910, 250, 0, 0},
      {0, 0, 2, 0, false, false, 900, 240, 0, 0},      {80, 0, 2, 0, false, false, 910, 250, 0, 0},
      {0, 0, 0, 1, false, false, 1200, 550, 0, 0},     {50, 50, 0, 1, true, false, 910, 250, 0, 0},
      {50, 50, 0, 1, false, false, 900, 240, 0, 0},    {0, 0, 2, 1, false, false, 900, 240, 3, 83},
      {0, 0, 1, 1, true, false, 910, 250, 3, 83},      {0, 0, 1, 1, false, true, 900, 240, 3, 90},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "shares " << f.frei1 << "/" << f.frei2 << " position " << f.lage
                                      << " overpressure " << f.druck << " concentric " << f.konz << " knee " << f.knie);
    doc_ = std::make_unique<CZenthorDoc>();
    N& w = Einfach(1, 0);
    doc_->m_AufBau.m_Lage.m_nWert = std::int16_t(f.lage);
    doc_->m_AufBau.m_Betriebsart.m_nWert = std::int16_t(f.druck);
    doc_->m_arrSchorn.Get(0)->m_fF.m_dWert = f.frei1;
    doc_->m_arrSchorn.Get(1)->m_fF.m_dWert = f.frei2;
    doc_->m_arrSchorn.Get(0)->m_nArt = f.konz ? 1 : 0;
    doc_->m_arrSchorn.Get(0)->m_Zeta.m_Eintrag[0].m_nTyp = f.knie ? 1 : 0;
    Aufzeichnung c;
    nav::DrawOnView(w, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    // Wall, ground, two ceilings and roof, each filled and hatched over.
    ASSERT_GE(c.flaechen.size(), 10u);
    EXPECT_EQ(c.flaechen[0].ecken[0].x, f.w);
    EXPECT_EQ(c.flaechen[0].ecken[2].x, f.w - 10);
    EXPECT_EQ(c.flaechen[4].ecken[1].x, f.w - f.e) << "ceiling";
    EXPECT_EQ(c.flaechen[8].ecken[0].x, f.w + 50) << "roof";
    int konsolen = 0;
    double rechts = 0;
    for (std::size_t i = 0; i < c.linien.size(); ++i) {
      const auto& [a, b] = c.linien[i];
      if (c.linienStifte[i].width != 10 || a.y != b.y) continue;
      ++konsolen;
      EXPECT_EQ(a.x, f.w);
      if (a.y == Nav(0, 700).y) rechts = b.x;
    }
    EXPECT_EQ(konsolen, f.konsolen);
    if (f.konsolen > 0) {
      EXPECT_EQ(rechts, f.w + f.ueber);
    }
  }
}

// Behind a trouser piece in the connecting piece the chimney stands as two columns of one leg
// each, the flue 25 units wide; the lower pipe leg enters the first column, the upper one runs on
// behind it into the second. Other installations keep the 50-unit flue.
TEST_F(Schema, ATrouserPieceInTheConnectingPieceSplitsTheFlueIntoLegsOf25Units) {
  struct Fall {
    int hose;
    double flue;                                // flue width per column
    std::vector<std::pair<int, double>> offen;  // column (0, 1) and height of an opening in its left wall
    std::vector<std::pair<int, double>> zu;     // ... and of a closed wall
  };
  // The boiler leaves the cursor at 160: a pipe hangs 50 below it, a leg 23 below its top.
  const Fall faelle[] = {
      {0, 50, {{0, 135}}, {{0, 200}}},
      {1, 25, {{0, 100}, {1, 150}}, {{0, 150}, {1, 100}, {0, 200}}},
      {2, 50, {{0, 135}}, {{0, 200}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "trouser piece " << f.hose);
    doc_ = std::make_unique<CZenthorDoc>();
    Einfach(1, f.hose == 1 ? 2 : 0, f.hose);
    doc_->m_arrSchorn.Get(0)->m_Winkel.m_dWert = 90;
    Aufzeichnung c;
    nav::DrawOnView(*doc_->m_pNavigator, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    // The hit rectangle of a column reaches 31 units left of its flue; the last pass is the
    // second column, 120 units right of the first.
    const double x1 = Finde(N::TYP_SCHORN, 1)->m_rcHit.left + 31 - (f.hose != 0 ? 120 : 0);
    const CNavRect oben = Finde(N::TYP_SCHORN, 2)->m_rcHit;
    const double ym = (oben.top + oben.bottom) / 2.0;
    for (int spalte = 0; spalte < (f.hose != 0 ? 2 : 1); ++spalte) {
      const double x = x1 + 120 * spalte;
      EXPECT_TRUE(Bedeckt(c, Nav(x - 3, ym), kRotFarbe)) << "left wall of column " << spalte;
      EXPECT_FALSE(Bedeckt(c, Nav(x + 3, ym), kRotFarbe)) << "flue of column " << spalte;
      EXPECT_FALSE(Bedeckt(c, Nav(x + f.flue - 3, ym), kRotFarbe)) << "flue of column " << spalte;
      EXPECT_TRUE(Bedeckt(c, Nav(x + f.flue + 3, ym), kRotFarbe)) << "right wall of column " << spalte;
      EXPECT_TRUE(Bedeckt(c, Nav(x + 78, ym), kRotFarbe)) << "the column keeps its outline";
    }
    for (auto [spalte, y] : f.offen)
      EXPECT_FALSE(Bedeckt(c, Nav(x1 + 120 * spalte - 20, y), kRotFarbe)) << "opening " << spalte << " at " << y;
    for (auto [spalte, y] : f.zu)
      EXPECT_TRUE(Bedeckt(c, Nav(x1 + 120 * spalte - 20, y), kRotFarbe)) << "wall " << spalte << " at " << y;
    // The pipe reaches the flue of the last column it enters.
    double ende = 0;
    for (const auto& fl : c.flaechen)
      if (Gefuellt(fl.pinsel, kGrauFarbe))
        for (const rep::Point& p : fl.ecken) ende = std::max(ende, p.x);
    EXPECT_EQ(ende, x1 + (f.hose == 1 ? 120 : 0));
  }
}

// The flue-gas fan is a symbol of strokes, 50 × 100 units: on the chimney, on each leg of a
// trouser piece, or once over a collector when one fan serves both legs; the attachment then
// gives way to the collector.
TEST_F(Schema, TheFanStandsOnTheChimneyOnEachLegOrOverTheCollector) {
  struct Fall {
    int hose;
    bool gemeinsam;
    int aufsatz;
    int faecher;          // fan symbols (one impeller each)
    double versatz;       // x of the head's hit rectangle from the first column's flue
    bool aufsatzFlaeche;  // the attachment has a hit area
  };
  const Fall faelle[] = {
      {0, false, 0, 1, 0, false}, {0, false, 1, 1, 0, true},  {2, false, 0, 2, 0, false}, {2, true, 0, 1, 60, false},
      {2, false, 1, 2, 0, true},  {2, true, 1, 1, 60, false}, {1, true, 0, 1, 60, false}, {0, true, 0, 1, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "trouser piece " << f.hose << " common " << f.gemeinsam << " attachment "
                                      << f.aufsatz);
    doc_ = std::make_unique<CZenthorDoc>();
    doc_->m_AufBau.m_Aufsatz.m_nWert = std::int16_t(f.aufsatz);
    Einfach(1, f.hose == 1 ? 2 : 0, f.hose);
    doc_->m_Sauger.m_bAktiv = 1;
    doc_->m_Sauger.m_nEingabeStatus = 1;
    doc_->m_Sauger.m_nHose = f.gemeinsam ? 1 : 0;
    Aufzeichnung c;
    N& w = *doc_->m_pNavigator;
    nav::DrawOnView(w, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    EXPECT_EQ(c.ellipsen.size(), std::size_t(f.faecher));
    const double x1 = Finde(N::TYP_SCHORN, 1)->m_rcHit.left + 31 - (f.hose != 0 ? 120 : 0);
    EXPECT_EQ(w.m_rcHit.right - w.m_rcHit.left, 50);
    EXPECT_EQ(w.m_rcHit.bottom - w.m_rcHit.top, 100);
    EXPECT_EQ(w.m_rcHit.left, x1 + f.versatz);
    // Every fan symbol stays inside its 50 × 100 frame.
    for (const rep::Rect& e : c.ellipsen) {
      EXPECT_GE(e.left, x1 + f.versatz - 1);
      EXPECT_LE(e.right, x1 + f.versatz + 120 * (f.faecher - 1) + 51);
    }
    N* aufsatz = Finde(N::TYP_SCHORN, 3);
    if (f.aufsatz != 0) {
      ASSERT_NE(aufsatz, nullptr);
      EXPECT_EQ(!aufsatz->m_rcHit.IstLeer(), f.aufsatzFlaeche);
    }
    Aufzeichnung papier;
    nav::RenderToPrinter(w, *doc_, papier, {0, 0, 1700, 800});
    EXPECT_TRUE(papier.Hat("Rauchsauger"));
  }
}

// The large caption of the input page's navigator uses a face with Cyrillic letters when the
// program runs in Russian.
TEST_F(Schema, TheCaptionTakesAFaceWithCyrillicForRussian) {
  struct Fall {
    const char* sprache;
    const char* schrift;
  };
  const Fall faelle[] = {{"", "Arial"}, {"DEU", "Arial"}, {"RUS", "Liberation Sans"}};
  N& w = Einfach(0, 0);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sprache);
    EXPECT_EQ(nav::UeberschriftSchriftart(f.sprache), f.schrift);
    std::ofstream((dir_ / "qk13384.INI").string()) << "[Global]\nSprachKZ=" << f.sprache << "\n";
    plat::FlushProfileCache();
    Aufzeichnung einfach;
    nav::DrawOnView(w, *doc_, einfach, 600, 600, nav::Ort::Eingabeseite);
    EXPECT_EQ(einfach.SchriftVon("Navigator"), f.schrift);
    N& k = Kopf({1, 2});
    Aufzeichnung mehrfach;
    nav::DrawOnViewMulti(k, *doc_, mehrfach, 600, 600, nav::Ort::Eingabeseite);
    EXPECT_EQ(mehrfach.SchriftVon("Navigator"), f.schrift);
  }
}

}  // namespace

namespace {

// A multiple occupancy built by the document with the connection kind for every occupancy.
N& Mehrfach(std::unique_ptr<CZenthorDoc>& doc, const std::vector<int>& wrz, int anschluss) {
  doc = std::make_unique<CZenthorDoc>();
  CAufBauE& a = doc->m_AufBau;
  doc->m_nBelegungsArt = 1;
  a.SetzeAnzahlen(std::max(int(wrz.size()), a.GetBelegAnzahl()), std::max(4, a.GetPlatzAnzahl()));
  a.m_Belegungen.m_nWert = std::int16_t(wrz.size());
  for (std::size_t j = 0; j < wrz.size(); ++j) {
    a.m_AnzWaerme[j].m_nWert = std::int16_t(wrz[j]);
    a.m_Anschluss[j].m_nWert = std::int16_t(anschluss);
  }
  a.m_AbsSchorn.m_nWert = 1;
  doc->BuildStructureMulti();
  EXPECT_TRUE(doc->m_pNavigator);
  return *doc->m_pNavigator;
}

// A collector (connection kind 1) runs 30 units past its last riser, which leaves it from below;
// the other kinds turn from the horizontal straight into each riser.
TEST_F(Schema, TheCollectorOfConnectionKindOneRunsPastItsLastRiser) {
  struct Fall {
    std::vector<int> wrz;
    int anschluss;
    int stummel;  // collectors with an end beyond the riser
  };
  const Fall faelle[] = {
      {{2}, 0, 0}, {{2}, 1, 1}, {{3, 2}, 1, 2}, {{2, 1}, 1, 1}, {{4, 2, 1, 1, 1}, 1, 2}, {{2}, 2, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.wrz.size() << " occupancies, connection " << f.anschluss);
    N& k = Mehrfach(doc_, f.wrz, f.anschluss);
    Aufzeichnung c;
    nav::DrawOnViewMulti(k, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    int stummel = 0;
    for (std::size_t i = 0; i < c.linien.size(); ++i) {
      const auto& [a, b] = c.linien[i];
      const rep::Pen& p = c.linienStifte[i];
      if (a.y != b.y || std::abs(b.x - a.x) != 140 || p.width != 24) continue;
      ++stummel;
      // The grey core runs as far; the riser stands 110 units out and hangs 50 down.
      const double s = b.x > a.x ? 1 : -1;
      bool grau = false, steig = false;
      for (std::size_t j = 0; j < c.linien.size(); ++j) {
        const auto& [g1, g2] = c.linien[j];
        if (c.linienStifte[j].width == 20 && g1.x == a.x && g1.y == a.y && g2.x == b.x && g2.y == b.y) grau = true;
        if (c.linienStifte[j].width == 24 && g1.x == a.x + 110 * s && g2.x == g1.x && g1.y == a.y && g2.y == a.y + 50)
          steig = true;
      }
      EXPECT_TRUE(grau);
      EXPECT_TRUE(steig);
    }
    EXPECT_EQ(stummel, f.stummel);
  }
}

// Each heat-generator box carries the label, fuel-group fill and values of the heat generator a
// click on it opens; the box texts are 16 units high below eight occupancies and 25 from eight on.
TEST_F(Schema, HeatGeneratorBoxesAreLabelledWithThePositionTheirClickOpens) {
  struct Fall {
    std::vector<int> wrz;
    double schrift;
  };
  const Fall faelle[] = {{{2, 3, 1}, 16}, {{4, 1}, 16}, {{1, 2, 1, 1, 1, 1, 1, 1}, 25}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.wrz.size() << " occupancies");
    N& k = Mehrfach(doc_, f.wrz, 0);
    const int e = nav::AusdehnungMehrfach(int(f.wrz.size()));
    Aufzeichnung c;
    nav::DrawOnViewMulti(k, *doc_, c, e, e, nav::Ort::Hauptansicht);
    const double shift = k.m_bBreit ? 0 : 200;
    int boxen = 0;
    for (const CNavPosM& m : k.m_lstMarker) {
      if (m.m_nTyp != N::TYP_WRZ) continue;
      ++boxen;
      const std::string soll = std::to_string(m.m_nBelegung) + "." + std::to_string(m.m_nPosition);
      bool gefunden = false;
      for (std::size_t i = 0; i < c.texte.size(); ++i)
        // Marker rectangles hold whole units.
        if (c.textOrte[i].x == shift + m.m_rc.left + 40 && std::abs(c.textOrte[i].y - m.m_rc.top) <= 0.5) {
          EXPECT_EQ(c.texte[i], soll);
          EXPECT_EQ(c.textHoehen[i], f.schrift);
          gefunden = true;
        }
      EXPECT_TRUE(gefunden) << soll;
    }
    EXPECT_GT(boxen, 0);
  }
}

// The chimney top over a multiple occupancy: grey strokes down to 105 and 115 for head kind 1,
// to 205 on both sides for the others.
TEST_F(Schema, TheChimneyTopOfAMultipleOccupancyHangsByItsHeadKind) {
  struct Fall {
    int kopf;
    double links, rechts;
  };
  const Fall faelle[] = {{1, 105, 115}, {2, 205, 205}, {3, 205, 205}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kopf);
    N& k = Mehrfach(doc_, {1, 1}, 0);
    doc_->m_SKopf.m_wDaemmArt.m_nWert = std::int16_t(f.kopf);
    Aufzeichnung c;
    nav::DrawOnViewMulti(k, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    int zuege = 0;
    for (const auto& z : c.polylinienListe) {
      if (z.stift.colour != rep::Colour{128, 128, 128, 255} || z.punkte.size() != 4) continue;
      ++zuege;
      EXPECT_EQ(z.stift.width, 20);
      EXPECT_EQ(z.punkte.front().y, f.links);
      EXPECT_EQ(z.punkte[1].y, 50);
      EXPECT_EQ(z.punkte.back().y, f.rechts);
    }
    EXPECT_EQ(zuege, 1);
    EXPECT_EQ(k.m_lstMarker.front().m_nTyp, N::TYP_KOPF);
  }
}

}  // namespace

namespace {

// Text boxes of the report: line ends, tabs expanded to stops of eight average characters (10
// units each on the recording canvas), words wrapped at the width, a long word alone.
TEST_F(Schema, TextBoxLinesExpandTabsAndWrapWords) {
  struct Fall {
    const char* text;
    double breite;
    bool umbruch;
    std::vector<std::string> zeilen;
  };
  const Fall faelle[] = {
      {"", 100, true, {""}},
      {"eins\r\nzwei\ndrei", 1000, false, {"eins", "zwei", "drei"}},
      {"a\tb", 1000, false, {"a       b"}},
      {"Druck :\t\terfüllt", 1000, false, {"Druck :         erfüllt"}},  // 70 → 80 → 160
      {"der Schornstein steht im Freien", 100, true, {"der", "Schornstein", "steht im", "Freien"}},
      {"der Schornstein steht im Freien", 100, false, {"der Schornstein steht im Freien"}},
      {"kurz\r\nein langer Satz", 90, true, {"kurz", "ein", "langer", "Satz"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Aufzeichnung c;
    EXPECT_EQ(nav::TextZeilen(c, f.text, f.breite, f.umbruch), f.zeilen);
  }
}

// The report's occupancy sketch of the bundled sample writes each storey's section data upwards
// in the chimney, numbers the sections above the storeys, and writes no control characters.
TEST_F(Schema, TheOccupancySketchWritesSectionDataUpwardsAndNoControlCharacters) {
  doc_ = std::make_unique<CZenthorDoc>(CZenthorDoc::Art::Kopie);
  doc_->OnOpenDocument(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3");
  ASSERT_TRUE(doc_->IsMehrfach());
  ASSERT_TRUE(doc_->m_pNavigator);
  Aufzeichnung c;
  nav::RenderSchematic(*doc_->m_pNavigator, *doc_, c, {0, 0, 1700, 1400});
  ASSERT_FALSE(c.texte.empty());
  for (const std::string& t : c.texte) EXPECT_EQ(t.find_first_of("\r\t"), std::string::npos) << t;
  // One upward pair per storey with heat generators.
  int storeys = 0;
  for (int n : doc_->m_pNavigator->m_arrBelegungWrz) storeys += n > 0;
  EXPECT_EQ(c.gedreht, 2 * storeys);
  // The sections above the storeys carry their numbers after the storeys.
  const int oben = int(doc_->QueryFact(32, 0, 0));
  for (int i = 1; i <= oben; ++i) EXPECT_TRUE(c.Hat(std::to_string(storeys + i))) << i;
  EXPECT_TRUE(c.Hat("Funktionstechnische Bewertung"));
}

// The sketch's description (the texts of the chimney, written at its left edge) keeps clear of the
// storeys' heat-generator boxes and connecting-piece texts, however many storeys stand beside it.
TEST_F(Schema, TheOccupancySketchsDescriptionCoversNoHeatGeneratorBox) {
  doc_ = std::make_unique<CZenthorDoc>(CZenthorDoc::Art::Kopie);
  doc_->OnOpenDocument(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3");
  ASSERT_TRUE(doc_->IsMehrfach());
  const std::string beschreibung = doc_->GetSchornsteinText();
  ASSERT_FALSE(beschreibung.empty());
  // The report's sketch area (170 × 140 mm at 20/133 mm, in tenths of a millimetre) and others.
  for (const rep::Rect& flaeche :
       {rep::Rect{200, 1330, 1900, 2730}, rep::Rect{0, 0, 1700, 1400}, rep::Rect{0, 0, 1700, 1100}}) {
    SCOPED_TRACE(::testing::Message() << flaeche.left << "," << flaeche.top << " " << flaeche.bottom);
    Aufzeichnung c;
    nav::RenderSchematic(*doc_->m_pNavigator, *doc_, c, flaeche);
    // The heat-generator boxes: 200 units wide.
    std::vector<rep::Rect> kaesten;
    for (const rep::Rect& r : c.rechtecke)
      if (std::abs(r.Width() - 200) < 0.5) kaesten.push_back(r);
    ASSERT_FALSE(kaesten.empty());
    int zeilen = 0;
    for (std::size_t i = 0; i < c.texte.size(); ++i) {
      // The description: 30-unit texts at the left edge below the heading.
      if (c.textHoehen[i] != 30 || c.textOrte[i].x != flaeche.left || c.textOrte[i].y < flaeche.top + 100) continue;
      ++zeilen;
      const rep::Rect text{c.textOrte[i].x, c.textOrte[i].y, c.textOrte[i].x + 10.0 * double(c.texte[i].size()),
                           c.textOrte[i].y + 30};
      for (const rep::Rect& k : kaesten) {
        const bool ueber = text.left < k.right && text.right > k.left && text.top < k.bottom && text.bottom > k.top;
        EXPECT_FALSE(ueber) << c.texte[i] << " over the box at " << k.left << "," << k.top;
      }
    }
    EXPECT_GT(zeilen, 0) << "the description is written";
  }
}

// Section boxes of the report show at most six lines; the others as many as fit.
TEST_F(Schema, SectionBoxesOfTheReportShowAtMostSixLines) {
  doc_ = std::make_unique<CZenthorDoc>(CZenthorDoc::Art::Kopie);
  doc_->OnOpenDocument(std::string(QK_PROGRAM_DIR) + "/Beispiel.JX1");
  ASSERT_TRUE(doc_->m_pNavigator);
  Aufzeichnung c;
  nav::RenderToPrinter(*doc_->m_pNavigator, *doc_, c, {0, 0, 1700, 800});
  const std::vector<std::string> titel = {"Volllast/Einstellwert", "Abschnitt 1", "Abschnitt 2", "Ergebnis",
                                          "Rauchsauger",           "Hosenstück",  "Teillast"};
  int abschnitte = 0;
  for (std::size_t i = 0; i < c.texte.size(); ++i) {
    if (c.texte[i].rfind("Abschnitt", 0) != 0) continue;
    ++abschnitte;
    // The box's lines follow its title until the next box begins.
    std::vector<double> zeilen;
    for (std::size_t j = i + 1; j < c.texte.size(); ++j) {
      if (std::find(titel.begin(), titel.end(), c.texte[j]) != titel.end() || c.texte[j].size() == 1) break;
      if (std::find(zeilen.begin(), zeilen.end(), c.textOrte[j].y) == zeilen.end()) zeilen.push_back(c.textOrte[j].y);
    }
    EXPECT_GE(zeilen.size(), 1u);
    EXPECT_LE(zeilen.size(), 6u);
  }
  EXPECT_GE(abschnitte, 2);
}

}  // namespace

namespace {

// The chimney sections above the storeys are numbered on from the last occupancy, also when that
// occupancy has no heat generator and draws no storey: the numbers name the document's sections.
TEST_F(Schema, SectionsAboveTheStoreysAreNumberedOnFromTheLastOccupancy) {
  struct Fall {
    std::vector<int> wrz;
    std::vector<int> nummern;
  };
  const Fall faelle[] = {{{1, 1}, {3}}, {{1, 1, 0}, {4}}, {{0, 2, 0, 0}, {5}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.wrz.size() << " occupancies");
    N& k = Mehrfach(doc_, f.wrz, 0);
    Aufzeichnung c;
    nav::DrawOnViewMulti(k, *doc_, c, 1250, 1250, nav::Ort::Hauptansicht);
    std::vector<int> nummern;
    for (const CNavPosM& m : k.m_lstMarker)
      if (m.m_nTyp == N::TYP_SCHORN && m.m_nBelegung > int(f.wrz.size())) nummern.push_back(m.m_nBelegung);
    EXPECT_EQ(nummern, f.nummern);
    for (int n : nummern) {
      bool gibt = false;
      for (int i = 0; i < doc_->m_arrSchorn.GetSize(); ++i) gibt = gibt || doc_->m_arrSchorn.Get(i)->m_nBelegung == n;
      EXPECT_TRUE(gibt) << n;
      Aufzeichnung bericht;
      nav::RenderSchematic(k, *doc_, bericht, {0, 0, 1700, 1400});
      EXPECT_TRUE(bericht.Hat(std::to_string(n)));
    }
  }
}

}  // namespace

namespace {

// The chimney top's side walls hang from the top: short for head kinds 1 and 3, 290 units
// otherwise; yellow under a green cross hatch in colour, white under it in black and white.
TEST_F(Schema, TheChimneyTopsSideWallsHangByHeadKindAndPrintWhiteInBlackAndWhite) {
  struct Fall {
    int kopf;
    bool farbe;
    double links, rechts;  // lengths of the left and right wall [navigator units]
  };
  const Fall faelle[] = {{1, true, 65, 120}, {3, false, 65, 120}, {2, true, 290, 290}, {4, false, 290, 290}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "head kind " << f.kopf << " colour " << f.farbe);
    std::ofstream((dir_ / "qk13384.INI").string()) << "[LuL]\nFarbe=" << (f.farbe ? 1 : 0) << "\n";
    plat::FlushProfileCache();
    doc_ = std::make_unique<CZenthorDoc>();
    N& w = Einfach(0, 0);
    doc_->m_SKopf.m_wDaemmArt.m_nWert = std::int16_t(f.kopf);
    // A report of 1250 × 1250 units: one unit each, y down from the top.
    Aufzeichnung c;
    nav::RenderToPrinter(w, *doc_, c, {0, 0, 1250, 1250});
    const rep::Colour grund = f.farbe ? rep::Colour{255, 255, 0, 255} : rep::Colour{255, 255, 255, 255};
    std::vector<double> laengen;
    for (std::size_t i = 0; i + 1 < c.flaechen.size(); ++i) {
      const auto& a = c.flaechen[i];
      const double breite = a.ecken[1].x - a.ecken[0].x;
      if (breite != 8 || !Gefuellt(a.pinsel, grund)) continue;
      laengen.push_back(a.ecken[2].y - a.ecken[0].y);
    }
    ASSERT_EQ(laengen.size(), 2u);
    EXPECT_EQ(laengen[0], f.links);
    EXPECT_EQ(laengen[1], f.rechts);
    // Each wall is hatched over in green with a cross hatch.
    int schraffuren = 0;
    for (const auto& a : c.flaechen)
      if (a.pinsel.hatch == rep::Hatch::Cross && a.pinsel.colour == rep::Colour{0, 128, 0, 255} &&
          a.ecken[1].x - a.ecken[0].x == 8)
        ++schraffuren;
    EXPECT_EQ(schraffuren, 2);
  }
}

}  // namespace
