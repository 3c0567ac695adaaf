// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>

namespace lobirex::text {
namespace {

// Each row gives a value, a decimal count and the expected text. Ties round away from zero on both
// sides, so 2.5 gives "3" and -2.5 gives "-3". A carry can run through every digit, as when
// 999.9996 at three places becomes "1000.000".
TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  struct Row {
    double value;
    int decimals;
    const char* text;
  };
  const Row table[] = {
      {0.125, 2, "0.13"},
      {0.145, 2, "0.15"},  // 0.145 is stored just below, its text is not
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {12.5, 0, "13"},
      {-1.25, 1, "-1.3"},
      {0.05, 1, "0.1"},
      {0.04999, 1, "0.0"},
      {1.0005, 3, "1.001"},
      {999.9996, 3, "1000.000"},
      {-999.5, 0, "-1000"},
      {2.000005, 5, "2.00001"},
      {5e-7, 6, "0.000001"},
      {-5e-7, 6, "-0.000001"},
      {4.9e-7, 6, "0.000000"},
      {123.456, 4, "123.4560"},
      {3, 0, "3"},
      {0, 6, "0.000000"},
      {1e20, 0, "100000000000000000000"},
      {0.9, 0, "1"},
      {0.4, 0, "0"},
      {1234567.125, 2, "1234567.13"},
  };
  // The value and the decimal count go into the failure message, so a failing row names itself
  // among the others.
  for (const auto& r : table) {
    EXPECT_EQ(formatFixed(r.value, r.decimals), r.text) << r.value << " @" << r.decimals;
  }
  // A negative decimal count yields an empty string rather than a number.
  EXPECT_EQ(formatFixed(3, -1), "");
}

// A result that rounds to zero loses its minus sign: -0.0001 at two places prints "0.00". -0.5 at
// zero places is a tie, rounds away from zero to -1 and so keeps the sign.
TEST(FormatFixed, NeverPrintsMinusZero) {
  EXPECT_EQ(formatFixed(-0.0001, 2), "0.00");
  EXPECT_EQ(formatFixed(-0.0, 1), "0.0");
  EXPECT_EQ(formatFixed(-0.4, 0), "0");
  EXPECT_EQ(formatFixed(-0.5, 0), "-1");
}

// The float variant rounds the digits the float itself prints as. So 0.145f gives "0.15" at two
// places and 16.7f gives "17" at zero places.
TEST(FormatFixed, SingleRoundsOnTheFloatsOwnText) {
  EXPECT_EQ(formatFixedSingle(0.145f, 2), "0.15");
  EXPECT_EQ(formatFixedSingle(-1.25f, 1), "-1.3");
  EXPECT_EQ(formatFixedSingle(0.3528f, 3), "0.353");
  EXPECT_EQ(formatFixedSingle(16.7f, 0), "17");
}

// Exponent form starts at 1e15: the fifteen-digit 123456789012345 stays plain and 1e15 prints
// "1E+15". Small values stay plain down to 1e-5 ("0.00001"), while 1.5e-7 prints "1.5E-07".
// Exponents carry a sign and at least two digits, NaN prints "NaN" and -0 prints "0".
TEST(FormatNumber, PlainAndExponentForms) {
  EXPECT_EQ(formatNumber(0.1), "0.1");
  EXPECT_EQ(formatNumber(-0.5), "-0.5");
  EXPECT_EQ(formatNumber(12), "12");
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(123456789012345.0), "123456789012345");
  EXPECT_EQ(formatNumber(1e15), "1E+15");
  EXPECT_EQ(formatNumber(1.5e-7), "1.5E-07");
  EXPECT_EQ(formatNumber(1e-5), "0.00001");
  EXPECT_EQ(formatNumber(2e300), "2E+300");
  EXPECT_EQ(formatNumber(std::nan("")), "NaN");
  // The Str variant puts a space where a non-negative value has no sign, so " 0.5" and "-0.5" are
  // the same width.
  EXPECT_EQ(formatNumberStr(0.5), " 0.5");
  EXPECT_EQ(formatNumberStr(-0.5), "-0.5");
}

// More than seven significant digits round away and switch to exponent form, so 12345678 prints
// "1.234568E+07". 9.9999999f rounds up to "10". 0.00001f stays plain, but 0.000001f prints
// "1E-06".
TEST(FormatSingle, AtMostSevenSignificantDigits) {
  struct Row {
    float value;
    const char* text;
  };
  const Row table[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {90.0f, "90"},
      {-12.5f, "-12.5"},
      {0.25f, "0.25"},
      {1.0f / 3.0f, "0.3333333"},
      {0.3528f, "0.3528"},
      {16.7f, "16.7"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {123456789.0f, "1.234568E+08"},
      {0.0001f, "0.0001"},
      {0.00001f, "0.00001"},
      {0.000001f, "1E-06"},
      {9.9999999f, "10"},
  };
  for (const auto& r : table) EXPECT_EQ(formatSingle(r.value), r.text) << r.value;
  // The Str variants give positive values and zero a leading space, and negative values their
  // minus sign.
  EXPECT_EQ(formatSingleStr(2.5f), " 2.5");
  EXPECT_EQ(formatSingleStr(-180.0f), "-180");
  EXPECT_EQ(formatIntegerStr(361), " 361");
  EXPECT_EQ(formatIntegerStr(0), " 0");
  EXPECT_EQ(formatIntegerStr(-1), "-1");
}

// Surrounding spaces or tabs, one leading sign and a bare leading or trailing point are accepted.
// Commas, hex, inf and nan words, doubled signs, inner spaces, a second point and a dangling
// exponent are refused. An underflow such as 1e-400 reads as 0, but an overflow such as 1e400 is
// refused.
TEST(ParseNumber, AcceptsDecimalFieldsOnly) {
  struct Row {
    const char* text;
    std::optional<double> value;
  };
  const Row table[] = {
      {" 2.5 ", 2.5},         {"\t-3\t", -3.0},      {"+1", 1.0},
      {"-.5", -0.5},          {"3.", 3.0},           {"1.234568E+08", 1.234568e8},
      {"1e-400", 0.0},        {"0.0000", 0.0},       {"1e400", std::nullopt},
      {"", std::nullopt},     {"   ", std::nullopt}, {"1,5", std::nullopt},
      {"inf", std::nullopt},  {"nan", std::nullopt}, {"0x10", std::nullopt},
      {"1e", std::nullopt},   {"--1", std::nullopt}, {"+-1", std::nullopt},
      {".", std::nullopt},    {"1 2", std::nullopt}, {"1.2.3", std::nullopt},
      {"True", std::nullopt},
  };
  // The text is quoted in the failure message, so empty and space-only rows can be told apart.
  for (const auto& r : table) EXPECT_EQ(parseNumber(r.text), r.value) << '"' << r.text << '"';
}

TEST(ParseNumber, SingleAndIntegerFields) {
  // parseSingle accepts the float maximum exactly and refuses 1e39, which is beyond float range. A
  // value too small for float, such as 1e-50, reads as 0.
  EXPECT_EQ(parseSingle("0.1"), 0.1f);
  EXPECT_EQ(parseSingle("3.4028235e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(parseSingle("1e39"), std::nullopt);
  EXPECT_EQ(parseSingle("1e-50"), 0.0f);

  // parseInteger covers the signed 64-bit range: its maximum is accepted and one past it is
  // refused. A point, an exponent, a space after the sign or a trailing letter is refused.
  EXPECT_EQ(parseInteger(" -1 "), -1);
  EXPECT_EQ(parseInteger("+5"), 5);
  EXPECT_EQ(parseInteger("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(parseInteger("9223372036854775808"), std::nullopt);
  for (const char* bad : {"", "1.0", "+-1", "- 1", "1e3", "12a"}) {
    EXPECT_EQ(parseInteger(bad), std::nullopt) << bad;
  }
}

// A C++ global locale with a decimal comma and digit grouping: any formatting that goes
// through streams or the global locale would show it.
struct CommaPunct : std::numpunct<char> {
  // The decimal point becomes a comma, the thousands separator a dot, and digits are grouped in
  // threes. Any formatting or parsing that consults the global locale would then produce or expect
  // text like "1.234,5".
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(Numbers, RoundTripDoesNotDependOnTheLocale) {
  // std::locale::global returns the locale it replaces, and it is kept so the end of the test can
  // put it back for later tests.
  const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaPunct));
  const double doubles[] = {0.1, -2.5, 1234567.891, 1e-7, 6.02214076e23, 0.3528, -1e-300};
  // Each double must format with no comma and parse back to exactly the same value, in both the
  // plain and the space-padded form. This also requires formatNumber to print enough digits to
  // round-trip.
  for (double v : doubles) {
    const std::string text = formatNumber(v);
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    EXPECT_EQ(parseNumber(text), v) << text;
    EXPECT_EQ(parseNumber(formatNumberStr(v)), v) << text;
  }
  const float singles[] = {0.1f, -2.5f, 1234567.0f, 0.3528f, 1.5e-7f, 3.25e20f};
  // Floats round-trip the same way through formatSingleStr and parseSingle, including the
  // exponent-form values.
  for (float v : singles) {
    EXPECT_EQ(parseSingle(formatSingleStr(v)), v) << formatSingle(v);
  }
  EXPECT_EQ(formatFixed(1234.5, 1), "1234.5");
  // Putting back the previous locale; the EXPECT checks above do not abort, so this line is always
  // reached.
  std::locale::global(previous);
}

// Exact halves go to the even neighbour (2.5 to 2, -2.5 to -2) and a value just below one half
// gives 0. NaN gives 0. Values past the int32 range, infinities included, clamp to its limits.
// 2147483646.5 ties to the even 2147483646 without overflowing.
TEST(RoundToDevice, HalvesToEvenSaturatingNaNSafe) {
  struct Row {
    double value;
    std::int32_t device;
  };
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  const Row table[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {0.49999999999999994, 0},
      {1234.5678, 1235},
      {-1234.5678, -1235},
      {std::nan(""), 0},
      {1e20, kMax},
      {-1e20, kMin},
      {2147483647.4, kMax},
      {-2147483648.6, kMin},
      {2147483646.5, 2147483646},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
  };
  for (const auto& r : table) EXPECT_EQ(roundToDevice(r.value), r.device) << r.value;
}

}  // namespace
}  // namespace lobirex::text
