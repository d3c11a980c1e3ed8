#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Exact numbers as the exact answers write them: the rational a magnitude field's text denotes,
// real radicals in their simplest form, and their texts with "−", "/", "√", "∛", "∜", "⁵√", "·"
// and "i". Every size is bounded before anything is computed, so that no exact answer costs
// more than a few milliseconds.

// A text longer than this is shown as its count of digits.
inline constexpr std::size_t kMaxExactChars = 200;
// A value whose numerator, denominator or radicand would have more bits than this is not
// computed (about 60 000 digits).
inline constexpr std::int64_t kMaxExactBits = 200'000;
// The longest operand that is taken exactly, in decimal digits with its exponent's zeros.
inline constexpr std::int64_t kMaxOperandDigits = 1'000;

// The rational that a magnitude field's text denotes ("0.1" is 1/10, "15d-1" is 3/2), read by
// the same rules as ParseMagnitude: blanks and tabs around, an optional sign, "e", "E", "d" or
// "D" before the exponent. Null when the text is not a number, or when it denotes a number with
// more than kMaxOperandDigits digits.
std::optional<mpq_class> ExactMagnitude(std::string_view text);

// factor · ⁿ√radicand with a radicand that holds no n-th power (as far as trial division up to
// 10⁶ and a perfect-power test of what is left can tell) and the smallest degree n; a radicand
// of 1 is a rational.
struct RootForm
{
    mpq_class factor;
    mpz_class radicand = 1;
    unsigned long degree = 1;

    bool IsRational() const { return radicand == 1; }
};

// base^(p/q) for base ≥ 0 and q ≥ 1, by the primes of the base: ⁵√(1/2) comes out as ⁵√16/2.
// Null where the factor or the radicand would exceed kMaxExactBits; digits then holds an
// estimate of the larger one's decimal digits. A zero base gives 0 for p > 0 and 1 for p = 0;
// the caller rules out p < 0 for it.
std::optional<RootForm> PowerOf(const mpq_class& base, std::int64_t p, std::uint64_t q,
                                std::int64_t* digits = nullptr);

// An estimate of the decimal digits of base^p's numerator and denominator, whichever is larger.
std::int64_t PowerDigits(const mpq_class& base, std::int64_t p);

// "3", "−3/4"; a text longer than kMaxExactChars as "точное значение: дробь из 1 204 цифр".
std::string RationalText(const mpq_class& value);
// "√", "∛", "∜", then "⁵√", "¹²√" and so on.
std::string RadicalSign(unsigned long degree);
// factor · ⁿ√radicand: "2·√3", "√2/2", "−3·∛2/5"; a rational as RationalText.
std::string RootText(const RootForm& root);
// rational + root: "(3 + √5)/2", "(1 − 2·√3)/3", "3 + √5".
std::string SumText(const mpq_class& rational, const RootForm& root);
// re + im·i·√r (r = 1 for no radical): "−1 + 2·i", "(−1 + i·√3)/2", "i", "−i·√2/2".
std::string ComplexText(const mpq_class& re, const mpq_class& im, const mpz_class& r);
// An integer with its digits grouped by thousands: "1 204".
std::string GroupedCount(std::int64_t count);
// A count of digits after "из": "1 204 цифр", "301 цифры".
std::string DigitsCount(std::int64_t count);

// The double nearest (to far more than six digits) to rational + root; ±infinity or 0 beyond
// the doubles' range.
double Approximate(const mpq_class& rational, const RootForm* root = nullptr);
