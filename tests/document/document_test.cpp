/*
 * Checks how a calculation document and its project and basic data are stored, copied, queried,
 * undone and recovered. The record tests write an object into an in-memory archive, read it into a
 * fresh object and then ask whether the reader has used up every byte; old layouts are built by
 * hand and read under an older content version. The document tests go through real files in a
 * folder of their own, which the fixture also makes the process-wide temporary folder, so the
 * crash copy lands there too. Profile and folder are global state, set before the test body runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "calc/document_query.h"
#include "document/calc_document.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace fs = std::filesystem;

namespace {

// Every test runs with an empty profile and its own private temporary folder.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep parallel runs apart; the removal below clears what an
    // aborted run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("document_test-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace);
    // The named file is not created here, so no setting comes from it. The flush follows the
    // switch so that values cached from an earlier profile cannot reach this test.
    plat::SetProfileFile((dir_ / "none.ini").string());
    plat::FlushProfileCache();
    plat::SetPrivateTempFolder(dir_.string());
  }
  void TearDown() override {
    // The global folder setting is reset before the directory goes, so it does not keep naming a
    // deleted path.
    plat::SetPrivateTempFolder({});
    fs::remove_all(dir_);
  }
  std::string Pfad(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

// Gives a spread of fields recognisable values, among them the third free text rather than the
// first, so a field lost or swapped in storage shows up in a comparison.
void FillProjekt(CProjekt& p) {
  p.m_Nummer.m_strWert = "P-4711";
  p.m_Bearbeiter.m_strWert = "Müller";
  p.m_EOrt.m_strWert = "Köln";
  p.m_EPlz.m_strWert = "50667";
  p.m_EEmail.m_strWert = "a@b.de";
  p.m_EHandy.m_strWert = "0170";
  p.m_EWeb.m_strWert = "www.x.de";
  p.m_EAnsprech.m_strWert = "Frau X";
  p.m_Rabatt.m_strWert = "R2";
  p.m_KundenNr.m_strWert = "K1";
  p.m_SOrt.m_strWert = "Bonn";
  p.m_strBezirksschornsteinfeger = "BSF Meier";
  p.m_strFrei[2] = "frei";
  p.m_nFrei = 7;
  p.m_dHoeheEmpfaenger = 56.0;
  p.m_nEingabeStatus = 1;
}

}  // namespace

// --- project record --------------------------------------------------------------------------------

TEST_F(DocumentTest, ProjectRoundTripKeepsEveryStoredField) {
  CProjekt a;
  FillProjekt(a);
  plat::Archive out;
  a.Serialize(out);
  plat::Archive in(out.Bytes(), "p");
  CProjekt b;
  b.Serialize(in);
  // Reading to the exact end shows that both directions agree on the layout; a field written but
  // not read would leave bytes over.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(a, b);
  // Single fields are checked besides the whole record, because a comparison operator that skipped
  // a field would call the records equal.
  EXPECT_EQ(b.m_strBezirksschornsteinfeger, "BSF Meier");
  EXPECT_EQ(b.m_strFrei[2], "frei");
  EXPECT_EQ(b.m_nFrei, 7);
  EXPECT_DOUBLE_EQ(b.m_dHoeheEmpfaenger, 56.0);
  EXPECT_EQ(b.m_EHandy.m_strWert, "0170");
  EXPECT_EQ(b.GetStatus(), 1);
}

TEST_F(DocumentTest, ProjectOfVersion19SplitsPostcodeFromTown) {
  plat::Archive out;
  CWString t[17];                     // version 19: items 1-9, site 1-4, salutation, customer/match/representative
  // Indices count from zero: the nine items fill t[0] to t[8] and the four site texts t[9] to
  // t[12], so the site town is the last of its group.
  t[6].m_strWert = "12345 Neustadt";  // recipient town
  t[12].m_strWert = "Dorf";           // site town
  for (auto& w : t) w.Serialize(out);
  plat::Archive in(out.Bytes(), "p19");
  // The version has to be set before Serialize, which picks the layout by it.
  in.SetContentVersion(19);
  CProjekt p;
  p.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  // "12345 Neustadt" is split at the postcode, while "Dorf" has none and stays whole with an empty
  // site postcode.
  EXPECT_EQ(p.m_EPlz.m_strWert, "12345");
  EXPECT_EQ(p.m_EOrt.m_strWert, "Neustadt");
  EXPECT_EQ(p.m_SPlz.m_strWert, "");
  EXPECT_EQ(p.m_SOrt.m_strWert, "Dorf");
  // The old layout carries no height, so the field holds -99, the value that the height proposal
  // treats as not given.
  EXPECT_EQ(p.m_dHoeheEmpfaenger, -99.0);
  EXPECT_EQ(p.GetStatus(), 1);
}

TEST_F(DocumentTest, ProjectComparisonSeesTheChimneySweepField) {
  CProjekt a, b;
  b.m_strBezirksschornsteinfeger = "BSF";
  EXPECT_NE(a, b);
  b = a;
  EXPECT_EQ(a, b);
}

TEST_F(DocumentTest, DefaultFileNameIsReducedToASafeName) {
  struct Fall {
    const char* nummer;
    bool mehrfach;
    const char* erwartet;
  };
  // Each pair of dots and each slash or backslash becomes one underscore, so "../../etc/passwd"
  // gives four of them before "etc". Control characters are dropped, and a name left empty becomes
  // "Unbenann". The flag only selects the ending.
  const Fall faelle[] = {{"4711", false, "4711.JX1"},        {"4711", true, "4711.JX3"},
                         {"", false, "Unbenann.JX1"},        {"../../etc/passwd", false, "____etc_passwd.JX1"},
                         {"a/b\\c", true, "a_b_c.JX3"},      {"..", false, "_.JX1"},
                         {"\x01\x02", false, "Unbenann.JX1"}};
  for (const auto& f : faelle) {
    CProjekt p;
    p.m_Nummer.m_strWert = f.nummer;
    const std::string name = p.GetStandardDateiname(f.mehrfach);
    EXPECT_EQ(name, f.erwartet) << f.nummer;
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find(".."), std::string::npos);
  }
}

// --- basic data --------------------------------------------------------------------------------------

TEST_F(DocumentTest, BasicDataRoundTripAndOldLayout) {
  CGrunddaten a;
  a.m_Tuh[1].m_dWert = 18.0;
  a.m_Tuh[1].m_nStatus = CWerte::STATUS_BENUTZER;
  a.m_GeoH.m_dWert = 500.0;
  // The air data are computed before saving so that the pressure compared below is a derived one.
  a.BerechneLuftdaten();
  plat::Archive out;
  a.Serialize(out);
  plat::Archive in(out.Bytes(), "g");
  CGrunddaten b;
  b.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(a, b);
  EXPECT_DOUBLE_EQ(b.GetLuftdruck(), a.GetLuftdruck());

  // Version 54: one set of single values; the rest comes from the presets.
  plat::Archive alt;
  CWDouble w;
  auto put = [&](double v) {
    w.m_dWert = v;
    w.m_nStatus = CWerte::STATUS_BENUTZER;
    w.Serialize(alt);
  };
  // The order is the stored order: the 4th value, -7, arrives in m_Tuo[0], the 9th, 100, in
  // m_GeoH, the 10th, -3, in m_Tul[0] and the 13th, 16, in m_Tub[0].
  for (double v : {97000.0, 10.0, 1.0, -7.0, 1.4, 0.6, 287.0, 0.0, 100.0, -3.0, 5.0, 22.0, 16.0, 1.2, 1.25}) put(v);
  // The explicit width matters, since the archive writes as many bytes as the type has.
  alt << std::int32_t{1};
  plat::Archive in54(alt.Bytes(), "g54");
  in54.SetContentVersion(54);
  CGrunddaten c;
  c.Serialize(in54);
  EXPECT_TRUE(in54.AtEnd());
  EXPECT_EQ(c.m_Tuo[0].m_dWert, -7.0);
  EXPECT_EQ(c.m_Tul[0].m_dWert, -3.0);
  EXPECT_EQ(c.m_Tub[0].m_dWert, 16.0);
  EXPECT_EQ(c.m_GeoH.m_dWert, 100.0);
  // A fresh object supplies the presets to compare with, so the test need not repeat their
  // numbers.
  const CGrunddaten frisch;
  EXPECT_EQ(c.m_Tuo_f[0].m_dWert, frisch.m_Tuo_f[0].m_dWert);
  EXPECT_EQ(c.m_Tuh[2].m_dWert, frisch.m_Tuh[2].m_dWert);
  EXPECT_EQ(c.GetStatus(), 1);
}

TEST_F(DocumentTest, ProjectHeightReachesTheProposal) {
  CGrunddaten g;
  // The first height wins over the second, and -99 means not given: without either the result is
  // 325, with only the second 120, with both 80.
  g.UebernehmeProjektHoehe(-99.0, -99.0);
  EXPECT_EQ(g.GetHoehe(), 325.0);
  g.UebernehmeProjektHoehe(-99.0, 120.0);
  EXPECT_EQ(g.GetHoehe(), 120.0);
  g.UebernehmeProjektHoehe(80.0, 120.0);
  EXPECT_EQ(g.GetHoehe(), 80.0);
  // Once the height is marked as entered by the user and the input status is set, the proposal no
  // longer overwrites it: 10 stays although 80 is offered.
  g.m_GeoH.m_nStatus = CWerte::STATUS_BENUTZER;
  g.m_nEingabeStatus = 1;
  g.m_GeoH.m_dWert = 10.0;
  g.UebernehmeProjektHoehe(80.0, 120.0);
  EXPECT_EQ(g.GetHoehe(), 10.0);
}

// --- document ---------------------------------------------------------------------------------------

TEST_F(DocumentTest, NewDocumentTakesTheDefaults) {
  CZenthorDoc d;
  EXPECT_EQ(d.m_nIterationMax, 5);
  EXPECT_EQ(d.m_nMaxIteration, 500);
  EXPECT_DOUBLE_EQ(d.m_dMaxDistance, 0.3);
  EXPECT_TRUE(d.m_bDinKorrektur);
  EXPECT_EQ(d.m_nSchichten, 1);
  EXPECT_EQ(d.m_dIterationswertT, 13.5);
  EXPECT_EQ(d.m_dIterationswertP, 24.0);
  EXPECT_FALSE(d.IsModified());
}

TEST_F(DocumentTest, SaveAndReopenKeepsTheContent) {
  CZenthorDoc d;
  FillProjekt(d.m_Projekt);
  d.m_Bemerkung.m_strWert = "Bemerkung";
  d.m_nBelegungsArt = 1;
  d.m_nKondensation = 2;
  d.m_nGaskonstante = 1;
  d.m_nSchichten = 3;
  d.m_nBildNr = 99;
  d.m_nStartIndex = 4;
  d.m_nAnzeigeOption = 0;
  d.m_bBerechnet = 1;
  d.GetGrunddaten().m_Tl.m_dWert = 12.0;
  d.GetGrunddaten().m_Tl.m_nStatus = CWerte::STATUS_BENUTZER;
  d.m_AufBau.SetAnordnung(0x20001130u);
  const std::string pfad = Pfad("a.JX3");
  d.SetModifiedFlag(true);
  // Setting the modified flag discards the calculated state, so it has to be set again here for
  // the file to carry it.
  d.m_bBerechnet = 1;
  d.OnSaveDocument(pfad);
  EXPECT_FALSE(d.IsModified());

  CZenthorDoc e(CZenthorDoc::Art::Kopie);
  e.OnOpenDocument(pfad);
  EXPECT_EQ(e.m_Projekt, d.m_Projekt);
  EXPECT_EQ(e.m_Bemerkung.m_strWert, "Bemerkung");
  EXPECT_EQ(e.m_nBelegungsArt, 1);
  EXPECT_EQ(e.m_nKondensation, 2);
  EXPECT_EQ(e.m_nGaskonstante, 1);
  EXPECT_EQ(e.m_nSchichten, 3);
  EXPECT_EQ(e.m_nBildNr, 99);
  EXPECT_EQ(e.m_nStartIndex, 4);
  EXPECT_EQ(e.m_nAnzeigeOption, 0);
  EXPECT_EQ(e.m_bBerechnet, 1);
  EXPECT_EQ(e.m_bEN13384, 1);
  EXPECT_EQ(e.m_AufBau, d.m_AufBau);
  EXPECT_EQ(e.m_AufBau.GetGrunddaten(), d.m_AufBau.GetGrunddaten());
  // Comparing the serialized bytes also covers stored fields that no line above names.
  EXPECT_EQ(e.SpeichereBytes(), d.SpeichereBytes());
  EXPECT_FALSE(fs::exists(pfad + ".tmp"));
}

TEST_F(DocumentTest, OlderVersionOpensUncalculatedAndNewerOrDamagedIsRefused) {
  CZenthorDoc d;
  d.m_bBerechnet = 1;
  d.m_Bemerkung.m_strWert = "alt";
  std::string bytes = d.SpeichereBytes();

  std::string v119 = bytes;
  // The version number starts in the first byte, so changing that byte alone makes the file look
  // newer.
  v119[0] = 119;
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // opened.
  std::ofstream(Pfad("neu.JX1"), std::ios::binary) << v119;
  CZenthorDoc b;
  b.m_Bemerkung.m_strWert = "bleibt";
  try {
    b.OnOpenDocument(Pfad("neu.JX1"));
    FAIL() << "a newer file was read";
  } catch (const plat::ArchiveError& e) {
    EXPECT_EQ(e.kind(), plat::ArchiveError::Kind::FutureVersion);
  }
  // A refused open leaves the old content in place; the truncated files below must do the same,
  // from an empty file to one lacking a single byte.
  EXPECT_EQ(b.m_Bemerkung.m_strWert, "bleibt");

  for (std::size_t n : {std::size_t{0}, std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    std::ofstream(Pfad("kaputt.JX1"), std::ios::binary | std::ios::trunc) << bytes.substr(0, n);
    EXPECT_THROW(b.OnOpenDocument(Pfad("kaputt.JX1")), plat::ArchiveError) << n;
    EXPECT_EQ(b.m_Bemerkung.m_strWert, "bleibt");
  }
}

TEST_F(DocumentTest, QueriesReachTheirOwnDocumentNeverACopy) {
  CZenthorDoc d;
  d.m_nKondensation = 3;
  d.m_dMaxDistance = 0.25;
  EXPECT_EQ(d.Fakt(DQ_DOKUMENT), reinterpret_cast<std::intptr_t>(&d));
  EXPECT_EQ(d.Fakt(DQ_AUFBAU), reinterpret_cast<std::intptr_t>(&d.m_AufBau));
  EXPECT_EQ(d.Fakt(DQ_KONDENSATION), 3);
  double x = 0;
  ASSERT_TRUE(d.Double(DQ_MAX_SCHRITTWEITE, x));
  EXPECT_EQ(x, 0.4);  // a single occupancy works with 0.4
  // The answers match the mode before the call: 0 while still single, then 1 when going back from
  // multiple. The count passed along reaches the structure as well.
  EXPECT_EQ(d.Fakt(DQ_MEHRFACHBELEGUNG_SETZEN, 3), 0);
  EXPECT_EQ(d.Fakt(DQ_MEHRFACHBELEGUNG), 1);
  EXPECT_EQ(d.m_AufBau.GetBelegungen(), 3);
  EXPECT_EQ(d.Fakt(DQ_EINFACHBELEGUNG_SETZEN), 1);
  EXPECT_EQ(d.m_AufBau.GetBelegungen(), 1);
  EXPECT_EQ(d.Fakt(9999), 0);
  EXPECT_EQ(d.Fakt(-1), 0);

  {
    CZenthorDoc kopie(CZenthorDoc::Art::Kopie);
    kopie.CopyFrom(d);
    // The module must ask the document it belongs to. The copy is destroyed at the end of this
    // block, and the check after it shows that the original's link does not depend on it.
    EXPECT_EQ(d.m_SKopf.QueryDocumentFact(DQ_DOKUMENT), reinterpret_cast<std::intptr_t>(&d));
    EXPECT_EQ(kopie.m_SKopf.QueryDocumentFact(DQ_DOKUMENT), reinterpret_cast<std::intptr_t>(&kopie));
  }
  EXPECT_EQ(d.m_SKopf.QueryDocumentFact(DQ_DOKUMENT), reinterpret_cast<std::intptr_t>(&d));

  d.m_bBerechnet = 1;
  d.SetBerechnet(1);
  CRechenstand* stand = d.m_SKopf.Rechenstand();  // as the module hands it to its values
  // The cast converts to the base class first, as a base pointer may differ in address from the
  // document itself.
  ASSERT_EQ(stand, static_cast<CRechenstand*>(&d));
  EXPECT_TRUE(stand->HatBerechnung());
  stand->VerwirfBerechnung();
  EXPECT_EQ(d.m_bBerechnet, 0);
  d.m_bBerechnet = 1;
  d.SetModifiedFlag(true);
  EXPECT_EQ(d.m_bBerechnet, 0);
  EXPECT_EQ(d.GetBerechnet(), 0);
}

// Two documents side by side: the values of each show and clear only their own document's
// calculated state. An edited value is linked as the dialog engine links it (to the state of the
// object it edits); the computed values follow their module's document, in a copy too.
TEST_F(DocumentTest, AnEditInOneDocumentLeavesTheOtherDocumentCalculated) {
  // The texts entered below use a point, so parsing must not depend on the separator set
  // elsewhere.
  SetDecimalSeparator(".");
  CZenthorDoc erster, zweiter;
  for (CZenthorDoc* d : {&erster, &zweiter}) {
    d->m_bBerechnet = 1;
    d->SetBerechnet(1);
    d->m_SKopf.m_wDaemmWiderstand.m_nStatus = CWerte::STATUS_BERECHNET;
    d->m_SKopf.m_wDaemmWiderstand.m_dWert = 0.5;
    d->m_SKopf.m_wDaemmDicke.m_dWert = 0.02;
  }
  // A computed value shows "*" while its document counts as uncalculated. The number itself stays
  // stored, so it appears again once the state is restored.
  auto berechnetGezeigt = [](CZenthorDoc& d) { return d.m_SKopf.m_wDaemmWiderstand.GetText() != "*"; };
  auto bearbeite = [](CZenthorDoc& d, const char* text) {
    CWDouble& eingabe = d.m_SKopf.m_wDaemmDicke;
    // The link has to be set before SetText, because the edit clears the calculated state through
    // it.
    eingabe.SetzeRechenstand(d.m_SKopf.Rechenstand());
    eingabe.GetText();  // shown in the field
    eingabe.SetText(text);
  };
  ASSERT_TRUE(berechnetGezeigt(erster));
  ASSERT_TRUE(berechnetGezeigt(zweiter));

  bearbeite(erster, "0.05");
  EXPECT_EQ(erster.m_bBerechnet, 0);
  EXPECT_EQ(erster.GetBerechnet(), 0);
  EXPECT_FALSE(berechnetGezeigt(erster));
  EXPECT_EQ(zweiter.m_bBerechnet, 1);
  EXPECT_TRUE(berechnetGezeigt(zweiter));

  // The first document is made calculated again so that the opposite direction can be tested.
  erster.m_bBerechnet = 1;
  erster.SetBerechnet(1);
  bearbeite(zweiter, "0.07");
  EXPECT_EQ(zweiter.m_bBerechnet, 0);
  EXPECT_FALSE(berechnetGezeigt(zweiter));
  EXPECT_EQ(erster.m_bBerechnet, 1);
  EXPECT_TRUE(berechnetGezeigt(erster));

  // A copy of the first document answers for its own values.
  CZenthorDoc kopie(CZenthorDoc::Art::Kopie);
  kopie.CopyFrom(erster);
  EXPECT_EQ(kopie.m_SKopf.m_wDaemmWiderstand.GetRechenstand(), static_cast<CRechenstand*>(&kopie));
  EXPECT_EQ(erster.m_SKopf.m_wDaemmWiderstand.GetRechenstand(), static_cast<CRechenstand*>(&erster));
}

TEST_F(DocumentTest, UndoAndRedoRestoreWholeStates) {
  CZenthorDoc d;
  d.m_nKondensation = 1;
  // The snapshot is taken before each change. With 1 and 2 stored and 3 current, two undos lead to
  // 2 and 1, a third finds nothing, and two redos return to 3.
  d.MerkeFuerUndo();
  d.m_nKondensation = 2;
  d.MerkeFuerUndo();
  d.m_nKondensation = 3;
  ASSERT_TRUE(d.Undo());
  EXPECT_EQ(d.m_nKondensation, 2);
  ASSERT_TRUE(d.Undo());
  EXPECT_EQ(d.m_nKondensation, 1);
  EXPECT_FALSE(d.Undo());
  ASSERT_TRUE(d.Redo());
  ASSERT_TRUE(d.Redo());
  EXPECT_EQ(d.m_nKondensation, 3);
  EXPECT_FALSE(d.Redo());
  EXPECT_TRUE(d.IsModified());

  // With a depth of one the second snapshot pushes out the first, so only one undo succeeds.
  d.SetUndoTiefe(1);
  d.MerkeFuerUndo();
  d.MerkeFuerUndo();
  ASSERT_TRUE(d.Undo());
  EXPECT_FALSE(d.Undo());

  // Zero and negative depths both switch undo off, including for snapshots taken earlier.
  for (int tiefe : {0, -5}) {
    d.SetUndoTiefe(tiefe);
    d.MerkeFuerUndo();
    EXPECT_FALSE(d.CanUndo()) << tiefe;
  }
}

TEST_F(DocumentTest, CrashCopyIsOfferedValidatedAndRemovedWhenDamaged) {
  CZenthorDoc d;
  d.m_Bemerkung.m_strWert = "gerettet";
  d.SchreibeCrashKopie();
  EXPECT_EQ(CZenthorDoc::CrashPfad(), Pfad("ZntTempCalc." + std::to_string(::getpid()) + ".$$$"));
  CZenthorDoc e(CZenthorDoc::Art::Kopie);
  std::string fehler;
  ASSERT_TRUE(e.LadeCrashKopie(&fehler)) << fehler;
  EXPECT_EQ(e.m_Bemerkung.m_strWert, "gerettet");
  CZenthorDoc::LoescheCrashKopie();
  EXPECT_FALSE(e.LadeCrashKopie(&fehler));

  // Damaged: reported, removed, the document is empty.
  std::ofstream(CZenthorDoc::CrashPfad(), std::ios::binary) << std::string("\x76\x00\x00\x00\x01", 5);
  CZenthorDoc f(CZenthorDoc::Art::Kopie);
  // The old text shows that a failed recovery empties the document, unlike a failed open, which
  // keeps the content.
  f.m_Bemerkung.m_strWert = "alt";
  EXPECT_FALSE(f.LadeCrashKopie(&fehler));
  EXPECT_NE(fehler.find("damaged"), std::string::npos);
  EXPECT_FALSE(fs::exists(CZenthorDoc::CrashPfad()));
  EXPECT_EQ(f.m_Bemerkung.m_strWert, "");

  // A link planted in place of the copy is refused and its target left alone; writing replaces it.
  const std::string ziel = Pfad("ziel");
  std::ofstream(ziel) << "unberuehrt";
  fs::create_symlink(ziel, CZenthorDoc::CrashPfad());
  // The message from the damaged copy is cleared, or the check for a new one would pass without
  // any being written.
  fehler.clear();
  EXPECT_FALSE(f.LadeCrashKopie(&fehler));
  EXPECT_FALSE(fehler.empty());
  // This looks at the link itself without following it, so it shows that the refusal removed the
  // link. It is therefore planted again for the write test.
  EXPECT_FALSE(fs::is_symlink(CZenthorDoc::CrashPfad()));
  fs::create_symlink(ziel, CZenthorDoc::CrashPfad());
  d.SchreibeCrashKopie();
  EXPECT_FALSE(fs::is_symlink(CZenthorDoc::CrashPfad()));
  // Reading the target last covers both the refused load and the write that replaced the link.
  std::ifstream z(ziel);
  std::string inhalt;
  z >> inhalt;
  EXPECT_EQ(inhalt, "unberuehrt");
}
