#include "shell/core/value_balloon.h"

#include <gtest/gtest.h>

#include "foundation/quarn_base.h"
#include "tests/support/recording_canvas.h"

namespace {

using qktest::Aufruf;
using qktest::RecordingCanvas;

// A module that lists the lines it was given, numbered from 0 (or from `ab`).
class Modul : public CQUARNBase {
 public:
  std::vector<CWerteZeile> zeilen;
  int zaehler = -1;
  int aufrufe = 0;
  bool endlos = false;
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override { return topic_; }
  int fnPlausi(std::string*, CFehlerListe*) override { return 0; }
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int, int) override {
    ++aufrufe;
    if (cursor == nullptr) {
      cursor = &zaehler;
      zaehler = -1;
    }
    const int i = ++*cursor;
    if (endlos) {
      label = "x";
      wert = "1";
      einheit.clear();
      return 1;
    }
    if (i >= 100 && i - 100 < int(hinten.size())) {
      label = hinten[i - 100].label, wert = hinten[i - 100].wert, einheit = hinten[i - 100].einheit;
      return 1;
    }
    if (i >= int(zeilen.size())) return 0;
    label = zeilen[i].label, wert = zeilen[i].wert, einheit = zeilen[i].einheit;
    return 1;
  }
  std::vector<CWerteZeile> hinten;  // lines from 100 on

 private:
  std::string topic_;
};

TEST(WerteInfo, LinesAreTrimmedAndEmptyOnesDropped) {
  Modul m;
  m.zeilen = {{"V  ", "212.10 ", "m³/h\t"}, {"", "", ""}, {"Kopf", "", ""}, {"P", "87.05", "Pa"}};
  CWndWerteInfo b;
  b.SammleZeilen(m, 0, 1);
  ASSERT_EQ(b.m_Zeilen.size(), 3u);
  EXPECT_EQ(b.m_Zeilen[0].label, "V");
  EXPECT_EQ(b.m_Zeilen[0].wert, "212.10");
  EXPECT_EQ(b.m_Zeilen[0].einheit, "m³/h");
  EXPECT_EQ(b.m_Zeilen[1].label, "Kopf");
  // a module that never ends its list stops at the limit
  Modul endlos;
  endlos.endlos = true;
  b.SammleZeilen(endlos, 0, 1);
  EXPECT_EQ(int(b.m_Zeilen.size()), CWndWerteInfo::kMaxZeilen);
}

TEST(WerteInfo, KindSevenListsOnlyItsLinesFromHundredOn) {
  Modul m;
  m.zeilen = {{"a", "1", ""}, {"b", "2", ""}, {"c", "3", ""}};
  m.hinten = {{"h", "100", "Pa"}};
  CWndWerteInfo b;
  b.SammleZeilen(m, 0, 7);
  ASSERT_EQ(b.m_Zeilen.size(), 1u);
  EXPECT_EQ(b.m_Zeilen[0].wert, "100");
  EXPECT_EQ(m.aufrufe, 3);  // line 0 dropped, then 100, then the end
}

struct Platz {
  const char* name;
  CDiagRect modul;  // layout units, y up
  int zeilen;
  CDiagRect erwartet;
  int seite, verschiebung;
};

TEST(WerteInfo, PlacedAboveAWideModuleLeftOfATallOneAndKeptInsideTheView) {
  // layout 1250 x 1250 on a view of 1000 x 800: x * 0.8, y = 800 - y * 0.64
  const Platz faelle[] = {
      // wide: 400..600 x 500..550 -> view (320, 448)-(480, 480); balloon above, 3 lines of 18
      {"wide", {400, 550, 600, 500}, 3, {300, 336, 500, 448}, 0, 0},
      // tall: 400..450 x 300..700 -> view (320, 352)-(360, 608); balloon to its left
      {"tall", {400, 700, 450, 300}, 3, {80, 453, 320, 525}, 1, 0},
      // no lines: one line high plus the pointer
      {"empty", {400, 550, 600, 500}, 0, {300, 390, 500, 448}, 0, 0},
      // wide at the very top: pushed down, the shift remembered
      {"top", {400, 1250, 600, 1200}, 3, {300, 0, 500, 112}, 0, 112},
      {"tall at the top", {100, 1250, 150, 1100}, 10, {-160, 0, 80, 198}, 1, 42},
  };
  for (const Platz& f : faelle) {
    SCOPED_TRACE(f.name);
    CWndWerteInfo b;
    b.m_Zeilen.assign(std::size_t(f.zeilen), CWerteZeile{"l", "1", "u"});
    b.Platziere(200, f.modul, 1250, 1250, 1000, 800);
    EXPECT_EQ(b.m_Rechteck, f.erwartet);
    EXPECT_EQ(b.m_nSeite, f.seite);
    EXPECT_EQ(b.m_nVerschiebung, f.verschiebung);
  }
}

TEST(WerteInfo, PointerOfAShiftedLeftBalloonMovesUpByTheShift) {
  CWndWerteInfo b;
  b.m_Zeilen.assign(10, CWerteZeile{"l", "1", "u"});
  b.Platziere(200, {100, 1250, 150, 1100}, 1250, 1250, 1000, 800);
  ASSERT_EQ(b.m_nVerschiebung, 42);
  RecordingCanvas c;
  b.Zeichne(c);
  const auto formen = c.Alle(Aufruf::Art::Polygon);
  ASSERT_EQ(formen.size(), 2u);
  const auto& spitze = formen[1]->punkte;
  ASSERT_EQ(spitze.size(), 3u);
  EXPECT_EQ(spitze[1].x, 80);                  // the pointer's tip at the module's left edge
  EXPECT_EQ(spitze[1].y, 0 + (198 - 42) / 2);  // m = (height - shift) / 2
  EXPECT_EQ(formen[0]->brush.colour, (plat::report::Colour{0, 255, 255, 255}));
}

TEST(WerteInfo, ValueLinesInColumnsAndLongHeadingsOnTwoLines) {
  CWndWerteInfo b;
  b.m_nSpaltenBezug = 200;
  b.m_dSchriftHoehe = 10;  // 6 units per character on the recording canvas
  b.m_Zeilen = {{"Verbindungsstück aus Edelstahl rund", "", ""},
                {"V", "212.1", "m³/h"},
                {"Kurz", "", ""},
                {"Unteilbarüberschriftmitvielenzeichen", "", ""}};
  b.Platziere(200, {400, 550, 600, 500}, 1250, 1250, 1000, 800);
  RecordingCanvas c;
  b.Zeichne(c);
  const auto texte = c.Alle(Aufruf::Art::Text);
  ASSERT_EQ(texte.size(), 8u);
  const double x0 = b.m_Rechteck.left, y0 = b.m_Rechteck.top;
  EXPECT_EQ(texte[0]->text, "Verbindungsstück aus Edelstahl");
  EXPECT_EQ(texte[0]->punkte[0].x, x0 + 100);
  EXPECT_EQ(texte[1]->text, "rund");
  EXPECT_EQ(texte[1]->punkte[0].y, y0 + 18);
  EXPECT_EQ(texte[2]->text, "V");  // right-aligned at 85/200 of the width
  EXPECT_EQ(texte[2]->punkte[0].x, x0 + 85);
  EXPECT_EQ(texte[2]->align & plat::report::kAlignRight, plat::report::kAlignRight);
  EXPECT_EQ(texte[3]->text, "=");
  EXPECT_EQ(texte[4]->text, "212.1");
  EXPECT_EQ(texte[4]->punkte[0].x, x0 + 180);
  EXPECT_EQ(texte[5]->text, "m³/h");
  EXPECT_EQ(texte[5]->punkte[0].x, x0 + 182);
  EXPECT_EQ(texte[5]->punkte[0].y, y0 + 36);
  EXPECT_EQ(texte[6]->text, "Kurz");
  EXPECT_EQ(texte[7]->text, "Unteilbarüberschriftmitvielenzeichen");  // no blank: whole, left-aligned
  EXPECT_EQ(texte[7]->punkte[0].x, x0);
  EXPECT_EQ(c.OffeneSicherungen(), 0);
}

// A long heading splits where its first line fits, and never between a number and its unit.
TEST(WerteInfo, AHeadingSplitsWhereItFitsAndKeepsANumberWithItsUnit) {
  struct Fall {
    const char* kopf;
    std::size_t breite;  // the widest first line that fits [characters]
    const char* ersteZeile;
  };
  const Fall faelle[] = {
      {"Verbindungsstück Stahlblech 2 mm", 28, "Verbindungsstück Stahlblech"},
      {"Verbindungsstück Stahlblech 2 mm", 40, "Verbindungsstück Stahlblech"},
      {"Schornstein Abschnitt 1 bis 3", 24, "Schornstein Abschnitt"},
      {"Schornstein Abschnitt 1 bis 3", 10, "Schornstein"},
      {"Wärmeerzeuger Pelletkessel", 5, "Wärmeerzeuger"},
  };
  for (const Fall& f : faelle) {
    const std::string kopf = f.kopf;
    const std::size_t i = KopfUmbruch(kopf, [&](const std::string& t) { return t.size() <= f.breite; });
    ASSERT_NE(std::string::npos, i) << f.kopf;
    EXPECT_EQ(f.ersteZeile, kopf.substr(0, i)) << f.kopf;
  }
  EXPECT_EQ(std::string::npos, KopfUmbruch("2 mm", [](const std::string&) { return false; }));
}

TEST(WerteInfo, LayoutSizeGrowsWithSixOccupanciesAndMore) {
  EXPECT_EQ(CWndWerteInfo::LayoutGroesse(false, 9), 1250);
  EXPECT_EQ(CWndWerteInfo::LayoutGroesse(true, 1), 1250);
  EXPECT_EQ(CWndWerteInfo::LayoutGroesse(true, 5), 1250);
  EXPECT_EQ(CWndWerteInfo::LayoutGroesse(true, 6), 1500);
  EXPECT_EQ(CWndWerteInfo::LayoutGroesse(true, 8), 2000);
}

TEST(WerteInfo, AppearsAfterThreeQuietTicksAndNeverWhileADialogIsOpen) {
  CWerteInfoWartezeit z;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(z.Takt(false));  // not over a module
  z.MausBewegt(true);
  EXPECT_FALSE(z.Takt(false));
  EXPECT_FALSE(z.Takt(false));
  EXPECT_TRUE(z.Takt(false));  // 1.5 s of rest
  EXPECT_FALSE(z.Takt(false));
  z.MausBewegt(true);  // a move inside the element starts the count again
  EXPECT_FALSE(z.Takt(false));
  z.MausBewegt(true);
  EXPECT_FALSE(z.Takt(false));
  EXPECT_FALSE(z.Takt(false));
  EXPECT_TRUE(z.Takt(false));
  // while a module dialog is open the balloon never shows; after it closed at the next tick
  z.MausBewegt(true);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(z.Takt(true));
  EXPECT_TRUE(z.Takt(false));
  z.MausBewegt(false);  // off every element
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(z.Takt(false));
}

}  // namespace
