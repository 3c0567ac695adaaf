// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace lobirex::text {
namespace {

constexpr bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Accepts the plain decimal grammar only: sign, digits with at most one point (at least
// one digit in all), then an optional exponent with at least one digit. std::from_chars
// would also take "inf", "nan" and hexadecimal forms, which no field of ours holds.
bool isDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// The power of ten of the first significant digit of a well-formed decimal text
// ("0.05" -> -2, "123e4" -> 6). Used only to tell an underflow from an overflow.
int decimalOrder(std::string_view s) {
  const std::size_t e = s.find_first_of("eE");
  const std::string_view mantissa = s.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view ex = s.substr(e + 1);
    bool neg = false;
    if (!ex.empty() && (ex.front() == '+' || ex.front() == '-')) {
      neg = ex.front() == '-';
      ex.remove_prefix(1);
    }
    for (char c : ex) exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
    if (neg) exponent = -exponent;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const long order =
      first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  return static_cast<int>(std::clamp(order + exponent, -1000000L, 1000000L));
}

template <typename T>
std::optional<T> parseFloating(std::string_view s) {
  s = trimBlanks(s);
  if (!isDecimalNumber(s)) return std::nullopt;
  // from_chars takes no "+"; an exponent sign "+" it does take.
  if (s.front() == '+') s.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (end != s.data() + s.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too small for the type: the nearest value is zero. Too large: refused.
    if (decimalOrder(s) < 0) return s.front() == '-' ? -T(0) : T(0);
    return std::nullopt;
  }
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A finite value as its significant decimal digits and decimal exponent:
// value = (negative ? -1 : 1) * d1.d2d3... * 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros except for the value zero ("0")
  int exponent = 0;
};

// Reads the text of std::to_chars in scientific form ("-1.2345e-05").
Decimal decimalFromScientific(std::string_view s) {
  Decimal d;
  std::size_t i = 0;
  if (s[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < s.size() && s[i] != 'e'; ++i) {
    if (s[i] != '.') d.digits.push_back(s[i]);
  }
  ++i;  // 'e'
  const bool negExp = s[i] == '-';
  ++i;
  int e = 0;
  for (; i < s.size(); ++i) e = e * 10 + (s[i] - '0');
  d.exponent = negExp ? -e : e;
  // Trailing zeros of the mantissa carry nothing ("1.000000e+01" from a fixed precision).
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

template <typename T>
Decimal shortestDecimal(T v) {
  std::array<char, 64> buf{};
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific);
  return decimalFromScientific(
      std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
}

Decimal decimalWithPrecision(float v, int significant) {
  std::array<char, 64> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v,
                               std::chars_format::scientific, significant - 1);
  return decimalFromScientific(
      std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
}

bool isZero(const Decimal& d) {
  return d.digits == "0";
}

// Plain decimal while minExp <= exponent < maxExp, else mantissa and exponent.
std::string printDecimal(const Decimal& d, int minExp, int maxExp) {
  std::string out;
  if (d.negative && !isZero(d)) out.push_back('-');
  const int k = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  if (isZero(d)) {
    out.push_back('0');
  } else if (e >= minExp && e < maxExp) {
    if (e < 0) {
      out.append("0.");
      out.append(static_cast<std::size_t>(-e - 1), '0');
      out.append(d.digits);
    } else if (e + 1 >= k) {
      out.append(d.digits);
      out.append(static_cast<std::size_t>(e + 1 - k), '0');
    } else {
      out.append(d.digits, 0, static_cast<std::size_t>(e + 1));
      out.push_back('.');
      out.append(d.digits, static_cast<std::size_t>(e + 1), std::string::npos);
    }
  } else {
    out.push_back(d.digits[0]);
    if (k > 1) {
      out.push_back('.');
      out.append(d.digits, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(e < 0 ? '-' : '+');
    const std::string ex = std::to_string(e < 0 ? -e : e);
    if (ex.size() < 2) out.push_back('0');
    out.append(ex);
  }
  return out;
}

std::string nonFinite(double v) {
  if (v != v) return "NaN";
  return v < 0 ? "-Inf" : "Inf";
}

std::string withStrBlank(std::string s) {
  if (s.empty() || s.front() != '-') s.insert(s.begin(), ' ');
  return s;
}

// Rounds the decimal value to `decimals` places, half away from zero, on its digits.
// A single zero is written with assign(1, '0'): GCC 12 at -O2 reports a false -Wrestrict on
// assigning the literal "0" here.
std::string fixedFromDecimal(const Decimal& d, int decimals) {
  const int k = static_cast<int>(d.digits.size());
  // The digits as an integer D with `scale` digits after the point: value = D / 10^scale.
  const int scale = k - 1 - d.exponent;
  std::string units;  // the value times 10^decimals, rounded
  if (decimals >= scale) {
    units = d.digits;
    units.append(static_cast<std::size_t>(decimals - scale), '0');
  } else {
    const int drop = scale - decimals;
    if (drop > k) {
      units.assign(1, '0');  // below a tenth of the last place kept
    } else {
      units = d.digits.substr(0, static_cast<std::size_t>(k - drop));
      const bool up = d.digits[static_cast<std::size_t>(k - drop)] >= '5';
      if (units.empty()) units.assign(1, '0');
      if (up) {
        int i = static_cast<int>(units.size()) - 1;
        for (; i >= 0 && units[static_cast<std::size_t>(i)] == '9'; --i) {
          units[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
          units.insert(units.begin(), '1');
        } else {
          ++units[static_cast<std::size_t>(i)];
        }
      }
    }
  }
  const std::size_t firstNonZero = units.find_first_not_of('0');
  const bool zero = firstNonZero == std::string::npos;
  units.erase(0, zero ? units.size() : firstNonZero);
  const auto width = static_cast<std::size_t>(decimals) + 1;
  if (units.size() < width) units.insert(0, width - units.size(), '0');
  if (decimals > 0) units.insert(units.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (d.negative && !zero) units.insert(units.begin(), '-');
  return units;
}

}  // namespace

std::optional<double> parseNumber(std::string_view s) {
  return parseFloating<double>(s);
}

std::optional<float> parseSingle(std::string_view s) {
  return parseFloating<float>(s);
}

std::optional<std::int64_t> parseInteger(std::string_view s) {
  s = trimBlanks(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string formatNumber(double v) {
  if (!std::isfinite(v)) return nonFinite(v);
  return printDecimal(shortestDecimal(v), -5, 15);
}

std::string formatNumberStr(double v) {
  return withStrBlank(formatNumber(v));
}

std::string formatSingle(float v) {
  if (!std::isfinite(v)) return nonFinite(v);
  Decimal d = shortestDecimal(v);
  // The shortest text can need up to 9 digits; the files hold at most 7.
  if (d.digits.size() > 7) d = decimalWithPrecision(v, 7);
  return printDecimal(d, -5, 7);
}

std::string formatSingleStr(float v) {
  return withStrBlank(formatSingle(v));
}

std::string formatIntegerStr(std::int64_t v) {
  return withStrBlank(std::to_string(v));
}

std::string formatFixed(double v, int decimals) {
  if (decimals < 0) return {};
  if (!std::isfinite(v)) return nonFinite(v);
  return fixedFromDecimal(shortestDecimal(v), decimals);
}

std::string formatFixedSingle(float v, int decimals) {
  if (decimals < 0) return {};
  if (!std::isfinite(v)) return nonFinite(v);
  return fixedFromDecimal(shortestDecimal(v), decimals);
}

std::int32_t roundToDevice(double v) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  if (v != v) return 0;
  // Anything at or beyond the ends rounds to the end itself or past it.
  if (v >= static_cast<double>(kMax)) return kMax;
  if (v <= static_cast<double>(kMin)) return kMin;
  const double lower = std::floor(v);
  const double fraction = v - lower;  // exact in this range
  double r = lower;
  // The parity test on the integer: this runs for every point drawn, and fmod is slow.
  if (fraction > 0.5 || (fraction == 0.5 && (static_cast<std::int64_t>(lower) & 1) != 0))
    r = lower + 1.0;
  return static_cast<std::int32_t>(r);
}

}  // namespace lobirex::text
