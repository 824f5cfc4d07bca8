/*
 * Checks the companion file kept beside a stored document: how its path is derived, what it holds
 * and when it is written. Its content is the text of DdeAnlagenAntwort converted to Windows-1252.
 * A pending flag, passed in by the caller or held by the document in m_bGespeichert, decides
 * whether a call writes, and the call clears it. The last tests go through SpeichereBerechnung,
 * where one save leaves both files, or neither in project database mode.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/companion_file.h"
#include "exchange/document_save.h"
#include "exchange/installation_tag_text.h"
#include "platform/text/text.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

class Begleitdatei : public exchange_support::Umgebung {};

TEST(BegleitdateiName, LosesExactlyThreeCharacters) {
  struct Fall {
    const char* pfad;
    const char* name;
  };
  // The cut goes by length and ignores where the dot is: "/a/Haus.x" loses "s.x" and becomes
  // "/a/HauQK", while "/a/Haus.jx10" loses "x10" and keeps its "j". A file name of just three
  // characters, with or without a folder, leaves nothing to build on and gives an empty path.
  const Fall faelle[] = {
      {"/a/Anlage.JX1", "/a/Anlage.QK"},
      {"/a/Anlage.JX3", "/a/Anlage.QK"},
      {"/a/Haus.x", "/a/HauQK"},
      {"/a/Haus.jx10", "/a/Haus.jQK"},
      {"abc", ""},
      {"/a/.JX1", "/a/.QK"},
      {"/a/b/JX1", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(BegleitdateiName(f.pfad), f.name) << f.pfad;
}

TEST_F(Begleitdatei, HoldsTheDdeAnswerInWindows1252AndIsRewrittenOnEverySave) {
  auto doc = exchange_support::NeuesDokument();
  exchange_support::FuelleEinfacheAnlage(*doc);
  const std::string pfad = Pfad("Haus.JX1");
  std::string fehler;
  bool ausstehend = true;
  ASSERT_TRUE(BegleitdateiNachSpeichern(*doc, pfad, ausstehend, &fehler)) << fehler;
  EXPECT_FALSE(ausstehend);
  // Taken before the number changes below, so a write without a pending store would show up as a
  // difference from this text.
  const std::string erwartet = plat::Utf8ToCp1252(DdeAnlagenAntwort(doc.get()));
  EXPECT_EQ(exchange_support::LiesDatei(Pfad("Haus.QK")), erwartet);

  // Without a pending store nothing is written; with one the current text replaces the old.
  doc->m_Projekt.m_Nummer.m_strWert = "zweite";
  // The flag is still false from the first call; the call succeeds all the same.
  ASSERT_TRUE(BegleitdateiNachSpeichern(*doc, pfad, ausstehend, &fehler));
  EXPECT_EQ(exchange_support::LiesDatei(Pfad("Haus.QK")), erwartet);
  ausstehend = true;
  ASSERT_TRUE(BegleitdateiNachSpeichern(*doc, pfad, ausstehend, &fehler));
  EXPECT_NE(exchange_support::LiesDatei(Pfad("Haus.QK")).find("NUMMER=\"zweite\""), std::string::npos);
}

// Every store of the document through its serialization marks the companion file due, the
// crash-recovery copy and the in-memory copies included; the next path setting writes it once.
TEST_F(Begleitdatei, AnyStoreOfTheDocumentMakesItDue) {
  auto doc = exchange_support::NeuesDokument();
  const std::string pfad = Pfad("Haus.JX1");
  std::string fehler;
  doc->m_bGespeichert = 0;
  ASSERT_TRUE(BegleitdateiNachSpeichern(*doc, pfad, &fehler));
  EXPECT_FALSE(std::filesystem::exists(Pfad("Haus.QK")));  // opening a document sets no companion
  doc->SpeichereBytes();
  // Changed after the store on purpose: the companion must carry this later number, so its text is
  // built when it is written, not when the document was stored.
  doc->m_Projekt.m_Nummer.m_strWert = "nach der Kopie";
  ASSERT_TRUE(BegleitdateiNachSpeichern(*doc, pfad, &fehler)) << fehler;
  EXPECT_NE(exchange_support::LiesDatei(Pfad("Haus.QK")).find("NUMMER=\"nach der Kopie\""), std::string::npos);
  EXPECT_EQ(doc->m_bGespeichert, 0);
  // With the file removed, a second write from the same store would be noticed by its return.
  std::filesystem::remove(Pfad("Haus.QK"));
  ASSERT_TRUE(BegleitdateiNachSpeichern(*doc, pfad, &fehler));
  EXPECT_FALSE(std::filesystem::exists(Pfad("Haus.QK")));
}

TEST_F(Begleitdatei, ThatCannotBeWrittenIsReported) {
  auto doc = exchange_support::NeuesDokument();
  // A folder that is a plain file cannot take the companion, whatever the user's rights.
  exchange_support::SchreibeDatei(Pfad("keinordner"), "x");
  std::string fehler;
  bool ausstehend = true;
  EXPECT_FALSE(BegleitdateiNachSpeichern(*doc, Pfad("keinordner/Haus.JX1"), ausstehend, &fehler));
  EXPECT_FALSE(ausstehend);  // the save stays valid; the flag is not kept for a retry
  // The message names the companion, not the document the caller asked for.
  EXPECT_NE(fehler.find("Haus.QK"), std::string::npos) << fehler;
}

}  // namespace

namespace {

class Speichern : public exchange_support::Umgebung {};

TEST_F(Speichern, SavingLeavesTheCompanionBesideTheFile) {
  auto doc = exchange_support::NeuesDokument();
  doc->m_nDateiArtVorgabe = -1;
  doc->SetModifiedFlag(true);
  std::string fehler;
  ASSERT_EQ(SpeichereBerechnung(*doc, Pfad("Haus.JX1"), false, &fehler), SpeicherErgebnis::Gespeichert) << fehler;
  EXPECT_TRUE(std::filesystem::exists(Pfad("Haus.JX1")));
  // Comparing after the save works because saving leaves the answer text of the document
  // unchanged.
  EXPECT_EQ(exchange_support::LiesDatei(Pfad("Haus.QK")), plat::Utf8ToCp1252(DdeAnlagenAntwort(doc.get())));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->m_nDateiArtVorgabe, -1);
}

TEST_F(Speichern, ProjectDatabaseModeWritesNoFile) {
  AustauschModus().projektDatenbank = true;
  ASSERT_TRUE(StarteProjektDatenbankModus());
  auto doc = exchange_support::NeuesDokument();
  doc->SetModifiedFlag(true);
  // The save reports success and clears the modified mark even though nothing appears at the given
  // path.
  EXPECT_EQ(SpeichereBerechnung(*doc, Pfad("Haus.JX1"), false), SpeicherErgebnis::Gespeichert);
  EXPECT_FALSE(std::filesystem::exists(Pfad("Haus.JX1")));
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
