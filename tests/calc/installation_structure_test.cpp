// Installation structure: arrangement code, variant record, occupancy check, copy/compare,
// archive (current and old layouts) and the occupancy sketch.
#include <gtest/gtest.h>

#include "calc/installation_structure.h"
#include "structure_modules_test_support.h"

namespace {

using structure_support::DokumentScope;
using structure_support::ProfilScope;

// Answers the document query DQ_MEHRFACHBELEGUNG with 1. An object sees the answer only after
// Verbinde(); until then fnPlausi treats it as single occupancy and returns 0 at once.
DokumentScope Mehrfach() { return DokumentScope({{DQ_MEHRFACHBELEGUNG, 1}}); }

struct AnordnungsFall {
  std::uint32_t code, muster;
  bool erwartet;
};

// A zero digit in the pattern matches anything, and a non-zero hex digit must be equal as a whole.
// Testing bits alone would be wrong: in the last row the code digit 3 contains the bit of pattern
// digit 2, yet 0x20003120 must not match 0x2000.
TEST(InstallationStructure, IstAnordnungMasksDigitsOfThePattern) {
  ProfilScope profil;
  const AnordnungsFall faelle[] = {{0x20010130, 0x20000000, true},  {0x20001000, 0x20000000, true},
                                   {0x10000120, 0x20000000, false}, {0x10000120, 0x10000110, false},
                                   {0x10000110, 0x10000110, true},  {0x10000120, 0, true},
                                   {0x20012120, 0x2000, true},      {0x20003120, 0x2000, false}};
  for (const auto& f : faelle) {
    CAufBauE a;
    a.SetAnordnung(f.code);
    EXPECT_EQ(a.IstAnordnung(f.muster), f.erwartet) << std::hex << f.code << " / " << f.muster;
  }
}

// The kind is the second hex digit from the right, so 0x20001230 gives 3. The column is one less
// than the kind and stops at 0, so kinds 1 and 0 share column 0. The third digit does not decide
// it: it is 2 in both of the first rows, but their columns differ.
TEST(InstallationStructure, ShaftKindColumnAndAirInlet) {
  ProfilScope profil;
  struct {
    std::uint32_t code;
    int art, spalte;
  } faelle[] = {{0x20001230, 3, 2}, {0x10000220, 2, 1}, {0x10000110, 1, 0}, {0x10000000, 0, 0}};
  for (const auto& f : faelle) {
    CAufBauE a;
    a.SetAnordnung(f.code);
    EXPECT_EQ(a.GetSchachtArt(), f.art) << std::hex << f.code;
    EXPECT_EQ(a.GetSchachtSpalte(), f.spalte);
  }
  CAufBauE a;
  a.SetAnordnung(0x20010130);
  EXPECT_FALSE(a.HatLuftEintritt()) << "room-air dependent choice never shows the inlet";
  a.m_Zuluft.m_nWert = 1;
  EXPECT_TRUE(a.HatLuftEintritt());
  // The test leaves m_Zuluft at 1, so the inlet needs a suitable arrangement as well as the air
  // choice.
  a.SetAnordnung(0x20001000);
  EXPECT_FALSE(a.HatLuftEintritt());
}

TEST(InstallationStructure, VariantTextRoundTripAndShortText) {
  ProfilScope profil;
  CAufBauE a;
  // Preset to 1 so that the reset to 0 shows when the sixth number, the top attachment, is absent
  // from the text.
  a.m_Aufsatz.m_nWert = 1;
  a.LeseVariante("0 1 1 0 536936752");  // five numbers only; 536936752 = 0x20010130
  EXPECT_EQ(a.GetAnordnung(), 0x20010130u);
  EXPECT_EQ(a.m_Aufsatz.m_nWert, 0);
  EXPECT_EQ(a.m_NassTrocken.m_nWert, 1);
  EXPECT_EQ(a.m_Zuluft.m_nWert, 1);
  EXPECT_EQ(a.GetVariantenText(), "0 1 1 0 536936752 0");
  CAufBauE b;
  // 268435728 is 0x10000110; the code is written in decimal, not hex.
  b.LeseVariante("1 0 0 2 268435728 1");
  EXPECT_EQ(b.GetVariantenText(), "1 0 0 2 268435728 1");
  b.LeseVariante("");  // nothing readable: only the top attachment is reset
  EXPECT_EQ(b.GetVariantenText(), "1 0 0 2 268435728 0");
}

TEST(InstallationStructure, ArrangementFromTemplateType) {
  ProfilScope profil;
  // Types 1, 6 and 19 share one code and differ only in m_Lage, so both results have to be
  // checked.
  struct {
    int typ;
    std::uint32_t code;
    int lage;
  } faelle[] = {{1, 0x10000000, 0},  {6, 0x10000000, 1},  {19, 0x10000000, 1}, {12, 0x10000110, 0}, {17, 0x10000120, 0},
                {18, 0x20010130, 0}, {20, 0x20010000, 0}, {10, 0x20003110, 0}, {99, 0x20003110, 0}};
  for (const auto& f : faelle) {
    CAufBauE a;
    // The preset is the code expected for types 10 and 99, so those rows end with the arrangement
    // they started from, while the other rows must replace it.
    a.SetAnordnung(0x20003110);
    a.SetAnordnungNachTyp(f.typ);
    EXPECT_EQ(a.GetAnordnung(), f.code) << f.typ;
    EXPECT_EQ(a.m_Lage.m_nWert, f.lage) << f.typ;
  }
}

TEST(InstallationStructure, DefaultsFollowOperatingMode) {
  ProfilScope profil;
  CAufBauE a;
  EXPECT_DOUBLE_EQ(a.GetGrunddaten().m_Se.m_dWert, 1.5);
  a.m_Betriebsart.m_nWert = 1;
  a.SetVorgabenNachAnordnung();
  EXPECT_DOUBLE_EQ(a.GetGrunddaten().m_Se.m_dWert, 1.2);
  // The status word, not the number, protects the value. Without it, going back to operating mode
  // 0 below would bring the default 1.5 again instead of keeping 1.7.
  a.GetGrunddaten().m_Se.m_nStatus = CWerte::STATUS_BENUTZER;
  a.GetGrunddaten().m_Se.m_dWert = 1.7;
  a.m_Betriebsart.m_nWert = 0;
  a.SetVorgabenNachAnordnung();
  EXPECT_DOUBLE_EQ(a.GetGrunddaten().m_Se.m_dWert, 1.7) << "a user's value is never overwritten";
}

TEST(InstallationStructure, ProfileCountsOnlyAboveFiveAndPerObject) {
  {
    ProfilScope profil("[Global]\nBelegung=3\nBelegFst=8\n");
    // The standard counts are shared by all objects, so they have to be reset after the profile is
    // in place and before the first object is built.
    CAufBauE::ResetStandardAnzahlenForTest();
    CAufBauE a;
    // The profile's 3 is not above five, so the count stays at 5, while BelegFst=8 is accepted.
    EXPECT_EQ(a.GetBelegAnzahl(), 5);
    EXPECT_EQ(a.GetPlatzAnzahl(), 8);
    // The group tables have two columns per place, 2 * 8 = 16; the setting tables have one per
    // place.
    EXPECT_EQ(a.m_GruppeVerb.GetSpalten(), 16);
    EXPECT_EQ(a.m_Einstellung[0].GetSpalten(), 8);
  }
  {
    ProfilScope profil("[Global]\nBelegung=8\n");
    CAufBauE::ResetStandardAnzahlenForTest();
    CAufBauE a;
    EXPECT_EQ(a.GetBelegAnzahl(), 8);
    // Loading a document with other counts resizes only the loaded object.
    CAufBauE klein;
    // Differs from the profile's 8, so the loaded object must take its size from the archive.
    klein.SetzeAnzahlen(5, 5);
    CAufBauE geladen;
    structure_support::Rundreise(klein, geladen);
    EXPECT_EQ(geladen.GetBelegAnzahl(), 5);
    EXPECT_EQ(a.GetBelegAnzahl(), 8);
    // A new object still gets 8, which shows that loading did not alter the shared standard
    // counts.
    EXPECT_EQ(CAufBauE().GetBelegAnzahl(), 8);
  }
  // Runs after the inner profile has gone, so that the 8 does not carry over into later tests.
  CAufBauE::ResetStandardAnzahlenForTest();
}

TEST(InstallationStructure, PlaceTablesCarryIdsAndDefaults) {
  ProfilScope profil;
  CAufBauE::ResetStandardAnzahlenForTest();
  CAufBauE a;
  EXPECT_EQ(CAufBauE::GetElementId(0, 0), 1404);
  // The ids have a gap: with ten columns per row, counting on from 1404 would give 1404 + 49 =
  // 1453 here. They cannot be derived from the first id by row and column alone.
  EXPECT_EQ(CAufBauE::GetElementId(4, 9), 1454);
  EXPECT_EQ(CAufBauE::GetElementId(5, 0), 0);
  EXPECT_EQ(a.m_GruppeSchorn.At(1, 5).m_nID, 1434);
  EXPECT_EQ(a.m_Raum.At(2, 3).m_nWert, 3);
  EXPECT_EQ(a.m_Abschnitte.At(4, 9).m_nWert, 1);
  EXPECT_EQ(a.m_Verb2.At(0, 0).m_nID, 0);
  EXPECT_EQ(a.GetWaermeerzeuger(0), 1);
  EXPECT_EQ(a.GetAbluftVentil(4), 1);
  // Row 5 lies behind the five rows, and the getter answers 0 instead of reading past the end.
  EXPECT_EQ(a.GetAbluftVentil(5), 0);
  CWShortMatrix leer(0, 4);
  EXPECT_TRUE(leer.Zellen().empty());
  // Empty means unchanged from the defaults, not all zero: the section cells and the first heat
  // generator count are already 1 here.
  EXPECT_TRUE(a.IsLeer());
  a.m_Einstellung[5].At(4, 4).m_nWert = 2;
  EXPECT_FALSE(a.IsLeer());
}

// The check makes one pass from the front, and a filled row moves up one position if the row
// before it is empty. A 2 in the second row reaches the first, but a 3 in the third row stops at
// the second because the first pair was already passed.
TEST(InstallationStructure, CheckCompactsRowsOnce) {
  ProfilScope profil;
  auto doc = Mehrfach();
  struct {
    std::vector<int> vorher, nachher;
  } faelle[] = {{{0, 2, 0, 0, 0}, {2, 0, 0, 0, 0}}, {{0, 0, 3, 0, 0}, {0, 3, 0, 0, 0}}};
  for (const auto& f : faelle) {
    CAufBauE a;
    doc.Verbinde(a);
    for (int i = 0; i < 5; ++i) a.m_AnzWaerme[i].m_nWert = f.vorher[i];
    a.m_Anschluss[1].m_nWert = 1;
    std::string text;
    a.fnPlausi(&text, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.m_AnzWaerme[i].m_nWert, f.nachher[i]) << i;
  }
  CAufBauE b;
  doc.Verbinde(b);
  // A new object has one heat generator in the first row; unless it is cleared, the second row
  // would have no gap to move into.
  for (int i = 0; i < 5; ++i) b.m_AnzWaerme[i].m_nWert = 0;
  b.m_AnzWaerme[1].m_nWert = 2;
  b.m_Anschluss[1].m_nWert = 1;
  b.fnPlausi(nullptr, nullptr);
  EXPECT_EQ(b.m_Anschluss[0].m_nWert, 1) << "the connection kind moves with the count";
  EXPECT_EQ(b.m_Anschluss[1].m_nWert, 0);
}

TEST(InstallationStructure, CheckResultAndMessages) {
  ProfilScope profil;
  {
    CAufBauE einfach;
    einfach.m_AnzWaerme[0].m_nWert = 99;
    std::string text = "x";
    EXPECT_EQ(einfach.fnPlausi(&text, nullptr), 0) << "single occupancy checks nothing";
  }
  auto doc = Mehrfach();
  CAufBauE a;
  doc.Verbinde(a);
  // Old text is put in so that the empty string afterwards proves that the check clears its
  // output.
  std::string text = "alt";
  // Result 1 comes with an empty text, so a non-zero result does not by itself mean there is a
  // message to show.
  EXPECT_EQ(a.fnPlausi(&text, nullptr), 1) << "one heat generator in all rows";
  EXPECT_EQ(text, "");
  a.m_AnzWaerme[0].m_nWert = 7;  // above the 5 places
  a.m_AnzWaerme[1].m_nWert = 6;
  EXPECT_EQ(a.fnPlausi(&text, nullptr), 2);
  EXPECT_NE(text.find("Anzahl Belegung:"), std::string::npos) << text;
}

// The cells in use number 2n - 1 for n heat generators, plus one for connection kind 1 when n is
// above 1: kind 1 with n = 3 gives 6, kind 0 with n = 3 gives 5, and n = 1 gives 1. Used cells are
// capped at 3 and the rest go back to 1.
TEST(InstallationStructure, CheckClampsSectionCells) {
  ProfilScope profil;
  auto doc = Mehrfach();
  struct {
    int anschluss, n, stuecke;
  } faelle[] = {{1, 3, 6}, {0, 3, 5}, {1, 1, 1}, {2, 2, 3}};
  for (const auto& f : faelle) {
    CAufBauE a;
    doc.Verbinde(a);
    a.m_AnzWaerme[0].m_nWert = f.n;
    // Keeps the total at two or more, so that the case of a single heat generator in all rows does
    // not arise.
    a.m_AnzWaerme[1].m_nWert = 1;
    a.m_Anschluss[0].m_nWert = f.anschluss;
    // The 7 shows the cap and the 2 shows the reset: a 2 is valid in a used cell but must become 1
    // in an unused one.
    for (int s = 0; s < 10; ++s) a.m_Abschnitte.At(0, s).m_nWert = s % 2 == 0 ? 7 : 2;
    a.fnPlausi(nullptr, nullptr);
    for (int s = 0; s < 10; ++s) {
      const int erwartet = s < f.stuecke ? (s % 2 == 0 ? 3 : 2) : 1;
      EXPECT_EQ(a.m_Abschnitte.At(0, s).m_nWert, erwartet) << "kind " << f.anschluss << " cell " << s;
    }
  }
}

TEST(InstallationStructure, CopyCompareAndEqualityFlag) {
  ProfilScope profil;
  CAufBauE a;
  a.m_AnzWaerme[2].m_nWert = 3;
  a.m_GruppeVerb.At(2, 7).m_nWert = 4;
  a.m_Einstellung[3].At(1, 2).m_nWert = 9;
  a.m_VariantenName.m_strWert = "Var";
  a.SetAnordnung(0x20012120);
  a.m_nBauart = 7;
  // The copy is still expected to equal this object although it gets no rectangles, so the sketch
  // takes no part in the comparison either.
  a.m_Rechtecke.push_back({});
  CAufBauE b;
  EXPECT_NE(a, b);
  b = a;
  EXPECT_EQ(a, b);
  EXPECT_TRUE(b.m_Rechtecke.empty()) << "sketch rectangles are not copied";
  b.m_Verb2.At(4, 9).m_nWert = 1;
  EXPECT_NE(a, b) << "the second connecting-piece table is compared";
  CAufBauE c(a);
  EXPECT_EQ(c, a);
  // The flag of the left operand can force inequality whatever the values are, so == is not
  // symmetric and the order of the operands matters.
  c.m_bGleich = 0;
  EXPECT_FALSE(c == a);
  EXPECT_TRUE(a == c) << "only the left object's flag counts";
}

TEST(InstallationStructure, ArchiveRoundTripCurrentVersion) {
  ProfilScope profil;
  CAufBauE a;
  // Both counts differ from the default 5 of the reading object, so it has to resize its tables
  // before the cells can be read into them.
  a.SetzeAnzahlen(6, 7);
  a.m_Belegungen.m_nWert = 3;
  a.m_AnzWaerme[5].m_nWert = 4;
  a.m_Anschluss[5].m_nWert = 2;
  a.m_AbluftVentil[5].m_nWert = 2;
  // Last cell of a table with 6 rows and 2 * 7 columns; it would be lost if either count were not
  // restored.
  a.m_GruppeWaerme.At(5, 13).m_nWert = 3;
  a.m_Verb2.At(3, 1).m_nWert = 8;
  a.m_Abschnitte.At(1, 1).m_nWert = 3;
  a.m_Einstellung[4].At(5, 6).m_nWert = 11;
  a.m_KeineIteration.m_nWert = 1;
  a.m_VariantenName.m_strWert = "Größe";
  a.SetAnordnung(0x20001230);
  a.m_Ueberstroem.m_nWert = 1;
  a.m_WTauscher.m_nWert = 2;
  a.m_HosenMarker.m_nWert = 1;
  a.m_nEingabeStatus = 2;
  a.GetGrunddaten().m_GeoH.m_dWert = 612.0;
  CAufBauE b;
  structure_support::Rundreise(a, b);
  EXPECT_DOUBLE_EQ(b.GetGrunddaten().GetHoehe(), 612.0) << "the basic data travel with the structure";
  EXPECT_EQ(b.GetBelegAnzahl(), 6);
  EXPECT_EQ(b.GetPlatzAnzahl(), 7);
  EXPECT_EQ(b.m_nBauart, -1) << "the construction number is not stored";
  b.m_nBauart = a.m_nBauart;
  EXPECT_EQ(a, b);
}

TEST(InstallationStructure, ArchiveRejectsImpossibleCounts) {
  ProfilScope profil;
  CAufBauE a;
  plat::Archive aus("kaputt.zen");
  a.Serialize(aus);
  std::string bytes = aus.Bytes();
  // The counts follow the fixed-size head; find B=5, F=5 and make B huge.
  const std::string muster("\x05\x00\x00\x00\x05\x00\x00\x00", 8);
  const auto pos = bytes.find(muster);
  ASSERT_NE(pos, std::string::npos);
  // The counts are stored low byte first, so this changes the highest byte of the first one and
  // turns 5 into 0x7f000005, about 2.1 billion rows.
  bytes[pos + 3] = '\x7f';
  plat::Archive ein(bytes, "kaputt.zen");
  CAufBauE b;
  EXPECT_THROW(b.Serialize(ein), plat::ArchiveError);
  EXPECT_EQ(b.GetBelegAnzahl(), 5) << "a rejected file leaves the tables as they were";
}

// Writes the head of an old structure record for version `v` with the given kind values.
std::string AlterKopf(int v, int anordnung, int alteVariante, int sanierung, int absVerb = 0) {
  plat::Archive aus("alt.zen");
  // Writes through CWShort itself, so each number has the form that the structure's own reading
  // expects.
  auto wert = [&](int n) {
    CWShort w;
    w.m_nWert = n;
    w.Serialize(aus);
  };
  // The order of these calls is the read order of the old layout. The notes in brackets give the
  // content version from which a value is present; 53 is above them all.
  wert(anordnung);
  wert(anordnung);
  wert(alteVariante);
  wert(0);                              // AbsSchorn
  wert(sanierung);                      // Sanierung
  wert(0);                              // top attachment (>= 9)
  wert(0);                              // Hosenstueck
  wert(absVerb);                        // AbsVerb
  wert(0);                              // component choice (>= 16)
  wert(0);                              // trouser-piece marker (>= 29)
  for (int i = 0; i < 5; ++i) wert(0);  // AnzWrz .. Nebenluft-Ort
  aus << std::int32_t{1};               // completion state
  wert(1);                              // occupancies
  // Five rows are written with no count before them, unlike the current layout, which stores its
  // counts.
  for (int i = 0; i < 5; ++i) wert(i == 0 ? 1 : 0);
  wert(0);                              // exhaust-air system (>= 24)
  for (int i = 0; i < 5; ++i) wert(1);  // valves
  wert(0);                              // heat exchanger (>= 30)
  return aus.Bytes();
}

TEST(InstallationStructure, OldDocumentConvertsTheVariant) {
  ProfilScope profil;
  // The hand-written old records below carry no basic data.
  auto alt = CAufBauE::SetGrunddatenArchiv([](CGrunddaten&, plat::Archive&) {});
  // Old arrangement 2 leads to the 0x2 family with operating mode and air supply both 1; 0 and 1
  // lead to the 0x1 family. The old variant selects within the family and sets m_Lage, and a
  // renovation value of 1 turns 0x10000000 into 0x10000110.
  struct {
    int anordnung, alt, sanierung;
    std::uint32_t code;
    int lage, nass, betrieb, zuluft;
  } faelle[] = {{1, 1, 0, 0x10000000, 2, 1, 0, 0},
                {1, 1, 1, 0x10000110, 2, 1, 0, 0},
                {0, 4, 0, 0x10000120, 0, 0, 0, 0},
                {2, 1, 0, 0x20010130, 0, 1, 1, 1},
                {2, 3, 0, 0x20010000, 1, 1, 1, 1}};
  for (const auto& f : faelle) {
    plat::Archive ein(AlterKopf(53, f.anordnung, f.alt, f.sanierung), "alt.zen");
    CAufBauE a;
    a.m_VariantenName.m_strWert = "weg";
    // Must come before Serialize, which picks the old layout by this version.
    ein.SetContentVersion(53);
    a.Serialize(ein);
    // Proves that the reader took exactly the values AlterKopf wrote, with none left over.
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(a.GetAnordnung(), f.code) << f.anordnung << "/" << f.alt;
    EXPECT_EQ(a.m_Lage.m_nWert, f.lage);
    EXPECT_EQ(a.m_NassTrocken.m_nWert, f.nass);
    EXPECT_EQ(a.m_Betriebsart.m_nWert, f.betrieb);
    EXPECT_EQ(a.m_Zuluft.m_nWert, f.zuluft);
    EXPECT_EQ(a.m_VariantenName.m_strWert, "");
  }
  // The handler is static, so the earlier one has to be put back for later tests. EXPECT checks
  // carry on after a failure and still reach this line.
  CAufBauE::SetGrunddatenArchiv(std::move(alt));
}

TEST(InstallationStructure, ArchiveRejectsConnectingPieceCountsNearTheIntRange) {
  ProfilScope profil;
  auto alt = CAufBauE::SetGrunddatenArchiv([](CGrunddaten&, plat::Archive&) {});
  // Adding even 2 to either of the first two values would overflow an int, so a limit test done
  // after such a sum could let them through. One million is far from that range and must be
  // rejected for its size alone.
  for (const int absVerb : {2147483647, 2147483646, 1000000}) {
    plat::Archive ein(AlterKopf(53, 1, 1, 0, absVerb), "alt.zen");
    ein.SetContentVersion(53);
    CAufBauE a;
    EXPECT_THROW(a.Serialize(ein), plat::ArchiveError) << absVerb;
  }
  CAufBauE::SetGrunddatenArchiv(std::move(alt));
}

TEST(InstallationStructure, ProposalsFromProfile) {
  ProfilScope profil("[INIT-EINFACH]\nAbsVerb=2\nNebenluft-Ort=4\n");
  CAufBauE a;
  // The member's address tells the object which profile key to look up, so the pointer must refer
  // to a member of the same object.
  a.fnGetVorschlag(&a.m_AbsVerb);
  a.fnGetVorschlag(&a.m_NebenluftOrt);
  a.m_Lage.m_nWert = 3;
  a.fnGetVorschlag(&a.m_Lage);
  EXPECT_EQ(a.m_AbsVerb.m_nWert, 2);
  EXPECT_EQ(a.m_NebenluftOrt.m_nWert, 4);
  EXPECT_EQ(a.m_Lage.m_nWert, 3) << "values without a proposal key stay";
  EXPECT_EQ(a.fnGetTopic(), "INIT-EINFACH");
}

TEST(InstallationStructure, TakeOverVariantSetsCompletionState) {
  ProfilScope profil;
  CAufBauE quelle;
  quelle.SetAnordnung(0x20010000);
  quelle.m_Zuluft.m_nWert = 1;
  quelle.m_Lage.m_nWert = 1;
  quelle.GetGrunddaten().m_GeoH.m_dWert = 512.0;
  CAufBauE a;
  a.UebernehmeVariante(quelle);
  EXPECT_EQ(a.GetAnordnung(), 0x20010000u);
  EXPECT_EQ(a.m_Zuluft.m_nWert, 1);
  EXPECT_DOUBLE_EQ(a.GetGrunddaten().GetHoehe(), 512.0);
  EXPECT_EQ(a.GetStatus(), CQUARNBase::EINGABE_BESTAETIGT);
}

TEST(InstallationStructure, WorkingCopyAndTakeOver) {
  ProfilScope profil;
  int umschaltung = 0;
  // Records which occupancy switch the structure sends to the document and answers 0 to every code
  // that reaches it.
  DokumentScope doc({}, [&](int code, std::intptr_t, std::intptr_t) -> std::intptr_t {
    if (code == DQ_EINFACHBELEGUNG_SETZEN || code == DQ_MEHRFACHBELEGUNG_SETZEN) umschaltung = code;
    return 0;
  });
  CAufBauE a;
  doc.Verbinde(a);
  a.m_AbsVerb.m_nWert = -1;
  // Making the working copy also changes the source: unset choices in it are normalised, as the
  // next check shows.
  auto kopie = a.ErzeugeArbeitskopie();
  EXPECT_EQ(a.m_Komponente.m_nWert, 0) << "unset choices are normalised";
  // The copy shows the unset value -1 as choice 3, and taking the copy over turns 3 back into -1.
  EXPECT_EQ(kopie->m_AbsVerb.m_nWert, 3);
  // Choice 3 has no stored value of its own: it is kept as 2 plus the marker 1, and the next
  // working copy turns that pair back into 3.
  kopie->m_Hosenstueck.m_nWert = 3;
  kopie->m_Betriebsart.m_nWert = 1;
  kopie->m_Nebenluft.m_nWert = 2;
  EXPECT_TRUE(a.UebernehmeArbeitskopie(*kopie));
  EXPECT_EQ(umschaltung, DQ_EINFACHBELEGUNG_SETZEN);
  EXPECT_EQ(a.m_AbsVerb.m_nWert, -1);
  EXPECT_EQ(a.m_Hosenstueck.m_nWert, 2);
  EXPECT_EQ(a.m_HosenMarker.m_nWert, 1);
  EXPECT_EQ(a.m_Nebenluft.m_nWert, 0) << "positive pressure excludes the secondary-air device";
  EXPECT_EQ(a.GetStatus(), CQUARNBase::EINGABE_BESTAETIGT);
  auto zweite = a.ErzeugeArbeitskopie();
  EXPECT_EQ(zweite->m_Hosenstueck.m_nWert, 3) << "the marker restores the page's choice";
  CAufBauE b(a);
  EXPECT_FALSE(b.UebernehmeArbeitskopie(a)) << "an unchanged copy changes nothing";
  CAufBauE mehr;
  mehr.m_Belegungen.m_nWert = 2;
  CAufBauE c;
  doc.Verbinde(c);
  c.UebernehmeArbeitskopie(mehr);
  EXPECT_EQ(umschaltung, DQ_MEHRFACHBELEGUNG_SETZEN);
  EXPECT_EQ(c.m_bGleich, 0) << "switching the occupancy kind always counts as a change";
}

// --- occupancy sketch ------------------------------------------------------------------------

TEST(InstallationSketch, EmptyInstallationHasNoRectangles) {
  ProfilScope profil;
  CAufBauE a;
  // A new object has one heat generator in its first row, which would otherwise be drawn.
  a.m_AnzWaerme[0].m_nWert = 0;
  a.BerechneBelegungsSkizze(400, 300);
  EXPECT_TRUE(a.m_Rechtecke.empty());
  int b = 0, p = 0;
  EXPECT_FALSE(a.TrefferElement(200, 150, b, p));
}

TEST(InstallationSketch, AlternatingRowsAndHitTest) {
  ProfilScope profil;
  CAufBauE a;
  a.m_Belegungen.m_nWert = 2;
  a.m_AnzWaerme[0].m_nWert = 2;
  a.m_AnzWaerme[1].m_nWert = 2;
  const int w = 400, h = 300;
  a.BerechneBelegungsSkizze(w, h);
  ASSERT_EQ(a.m_Rechtecke.size(), 4u);
  CSkizzenRechteck r;
  ASSERT_TRUE(a.GetElementRect(1, 2, r));
  // Row 1 runs left of the centre bar, its line at H - 40; the first drawn generator is number 2.
  EXPECT_EQ(r.m_nLinks, w / 2 - 35 - 15);
  EXPECT_EQ(r.m_nOben, h - 40 + 10);
  ASSERT_TRUE(a.GetElementRect(2, 1, r));
  EXPECT_GT(r.m_nLinks, w / 2) << "row 2 runs right";
  // Each row lies (h - 50) / 6 higher than the one before; integer division gives 250 / 6 = 41, so
  // the top edge is 260 - 41 + 10 = 229.
  EXPECT_EQ(r.m_nOben, h - 40 - (h - 50) / 6 + 10);
  int b = 0, p = 0;
  EXPECT_TRUE(a.TrefferElement((r.m_nLinks + r.m_nRechts) / 2, (r.m_nOben + r.m_nUnten) / 2, b, p));
  EXPECT_EQ(b, 2);
  EXPECT_EQ(p, 1);
  EXPECT_TRUE(a.TrefferElement(r.m_nLinks, r.m_nOben, b, p)) << "left/top edges are inside";
  EXPECT_FALSE(a.TrefferElement(r.m_nRechts, r.m_nOben + 1, b, p)) << "the right edge is outside";
  EXPECT_FALSE(a.GetElementRect(3, 1, r));
}

TEST(InstallationSketch, FourGeneratorsSwitchToWideLayout) {
  ProfilScope profil;
  CAufBauE a;
  a.m_Belegungen.m_nWert = 2;
  // Four generators in one row are enough to change the layout for all rows, including the second
  // with its single generator.
  a.m_AnzWaerme[0].m_nWert = 4;
  a.m_AnzWaerme[1].m_nWert = 1;
  a.BerechneBelegungsSkizze(500, 300);
  for (const CSkizzenRechteck& r : a.m_Rechtecke) EXPECT_LT(r.m_nRechts, 500 - 40) << "every row runs left";
  CSkizzenRechteck r;
  ASSERT_TRUE(a.GetElementRect(2, 1, r));
  // The bar now stands 40 from the right edge, at 460, and the first generator keeps its usual
  // offset of 50 from it: 410. In the alternating layout row 2 would lie to the right of the bar.
  EXPECT_EQ(r.m_nLinks, 500 - 40 - 35 - 15);
}

}  // namespace
