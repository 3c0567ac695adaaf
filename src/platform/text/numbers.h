// SPDX-License-Identifier: GPL-3.0-or-later
// Locale-independent number parsing and printing ("." is always the decimal sign),
// and the one conversion from page arithmetic to device integers. Nothing here reads
// the C or C++ locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lobirex::text {

// Strict parse of a whole field (surrounding blanks and tabs allowed): a decimal number
// with an optional sign ("+" or "-"), fraction and exponent ("1", "-2.5", ".5", "3.",
// "1.234568E+08"). nullopt for anything else, and for values that are not finite.
std::optional<double> parseNumber(std::string_view s);

// As parseNumber for a single-precision field: the text is rounded straight to the nearest
// float, and a value beyond the float range is refused rather than made infinite.
std::optional<float> parseSingle(std::string_view s);

// Strict parse of a whole number field (surrounding blanks allowed, optional sign),
// within 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view s);

// Shortest round-trip text of a value: plain decimal ("0.3528", "12", "-0.5") while the
// decimal exponent lies in -5..14, otherwise a mantissa with "E", the exponent's sign and
// at least two digits ("1.5E-07", "2E+20"). NaN and infinities print as "NaN", "Inf", "-Inf".
std::string formatNumber(double v);

// As formatNumber, with a leading blank for a non-negative value (the classic Str form).
std::string formatNumberStr(double v);

// A value of 32-bit precision in the shortest form of at most 7 significant digits, as the
// text files hold single-precision fields: "0", "90", "-12.5", "0.25", "0.3333333";
// exponent form outside the decimal exponents -5..6 ("1.234568E+08", "1E-06").
std::string formatSingle(float v);

// As formatSingle, with a leading blank for a non-negative value.
std::string formatSingleStr(float v);

// An integer in decimal digits with a leading blank when non-negative (" 361", "-1").
std::string formatIntegerStr(std::int64_t v);

// Fixed number of decimals (0 or more; a negative count gives the empty text). Ties round
// half away from zero on the decimal value, that is on the value's shortest round-trip
// text: 0.145 prints "0.15" at two decimals although the double lies below 0.145. At least
// one digit stands before the point, no grouping; a value that rounds to zero prints
// without a sign ("0.00", never "-0.00").
std::string formatFixed(double v, int decimals);

// As formatFixed for a single-precision value, rounded on the float's own shortest text
// (0.145f prints "0.15"; through double it would be 0.14499999582767487).
std::string formatFixedSingle(float v, int decimals);

// Round half to even into a device integer, saturating at the 32-bit range; NaN gives 0.
std::int32_t roundToDevice(double v);

}  // namespace lobirex::text
