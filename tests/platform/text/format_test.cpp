// Number formatting and parsing without the locale, rounding an exact tie away from zero.
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "platform/text/text.h"

namespace {

// Formats without the compiler's format check, for formats the check would rightly refuse.
std::string Unchecked(const char* fmt, ...) {
  // The result is kept in s so that va_end runs before the return; returning the VFormat call
  // directly would skip it.
  va_list args;
  va_start(args, fmt);
  std::string s = plat::VFormat(fmt, args);
  va_end(args);
  return s;
}

// One row of the table below. The format must consume exactly one double, since the test passes x
// and nothing else.
struct FloatCase {
  const char* fmt;
  double x;
  const char* expected;
};

// Values whose binary representation lies exactly on a decimal tie round away from zero; values
// just below a tie (0.35 is 0.34999999999999997780...) stay below it.
const FloatCase kFloatCases[] = {
    {"%.0f", 2.5, "3"},
    {"%.0f", 3.5, "4"},
    {"%.0f", -2.5, "-3"},
    {"%.0f", 0.5, "1"},
    {"%.0f", 1.5, "2"},
    {"%.2f", 0.125, "0.13"},
    {"%.2f", -0.125, "-0.13"},
    {"%.1f", 0.25, "0.3"},
    {"%.3f", 1.0625, "1.063"},
    {"%.1f", 0.35, "0.3"},
    {"%.1f", 0.45, "0.5"},    // 0.4500000000000000111 is above the tie
    {"%.2f", 1.005, "1.00"},  // 1.00499999999999989...
    {"%.2f", 2.675, "2.67"},  // 2.67499999999999982...
    {"%.1f", 9.95, "9.9"},    // 9.94999999999999928...
    {"%.1f", 9.96, "10.0"},
    {"%.0f", 9.5, "10"},
    {"%.0f", 0.49999999999999994, "0"},
    {"%.0f", 0.0, "0"},
    {"%.3f", -0.0004, "-0.000"},
    {"%f", -0.0, "-0.000000"},
    {"%f", 1.0 / 3.0, "0.333333"},
    {"%f", 123.456, "123.456000"},
    {"%.10f", 0.1, "0.1000000000"},
    {"%.20f", 0.1, "0.10000000000000000555"},
    {"%.2f", 1e20, "100000000000000000000.00"},
    {"%.0f", 1e22, "10000000000000000000000"},
    {"%.3f", 5e-324, "0.000"},
    {"%f", 273.15, "273.150000"},
    {"%.5f", 0.000005, "0.00001"},  // 5.00000000000000040902e-06 is above the tie
    // %e
    {"%e", 0.0, "0.000000e+00"},
    {"%.2e", 12345.0, "1.23e+04"},
    {"%.0e", 2.5e10, "3e+10"},
    {"%.2e", 1.125, "1.13e+00"},
    {"%.3e", 9.9995, "9.999e+00"},   // 9.99949999999999938893 is below the tie
    {"%.2e", 9.995e-3, "1.00e-02"},  // 0.00999500000000000041...: up, with a carry into the exponent
    {"%.1e", 9.96, "1.0e+01"},
    {"%E", 1e-300, "1.000000E-300"},
    {"%e", -1.5e100, "-1.500000e+100"},
    {"%.3e", 5e-324, "4.941e-324"},
    // %g
    {"%g", 0.0001, "0.0001"},
    {"%g", 0.00001, "1e-05"},
    {"%g", 123456.0, "123456"},
    {"%g", 1234567.0, "1.23457e+06"},
    {"%g", 100000.0, "100000"},
    {"%g", 1e6, "1e+06"},
    {"%g", 999999.5, "1e+06"},
    {"%.3g", 2.5, "2.5"},
    {"%.1g", 2.5, "3"},
    {"%.2g", 0.125, "0.13"},
    {"%.0g", 0.25, "0.3"},
    {"%#g", 1.0, "1.00000"},
    {"%G", 1e-10, "1E-10"},
    {"%g", 0.0, "0"},
    {"%g", -0.0, "-0"},
    {"%g", 2300.0, "2300"},
    {"%.10g", 0.1, "0.1"},
    {"%.17g", 0.1, "0.10000000000000001"},
    // width and flags
    {"%8.3f", 3.14159, "   3.142"},
    {"%-8.2f|", 3.14159, "3.14    |"},
    {"%+.1f", 2.25, "+2.3"},
    {"%+.1f", -2.25, "-2.3"},
    {"% .1f", 2.0, " 2.0"},
    {"%08.2f", -1.5, "-0001.50"},
    {"%-08.2f|", 1.5, "1.50    |"},
    {"%#.0f", 3.0, "3."},
    {"%#.0e", 3.0, "3.e+00"},
    {"%010.2e", 1234.5, "001.23e+03"},
    {"%3.1f", 1234.5, "1234.5"},
    // non-finite values like glibc; zero padding does not apply to them
    {"%f", INFINITY, "inf"},
    {"%5.1f", -INFINITY, " -inf"},
    {"%F", NAN, "NAN"},
    {"%05f", INFINITY, "  inf"},
    {"%e", INFINITY, "inf"},
    {"%+g", INFINITY, "+inf"},
};

TEST(Format, FloatingConversionsRoundTiesAwayFromZero) {
  for (const FloatCase& c : kFloatCases) {
    // The format and value are added to the message because the rows share this one line.
    EXPECT_EQ(plat::Format(c.fmt, c.x), c.expected) << c.fmt << " of " << c.x;
  }
}

// A star takes its number from the argument list, before the value it applies to: 8 is the width,
// 2 the precision, 2.345 the value. A negative width acts as the minus flag, so -5 pads 7 on the
// right to five columns.
TEST(Format, WidthAndPrecisionFromArguments) {
  EXPECT_EQ(plat::Format("%*.*f", 8, 2, 2.345), "    2.35");  // 2.34500000000000019540
  EXPECT_EQ(plat::Format("%*d|", -5, 7), "7    |");
  EXPECT_EQ(plat::Format("%.*f", -1, 0.5), "0.500000");  // negative precision: as if none
  EXPECT_EQ(plat::Format("%%%d.%df", 8, 3), "%8.3f");    // format built at run time
  // The inner string is a temporary that lives until the end of the full expression, so its
  // c_str() stays valid during the outer call.
  EXPECT_EQ(plat::Format(plat::Format("%%%d.%df", 8, 3).c_str(), 2.0005), "   2.001");
}

// 2.25 is an exact tie in binary and goes up to 2.3. The L modifier must make the formatter fetch
// a long double, which may differ from a double in size and in how it is passed.
TEST(Format, LongDoubleArgument) { EXPECT_EQ(plat::Format("%.1Lf", 2.25L), "2.3"); }

// Holds the finished text instead of a format and a value, because the argument types differ from
// row to row and could not share one field.
struct IntCase {
  std::string got;
  const char* expected;
};

// Some rows need working out. %hd keeps the low 16 bits, so 70000 - 65536 gives 4464. LLONG_MIN
// has no positive counterpart in long long, so simple negation would overflow. The rows with a
// second conversion after %a or the apostrophe flag show that the next argument is still read from
// the right place. The %ld row needs a 64-bit long.
TEST(Format, IntegerCharacterAndStringConversions) {
  const IntCase cases[] = {
      {plat::Format("%d", -42), "-42"},
      {plat::Format("%i", 7), "7"},
      {plat::Format("%5d|", 42), "   42|"},
      {plat::Format("%-5d|", 42), "42   |"},
      {plat::Format("%05d", -42), "-0042"},
      {plat::Format("%+d", 3), "+3"},
      {plat::Format("%.3d", 5), "005"},
      {plat::Format("%x", 255), "ff"},
      {plat::Format("%X", 255u), "FF"},
      {plat::Format("0x%04X", 0x301), "0x0301"},
      {plat::Format("%#x", 255), "0xff"},
      {plat::Format("%o", 8), "10"},
      {plat::Format("%u", 4000000000u), "4000000000"},
      {plat::Format("%ld", 1234567890123L), "1234567890123"},
      {plat::Format("%lld", LLONG_MIN), "-9223372036854775808"},
      {plat::Format("%llu", ULLONG_MAX), "18446744073709551615"},
      {plat::Format("%zu", sizeof(int)), "4"},
      {plat::Format("%hd", 70000), "4464"},
      {plat::Format("%c%c", 'a', 'Z'), "aZ"},
      {plat::Format("%3c|", 'x'), "  x|"},
      {plat::Format("%s", "Abgas"), "Abgas"},
      {plat::Format("%.2s", "Abgas"), "Ab"},
      {plat::Format("%7s|", "Abgas"), "  Abgas|"},
      {plat::Format("%-7s|", "Abgas"), "Abgas  |"},
      {Unchecked("%s", static_cast<const char*>(nullptr)), "(null)"},
      {plat::Format("100%%"), "100%"},
      {plat::Format("%d # 0x%04X", 769, 769), "769 # 0x0301"},
      {Unchecked("%'d|%d", 1234567, 8), "1234567|8"},  // no grouping from any locale
      {plat::Format("%a|%d", 3.0, 9), "0x1.8p+1|9"},
      {plat::Format("%A", -0.5), "-0X1P-1"},
      {plat::Format("%.0a", 1.0), "0x1p+0"},
      // width and precision count characters, not bytes
      {plat::Format("%-6s|", "Müll"), "Müll  |"},
      {plat::Format("%.3s", "äöüß"), "äöü"},
      {plat::Format("%6s", "Grüße"), " Grüße"},
  };
  for (const IntCase& c : cases) EXPECT_EQ(c.got, c.expected);
}

// A conversion the formatter does not know is copied to the output as it stands, as is a single
// percent sign at the end. A null format gives an empty string.
TEST(Format, OddFormatsDoNotCrash) {
  EXPECT_EQ(Unchecked("50%"), "50%");
  EXPECT_EQ(Unchecked("%y|%5k"), "%y|%5k");
  int n = 17;
  // The conversion leaves no text behind and n must keep its 17.
  EXPECT_EQ(Unchecked("a%nb", &n), "ab");  // %n never writes
  EXPECT_EQ(n, 17);
  EXPECT_EQ(Unchecked(nullptr), "");
  // 4098 characters are the digit 1, the point and 4096 decimals, so the precision is cut to 4096.
  EXPECT_EQ(Unchecked("%.99999999f", 1.0).size(), 4098u);  // absurd precisions are capped
}

// A negative number of decimals counts as zero, so 1.0 with -2 gives "1". Rounding may carry into
// new digits: 99.995 with two decimals becomes 100.00.
TEST(FormatFixed, MatchesPrintfStyleWithTiesAwayFromZero) {
  struct Case {
    double x;
    int decimals;
    const char* expected;
  } cases[] = {
      {2.5, 0, "3"},         {0.125, 2, "0.13"},     {-0.125, 2, "-0.13"},  {0.35, 1, "0.3"}, {1.25, 1, "1.3"},
      {-1.25, 1, "-1.3"},    {1013.25, 1, "1013.3"}, {0.0, 3, "0.000"},     {1.0, -2, "1"},   {12.3456, 3, "12.346"},
      {1e-7, 6, "0.000000"}, {99.995, 2, "100.00"},  {273.15, 2, "273.15"}, {NAN, 2, "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::FormatFixed(c.x, c.decimals), c.expected) << c.x << " " << c.decimals;
}

// For values that are no exact tie the result must equal a correctly rounding printf (glibc in
// the "C" locale); on an exact tie it must be the value rounded away from zero.
TEST(Format, AgreesWithCorrectRoundingExceptOnTies) {
  // The fixed seed gives the same sequence of engine values in each run, so a failure can be
  // repeated.
  std::mt19937_64 rng(13384);
  std::uniform_real_distribution<double> mant(-1000.0, 1000.0);
  std::uniform_int_distribution<int> exp10(-8, 8);
  std::uniform_int_distribution<int> dec(0, 9);
  int ties = 0;
  for (int i = 0; i < 20000; ++i) {
    double x = mant(rng) * std::pow(10.0, exp10(rng));
    // An eighth has at most three decimals, so a value such as 0.125 is an exact tie when two are
    // kept. Random values alone would hardly give one.
    if (i % 4 == 0) x = std::round(x * 8) / 8;  // eighths produce many exact ties
    const int d = dec(rng);
    char ref[512], exact[1200];
    std::snprintf(ref, sizeof ref, "%.*f", d, x);
    // 400 digits beyond the last one kept show the exact binary value to its end for the
    // magnitudes drawn here. The buffer has room for these digits plus sign, integer part and
    // point.
    std::snprintf(exact, sizeof exact, "%.*f", d + 400, x);
    const std::string ex(exact);
    // Index of the first dropped decimal. For 0.125 and d = 2 the point is at 1, so cut is 4 and
    // points at the 5.
    const std::size_t cut = ex.find('.') + static_cast<std::size_t>(d) + 1;
    // A tie is a 5 followed by nothing but zeros; a single other digit puts the value above the
    // tie.
    const bool tie = ex[cut] == '5' && ex.find_first_not_of('0', cut + 1) == std::string::npos;
    const std::string got = plat::Format("%.*f", d, x);
    if (!tie) {
      ASSERT_EQ(got, ref) << "x=" << exact << " d=" << d;
    } else {
      // the exact digits up to the last one kept, that digit raised by one
      ++ties;
      // With d = 0 the point goes too: for 2.5 cut is 2 and the part kept is "2".
      std::string up = ex.substr(0, d > 0 ? cut : cut - 1);
      std::size_t k = up.size();
      // Adds one to the last digit by hand and carries to the left: a 9 becomes 0 and the loop
      // goes on, while another digit is raised and ends it. The point is passed over. The test
      // runs before k is lowered, so the body also sees index 0.
      while (k-- > 0) {
        if (up[k] == '.') continue;
        // The carry has run through the digits of a negative number: "-9" has become "-0", and the
        // 1 goes after the sign to give "-10".
        if (up[k] == '-') {
          up.insert(k + 1, "1");
          break;
        }
        if (up[k] != '9') {
          ++up[k];
          break;
        }
        up[k] = '0';
        // The same for a number without a sign: "9" becomes "0", then "10".
        if (k == 0) up.insert(0, "1");
      }
      ASSERT_EQ(got, up) << "x=" << exact << " d=" << d;
    }
  }
  // Guards the test itself: without enough ties the second branch would prove little.
  EXPECT_GT(ties, 100);
}

// Seventeen significant digits identify every double: formatting and parsing must round-trip.
TEST(Format, SeventeenDigitsRoundTripThroughAtoF) {
  std::mt19937_64 rng(4711);
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns reach the whole exponent range, very small and very large values
    // included, which a uniform distribution of values would not.
    std::uint64_t bits = rng();
    double x;
    // Copying the bytes is the defined way to take a bit pattern as a double; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&x, &bits, sizeof x);
    // Infinities and NaN are left out because AtoF reads their names as 0.
    if (!std::isfinite(x)) continue;
    ASSERT_EQ(plat::AtoF(plat::Format("%.17g", x)), x) << plat::Format("%.17g", x);
    // %.16e writes one digit before the point and sixteen after it, so it also gives seventeen
    // significant digits.
    ASSERT_EQ(plat::AtoF(plat::Format("%.16e", x)), x) << plat::Format("%.16e", x);
  }
}

// Reading stops at the first character that cannot continue the number, and text without a leading
// number gives 0. An exponent counts only with digits, so "1e+" is 1. "0x1A" stops at the x, and a
// comma ends the number. In the last row thirty decimals and e30 cancel out, so the digits and the
// exponent must be combined before the value is scaled.
TEST(AtoF, ReadsTheLeadingNumberLikeTheCRuntime) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"1e-5", 1e-5},
      {" -3.5abc", -3.5},
      {".", 0.0},
      {"", 0.0},
      {"abc", 0.0},
      {"0x1A", 0.0},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"2E3", 2000.0},
      {"\t\n 7", 7.0},
      {"1,5", 1.0},
      {"-", 0.0},
      {"-.e5", 0.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {"0.1", 0.1},
      {"2300.0", 2300.0},
      {"1e-999", 0.0},
      {"768 # 0x0300", 768.0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"0.000000000000000000000000000001e30", 1.0},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::AtoF(c.text), c.expected) << '"' << c.text << '"';
  // Overflow gives infinity with the sign of the text; a result too small gives 0.
  EXPECT_EQ(plat::AtoF("1e999"), HUGE_VAL);
  EXPECT_EQ(plat::AtoF("-1e999"), -HUGE_VAL);
  EXPECT_EQ(plat::AtoF("1000000000000000000000e-1200"), 0.0);
  // -0.0 compares equal to 0.0, so the sign has to be asked for separately.
  EXPECT_TRUE(std::signbit(plat::AtoF("-0")));
  // A string_view that is not terminated is read only up to its end.
  const std::string s = "12345";
  // The view covers "12", but 3 follows it in memory. A parser that looked for a terminator would
  // return 12345.
  EXPECT_EQ(plat::AtoF(std::string_view(s).substr(0, 2)), 12.0);
}

// Numbers beyond the range stop at LLONG_MAX or LLONG_MIN, while LLONG_MIN itself is still read
// exactly. A decimal point ends the number, so "3.9" is 3, and a sign must stand directly before
// its digits, so "- 5" is 0.
TEST(AtoI, ReadsLeadingIntegerAndSaturates) {
  const struct {
    const char* text;
    long long expected;
  } cases[] = {
      {"42abc", 42},
      {" -7", -7},
      {"+3", 3},
      {"x", 0},
      {"", 0},
      {"3.9", 3},
      {"99999999999999999999", LLONG_MAX},
      {"-99999999999999999999", LLONG_MIN},
      {"-9223372036854775808", LLONG_MIN},
      {"768 # 0x0300", 768},
      {"- 5", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::AtoI(c.text), c.expected) << '"' << c.text << '"';
}

// Stricter than AtoF: blanks around the number are allowed, but other text after it, an empty text
// or an overflow such as 1e999 makes the call fail.
TEST(ParseDouble, AcceptsOnlyAWholeNumber) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.5", true, 1.5}, {" 2 ", true, 2.0}, {"-0.25e1", true, -2.5}, {"+7", true, 7.0},
      {"1.5x", false, 0}, {"", false, 0},     {".", false, 0},         {"1e999", false, 0},
      {"1,5", false, 0},  {"nan", false, 0},  {"0x10", false, 0},      {"1 2", false, 0},
  };
  for (const auto& c : cases) {
    // A marker value: after a failure v must still hold it, so callers can keep a default in the
    // variable.
    double v = -123;
    EXPECT_EQ(plat::ParseDouble(c.text, v), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(v, c.ok ? c.value : -123) << '"' << c.text << '"';
  }
}

// Builds a German locale in a private folder when the system can (localedef and the locale
// sources present); the formatting must then still use ".".
class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    static const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"};
    for (const char* n : names) {
      // setlocale returns null for a name the system lacks and then leaves the locale as it was,
      // so the next name can be tried.
      if (std::setlocale(LC_ALL, n)) return;
    }
    const std::string dir = ::testing::TempDir() + "qk_locale";
    // The shell reads this from left to right: the folder exists or is made, and then localedef
    // writes the compiled locale into it.
    const std::string cmd = "test -d '" + dir + "/de_DE.UTF-8' || mkdir -p '" + dir +
                            "' && localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
    // Set before the command runs, so that TearDown removes the folder even when localedef fails
    // halfway.
    localeDir_ = dir;
    if (std::system(cmd.c_str()) == 0) {
      ::setenv("LOCPATH", dir.c_str(), 1);
      // LOCPATH must be set before this call, since glibc looks there for the new locale.
      if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return;
    }
    // The body is then skipped, but GoogleTest still runs TearDown.
    GTEST_SKIP() << "no German locale available";
  }
  void TearDown() override {
    // The locale belongs to the whole process, and other tests here compare with snprintf, which
    // would write a comma if this one stayed in effect.
    std::setlocale(LC_ALL, "C");
    if (!localeDir_.empty()) {
      ::unsetenv("LOCPATH");
      std::error_code ec;
      // The overload with an error code does not throw for a file system error, so a folder that
      // cannot be removed does not fail the test.
      std::filesystem::remove_all(localeDir_, ec);
    }
  }
  std::string localeDir_;  // the locale built for this test, removed afterwards
};

TEST_F(GermanLocale, FormattingAndParsingIgnoreTheLocale) {
  char probe[32];
  // Checks the precondition: the C runtime must really write a comma, otherwise the lines below
  // would pass without showing anything.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5") << "the locale in effect should use a decimal comma";
  EXPECT_EQ(plat::Format("%.2f", 1.5), "1.50");
  EXPECT_EQ(plat::Format("%g|%e", 0.25, 1234.5), "0.25|1.234500e+03");
  EXPECT_EQ(plat::Format("%d", 1234567), "1234567");
  EXPECT_EQ(plat::FormatFixed(1013.25, 1), "1013.3");
  EXPECT_EQ(plat::AtoF("1.5"), 1.5);
  // The comma ends the number here as well, although the locale in effect uses it as the decimal
  // sign.
  EXPECT_EQ(plat::AtoF("1,5"), 1.0);
  double v = 0;
  EXPECT_TRUE(plat::ParseDouble("2.75", v));
  EXPECT_EQ(v, 2.75);
}

// Each reserved character is replaced once and existing entities get no special treatment, so the
// ampersand of a ready-made entity is escaped again. The apostrophe is replaced when the flag asks
// for it; umlauts and line breaks stay.
TEST(XmlText, WritesTheReservedCharactersAsEntities) {
  struct Fall {
    const char* text;
    bool apostroph;
    const char* erwartet;
  };
  for (const Fall& f : {Fall{"a&b<c>d\"e", false, "a&amp;b&lt;c&gt;d&quot;e"}, Fall{"&amp;", false, "&amp;amp;"},
                        Fall{"Rohr 'A'", false, "Rohr 'A'"}, Fall{"Rohr 'A'", true, "Rohr &apos;A&apos;"},
                        Fall{"Höhe\n[m]", false, "Höhe\n[m]"}, Fall{"", true, ""}})
    EXPECT_EQ(plat::XmlText(f.text, f.apostroph), f.erwartet) << f.text;
}

}  // namespace
