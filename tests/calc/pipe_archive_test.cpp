// Copy, comparison and the document record of pipe sections: round trips, guarded items of older
// file versions, the legacy ".SPD" path, the legacy wall conversion and damaged records.
#include <gtest/gtest.h>

#include <string>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "calc/operating_state.h"
#include "calc/transfer_opening.h"
#include "platform/archive/archive.h"

namespace {

// Stores pipe sections through the archive and reads them back.
class ArchivTest : public ::testing::Test {
 protected:
  // Serialize is the one method for storing and loading, so the section comes in as a non-const
  // reference. An archive built from a name alone collects bytes. The name is a parameter because
  // its extension changes what the record holds.
  static std::string Speichere(CRohr& r, const std::string& name = "anlage.zen") {
    plat::Archive ar(name);
    r.Serialize(ar);
    return ar.Bytes();
  }
  // The version has to be set before Serialize, which decides by it which items to read. The end
  // check catches a reader that skips an item the writer stored, even when each value it did read
  // looks right.
  static void Lade(CRohr& r, const std::string& bytes, int version, const std::string& name = "anlage.zen") {
    plat::Archive ar(bytes, name);
    ar.SetContentVersion(version);
    r.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd()) << "bytes left: " << ar.Remaining();
  }
};

// A chimney section with something in every group of its record.
void Fuelle(CSchorn& s) {
  s.m_nEingabeStatus = 1;
  s.m_Bezeichnung.m_strWert = "Edelstahlrohr";
  s.m_HerstellerKennz.m_strWert = "T400 N1 D 3 V2 L50050 O50";
  s.m_L.m_dWert = 9.5;
  s.m_H.m_dWert = 9.0;
  s.m_Aufbauhoehe.m_dWert = 10.25;
  s.m_QForm.m_nWert = QFORM_RECHTECK;
  s.m_a.m_dWert = 0.2;
  s.m_b.m_dWert = 0.25;
  s.m_Dh.m_dWert = 0.2222;
  s.m_fF.m_dWert = 30;
  s.m_LF.m_dWert = 2.85;
  s.m_fW.m_dWert = 10;
  s.m_LW.m_dWert = 0.95;
  s.m_L4.m_dWert = 1.5;
  s.m_f4.m_dWert = 15.8;
  s.m_LS.m_dWert = 0.4;
  s.m_nArt = 2;
  s.m_MantelDh.m_dWert = 0.3;
  s.m_MantelUa.m_dWert = 1.3;
  s.m_MantelDha.m_dWert = 0.34;
  s.m_Neigung[1].m_dWert = 2.0;
  s.m_nNeigung[2] = 1;
  s.m_nSystem = 45;
  s.m_nSystemMantel = 17;
  s.m_nSchnellwahl = 14;
  s.m_bAufsatz = 1;
  s.m_bMantelFix = 1;
  s.m_Zeta.m_Eintrag[0].m_nTyp = 5;
  s.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  s.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 45;
  s.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert = "Edelstahl";
  s.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.0006;
  auto* b = new CBauart;
  b->m_strBezeichnung = "System 7";
  b->m_dWerte[0] = 0.05;
  b->m_dWerte[2] = 0.0015;
  b->m_Schichten[3].m_nCode = 12;
  s.m_BauartListe[1].Add(b);
  // m_pVerbLuft may only be used after this call. The same holds for m_pUeberStroem and
  // ErzeugeUeberStroem further down.
  s.ErzeugeVerbLuft(nullptr);
  s.m_pVerbLuft->m_L.m_dWert = 4.0;
  // Both lists grow together, so one state index addresses a pair of records. Two passes give the
  // indices 0 and 1, which the state index and the outlet temperature below rely on.
  for (int i = 0; i < 2; ++i) {
    CRohr::NeuerZustand(s.m_Beharrung, nullptr);
    CRohr::NeuerZustand(s.m_OhneBeharrung, nullptr);
  }
  s.m_nAktZustand = 1;
  static_cast<CRechnen*>(s.m_Beharrung.GetAt(1))->m_TAustritt.m_dWert = 87.5;
  s.ErzeugeUeberStroem();
  s.m_pUeberStroem->m_a.m_dWert = 0.12;
}

TEST_F(ArchivTest, SectionSurvivesStoreAndLoadAndComparesEqual) {
  CSchorn a;
  Fuelle(a);
  const std::string bytes = Speichere(a);
  CSchorn b;
  Lade(b, bytes, DOKUMENT_VERSION_AKTUELL);
  // 45 is the old number of one manufacturer's system: it loads as 524.
  EXPECT_EQ(b.m_nSystem, 524);
  // Loading changed the system number on one side only. Without this step the whole-section
  // comparison below would report a difference.
  a.m_nSystem = 524;
  EXPECT_TRUE(a.m_Zeta == b.m_Zeta);
  EXPECT_TRUE(a.m_ZetaLuft == b.m_ZetaLuft);
  EXPECT_TRUE(a.m_Wandaufbau == b.m_Wandaufbau);
  EXPECT_TRUE(a.m_AbluftVentil == b.m_AbluftVentil);
  EXPECT_TRUE(*a.m_pVerbLuft == *b.m_pVerbLuft);
  EXPECT_TRUE(*a.m_pUeberStroem == *b.m_pUeberStroem);
  EXPECT_EQ(a.m_nEingabeStatus, b.m_nEingabeStatus);
  // The kind is not part of the record: the document's structure building sets it.
  EXPECT_EQ(b.m_nArt, 0);
  b.m_nArt = a.m_nArt;
  EXPECT_FALSE(a != b);
  EXPECT_EQ(b.m_HerstellerKennz.m_strWert, "T400 N1 D 3 V2 L50050 O50");
  EXPECT_DOUBLE_EQ(b.m_MantelUa.m_dWert, 1.3);
  EXPECT_DOUBLE_EQ(b.m_L4.m_dWert, 1.5);
  ASSERT_EQ(b.m_BauartListe[1].GetSize(), 1);
  EXPECT_EQ(static_cast<CBauart*>(b.m_BauartListe[1].GetAt(0))->m_strBezeichnung, "System 7");
  EXPECT_EQ(static_cast<CBauart*>(b.m_BauartListe[1].GetAt(0))->m_Schichten[3].m_nCode, 12);
  ASSERT_NE(b.m_pVerbLuft, nullptr);
  EXPECT_DOUBLE_EQ(b.m_pVerbLuft->m_L.m_dWert, 4.0);
  ASSERT_EQ(b.GetZustandsAnzahl(), 2);
  EXPECT_EQ(b.m_OhneBeharrung.GetSize(), 2);
  EXPECT_DOUBLE_EQ(b.GetRecord(true, 1)->m_TAustritt.m_dWert, 87.5);
  ASSERT_NE(b.m_pUeberStroem, nullptr);
  EXPECT_EQ(b.m_bUeberStroem, 1);
  EXPECT_DOUBLE_EQ(b.m_pUeberStroem->m_a.m_dWert, 0.12);
  // Storing the loaded section gives the same bytes (the system number aside, now 524).
  CSchorn c;
  // Comparing bytes also covers stored values that the comparison operator leaves out, such as
  // m_L4. The reference is filled afresh and has never been through a load, so a stored value lost
  // on loading would show up here.
  Fuelle(c);
  c.m_nSystem = 524;
  EXPECT_EQ(Speichere(b), Speichere(c));
}

TEST_F(ArchivTest, OlderVersionsKeepConstructorValuesOfLaterItems) {
  CSchorn a;
  Fuelle(a);
  // The index has to match the lists: 1 goes with two records in Fuelle, -1 with none.
  a.m_nAktZustand = -1;  // records differ between versions; a section without records does not
  a.m_Beharrung.DeleteAll();
  a.m_OhneBeharrung.DeleteAll();
  std::string bytes = Speichere(a);
  // Items 89-90 (V >= 115) and 88 (V >= 109) stand at the end of the record.
  plat::Archive w;
  // The old files are made by cutting the tail off a current record. Storing the tail items alone
  // gives their exact size, and the designation has to be measured on this very section because
  // its size depends on the text.
  a.m_MantelUa.Serialize(w);
  a.m_MantelDha.Serialize(w);
  const std::size_t ab115 = w.Bytes().size();
  plat::Archive w2;
  a.m_HerstellerKennz.Serialize(w2);
  const std::size_t ab109 = w2.Bytes().size();

  CSchorn v110;
  // The expected value comes from a fresh section, before loading. It shows that the item was left
  // alone, not set to zero or read from neighbouring bytes.
  const double uaVorher = v110.m_MantelUa.m_dWert;
  // 110 lies between the two limits: the designation (from 109) is present, the two shell values
  // (from 115) are not. At 100 all three are missing, so both tails are cut.
  Lade(v110, bytes.substr(0, bytes.size() - ab115), 110);
  EXPECT_DOUBLE_EQ(v110.m_MantelUa.m_dWert, uaVorher);
  EXPECT_EQ(v110.m_HerstellerKennz.m_strWert, a.m_HerstellerKennz.m_strWert);

  CSchorn v100;
  Lade(v100, bytes.substr(0, bytes.size() - ab115 - ab109), 100);
  EXPECT_TRUE(v100.m_HerstellerKennz.m_strWert.empty());
  EXPECT_DOUBLE_EQ(v100.m_Aufbauhoehe.m_dWert, 10.25);
  EXPECT_EQ(v100.m_bMantelFix, 1);
}

// The extension counts in any mix of upper and lower case and also behind a directory. Writer and
// reader must leave out the same item: if only one did, all later items would shift or bytes would
// be left over.
TEST_F(ArchivTest, SpdArchiveNeitherWritesNorReadsTheExhaustAirValve) {
  CVerb a;
  a.m_AbluftVentil.m_V.m_dWert = 35.0;
  const std::string normal = Speichere(a, "alt.zen");
  const std::string spd = Speichere(a, "ALT.Spd");
  EXPECT_LT(spd.size(), normal.size());
  CVerb b;
  Lade(b, spd, DOKUMENT_VERSION_AKTUELL, "c:/daten/ALT.sPD");
  EXPECT_NE(b.m_AbluftVentil.m_V.m_dWert, 35.0);
  CVerb c;
  Lade(c, normal, DOKUMENT_VERSION_AKTUELL, "alt.zen");
  EXPECT_DOUBLE_EQ(c.m_AbluftVentil.m_V.m_dWert, 35.0);
}

TEST_F(ArchivTest, DamagedCountsAreRefusedWithoutHugeAllocations) {
  CVerb a;
  const std::string bytes = Speichere(a);
  // Offsets of items 53 (state index) and 61 (first list count): found by storing a section with
  // recognisable values.
  CVerb m;
  // Item 52 stands directly before the state index. Its four bytes are equal, so the search finds
  // it whatever the byte order, and a default section otherwise has the same layout as the record
  // to be damaged.
  m.m_nAuswahl[2] = 0x5A5A5A5A;
  const std::string markiert = Speichere(m);
  const std::size_t pos52 = markiert.find(std::string("\x5A\x5A\x5A\x5A", 4));
  ASSERT_NE(pos52, std::string::npos);
  const std::size_t pos53 = pos52 + 4;
  const std::size_t pos61 = pos53 + 4 * 8;  // items 53 .. 60 are ints

  struct Fall {
    std::size_t pos;
    std::int32_t wert;
  };
  // The index cases are far too large and below -1. The list counts are the largest int, a
  // negative one and 5000, a modest number that must be refused as well.
  for (const Fall& f :
       {Fall{pos53, 100000000}, Fall{pos53, -7}, Fall{pos61, 0x7FFFFFFF}, Fall{pos61, -1}, Fall{pos61, 5000}}) {
    std::string kaputt = bytes;
    // The low byte goes first: 5000 = 0x1388 becomes 88 13 00 00, and -7 becomes F9 FF FF FF.
    for (int i = 0; i < 4; ++i)
      kaputt[f.pos + static_cast<std::size_t>(i)] = static_cast<char>((f.wert >> (8 * i)) & 0xFF);
    CVerb b;
    plat::Archive ar(kaputt, "kaputt.zen");
    try {
      b.Serialize(ar);
      ADD_FAILURE() << "accepted " << f.wert << " at " << f.pos;
    } catch (const plat::ArchiveError& e) {
      // The number itself must be refused as bad data; another kind of archive error fails here.
      // An exception of another type, such as a failed allocation, is not caught and fails the
      // test too.
      EXPECT_EQ(e.kind(), plat::ArchiveError::Kind::BadData) << e.what();
    }
  }
  // A record cut anywhere ends with an archive error, never a crash.
  for (std::size_t n = 0; n < bytes.size(); n += 7) {
    CVerb b;
    plat::Archive ar(bytes.substr(0, n), "kurz.zen");
    EXPECT_THROW(b.Serialize(ar), plat::ArchiveError);
  }
}

TEST_F(ArchivTest, LegacyWallConversion) {
  // Layer designations of old files carry a tab and a comment; the cut keeps p - 1 characters.
  CSchorn s;
  s.m_WdwSchalter.m_nWert = 1;
  s.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert = "Schamotte\tKommentar";
  s.m_Wandaufbau.m_Schichten[1].m_Bezeichnung.m_strWert = "A\tB";
  s.m_Wandaufbau.m_Schichten[2].m_Dicke.m_dWert = 0.03;
  s.KonvertiereAltenWandaufbau();
  // The tab stands at index 9, so 8 characters remain. In the second layer it stands at index 1,
  // which leaves none.
  EXPECT_EQ(s.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert, "Schamott");
  EXPECT_EQ(s.m_Wandaufbau.m_Schichten[1].m_Bezeichnung.m_strWert, "");
  EXPECT_EQ(s.m_Wandaufbau.m_Schichten[0].m_bBenutzt, 1);

  // Without layers the first layer is rebuilt from the construction; a single pipe drops the rest.
  CVerb v;
  v.m_WdwSchalter.m_nWert = 0;
  v.m_Bezeichnung.m_strWert = "Stahlrohr";
  v.m_s.m_dWert = 0.002;
  v.m_Wdw.m_dWert = 0.04;
  v.m_Wandaufbau.m_Schichten[3].m_Bezeichnung.m_strWert = "Rest";
  v.KonvertiereAltenWandaufbau();
  const SCHICHT& l0 = v.m_Wandaufbau.m_Schichten[0];
  EXPECT_EQ(l0.m_Bezeichnung.m_strWert, "Stahlrohr");
  EXPECT_DOUBLE_EQ(l0.m_Dicke.m_dWert, 0.002);
  EXPECT_DOUBLE_EQ(l0.m_Wdw.m_dWert, 0.04);
  EXPECT_EQ(l0.m_bBenutzt, 1);
  EXPECT_TRUE(v.m_Wandaufbau.m_Schichten[3].m_Bezeichnung.m_strWert.empty());
}

TEST_F(ArchivTest, CopyMasksSelectTheirGroups) {
  CSchorn quelle;
  Fuelle(quelle);
  quelle.m_s.m_dWert = 0.004;
  auto* b = new CBauart;
  CSchorn ziel;
  ziel.m_BauartListe[0].Add(b);
  ziel.m_L.m_dWert = 3.0;

  // The target's own length, wall thickness and construction list act as witnesses: a
  // cross-section copy must not touch them.
  ziel.KopiereGruppen(quelle, CRohr::KOPIE_QUERSCHNITT);
  EXPECT_EQ(ziel.m_QForm.m_nWert, QFORM_RECHTECK);
  EXPECT_DOUBLE_EQ(ziel.m_a.m_dWert, 0.2);
  EXPECT_DOUBLE_EQ(ziel.m_MantelDh.m_dWert, 0.3);
  EXPECT_DOUBLE_EQ(ziel.m_L.m_dWert, 3.0);
  EXPECT_NE(ziel.m_s.m_dWert, 0.004);
  EXPECT_EQ(ziel.m_BauartListe[0].GetSize(), 1);

  ziel.KopiereGruppen(quelle, CRohr::KOPIE_KONSTRUKTION);
  EXPECT_DOUBLE_EQ(ziel.m_s.m_dWert, 0.004);
  EXPECT_EQ(ziel.m_Bezeichnung.m_strWert, "Edelstahlrohr");
  // The number is copied as it stands; the change from 45 to 524 belongs to loading.
  EXPECT_EQ(ziel.m_nSystem, 45);
  EXPECT_DOUBLE_EQ(ziel.m_L.m_dWert, 3.0);
  EXPECT_EQ(ziel.m_BauartListe[0].GetSize(), 0);
  // The source has an entry in this list, yet the target's stays empty: a construction copy clears
  // the lists and does not take over their entries.
  EXPECT_EQ(ziel.m_BauartListe[1].GetSize(), 0);

  ziel = quelle;
  EXPECT_FALSE(ziel != quelle);
  EXPECT_EQ(ziel.GetZustandsAnzahl(), 2);
  ASSERT_NE(ziel.m_pUeberStroem, nullptr);
  // The opening is duplicated. A shared pointer would let a change in one section reach the other.
  EXPECT_NE(ziel.m_pUeberStroem, quelle.m_pUeberStroem);
  // L_4, U_a and the shell resistance take no part in the comparison.
  ziel.m_L4.m_dWert = 77;
  ziel.m_Ua.m_dWert = 77;
  ziel.m_MantelWdw.m_dWert = 77;
  EXPECT_TRUE(ziel == quelle);
  ziel.m_LS.m_dWert = 0.41;
  EXPECT_TRUE(ziel != quelle);
}

TEST(RohrDaten, AccumulatedLengthFollowingAreaAndStateRemoval) {
  CVerb v;
  v.m_L.m_dWert = 3.0;
  v.m_LS.m_dWert = 1.0;
  v.AddiereSumme(2.0);
  // The section's own 3 + 1 counts once: 2 + 4 = 6, and the second call adds only its 2, giving 8.
  EXPECT_DOUBLE_EQ(v.GetSumme(), 6.0);
  v.AddiereSumme(2.0);
  EXPECT_DOUBLE_EQ(v.GetSumme(), 8.0);
  v.m_A.m_dWert = 0.0123;
  // With -1 for the following area the section's own area is used.
  v.SetzeFolgeQuerschnitt(-1);
  EXPECT_DOUBLE_EQ(v.m_FolgeQuerschnitt.m_dWert, 0.0123);

  for (int i = 0; i < 3; ++i) {
    CRohr::NeuerZustand(v.m_Beharrung, nullptr);
    CRohr::NeuerZustand(v.m_OhneBeharrung, nullptr);
    static_cast<CRechnen*>(v.m_Beharrung.GetAt(i))->m_TAustritt.m_dWert = i;
    static_cast<CRechnen*>(v.m_OhneBeharrung.GetAt(i))->m_TAustritt.m_dWert = 10 + i;
  }
  v.m_nAktZustand = 2;
  // The last record moves into the gap, so 0, 1, 2 becomes 2, 1. The order is not kept, and an
  // index held from before the removal may point to another state. Both lists must change alike.
  v.EntferneZustand(0);
  ASSERT_EQ(v.GetZustandsAnzahl(), 2);
  EXPECT_DOUBLE_EQ(v.GetRecord(true, 0)->m_TAustritt.m_dWert, 2);
  EXPECT_DOUBLE_EQ(v.GetRecord(false, 0)->m_TAustritt.m_dWert, 12);
  EXPECT_DOUBLE_EQ(v.GetRecord(true, 1)->m_TAustritt.m_dWert, 1);

  v.m_Zeta.m_Eintrag[2].m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  EXPECT_EQ(v.HatAbzweig(), 1);
}

}  // namespace

namespace {

// Random and mutated records end loading with an archive error or a loaded section, never more.
TEST(RohrArchivRobust, RandomAndMutatedRecords) {
  CSchorn gut;
  gut.m_L.m_dWert = 4;
  plat::Archive w("gut.zen");
  gut.Serialize(w);
  const std::string basis = w.Bytes();
  // The fixed start value gives the same 300 records on each run, so a failure can be repeated.
  unsigned zustand = 12345;
  auto zufall = [&] {
    zustand = zustand * 1103515245u + 12345u;
    // The upper bits are taken because the low bits of such a generator repeat after short
    // periods.
    return (zustand >> 16) & 0x7FFF;
  };
  for (int i = 0; i < 300; ++i) {
    std::string bytes = basis;
    for (int k = 0; k < 1 + i % 8; ++k) bytes[zufall() % bytes.size()] = static_cast<char>(zufall() & 0xFF);
    plat::Archive ar(bytes, i % 3 == 0 ? "x.spd" : "x.zen");
    // The record was stored in the current layout. Reading it as an older version shifts the
    // items, which brings in wrong counts beyond the 1 to 8 changed bytes.
    ar.SetContentVersion(1 + static_cast<int>(zufall() % DOKUMENT_VERSION_AKTUELL));
    CSchorn s;
    try {
      s.Serialize(ar);
    } catch (const plat::ArchiveError&) {
    }
    // This must hold even when loading stopped halfway, because one index is used for both lists.
    EXPECT_EQ(s.m_Beharrung.GetSize(), s.m_OhneBeharrung.GetSize());
  }
}

}  // namespace
