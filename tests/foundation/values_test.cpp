/*
 * Checks how the value classes CWDouble, CWShort and CWString format, parse, limit, undo, copy and
 * archive what they hold. A test builds a value with Init or MakeDouble, writes its public members
 * directly, calls a method and compares the returned text and the members afterwards. The decimal
 * separator, the input limit mode, the undo size and the history cursor are shared by the values,
 * so a test sets what it depends on first, and the undo size before it constructs the value. A
 * linked document carries the calculated state, which SetText of a CWDouble clears and GetText
 * reads. Three parameterised suites run one body over a table of cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <fstream>

#include "foundation/units.h"
#include "foundation/values.h"
#include "platform/archive/archive.h"
#include "test_support.h"

namespace {

using qktest::FoundationTest;

// The number is written after Init, so wert is in the internal unit: MakeDouble(250.0, EH_MBAR,
// EH_PA) holds 250 Pa and shows 2.5. Limit message 0 and the equal limits 0.0 keep limit checks
// silent, and the value has no document until SetzeRechenstand links one.
CWDouble MakeDouble(double wert, std::uint16_t anzeige, std::uint16_t intern, std::int16_t status = 0) {
  CWDouble d;
  d.Init(1000, 0, 0, 0, CWerte::EING_DOUBLE, anzeige, intern, 0, status, 0, 0.0, 0.0);
  d.m_dWert = wert;
  return d;
}

// --- display text ---------------------------------------------------------------------------------

struct TextFall {
  // Given in the unit of intern; the expected text is in the unit of anzeige.
  double wert;
  std::uint16_t anzeige;
  std::uint16_t intern;
  // In the table, 0 shows the bare number, 2 and 5 add a star, and 3 makes the text depend on the
  // document's calculated state.
  std::int16_t status;
  const char* trenner;
  // Calculated state of the linked document. It decides the text for status 3 only; the rows with
  // status 2 and 5 show their number although it is false.
  bool berechnet;
  const char* erwartet;
};

class DoubleDisplayText : public FoundationTest, public ::testing::WithParamInterface<TextFall> {};

TEST_P(DoubleDisplayText, FormatsByUnitKey) {
  const TextFall& f = GetParam();
  SetDecimalSeparator(f.trenner);
  // UseDocument must run before Document() is asked for, and the link must be set before GetText,
  // which looks up the calculated state through it.
  UseDocument(f.berechnet);
  CWDouble d = MakeDouble(f.wert, f.anzeige, f.intern, f.status);
  d.SetzeRechenstand(Document());
  EXPECT_EQ(d.GetText(), f.erwartet);
}

// Worked conversions: 250 Pa shown in EH_MBAR is 250 / 100 = 2.5, and 20 in EH_GRAD_C shown in
// EH_KELVIN is 20 + 273.15 = 293.15. The long numbers fix the decimals per key: six for EH_KEINE
// and EH_W_MK, five for EH_KG_S, four for EH_M, three for EH_DM, two for EH_CM, one for EH_MM and
// EH_GRAD_C.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleDisplayText,
    ::testing::Values(
        TextFall{100.0, EH_PA, EH_PA, 0, ".", false, "100"},
        TextFall{10.0, EH_PA, EH_PA, 0, ".", false, "10"},  // zeros before the point stay
        TextFall{12.5, EH_PA, EH_PA, 0, ",", false, "12,5"}, TextFall{100.0, EH_PA, EH_PA, 0, ",", false, "100"},
        TextFall{12.5, EH_PA, EH_PA, 2, ",", false, "12,5*"}, TextFall{12.5, EH_PA, EH_PA, 5, ".", false, "12.5*"},
        // computed value: only "*" until the document is calculated
        TextFall{12.5, EH_PA, EH_PA, 3, ".", false, "*"}, TextFall{12.5, EH_PA, EH_PA, 3, ".", true, "12.5*"},
        TextFall{250.0, EH_MBAR, EH_PA, 0, ".", false, "2.5"},
        TextFall{20.0, EH_KELVIN, EH_GRAD_C, 0, ".", false, "293.15"},
        // money keeps its two decimals
        TextFall{12.5, EH_GELD, EH_GELD, 0, ".", false, "12.50"},
        TextFall{12.0, EH_GELD, EH_GELD, 2, ",", false, "12,00*"},
        // decimals per key, ties away from zero
        TextFall{0.25, EH_GRAD_C, EH_GRAD_C, 0, ".", false, "0.3"},
        TextFall{-0.25, EH_GRAD_C, EH_GRAD_C, 0, ".", false, "-0.3"},
        TextFall{0.123456, EH_KG_S, EH_KG_S, 0, ".", false, "0.12346"},
        TextFall{1.23456, EH_M, EH_M, 0, ".", false, "1.2346"}, TextFall{1.23456, EH_DM, EH_DM, 0, ".", false, "1.235"},
        TextFall{1.23456, EH_CM, EH_CM, 0, ".", false, "1.23"}, TextFall{1.23456, EH_MM, EH_MM, 0, ".", false, "1.2"},
        TextFall{1.2345678, EH_KEINE, EH_KEINE, 0, ".", false, "1.234568"},
        TextFall{1.2345678, EH_W_MK, EH_W_MK, 0, ".", false, "1.234568"},
        TextFall{0.0, EH_KEINE, EH_KEINE, 0, ".", false, "0"},
        TextFall{-0.5, EH_KEINE, EH_KEINE, 0, ".", false, "-0.5"}));

TEST_F(FoundationTest, InternalFlagShowsTheStoredNumber) {
  CWDouble d = MakeDouble(250.0, EH_MBAR, EH_PA);
  EXPECT_EQ(d.GetText(true), "250");
  // GetText has a side effect: it leaves the number it has just formatted in m_dAnzeige. The
  // member therefore follows the last call, 250 after the internal text and 2.5 after the display
  // text.
  EXPECT_EQ(d.m_dAnzeige, 250.0);
  EXPECT_EQ(d.GetText(false), "2.5");
  EXPECT_EQ(d.m_dAnzeige, 2.5);
}

TEST_F(FoundationTest, IntegerAndTextValuesShowThemselves) {
  CWShort s;
  s.m_nWert = -42;
  s.m_nStatus = 2;
  EXPECT_EQ(s.GetText(), "-42");  // no state mark
  CWString t;
  t.m_strWert = "Schornstein Süd";
  // With status 3 and no document a CWDouble would show a lone star; a CWString ignores the status
  // when it formats.
  t.m_nStatus = 3;
  EXPECT_EQ(t.GetText(), "Schornstein Süd");
}

// --- typed text -------------------------------------------------------------------------------------

TEST_F(FoundationTest, SetTextConvertsToTheInternalUnit) {
  UseDocument(true);
  CWDouble d = MakeDouble(250.0, EH_MBAR, EH_PA);
  d.SetzeRechenstand(Document());
  EXPECT_EQ(d.GetText(), "2.5");
  // The typed 3 counts as mbar, so 3 * 100 = 300 Pa is stored while m_dAnzeige keeps the 3. As the
  // number differs from the shown 2.5, the linked document loses its calculated state.
  d.SetText("3");
  EXPECT_DOUBLE_EQ(d.m_dWert, 300.0);
  EXPECT_EQ(d.m_dAnzeige, 3.0);
  EXPECT_FALSE(calculated_);  // the number changed
}

TEST_F(FoundationTest, SetTextOfTheShownNumberKeepsTheCalculation) {
  UseDocument(true);
  CWDouble d = MakeDouble(250.0, EH_MBAR, EH_PA);
  d.SetzeRechenstand(Document());
  // GetText runs first, as the argument, and returns "2.5". Reading that back gives the number
  // already shown, so SetText treats it as no edit and the document stays calculated.
  d.SetText(d.GetText());
  EXPECT_TRUE(calculated_);
  EXPECT_DOUBLE_EQ(d.m_dWert, 250.0);
}

TEST_F(FoundationTest, SetTextReadsTheUsersSeparatorAndIgnoresTrailingText) {
  SetDecimalSeparator(",");
  CWDouble d = MakeDouble(0.0, EH_PA, EH_PA);
  // Reading stops at the first character that cannot belong to the number, so a display text with
  // its star can be fed back in.
  d.SetText("12,5*");
  EXPECT_EQ(d.m_dWert, 12.5);
  // Text without a leading number does not keep the old 12.5; it stores 0.
  d.SetText("abc");
  EXPECT_EQ(d.m_dWert, 0.0);
  d.SetText("1.5");  // "." still reads as the decimal point
  EXPECT_EQ(d.m_dWert, 1.5);
}

TEST_F(FoundationTest, ShortSetTextTruncatesAndLeavesTheCalculation) {
  UseDocument(true);
  SetDecimalSeparator(",");
  CWShort s;
  s.SetzeRechenstand(Document());
  struct {
    const char* text;
    // Decimals are cut towards zero, so -3.9 gives -3 and not -4. Numbers beyond 32 bits stop at
    // the ends of the range: 1e12 gives INT32_MAX and -1e12 gives INT32_MIN.
    std::int32_t wert;
  } faelle[] = {{"12.7", 12}, {"-3.9", -3}, {"12,7", 12}, {"x", 0}, {"1e12", INT32_MAX}, {"-1e12", INT32_MIN}};
  for (const auto& f : faelle) {
    s.SetText(f.text);
    EXPECT_EQ(s.m_nWert, f.wert) << f.text;
  }
  // The integer has changed several times by now and the document still counts as calculated,
  // unlike after a changed CWDouble.
  EXPECT_TRUE(calculated_);
}

TEST_F(FoundationTest, StringSetTextReplacesTheText) {
  CWString t;
  t.SetText("Kamin ä");
  EXPECT_EQ(t.m_strWert, "Kamin ä");
  // Text has no range to break, so its limit check returns no message.
  EXPECT_EQ(t.CheckLimits(), "");
}

// --- limits ----------------------------------------------------------------------------------------

struct GrenzFall {
  double min, max;
  // With 0, a pair of equal limits means that there is no range to check; with 1 the pair is
  // checked like any other.
  int checkGleich;
  // 0 checks the limits as given, 1 checks them widened by a factor of ten, 2 checks nothing.
  int modus;
  std::int16_t status;
  double wert;
  bool fehler;
};

class DoubleLimits : public FoundationTest, public ::testing::WithParamInterface<GrenzFall> {};

TEST_P(DoubleLimits, PassOrFail) {
  const GrenzFall& f = GetParam();
  SetInputLimitMode(f.modus);
  CWDouble d;
  // The message number 124 has to be set, because a failing value with message 0 is accepted
  // silently. The ID 1234 is what CheckLimits enters in the fault list.
  d.Init(1234, 0, 0, 0, CWerte::EING_DOUBLE, EH_PA, EH_PA, 0, f.status, 124, f.min, f.max, f.checkGleich);
  d.m_dWert = f.wert;
  CFehlerListe liste;
  // The flag starts at 0 and CheckLimits raises it to 1 on a fault; a passing value leaves it
  // alone.
  int flag = 0;
  std::string meldung;
  d.CheckLimits(meldung, &liste, &flag);
  EXPECT_EQ(!meldung.empty(), f.fehler) << meldung;
  EXPECT_EQ(flag, f.fehler ? 1 : 0);
  EXPECT_EQ(liste, f.fehler ? CFehlerListe{1234} : CFehlerListe{});
}

// In mode 1 the range 10 to 100 becomes 1 to 1000, so 1.5 and 999 pass while 0.99 and 1001 fail. A
// negative limit moves the other way: a lower -30 becomes -30 * 10 = -300, and an upper -10
// becomes -10 / 10 = -1. Rounding comes before comparing: 100.0000004 turns into 100 and passes,
// 100.000001 stays above and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleLimits,
    ::testing::Values(GrenzFall{10, 100, 0, 0, 0, 10, false}, GrenzFall{10, 100, 0, 0, 0, 100, false},
                      GrenzFall{10, 100, 0, 0, 0, 9.99, true}, GrenzFall{10, 100, 0, 0, 0, 100.01, true},
                      // equal limits are exempt unless asked for
                      GrenzFall{0, 0, 0, 0, 0, 5, false}, GrenzFall{0, 0, 1, 0, 0, 5, true},
                      GrenzFall{0, 0, 1, 0, 0, 0, false},
                      // extended limits: lower / 10, upper * 10
                      GrenzFall{10, 100, 0, 1, 0, 1.5, false}, GrenzFall{10, 100, 0, 1, 0, 999, false},
                      GrenzFall{10, 100, 0, 1, 0, 1001, true}, GrenzFall{10, 100, 0, 1, 0, 0.99, true},
                      // negative limits widen away from the range
                      GrenzFall{-30, 30, 0, 1, 0, -300, false}, GrenzFall{-30, 30, 0, 1, 0, -301, true},
                      GrenzFall{-100, -10, 0, 1, 0, -1, false}, GrenzFall{-100, -10, 0, 1, 0, -0.5, true},
                      GrenzFall{-100, -10, 0, 0, 0, -101, true},
                      // no limits, computed values
                      GrenzFall{10, 100, 0, 2, 0, 1e9, false}, GrenzFall{10, 100, 0, 0, 3, 1e9, false},
                      // six printed decimals decide
                      GrenzFall{10, 100, 0, 0, 0, 100.0000004, false}, GrenzFall{10, 100, 0, 0, 0, 100.000001, true},
                      // lower above upper: nothing passes
                      GrenzFall{100, 10, 0, 0, 0, 50, true}, GrenzFall{100, 10, 0, 0, 0, 100, true}));

TEST_F(FoundationTest, LimitMessageNamesTheConfiguredLimitsAndUnit) {
  SetInputLimitMode(GRENZEN_ERWEITERT);
  CWDouble d;
  d.Init(7, 0, 0, 0, CWerte::EING_DOUBLE, EH_PA, EH_PA, 0, 0, 124, 10.0, 100.0);
  // 1001 lies just above the widened limit 100 * 10 = 1000, yet the message quotes the limits
  // given to Init, 10.0 and 100.0.
  d.m_dWert = 1001;
  EXPECT_EQ(d.CheckLimits(), "min. Einstelldruck:\t\tWert von 10.0 bis 100.0 Pa\r\n");
}

TEST_F(FoundationTest, LimitMessageShowsLimitsInTheDisplayUnit) {
  CWDouble d;
  d.Init(7, 0, 0, 0, CWerte::EING_DOUBLE, EH_MBAR, EH_PA, 0, 0, 124, 100.0, 1000.0);
  // Value and limits are held in Pa, and 50 is below 100. For the message the limits are
  // converted: 100 / 100 = 1.0 and 1000 / 100 = 10.0 mbar.
  d.m_dWert = 50.0;
  EXPECT_EQ(d.CheckLimits(), "min. Einstelldruck:\t\tWert von 1.0 bis 10.0 mbar\r\n");
}

TEST_F(FoundationTest, FailingValueWithoutMessageIsAcceptedSilently) {
  CWDouble d;
  d.Init(7, 0, 0, 0, CWerte::EING_DOUBLE, EH_PA, EH_PA, 0, 0, 0, 10.0, 100.0);
  d.m_dWert = 1.0;
  CFehlerListe liste;
  int flag = 0;
  // Starts with old text, to show that CheckLimits empties the string even when it reports
  // nothing.
  std::string meldung = "alt";
  d.CheckLimits(meldung, &liste, &flag);
  EXPECT_EQ(meldung, "");
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(liste.empty());
}

TEST_F(FoundationTest, LimitCheckRoundsValueAndLimitsToSixDecimals) {
  CWDouble d;
  d.Init(7, 0, 0, 0, CWerte::EING_DOUBLE, EH_PA, EH_PA, 0, 0, 124, 0.1234567, 100.0);
  d.m_dWert = 50.00000049;
  // The check changes the object: it writes the rounded numbers back, 50.00000049 as 50.0 and the
  // lower limit 0.1234567 as 0.123457.
  d.CheckLimits();
  EXPECT_EQ(d.m_dWert, 50.0);
  EXPECT_EQ(d.m_dMin, 0.123457);
}

// The limits stay double although the value is an integer, so a widened limit can have a fraction
// before it is cut.
struct ShortGrenzFall {
  double min, max;
  int modus;
  std::int32_t wert;
  bool fehler;
};

class ShortLimits : public FoundationTest, public ::testing::WithParamInterface<ShortGrenzFall> {};

TEST_P(ShortLimits, PassOrFail) {
  const ShortGrenzFall& f = GetParam();
  SetInputLimitMode(f.modus);
  CWShort s;
  s.Init(55, 0, 0, 0, CWerte::EING_INT, 0, 0, 0, 0, 124, f.min, f.max);
  s.m_nWert = f.wert;
  int flag = 0;
  std::string meldung;
  // The fault list may be null; message and flag are still filled in.
  s.CheckLimits(meldung, nullptr, &flag);
  EXPECT_EQ(!meldung.empty(), f.fehler) << f.wert;
  EXPECT_EQ(flag, f.fehler ? 1 : 0);
}

// The range -30 to -10 widens to -300 to -1 in mode 1, so -1 passes and 0 fails. With -30 to 5 the
// lower end is again -300. Equal limits 0 and 0 let 99 through, as does mode 2.
INSTANTIATE_TEST_SUITE_P(Cases, ShortLimits,
                         ::testing::Values(ShortGrenzFall{1, 10, 0, 1, false}, ShortGrenzFall{1, 10, 0, 11, true},
                                           ShortGrenzFall{1, 10, 0, 0, true},
                                           // extended: lower 0.1 truncates to 0
                                           ShortGrenzFall{1, 10, 1, 0, false}, ShortGrenzFall{1, 10, 1, 100, false},
                                           ShortGrenzFall{1, 10, 1, 101, true},
                                           // negative limits widen away from the range like doubles
                                           ShortGrenzFall{-30, -10, 1, -300, false},
                                           ShortGrenzFall{-30, -10, 1, -301, true},
                                           ShortGrenzFall{-30, -10, 1, -1, false}, ShortGrenzFall{-30, -10, 1, 0, true},
                                           ShortGrenzFall{-30, 5, 1, -300, false}, ShortGrenzFall{0, 0, 0, 99, false},
                                           ShortGrenzFall{1, 10, 2, 99, false}));

TEST_F(FoundationTest, ShortLimitMessageEndsWithLineBreakOnlyWithAFaultList) {
  CWShort s;
  s.Init(55, 0, 0, 0, CWerte::EING_INT, EH_PROZENT, EH_PROZENT, 0, 0, 124, 1, 10);
  s.m_nWert = 20;
  // Without a list the integer's message has no line end, while the same call on a CWDouble ends
  // in CR LF. Code that joins messages has to allow for this difference.
  EXPECT_EQ(s.CheckLimits(), "min. Einstelldruck:\t\tWert von 1.0 bis 10.0 %");
  CFehlerListe liste;
  std::string meldung;
  s.CheckLimits(meldung, &liste);
  EXPECT_EQ(meldung, "min. Einstelldruck:\t\tWert von 1.0 bis 10.0 %\r\n");
  EXPECT_EQ(liste, CFehlerListe{55});
}

// --- undo ring -------------------------------------------------------------------------------------

TEST_F(FoundationTest, UndoSizeZeroStoresNothing) {
  CWerte::SetUndoSizeForTest(0);
  CWDouble d;
  d.PushUndo("1");
  EXPECT_FALSE(d.CanUndo());
  std::string text = "x";
  EXPECT_FALSE(d.Undo(text));
  // A refused Undo beeps once, recorded as -1; the push and the CanUndo before it made no sound.
  EXPECT_EQ(beeps_, std::vector<int>{-1});
}

TEST_F(FoundationTest, UndoRingKeepsTheNewestEntries) {
  CWerte::SetUndoSizeForTest(3);
  CWString t;
  // Four texts go into three places, so "d" overwrites "a". Undo then goes back from the newest
  // text until the three places are used up.
  for (const char* s : {"a", "b", "c", "d"}) t.PushUndo(s);
  std::string text;
  std::vector<std::string> zurueck;
  while (t.CanUndo()) {
    ASSERT_TRUE(t.Undo(text));
    zurueck.push_back(text);
  }
  EXPECT_EQ(zurueck, (std::vector<std::string>{"d", "c", "b"}));
  EXPECT_FALSE(t.Undo(text));
  EXPECT_EQ(beeps_.size(), 1u);
}

TEST_F(FoundationTest, UndoReturnsNeverFilledEntriesAsEmptyTexts) {
  CWerte::SetUndoSizeForTest(3);
  CWString t;
  // Undo counts the places of the ring, not the pushes. After this single push three undos
  // succeed, "x" and then two empty texts, and the fourth is refused.
  t.PushUndo("x");
  std::string text;
  EXPECT_TRUE(t.Undo(text));
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(t.Undo(text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(t.Undo(text));
  EXPECT_FALSE(t.Undo(text));
}

TEST_F(FoundationTest, PushingTheNewestTextAgainChangesNothing) {
  CWerte::SetUndoSizeForTest(1);
  CWString t;
  t.PushUndo("a");
  std::string text;
  // Uses up the single place, so CanUndo can turn true again only if a later push really stores
  // something.
  ASSERT_TRUE(t.Undo(text));
  t.PushUndo("a");  // equal to the newest entry: the undo position stays used up
  EXPECT_FALSE(t.CanUndo());
  // A text that differs from the newest entry is stored and makes the undo position available
  // again.
  t.PushUndo("b");
  EXPECT_TRUE(t.Undo(text));
  EXPECT_EQ(text, "b");
  EXPECT_FALSE(t.CanUndo());
}

TEST_F(FoundationTest, SetTextOfAModifiedFieldPushesTheOldDisplayText) {
  CWerte::SetUndoSizeForTest(2);
  CWDouble d = MakeDouble(250.0, EH_MBAR, EH_PA, 2);
  d.SetText("7");  // not modified: nothing pushed
  EXPECT_FALSE(d.CanUndo());
  // SetText stores an undo text only while this flag is set, and clears it afterwards. It stores
  // the display text from before the edit: 7 mbar with status 2, hence "7*".
  d.m_bModified = 1;
  d.SetText("8");
  EXPECT_EQ(d.m_bModified, 0);
  std::string text;
  ASSERT_TRUE(d.Undo(text));
  EXPECT_EQ(text, "7*");
}

TEST_F(FoundationTest, HistoryWalksFromTheNewestWithOneSharedCursor) {
  CWerte::SetUndoSizeForTest(3);
  CWString a, b;
  for (const char* s : {"1", "2", "3"}) a.PushUndo(s);
  b.PushUndo("x");
  std::string text;
  std::vector<std::string> liste;
  // Restart is true on the first call only. The call that finds nothing more returns false and
  // also empties text, which is why text is checked after the loop.
  for (bool restart = true; a.GetHistoryEntry(text, restart); restart = false) liste.push_back(text);
  EXPECT_EQ(liste, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(text, "");
  // The cursor is shared: b continues where a's walk left it (exhausted) until restarted.
  EXPECT_FALSE(b.GetHistoryEntry(text, false));
  EXPECT_TRUE(b.GetHistoryEntry(text, true));
  EXPECT_EQ(text, "x");
  // The ring of b has three places and one push, so the next step still succeeds and yields a
  // place that was never filled.
  EXPECT_TRUE(b.GetHistoryEntry(text, false));
  EXPECT_EQ(text, "");
}

TEST_F(FoundationTest, UndoSizeIsReadFromTheSettingsAtFirstConstruction) {
  // The entry is read as a number and cut to an integer from 0 to 1000: 3.7 gives 3, -2 gives 0,
  // text without a number gives 0, and 1e9 gives 1000.
  struct {
    const char* eintrag;
    std::size_t groesse;
  } faelle[] = {{"3.7", 3}, {"-2", 0}, {"abc", 0}, {"1e9", 1000}};
  for (const auto& f : faelle) {
    {
      // The inner block closes the stream, so the entry is in the file before the profile cache is
      // dropped.
      std::ofstream ini(ini_);
      ini << "[Global]\nUndoSize=" << f.eintrag << "\n";
    }
    plat::FlushProfileCache();
    // Makes the next constructor read the setting again; without it the size from the previous row
    // would stay in force.
    CWerte::ResetUndoSizeForTest();
    CWDouble d;
    EXPECT_EQ(d.m_Undo.size(), f.groesse) << f.eintrag;
    // Later changes of the settings have no effect.
    std::ofstream(ini_) << "[Global]\nUndoSize=7\n";
    // The cache is dropped here too, so an unchanged size proves that the number itself was kept
    // and not merely an old copy of the file.
    plat::FlushProfileCache();
    CWDouble e;
    EXPECT_EQ(e.m_Undo.size(), f.groesse);
  }
}

// --- short text --------------------------------------------------------------------------------------

TEST_F(FoundationTest, ShortTextKeepsTheFourDecimalWidth) {
  // The number is laid out with four decimals, then trailing zeros, and a point left bare, become
  // spaces. So 2.5000 gives "2.5" with three spaces and 10.0000 gives "10" with five. A positive
  // number too small for four decimals, 0.00004, shows as 0.0001 and not as zero.
  struct {
    double wert;
    bool blank;
    const char* trenner;
    const char* erwartet;
  } faelle[] = {{2.5, false, ".", "2.5   "},   {0.0, true, ".", ""},           {0.0, false, ".", "0     "},
                {10.0, false, ".", "10     "}, {-2.5, false, ".", "-2.5   "},  {1.23456, false, ".", "1.2346"},
                {2.5, false, ",", "2,5   "},   {0.00004, false, ".", "0.0001"}};
  for (const auto& f : faelle) {
    SetDecimalSeparator(f.trenner);
    CWDouble d = MakeDouble(f.wert, EH_KEINE, EH_KEINE);
    EXPECT_EQ(d.GetShortText(f.blank), f.erwartet) << f.wert;
  }
}

TEST_F(FoundationTest, ShortTextUsesTheDisplayUnit) {
  CWDouble d = MakeDouble(250.0, EH_MBAR, EH_PA);
  EXPECT_EQ(d.GetShortText(), "2.5   ");
}

TEST_F(FoundationTest, ShortTextOfAnInteger) {
  CWShort s;
  s.m_nWert = 7;
  // Five spaces stand in the places of the point and four decimals, so integers line up with
  // doubles.
  EXPECT_EQ(s.GetShortText(), "7     ");
  s.m_nWert = 0;
  EXPECT_EQ(s.GetShortText(true), "");
}

// --- copy and archive ---------------------------------------------------------------------------------

TEST_F(FoundationTest, CopyTakesEverythingButTheModifiedFlag) {
  CWerte::SetUndoSizeForTest(2);
  CWDouble a;
  a.Init(11, 12, 13, 0x3F, CWerte::EING_DOUBLE, EH_MBAR, EH_PA, 14, 2, 124, -5.0, 5.0, 1);
  a.m_dWert = 3.0;
  a.m_dAnzeige = 0.03;
  a.PushUndo("u");
  a.m_bModified = 1;
  a.m_bGespeichert = 0;
  CWDouble b;
  b = a;
  EXPECT_EQ(b.m_nID, 11);
  EXPECT_EQ(b.m_nHelpID, 12);
  EXPECT_EQ(b.m_nPromptID, 13);
  EXPECT_EQ(b.m_nFlags, 0x3F);
  EXPECT_EQ(b.m_nEinheit, EH_MBAR);
  EXPECT_EQ(b.m_nEinheitIntern, EH_PA);
  EXPECT_EQ(b.m_nEinheitLabel, 14);
  EXPECT_EQ(b.m_nStatus, 2);
  EXPECT_EQ(b.m_nGrenzMeldung, 124);
  EXPECT_EQ(b.m_dMin, -5.0);
  EXPECT_EQ(b.m_dMax, 5.0);
  EXPECT_EQ(b.m_bCheckGleich, 1);
  EXPECT_EQ(b.m_bGespeichert, 0);
  EXPECT_EQ(b.m_dWert, 3.0);
  EXPECT_EQ(b.m_dAnzeige, 0.03);
  EXPECT_EQ(b.m_bModified, 0);
  std::string text;
  // The undo ring travels with the value, so the text pushed on a can be taken back on b.
  ASSERT_TRUE(b.Undo(text));
  EXPECT_EQ(text, "u");
  CWDouble c(a);
  EXPECT_EQ(c.m_bModified, 0);
  EXPECT_EQ(c.m_dWert, 3.0);
}

// Takes int so that bytes above 127 can be written plainly in the list; zeros are kept because the
// string is built by length.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s += static_cast<char>(x);
  return s;
}

TEST_F(FoundationTest, ArchiveBytesOfEachKind) {
  CWDouble d = MakeDouble(1.0, EH_MBAR, EH_PA, 2);
  CWShort s;
  s.m_nWert = -2;
  s.m_nEinheit = 0x0102;
  s.m_bGespeichert = 0;
  CWString t;
  t.m_strWert = "Aä";
  t.m_nStatus = -1;
  plat::Archive ar;
  d.Serialize(ar);
  s.Serialize(ar);
  t.Serialize(ar);
  // Numbers are stored low byte first: the value, two bytes of status, two bytes of display unit
  // and four bytes for the stored flag. The unit 0x0102 thus appears as 02 01. A text starts with
  // its length, 2 here, followed by one byte per character.
  const std::string erwartet =
      Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 2, 0, 0x01, 0x03, 1, 0, 0, 0}) +  // double 1.0, state 2, unit, stored
      Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x02, 0x01, 0, 0, 0, 0}) +        // int -2
      Bytes({2, 'A', 0xE4, 0xFF, 0xFF, 0, 0, 1, 0, 0, 0});                   // "Aä" in Windows-1252
  EXPECT_EQ(ar.Bytes(), erwartet);
}

TEST_F(FoundationTest, ArchiveRoundTripRestoresStoredFieldsOnly) {
  CWDouble d = MakeDouble(-123.456, EH_MBAR, EH_PA, 3);
  d.m_bGespeichert = 0;
  CWShort s;
  s.m_nWert = 77;
  CWString t;
  t.m_strWert = std::string(300, 'x');  // needs the long length prefix
  plat::Archive out;
  d.Serialize(out);
  s.Serialize(out);
  t.Serialize(out);

  plat::Archive in(out.Bytes(), "test");
  CWDouble d2 = MakeDouble(0.0, EH_PA, EH_PA);  // Init's display unit is replaced by the stored one
  // The limits are not in the archive, so this 4.0 has to survive the reading.
  d2.m_dMin = 4.0;
  CWShort s2;
  CWString t2;
  // The bytes carry no mark of their kind, so the values must be read in the order in which they
  // were written. AtEnd then shows that reading took exactly what writing produced.
  d2.Serialize(in);
  s2.Serialize(in);
  t2.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(d2.m_dWert, -123.456);
  EXPECT_EQ(d2.m_nStatus, 3);
  EXPECT_EQ(d2.m_nEinheit, EH_MBAR);
  EXPECT_EQ(d2.m_nEinheitIntern, EH_PA);
  EXPECT_EQ(d2.m_bGespeichert, 0);
  EXPECT_EQ(d2.m_dMin, 4.0);
  EXPECT_EQ(s2.m_nWert, 77);
  EXPECT_EQ(t2.m_strWert, t.m_strWert);
}

TEST_F(FoundationTest, TruncatedArchiveThrows) {
  CWDouble d = MakeDouble(1.0, EH_PA, EH_PA);
  plat::Archive out;
  d.Serialize(out);
  // One double takes 8 + 2 + 2 + 4 = 16 bytes, so n runs over the lengths 0 to 15, the empty
  // archive included.
  for (std::size_t n = 0; n < out.Bytes().size(); ++n) {
    plat::Archive in(out.Bytes().substr(0, n), "kurz");
    CWDouble e;
    EXPECT_THROW(e.Serialize(in), plat::ArchiveError) << n;
  }
}

TEST_F(FoundationTest, UnitNameOfTheDisplayUnit) {
  CWDouble d = MakeDouble(0, EH_MBAR, EH_PA);
  EXPECT_EQ(d.GetEinheitName(), "mbar");
  d.m_nEinheit = 0;
  EXPECT_EQ(d.GetEinheitName(), "");
  // A key without a name gives an empty text, not an error.
  d.m_nEinheit = 0x0777;
  EXPECT_EQ(d.GetEinheitName(), "");
}

TEST_F(FoundationTest, DecimalSeparatorFromTheSettingsElseTheLocale) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // cache is dropped and the separator is looked up again.
  std::ofstream(ini_) << "[intl]\nsDecimal=,\n";
  plat::FlushProfileCache();
  ResetDecimalSeparator();
  EXPECT_EQ(GetDecimalSeparator(), ",");
  std::ofstream(ini_) << "[Global]\n";
  plat::FlushProfileCache();
  ResetDecimalSeparator();
  EXPECT_EQ(GetDecimalSeparator(), std::string(std::localeconv()->decimal_point));
}

TEST_F(FoundationTest, WithoutADocumentNothingIsCalculated) {
  CWDouble d = MakeDouble(1.0, EH_PA, EH_PA, CWerte::STATUS_BERECHNET);
  ASSERT_EQ(d.GetRechenstand(), nullptr);
  d.SetText("2");  // no document: the edit discards nothing, no crash
  d.m_dWert = 1.0;
  // The lone star shows two things: SetText left the computed status in place, and a value without
  // a document counts as not calculated.
  EXPECT_EQ(d.GetText(), "*");
}

// Each value reads and clears the state of the document it is linked to; two documents side by
// side never touch each other's state, and a copy made for editing stays with its document.
TEST_F(FoundationTest, EachValueTouchesOnlyItsOwnDocument) {
  bool ersterBerechnet = true, zweiterBerechnet = true;
  // The documents work directly on the two flags, so the test can read and reset the state through
  // them. The flags are declared first and outlive the documents.
  TestDocument erster(ersterBerechnet), zweiter(zweiterBerechnet);
  CWDouble a = MakeDouble(1.0, EH_PA, EH_PA, CWerte::STATUS_BERECHNET);
  CWDouble b = MakeDouble(1.0, EH_PA, EH_PA, CWerte::STATUS_BERECHNET);
  a.SetzeRechenstand(&erster);
  b.SetzeRechenstand(&zweiter);
  // Copy construction takes the document link along; the assignment below does not.
  CWDouble kopie = a;
  EXPECT_EQ(kopie.GetRechenstand(), &erster);
  b = a;  // the number moves, the owner stays
  EXPECT_EQ(b.GetRechenstand(), &zweiter);

  // The edit of the copy clears the state it shares with a, so a falls back to a star, while b
  // still shows its number.
  kopie.SetText("5");
  EXPECT_FALSE(ersterBerechnet);
  EXPECT_TRUE(zweiterBerechnet);
  EXPECT_EQ(a.GetText(), "*");
  EXPECT_EQ(b.GetText(), "1*");

  // Set again, so that the edit of b can prove that it clears the second document alone.
  ersterBerechnet = true;
  b.SetText("7");
  EXPECT_TRUE(ersterBerechnet);
  EXPECT_FALSE(zweiterBerechnet);
  EXPECT_EQ(a.GetText(), "1*");
  EXPECT_EQ(b.GetText(), "*");
}

}  // namespace
