// The walk over the chimney top's value lines of a single occupancy: blocks of ten lines per
// result record; a block without its record adds nothing and the walk goes on with the next one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/chimney_top.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "platform/text/text.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

using chimney_top_support::Zustand;

struct Zeile {
  std::string label, wert, einheit;
  bool operator==(const Zeile&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Zeile& z) {
  return os << '"' << z.label << "\" \"" << z.wert << "\" \"" << z.einheit << '"';
}

struct Wertezeilen : ::testing::Test {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  void SetUp() override {
    kopf.m_pAufBau = &doc.aufbau;
    doc.SetBerechnet(1);
  }
  double Zug(double pz) { return pz + kopf.m_Muendung.GetWinddruck(); }

  // Every line the walk gives, in order, with a bound far above any real walk.
  std::vector<Zeile> Lauf(int index = 0) {
    std::vector<Zeile> zeilen;
    int* cursor = nullptr;
    Zeile z;
    for (int n = 0; n < 1000; ++n) {
      z = {};
      if (!kopf.GetWerteZeile(cursor, z.label, z.wert, z.einheit, index, 0)) break;
      zeilen.push_back(z);
    }
    return zeilen;
  }

  // The seven lines of one block: draught, draught against the room, (comparison not shown),
  // temperature, (no return-wall temperature), and the two closing empty lines.
  static std::vector<Zeile> Block(const std::string& titel, const std::string& druck, const std::string& raum,
                                  const std::string& temperatur) {
    return {{LoadString(10290) + titel, druck, "Pa"},
            {LoadString(10296), raum, "Pa"},
            {},
            {LoadString(10292), temperatur, "°C"},
            {},
            {},
            {}};
  }
};

TEST_F(Wertezeilen, MissingBlocksAddNoLines) {
  // Full load (block 0) and the full-load variant (block 2); part load (block 1) and the part-load
  // variant (block 3) were not calculated.
  const CAbgasZustand voll = Zustand(Zug(20.0), 10.0, 120.0);
  const CAbgasZustand variante = Zustand(Zug(15.0), 12.0, 110.0);
  kopf.WerteAus(&voll, 1, -1, nullptr);
  kopf.WerteAus(&variante, 9, 1, nullptr);
  const CErgebnis& a = kopf.GetErgebnis(kopf.SucheErgebnis(1));
  const CErgebnis& b = kopf.GetErgebnis(kopf.SucheErgebnis(9));
  auto zahl = [](double x) { return plat::Format("%.2f", x); };
  auto druck = [&](const CErgebnis& r) { return zahl(RoundTo(r.Pz, 100) - RoundTo(r.Pze, 100)); };
  auto raum = [&](const CErgebnis& r) { return zahl(RoundTo(r.Pz, 100) - RoundTo(r.PB, 100)); };
  auto temperatur = [&](const CErgebnis& r) { return zahl(RoundTo(r.Tiob, 10) - RoundTo(r.Tg, 10)); };

  std::vector<Zeile> soll = Block("", druck(a), raum(a), temperatur(a));
  const std::vector<Zeile> zweiter =
      Block("@" + LoadString(10298) + LoadString(10300), druck(b), raum(b), temperatur(b));
  soll.insert(soll.end(), zweiter.begin(), zweiter.end());
  EXPECT_EQ(Lauf(), soll);
}

TEST_F(Wertezeilen, OnlyThePartLoadBlock) {
  const CAbgasZustand teil = Zustand(Zug(12.0), 10.0, 90.0);
  kopf.WerteAus(&teil, 2, -1, nullptr);
  const std::vector<Zeile> zeilen = Lauf();
  ASSERT_EQ(zeilen.size(), 7u);
  EXPECT_EQ(zeilen[0].label, LoadString(10290) + "@" + LoadString(10299));
}

TEST_F(Wertezeilen, NoRecordsNoLines) { EXPECT_TRUE(Lauf().empty()); }

TEST_F(Wertezeilen, AllFourBlocksEndAfterTheLastEmptyLineOfTheFourth) {
  const CAbgasZustand g = Zustand(Zug(20.0), 10.0, 120.0);
  int index = -1;
  for (int code : {1, 2, 9, 10}) {
    kopf.WerteAus(&g, code, index, nullptr);
    index = index < 0 ? 1 : index + 1;
  }
  const std::vector<Zeile> zeilen = Lauf();
  ASSERT_EQ(zeilen.size(), 4u * 7u - 1u);  // the fourth block's last line ends the walk
  for (std::size_t b = 0; b < 4; ++b)
    EXPECT_EQ(zeilen[7 * b].label.substr(0, LoadString(10290).size()), LoadString(10290));
}

}  // namespace
