// Result records: archive round trips across file versions, copies, and the requirement checks
// of a multiple occupancy.
#include <gtest/gtest.h>

#include "calc/calc_failure.h"
#include "calc/results.h"
#include "foundation/strings.h"
#include "platform/archive/archive.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

// Builds a record in which no double equals another and the flags and counters differ from their
// initial values, so a field that is skipped or swapped on the way shows up in the comparisons.
CErgebnis Beispiel() {
  CErgebnis r;
  double x = 1.5;
  // x is raised before it is stored: Pz gets 2.75, Pze 4.0, and so on up to 27.75 for
  // StatToleranz, the last of the 21 fields. Steps of 1.25 are exact in binary, so comparing with
  // EXPECT_EQ is sound.
  for (double* d :
       {&r.Pz, &r.Pze,     &r.Pzm,  &r.Pzem, &r.k,  &r.Tiob, &r.Tirb, &r.Tob,  &r.Pzmin,      &r.wmin,        &r.Wm,
        &r.Wo, &r.HzuDmax, &r.HzuD, &r.Tg,   &r.PB, &r.TL,   &r.RhoL, &r.Pfv2, &r.Zusatzwert, &r.StatToleranz})
    *d = (x += 1.25);
  r.VerbFall = 2;
  r.Modus = 130;
  r.Erfuellt = 0;
  r.Bedingung[6] = 0;
  r.Bezeichnung = " (TL)";
  r.StatDinKorrektur = 0;
  r.StatIterationen = 17;
  return r;
}

// An archive opened with a name alone is written to; one opened with bytes is read from. Serialize
// serves both directions, so the tests feed these bytes straight back into a second record.
std::string Speichere(CObject& o) {
  plat::Archive ar("test.JX1");
  o.Serialize(ar);
  return ar.Bytes();
}

TEST(ChimneyTopResult, RoundTripAtCurrentVersionKeepsEveryStoredField) {
  chimney_top_support::Dokument doc;
  CErgebnis a = Beispiel();
  const std::string bytes = Speichere(a);
  plat::Archive in(bytes, "test.JX1");
  CErgebnis b;
  b.Serialize(in);
  // Reading must use up exactly what writing produced. A field handled in one direction only would
  // leave bytes over or run out of them, even if the compared values happened to match.
  EXPECT_TRUE(in.AtEnd());
  for (auto [x, y] : {std::pair{a.Pz, b.Pz},
                      {a.Pze, b.Pze},
                      {a.Pzm, b.Pzm},
                      {a.Pzem, b.Pzem},
                      {a.k, b.k},
                      {a.Tiob, b.Tiob},
                      {a.Tirb, b.Tirb},
                      {a.Tob, b.Tob},
                      {a.Wo, b.Wo},
                      {a.TL, b.TL},
                      {a.RhoL, b.RhoL},
                      {a.PB, b.PB},
                      {a.Pfv2, b.Pfv2},
                      {a.StatToleranz, b.StatToleranz}})
    EXPECT_EQ(x, y);
  EXPECT_EQ(b.Modus, 130);
  EXPECT_EQ(b.VerbFall, 2);
  EXPECT_EQ(b.Erfuellt, 0);
  EXPECT_EQ(b.Bedingung[6], 0);
  EXPECT_EQ(b.Bezeichnung, " (TL)");
  EXPECT_EQ(b.StatDinKorrektur, 0);
  EXPECT_EQ(b.StatIterationen, 17);
  // The verdict texts follow the loaded flags: the failed maximum-draught flag says "nein".
  EXPECT_EQ(b.TextDruck, LoadString(253));
  EXPECT_EQ(b.TextTemp, LoadString(252));
  EXPECT_TRUE(b.TextPzmin.empty());
}

TEST(ChimneyTopResult, OldFileLeavesLaterFieldsAtTheirInitialValues) {
  chimney_top_support::Dokument doc;
  // A version-52 record: twelve doubles, int, two doubles, int, text, int, seven ints, RhoL.
  plat::Archive out("alt.JX1");
  // The factor 1.0 makes each value a double; streaming the bare int would store another type and
  // shift everything after it.
  for (int i = 0; i < 12; ++i) out << 1.0 * i;
  // The order and the explicit 32-bit types are the old layout itself. The second double here,
  // 31.0, is the one that arrives in Zusatzwert.
  out << std::int32_t{1} << 2.0 << 31.0 << std::int32_t{2} << std::string(" (TL)") << std::int32_t{1};
  for (int i = 0; i < 7; ++i) out << std::int32_t{1};
  out << 1.2;
  plat::Archive in(out.Bytes(), "alt.JX1");
  // Has to be set before Serialize, which chooses the fields to read by this version. Otherwise
  // the current layout would be expected, with fields such as Tirb and TL that these bytes do not
  // hold.
  in.SetContentVersion(52);
  CErgebnis r;
  r.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(r.Zusatzwert, 31.0);
  EXPECT_EQ(r.RhoL, 1.2);
  EXPECT_EQ(r.Tirb, 0.0);
  EXPECT_EQ(r.TL, 0.0);
  EXPECT_EQ(r.Pzm, 0.0);
  EXPECT_EQ(r.Wo, 0.0);
  // The initial value here is 1, not 0, so a reader that merely zeroed the absent fields would be
  // caught.
  EXPECT_EQ(r.StatDinKorrektur, 1);
}

TEST(ChimneyTopResult, CopyTakesValuesButNotTextsOrStatistics) {
  CErgebnis a = Beispiel();
  a.TextTemp = "nein";
  CErgebnis b;
  b = a;
  EXPECT_EQ(b.Pz, a.Pz);
  EXPECT_EQ(b.Bedingung[6], 0);
  EXPECT_TRUE(b.Bezeichnung.empty());
  // The source says "nein" here, so the expected text shows that the assignment did not carry it
  // over. In the same way 17 iterations and " (TL)" in the source become 0 and an empty text in
  // the copy.
  EXPECT_EQ(b.TextTemp, LoadString(252));
  EXPECT_EQ(b.StatIterationen, 0);
}

TEST(ChimneyTopResultMultiple, NewRecordCountsAsNotComputed) {
  chimney_top_support::Dokument doc;
  CErgebnis_MF mf(2, 2);
  doc.aufbau.m_Belegungen.m_nWert = 1;
  // The structure places one heat generator in the first occupancy.
  ASSERT_GE(doc.aufbau.GetWaermeerzeuger(0), 1);
  EXPECT_EQ(mf.IstErfuellt(8), 0);
  EXPECT_EQ(mf.IstErfuelltNach(0), 0);
  EXPECT_EQ(mf.IstErfuelltNach(2), 0);
  // Computed entries with mtat = m and Pz = PB meet the pressure condition.
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s)
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) mf.Stufe[s].Eintrag(i, j).Gueltig = 1;
  // Nothing but Gueltig has changed since the failing checks above, so the flag alone decided
  // them.
  EXPECT_EQ(mf.IstErfuellt(8), 1);
  EXPECT_EQ(mf.IstErfuellt(9), 1);
  EXPECT_EQ(mf.IstAllesErfuellt(), 1);
  // The code is streamed into the message because a failure inside the loop would not tell which
  // check it was.
  for (int art : {0, 1, 2, 3, 4, 9, 16, 17, 18}) EXPECT_EQ(mf.IstErfuelltNach(art), 1) << art;
}

TEST(ChimneyTopResultMultiple, PressureChecksFollowTheOperatingMode) {
  chimney_top_support::Dokument doc;
  doc.aufbau.m_Belegungen.m_nWert = 1;
  CErgebnis_MF mf(1, 1);
  doc.Verbinde(mf);
  for (auto& s : mf.Stufe) s.Eintrag(0, 0).Gueltig = 1;
  // A draught of 1.0 against PB = 2.0 breaks the pressure condition in a single stage. That is
  // enough to fail both the overall check 8 and the single check 4.
  mf.Stufe[2].Eintrag(0, 0).Pz = 1.0;
  mf.Stufe[2].Eintrag(0, 0).PB = 2.0;
  EXPECT_EQ(mf.IstErfuellt(8), 0);
  EXPECT_EQ(mf.IstErfuelltNach(4), 0);
  doc.aufbau.m_Betriebsart.m_nWert = 1;  // positive pressure: PB is no requirement
  EXPECT_EQ(mf.IstErfuellt(8), 1);
  EXPECT_EQ(mf.IstErfuelltNach(4), 1);
  // Maximum draught: only entries with m > −1 count.
  mf.Stufe[4].Eintrag(0, 0).Pz = 5.0;
  // 5.0 exceeds the maximum of 4.0, so check 16 fails until the entry's m is set to exactly -1.0,
  // which takes the entry out of the count although its pressures stay as they are.
  mf.Stufe[4].Eintrag(0, 0).PzeMax = 4.0;
  EXPECT_EQ(mf.IstErfuelltNach(16), 0);
  mf.Stufe[4].Eintrag(0, 0).m = -1.0;
  EXPECT_EQ(mf.IstErfuelltNach(16), 1);
  // The extra pressure condition.
  mf.PPruefen = 1;
  // The value 1.0 falls short of the limit 2.0. With PPruefen switched on, this fails check 18 and
  // also check 8, which passed earlier in this same operating mode.
  mf.PWert = 1.0;
  mf.PGrenze = 2.0;
  EXPECT_EQ(mf.IstErfuelltNach(18), 0);
  EXPECT_EQ(mf.IstErfuellt(8), 0);
}

TEST(ChimneyTopResultMultiple, CopyTakesAllSixStagesAndTheStatistics) {
  CErgebnis_MF a(2, 3), b(2, 3);
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s) {
    // Each stage gets its own number, 13.0 for stage 3 for example, so a stage copied to the wrong
    // place is noticed. Entry (1, 2) is the last one of a 2 by 3 table and so also covers the
    // copied extent.
    a.Stufe[s].Eintrag(1, 2).Pz = 10.0 + s;
    a.Stufe[s].Eintrag(1, 2).Gueltig = 1;
  }
  // The list owns its elements through unique_ptr, which cannot be copied, so the assignment has
  // to create a new statistics object for the target.
  a.Statistik.push_back(std::make_unique<CErgebnisStat>());
  a.Statistik.back()->Iterationen = 7;
  a.Abschnitte[4].Tiob = 80.0;
  b = a;
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s) {
    EXPECT_EQ(b.Stufe[s].Eintrag(1, 2).Pz, 10.0 + s) << s;
    EXPECT_EQ(b.Stufe[s].Eintrag(1, 2).Gueltig, 1) << s;
  }
  ASSERT_EQ(b.Statistik.size(), 1u);
  EXPECT_EQ(b.Statistik[0]->Iterationen, 7);
  EXPECT_EQ(b.Abschnitte[4].Tiob, 80.0);
  // With two occupancies the first index may be 0 or 1. Index 2 has to raise an error instead of
  // reaching past the table.
  EXPECT_THROW(b.Stufe[0].Eintrag(2, 0), CalcIndexError);
}

TEST(ChimneyTopResultMultiple, RoundTripUsesTheDimensionsOfTheStructure) {
  chimney_top_support::Dokument doc;
  // Both records below take their size from the structure, so the counts come first. Two different
  // numbers reveal swapped dimensions.
  doc.aufbau.SetzeAnzahlen(2, 3);
  CErgebnis_MF a(&doc);
  ASSERT_EQ(a.GetBelegungen(), 2);
  ASSERT_EQ(a.GetPlaetze(), 3);
  a.Stufe[5].Eintrag(1, 2) = {0.01, 0.02, 3.0, 4.0, 5.0, 1, 0};
  // A lone mark beside an untouched neighbour: if the entries were shifted on reading, (0, 0)
  // would come back as 1 or (0, 1) as 0.
  a.Stufe[3].Eintrag(0, 1).Gueltig = 1;
  // Seven values in declaration order; the sixth, 4.0, returns as GrenzeC and the seventh, 9, as
  // Merker.
  a.Abschnitte[4] = {70.0, 60.0, 1.0, 2.0, 3.0, 4.0, 9};
  a.PPruefen = 1;
  a.PWert = 12.5;
  a.ZahlA = 2;
  a.ZahlB = 3;
  a.Statistik.push_back(std::make_unique<CErgebnisStat>());
  a.Statistik.back()->Toleranz = 0.25;
  const std::string bytes = Speichere(a);
  // The record reads with the loaded structure's counts, whatever the program-wide ones are.
  plat::Archive in(bytes, "test.JX1");
  CErgebnis_MF b(&doc);
  b.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  const CErgebnisEintrag& e = b.Stufe[5].Eintrag(1, 2);
  EXPECT_EQ(e.m, 0.01);
  EXPECT_EQ(e.PzeMax, 4.0);
  EXPECT_EQ(e.PB, 5.0);
  EXPECT_EQ(e.Gueltig, 1);
  EXPECT_EQ(b.Stufe[3].Eintrag(0, 1).Gueltig, 1);
  EXPECT_EQ(b.Stufe[3].Eintrag(0, 0).Gueltig, 0);
  EXPECT_EQ(b.Abschnitte[4].GrenzeC, 4.0);
  EXPECT_EQ(b.Abschnitte[4].Merker, 9);
  EXPECT_EQ(b.PWert, 12.5);
  EXPECT_EQ(b.ZahlB, 3);
  ASSERT_EQ(b.Statistik.size(), 1u);
  EXPECT_EQ(b.Statistik[0]->Toleranz, 0.25);
}

TEST(ChimneyTopResultMultiple, CorruptStatisticsCountIsRejected) {
  chimney_top_support::Dokument doc;
  doc.aufbau.SetzeAnzahlen(1, 1);
  CErgebnis_MF a(&doc);
  // This record has no statistics, so the stored count is 0 and nothing follows it. Changing the
  // first of its four bytes to 0x7f makes it claim at least 127 entries in either byte order, none
  // of which the archive holds.
  std::string bytes = Speichere(a);
  // The statistics count is the last int of the record.
  bytes[bytes.size() - 4] = '\x7f';
  plat::Archive in(bytes, "kaputt.JX1");
  CErgebnis_MF b(&doc);
  EXPECT_THROW(b.Serialize(in), plat::ArchiveError);
  // A truncated record raises the archive's error, never reads past the end.
  plat::Archive kurz(bytes.substr(0, bytes.size() / 2), "kurz.JX1");
  // The same b is read into again after the failed attempt, so an aborted Serialize must leave a
  // record that can take another read.
  EXPECT_THROW(b.Serialize(kurz), plat::ArchiveError);
}

TEST(ChimneyTopResultMultiple, ReserveTextShowsShapeAndMarks) {
  chimney_top_support::Dokument doc;
  doc.aufbau.m_Belegungen.m_nWert = 1;
  CErgebnis_MF mf(1, 1);
  doc.Verbinde(mf);
  for (auto& s : mf.Stufe) s.Eintrag(0, 0).Gueltig = 1;
  mf.QForm = 0;
  mf.Durchmesser = 0.2;
  // Tiob = 40.0 lies below Tg = 50.0, which gives the minus after T in the expected text, while
  // the pressure mark stays at plus.
  mf.Abschnitte[0].Tiob = 40.0;
  mf.Abschnitte[0].Tg = 50.0;
  EXPECT_EQ(mf.GetReserveText(), "rund : 0.200 m    P +     T -     w +     S + ");
  mf.QForm = 2;
  mf.Seite1 = 0.2;
  mf.Seite2 = 0.3;
  // The 24 characters end within the second side, after "0.3", so its remaining digits and the
  // marks are not compared here.
  EXPECT_EQ(mf.GetReserveText().substr(0, 24), "rechteckig : 0.200 x 0.3");
  mf.QForm = 9;
  // A shape number without a text of its own leaves out the name and the dimensions; the line then
  // starts with the blanks before the marks.
  EXPECT_EQ(mf.GetReserveText().substr(0, 8), "    P + ");
}

}  // namespace
