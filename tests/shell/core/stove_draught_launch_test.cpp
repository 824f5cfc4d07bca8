/*
 * Runs CHagosStart against a small peer program that is copied into a test folder as the outside
 * stove program. A run builds a code from two page digits, the choice and a time stamp, passes it
 * on the command line and, for choice 1, carries a text out and back through zenthor.hap. A
 * separate result file is then read by LiesErgebnis, which takes it only if its key belongs to
 * this stove. The fixture fixes the clock and the page numbers, so the expected codes can be
 * written out as plain text.
 */
#include "shell/core/stove_draught_launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "foundation/ui_hooks.h"
#include "platform/process/process.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Fills just the four fields the code's stamp needs; month and day of month stay zero. tm_year
// counts from 1900 and tm_yday from 0, so Zeit(2026, 7, 9, 5) holds year 126 and the eighth day of
// the year.
std::tm Zeit(int jahr, int tag, int stunde, int minute) {
  std::tm t{};
  t.tm_year = jahr - 1900;
  t.tm_yday = tag;
  t.tm_hour = stunde;
  t.tm_min = minute;
  return t;
}

class Ofen : public qktest::TestOrdner {
 protected:
  void SetUp() override {
    TestOrdner::SetUp();
    // The handler that was active before comes back as the return value and is kept for TearDown.
    // The new one collects the message texts and answers OK, so no box waits for a user.
    alt_ = SetMessageBoxHandler([this](const std::string& t, const std::string&, unsigned) {
      meldungen_.push_back(t);
      return IDOK;
    });
    // With this clock and the digits 3 and 4, choice 1 gives the code 34160070905 throughout the
    // tests.
    start_.m_Uhr = [] { return Zeit(2026, 7, 9, 5); };
    start_.m_nZahl1 = 3;
    start_.m_nZahl2 = 4;
  }
  void TearDown() override {
    // The handler set above holds a pointer to this fixture, so it has to go before the fixture
    // does.
    SetMessageBoxHandler(alt_);
    TestOrdner::TearDown();
  }
  // The test peer in the program folder under the outside program's name (without ".exe").
  void PeerBereit() {
    fs::copy_file(QK_STOVE_PEER, Pfad("ziravo5"), fs::copy_options::overwrite_existing);
    // The owner needs the right to execute the copy, otherwise the start would fail as if the
    // program were missing.
    fs::permissions(Pfad("ziravo5"), fs::perms::owner_all);
  }
  MessageBoxHandler alt_;
  std::vector<std::string> meldungen_;
  CHagosStart start_;
};

TEST_F(Ofen, TheFirstCodeHasElevenCharactersAndTheNextRunKeepsDigitsAndStamp) {
  const std::string erster = CHagosStart::BaueCode(3, 4, 1, "", Zeit(2026, 7, 9, 5));
  // digits 3 and 4, choice 1, stamp: year 126 % 10 = 6, day 007, hour 09, minute 05
  EXPECT_EQ(erster, "34160070905");
  EXPECT_EQ(erster.size(), 11u);
  // a later run, other page digits, another time: only the choice changes
  EXPECT_EQ(CHagosStart::BaueCode(8, 9, 4, erster, Zeit(2027, 300, 23, 59)), "34460070905");
  // page numbers are single digits; a code of another shape starts anew
  EXPECT_EQ(CHagosStart::BaueCode(13, -2, 2, "", Zeit(2030, 364, 0, 0)), "32203640000");
  // "ab" is too short to be a code, so nothing of it is kept: digits 1 and 2, choice 1, then year
  // 130 % 10 = 0 and zeros for day, hour and minute.
  EXPECT_EQ(CHagosStart::BaueCode(1, 2, 1, "ab", Zeit(2030, 0, 0, 0)), "12100000000");
  // An overlong code still gives its first two digits, 34, but what follows the choice is cut to
  // nine characters: 34, 5, 123456789.
  EXPECT_EQ(CHagosStart::BaueCode(1, 2, 5, "34112345678901234", Zeit(2030, 0, 0, 0)), "345123456789");
}

// PeerBereit is left out on purpose, so there is no program to start.
TEST_F(Ofen, AMissingProgramGivesTheMessageAndResultTwo) {
  start_.m_strAustausch = "Ofendaten";
  start_.VollerAustausch();
  EXPECT_EQ(start_.m_nErgebnis, CHagosStart::LAUF_FEHLER);
  ASSERT_EQ(meldungen_.size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this tests a prefix.
  EXPECT_EQ(meldungen_[0].rfind("Fehler beim ausführen von ;\n", 0), 0u) << meldungen_[0];
  EXPECT_NE(meldungen_[0].find("ziravo5.exe Zenthor 34160070905\n(Code : "), std::string::npos) << meldungen_[0];
  // the stove keeps its data
  EXPECT_EQ(start_.m_strAustausch, "Ofendaten");
}

TEST_F(Ofen, AnEmptyExchangeTextWritesNoFileAndComesBackEmpty) {
  PeerBereit();
  start_.VollerAustausch();
  EXPECT_EQ(start_.m_nErgebnis, CHagosStart::LAUF_OK);
  EXPECT_TRUE(meldungen_.empty());
  // The peer's record of its arguments, one per line: the fixed word and then the code.
  EXPECT_EQ(Lies(Pfad("argumente.txt")), "Zenthor\n34160070905\n");
  EXPECT_FALSE(fs::exists(Pfad("zenthor.hap")));
  EXPECT_EQ(start_.m_strAustausch, "");
}

TEST_F(Ofen, TheExchangeFileTravelsOutAndBackAndIsRemoved) {
  PeerBereit();
  start_.m_strAustausch = "Kachelofen Nr. 7";
  bool gewartet = false;
  start_.m_Warten = [&](plat::Process& p) {
    gewartet = true;
    // The replaced hook has to do the waiting itself, here without a time limit, so that the
    // peer's answer is there when the text is read back.
    p.Wait(plat::Process::kInfinite);
  };
  start_.VollerAustausch();
  EXPECT_TRUE(gewartet);
  EXPECT_EQ(start_.m_strAustausch, "Kachelofen Nr. 7 geprueft");
  EXPECT_FALSE(fs::exists(Pfad("zenthor.hap")));
  // a text cut at its first zero byte
  start_.m_strAustausch = std::string("vorn\0hinten", 11);
  start_.VollerAustausch();
  // The suffix " geprueft" of the first run is missing here because everything after the zero byte
  // is dropped.
  EXPECT_EQ(start_.m_strAustausch, "vorn");
  // choices 2 to 5 run without the exchange file
  start_.m_strAustausch = "bleibt";
  start_.Starte(3);
  // The digits and the stamp come from the code of the runs before; only the third character
  // changes from 1 to 3.
  EXPECT_EQ(start_.m_strCode, "34360070905");
  EXPECT_EQ(start_.m_nAktuell, 3);
  EXPECT_FALSE(fs::exists(Pfad("zenthor.hap")));
  EXPECT_EQ(start_.m_strAustausch, "bleibt");
}

TEST_F(Ofen, OnlyAResultWithThisStovesKeyIsTaken) {
  PeerBereit();
  // The template for the peer's answer. $CODE stands for the code of the current run, which makes
  // the key match.
  Schreibe(Pfad("antwort.ini"),
           "[WRZ]\r\nKey=$CODE\r\nHersteller=Ofenbau Kessner\r\nTyp=Grundofen 2\r\nArt=Grundofen\r\nBrennstoff=3\r\n"
           "Qn=6.5\r\nETA=78.2\r\nQf=8.3\r\nTw=182.5\r\nCO2=7.1\r\nm=0.0065\r\nPw=-4.5\r\nDhw=0.18\r\nQForm=2\r\n"
           "LW1=0.2\r\nLW2=0.25\r\n");
  start_.VollerAustausch();
  CHagosErgebnis e;
  ASSERT_TRUE(start_.LiesErgebnis(e));
  EXPECT_EQ(e.hersteller, "Ofenbau Kessner");
  EXPECT_EQ(e.typ, "Grundofen 2");
  EXPECT_EQ(e.art, "Grundofen");
  EXPECT_EQ(e.brennstoff, 3);
  EXPECT_EQ(e.qn, 6.5);
  EXPECT_EQ(e.tw, 182.5);
  EXPECT_EQ(e.m, 0.0065);
  EXPECT_EQ(e.pw, 0.0);  // a negative draught counts as none
  ASSERT_TRUE(e.qForm.has_value());
  EXPECT_EQ(*e.qForm, 2);
  ASSERT_TRUE(e.lw2.has_value());
  EXPECT_EQ(*e.lw2, 0.25);

  // Rows for the optional values: a second width is taken neither with form 1 nor without a form,
  // and a fuel that is not given reads as 11.
  struct Fall {
    const char* name;
    const char* ini;
    bool genommen;
    std::optional<int> form;
    bool lw2;
    int brennstoff;
  } faelle[] = {
      {"round outlet: no second width", "[WRZ]\r\nKey=$CODE\r\nQForm=1\r\nLW2=0.3\r\n", true, 1, false, 11},
      {"no form given", "[WRZ]\r\nKey=$CODE\r\nLW2=0.3\r\n", true, std::nullopt, false, 11},
      {"negative form", "[WRZ]\r\nKey=$CODE\r\nQForm=-3\r\n", true, std::nullopt, false, 11},
      {"foreign key", "[WRZ]\r\nKey=99999999999\r\nHersteller=Fremd\r\n", false, std::nullopt, false, 11},
      {"no key", "[WRZ]\r\nHersteller=Fremd\r\n", false, std::nullopt, false, 11},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Schreibe(Pfad("antwort.ini"), f.ini);
    start_.Starte(2);
    CHagosErgebnis r;
    // A marker that shows whether a refused result has overwritten the caller's data.
    r.hersteller = "vorher";
    EXPECT_EQ(start_.LiesErgebnis(r), f.genommen);
    if (!f.genommen) {
      EXPECT_EQ(r.hersteller, "vorher");
      continue;
    }
    EXPECT_EQ(r.qForm, f.form);
    EXPECT_EQ(r.lw2.has_value(), f.lw2);
    EXPECT_EQ(r.brennstoff, f.brennstoff);
  }
  // without any result file nothing is taken
  fs::remove(Pfad("quarn_transfer.ini"));
  CHagosErgebnis r;
  EXPECT_FALSE(start_.LiesErgebnis(r));
}

}  // namespace
