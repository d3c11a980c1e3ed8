#include "calculators/ExactNumber.h"

#include "numbers/MagnitudeParse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

constexpr std::string_view kMinus = "−";
constexpr unsigned long kTrialLimit = 1'000'000;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The primes up to 10⁶, by a sieve of the odd numbers.
const std::vector<std::uint32_t>& SmallPrimes()
{
    static const std::vector<std::uint32_t> primes = [] {
        // Index i stands for 2·i + 1.
        const std::uint32_t half = kTrialLimit / 2 + 1;
        std::vector<char> composite(half);
        std::vector<std::uint32_t> list = {2};
        for (std::uint32_t i = 1; i < half; ++i) {
            if (composite[i])
                continue;
            const std::uint32_t p = 2 * i + 1;
            list.push_back(p);
            for (std::uint64_t j = (std::uint64_t{p} * p) / 2; j < half; j += p)
                composite[j] = 1;
        }
        return list;
    }();
    return primes;
}

// The small primes' products in chunks of about 2 000 bits, and those in groups of 16 chunks:
// one gcd with a group tells whether any of its primes divides a number, one with a chunk which
// of its primes do; far cheaper than a trial division by each prime when the number has
// thousands of digits. Made only when such a number first comes.
struct PrimeProducts
{
    std::vector<mpz_class> chunks;
    std::vector<std::size_t> chunkStarts; // the index of each chunk's first prime
    std::vector<mpz_class> groups;        // group g: chunks kGroup·g up to kGroup·(g + 1)
    static constexpr std::size_t kGroup = 16;

    PrimeProducts()
    {
        const std::vector<std::uint32_t>& primes = SmallPrimes();
        mpz_class chunk = 1;
        std::size_t start = 0;
        for (std::size_t i = 0; i < primes.size(); ++i) {
            chunk *= static_cast<unsigned long>(primes[i]);
            if (mpz_sizeinbase(chunk.get_mpz_t(), 2) >= 2000 || i + 1 == primes.size()) {
                chunks.push_back(chunk);
                chunkStarts.push_back(start);
                chunk = 1;
                start = i + 1;
            }
        }
        chunkStarts.push_back(primes.size());
        for (std::size_t c = 0; c < chunks.size(); c += kGroup) {
            mpz_class group = 1;
            for (std::size_t k = c; k < std::min(c + kGroup, chunks.size()); ++k)
                group *= chunks[k];
            groups.push_back(group);
        }
    }
};

const PrimeProducts& Products()
{
    static const PrimeProducts products;
    return products;
}

// One factor of a number: a prime, or a part left unsplit, with its exponent.
struct Factor
{
    mpz_class base;
    std::int64_t exponent;
};

// The largest k ≥ 2 with m = y^k, or 1. A part with no prime factor up to 10⁶ is at least
// 10⁶^k, which bounds k.
unsigned long PerfectPowerExponent(const mpz_class& m, mpz_class& root)
{
    const std::size_t bits = mpz_sizeinbase(m.get_mpz_t(), 2);
    for (unsigned long k = static_cast<unsigned long>(bits / 19) + 1; k >= 2; --k) {
        if (mpz_root(root.get_mpz_t(), m.get_mpz_t(), k) != 0)
            return k;
    }
    root = m;
    return 1;
}

void RemovePrime(mpz_class& m, std::uint32_t prime, int sign, std::vector<Factor>& factors)
{
    const mpz_class p = static_cast<unsigned long>(prime);
    const auto e =
        static_cast<std::int64_t>(mpz_remove(m.get_mpz_t(), m.get_mpz_t(), p.get_mpz_t()));
    factors.push_back({p, sign * e});
}

// m > 0 as primes up to 10⁶ with their exponents, and what is left as a perfect power of an
// unsplit part; sign is 1 for a numerator, -1 for a denominator.
void Factorise(mpz_class m, int sign, std::vector<Factor>& factors)
{
    const std::vector<std::uint32_t>& primes = SmallPrimes();
    if (mpz_sizeinbase(m.get_mpz_t(), 2) <= 64) {
        // A word: trial division, up to the square root of what is left.
        mpz_class high = m >> 32;
        std::uint64_t n = (std::uint64_t{high.get_ui()} << 32) |
                          static_cast<std::uint32_t>(mpz_class(m & 0xFFFFFFFFu).get_ui());
        for (const std::uint32_t p : primes) {
            if (std::uint64_t{p} * p > n)
                break;
            if (n % p != 0)
                continue;
            std::int64_t e = 0;
            while (n % p == 0) {
                n /= p;
                ++e;
            }
            factors.push_back({mpz_class(static_cast<unsigned long>(p)), sign * e});
        }
        if (n == 1)
            return;
        // What is left is a prime, or a product of primes above 10⁶ (a square among them).
        mpz_class rest = static_cast<unsigned long>(n >> 32);
        rest <<= 32;
        rest += static_cast<unsigned long>(n & 0xFFFFFFFFu);
        m = rest;
        if (n <= kTrialLimit * std::uint64_t{kTrialLimit}) {
            factors.push_back({m, sign});
            return;
        }
    } else {
        const PrimeProducts& small = Products();
        mpz_class inGroup, g;
        for (std::size_t group = 0; group < small.groups.size(); ++group) {
            mpz_gcd(inGroup.get_mpz_t(), m.get_mpz_t(), small.groups[group].get_mpz_t());
            if (inGroup == 1)
                continue;
            const std::size_t first = group * PrimeProducts::kGroup;
            for (std::size_t c = first;
                 c < std::min(first + PrimeProducts::kGroup, small.chunks.size()); ++c) {
                mpz_gcd(g.get_mpz_t(), inGroup.get_mpz_t(), small.chunks[c].get_mpz_t());
                for (std::size_t i = small.chunkStarts[c]; g != 1 && i < small.chunkStarts[c + 1];
                     ++i) {
                    if (!mpz_divisible_ui_p(g.get_mpz_t(), primes[i]))
                        continue;
                    mpz_divexact_ui(g.get_mpz_t(), g.get_mpz_t(), primes[i]);
                    RemovePrime(m, primes[i], sign, factors);
                }
            }
        }
    }
    if (m == 1)
        return;
    mpz_class root;
    const unsigned long k = PerfectPowerExponent(m, root);
    factors.push_back({root, sign * static_cast<std::int64_t>(k)});
}

double Log2(const mpz_class& m)
{
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, m.get_mpz_t());
    return std::log2(mantissa) + static_cast<double>(exponent);
}

// The product of base^exponent over the factors, the positive exponents in the numerator.
mpq_class Product(const std::vector<Factor>& factors, const std::vector<std::int64_t>& exponents)
{
    mpz_class num = 1, den = 1, power;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const std::int64_t e = exponents[i];
        if (e == 0)
            continue;
        mpz_pow_ui(power.get_mpz_t(), factors[i].base.get_mpz_t(),
                   static_cast<unsigned long>(e > 0 ? e : -e));
        (e > 0 ? num : den) *= power;
    }
    mpq_class q(num, den);
    q.canonicalize();
    return q;
}

std::string Digits(const mpz_class& m)
{
    return m.get_str(10);
}

// A magnitude beyond the text's bound: its digits grouped, and what it is.
std::string CountText(std::string_view what, std::size_t digits)
{
    return "точное значение: " + std::string(what) + " из " +
           DigitsCount(static_cast<std::int64_t>(digits));
}

std::size_t CountDigits(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsDigit));
}

// A text of an exact value, or its count of digits where it is too long to read.
std::string Bounded(std::string text, std::string_view what)
{
    if (text.size() <= kMaxExactChars)
        return text;
    return CountText(what, CountDigits(text));
}

std::string SignedInteger(const mpz_class& m)
{
    if (m < 0) {
        const mpz_class positive = -m;
        return std::string(kMinus) + Digits(positive);
    }
    return Digits(m);
}

std::string PlainRational(const mpq_class& value)
{
    std::string text = SignedInteger(value.get_num());
    // Appended piece by piece: GCC 12 takes "/" + std::string for an overlapping copy.
    if (value.get_den() != 1) {
        text += '/';
        text += Digits(value.get_den());
    }
    return text;
}

// factor·radical for an integer factor: "√5", "−√5", "3·√5".
std::string TimesRadical(const mpz_class& factor, const std::string& radical)
{
    if (factor == 1)
        return radical;
    if (factor == -1)
        return std::string(kMinus) + radical;
    return SignedInteger(factor) + "·" + radical;
}

std::string Radical(const RootForm& root)
{
    return RadicalSign(root.degree) + Digits(root.radicand);
}

// numerator / s, with parentheses around a sum: "(3 + √5)/2".
std::string Over(const std::string& numerator, const mpz_class& s, bool sum)
{
    if (s == 1)
        return numerator;
    return (sum ? "(" + numerator + ")" : numerator) + "/" + Digits(s);
}

// " + x" or " − x" for the second term of a sum, from its signed text.
std::string SecondTerm(const std::string& term)
{
    if (term.starts_with(kMinus))
        return " − " + term.substr(kMinus.size());
    return " + " + term;
}

mpz_class Lcm(const mpz_class& a, const mpz_class& b)
{
    mpz_class l;
    mpz_lcm(l.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return l;
}

// A double from a long-precision float by way of its 20 first digits: enough for any six-digit
// comparison, and free of mpf_get_d's truncation.
double ToDouble(const mpf_class& value)
{
    if (value == 0)
        return 0.0;
    mp_exp_t exponent = 0;
    const std::string digits = value.get_str(exponent, 10, 20);
    const bool negative = digits.starts_with('-');
    std::string text = negative ? "-0." : "0.";
    text += std::string_view(digits).substr(negative ? 1 : 0);
    text += 'e';
    text += std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

std::optional<mpq_class> ExactMagnitude(std::string_view text)
{
    if (!ParseMagnitude(text))
        return std::nullopt;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    std::int64_t scale = 0;
    bool inFraction = false;
    for (; i < n && (IsDigit(text[i]) || (text[i] == '.' && !inFraction)); ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        if (digits.empty() && text[i] == '0') {
            if (inFraction)
                --scale;
            continue;
        }
        digits += text[i];
        if (inFraction)
            --scale;
        if (static_cast<std::int64_t>(digits.size()) > kMaxOperandDigits)
            return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        for (; i < n && IsDigit(text[i]); ++i) {
            // Saturated: any exponent this large is out of bounds below.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (digits.empty())
        return mpq_class(0);
    const std::int64_t power = scale + exponent;
    // The digits of the numerator and of the denominator, each within the bound.
    if (static_cast<std::int64_t>(digits.size()) + std::max<std::int64_t>(power, 0) >
            kMaxOperandDigits ||
        -power > kMaxOperandDigits)
        return std::nullopt;
    mpz_class m(digits, 10);
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(power)));
    mpq_class value = power >= 0 ? mpq_class(m * ten) : mpq_class(m, ten);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

std::int64_t PowerDigits(const mpq_class& base, std::int64_t p)
{
    const mpz_class num = abs(base.get_num());
    const double bits = std::max(num == 0 ? 0.0 : Log2(num), Log2(base.get_den()));
    return static_cast<std::int64_t>(
               std::floor(bits * std::log10(2.0) * static_cast<double>(p < 0 ? -p : p))) +
           1;
}

std::optional<RootForm> PowerOf(const mpq_class& base, std::int64_t p, std::uint64_t q,
                                std::int64_t* digits)
{
    if (base == 0 || p == 0)
        return RootForm{p == 0 ? mpq_class(1) : mpq_class(0), 1, 1};
    std::vector<Factor> factors;
    Factorise(base.get_num(), 1, factors);
    Factorise(base.get_den(), -1, factors);
    const auto qq = static_cast<std::int64_t>(q);
    std::vector<std::int64_t> outside, inside;
    std::int64_t g = qq;
    double bitsOutNum = 0, bitsOutDen = 0, bitsIn = 0;
    for (const Factor& f : factors) {
        const std::int64_t e = f.exponent * p;
        std::int64_t out = e / qq;
        if (e % qq < 0)
            --out;
        const std::int64_t in = e - out * qq;
        outside.push_back(out);
        inside.push_back(in);
        g = std::gcd(g, in);
        const double size = Log2(f.base);
        (out > 0 ? bitsOutNum : bitsOutDen) += size * static_cast<double>(out > 0 ? out : -out);
        bitsIn += size * static_cast<double>(in);
    }
    // Every inside exponent is below q, and their common divisor with q lowers the degree:
    // ⁴√4 is √2.
    bitsIn /= static_cast<double>(g);
    const double largest = std::max({bitsOutNum, bitsOutDen, bitsIn});
    if (largest > static_cast<double>(kMaxExactBits)) {
        if (digits)
            *digits = static_cast<std::int64_t>(largest * std::log10(2.0)) + 1;
        return std::nullopt;
    }
    for (std::int64_t& in : inside)
        in /= g;
    RootForm root;
    root.factor = Product(factors, outside);
    root.radicand = Product(factors, inside).get_num();
    root.degree = root.radicand == 1 ? 1 : static_cast<unsigned long>(qq / g);
    return root;
}

std::string RationalText(const mpq_class& value)
{
    const bool integer = value.get_den() == 1;
    if (value < 0)
        return Bounded(PlainRational(value),
                       integer ? "отрицательное целое число" : "отрицательная дробь");
    return Bounded(PlainRational(value), integer ? "целое число" : "дробь");
}

std::string RadicalSign(unsigned long degree)
{
    if (degree == 2)
        return "√";
    if (degree == 3)
        return "∛";
    if (degree == 4)
        return "∜";
    static constexpr std::string_view kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string sign;
    for (const char c : std::to_string(degree))
        sign += kSuperscripts[c - '0'];
    return sign + "√";
}

std::string RootText(const RootForm& root)
{
    if (root.IsRational())
        return RationalText(root.factor);
    const std::string text =
        Over(TimesRadical(root.factor.get_num(), Radical(root)), root.factor.get_den(), false);
    return Bounded(text, "число");
}

std::string SumText(const mpq_class& rational, const RootForm& root)
{
    if (root.IsRational())
        return RationalText(rational + root.factor);
    if (rational == 0)
        return RootText(root);
    const mpz_class s = Lcm(rational.get_den(), root.factor.get_den());
    const mpz_class p = rational.get_num() * (s / rational.get_den());
    const mpz_class q = root.factor.get_num() * (s / root.factor.get_den());
    const std::string numerator = SignedInteger(p) + SecondTerm(TimesRadical(q, Radical(root)));
    return Bounded(Over(numerator, s, true), "число");
}

std::string ComplexText(const mpq_class& re, const mpq_class& im, const mpz_class& r)
{
    const std::string unit = r == 1 ? std::string("i") : "i·√" + Digits(r);
    const mpz_class s = Lcm(re.get_den(), im.get_den());
    const mpz_class p = re.get_num() * (s / re.get_den());
    const mpz_class q = im.get_num() * (s / im.get_den());
    const std::string imaginary = TimesRadical(q, unit);
    if (re == 0)
        return Bounded(Over(imaginary, s, false), "число");
    return Bounded(Over(SignedInteger(p) + SecondTerm(imaginary), s, true), "число");
}

std::string DigitsCount(std::int64_t count)
{
    const bool one = count % 10 == 1 && count % 100 != 11;
    return GroupedCount(count) + (one ? " цифры" : " цифр");
}

std::string GroupedCount(std::int64_t count)
{
    std::string digits = std::to_string(count);
    if (digits.size() <= 3)
        return digits;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ' ';
        out += digits[i];
    }
    return out;
}

double Approximate(const mpq_class& rational, const RootForm* root)
{
    // A numerator and a denominator that doubles hold exactly: one division rounds correctly.
    if (!root || root->IsRational()) {
        const mpq_class value = root ? mpq_class(rational + root->factor) : rational;
        if (mpz_sizeinbase(value.get_num().get_mpz_t(), 2) <= 53 &&
            mpz_sizeinbase(value.get_den().get_mpz_t(), 2) <= 53)
            return value.get_num().get_d() / value.get_den().get_d();
    }
    // A sum of two large terms may cancel to a small one, so the precision grows with the
    // terms' sizes.
    const auto bits = [](const mpq_class& q) {
        return mpz_sizeinbase(q.get_num().get_mpz_t(), 2) +
               mpz_sizeinbase(q.get_den().get_mpz_t(), 2);
    };
    mp_bitcnt_t kPrecision = 256 + 2 * bits(rational);
    if (root)
        kPrecision += 2 * bits(root->factor) + mpz_sizeinbase(root->radicand.get_mpz_t(), 2);
    mpf_class sum(rational, kPrecision);
    if (root && root->IsRational())
        sum += mpf_class(root->factor, kPrecision);
    if (root && !root->IsRational()) {
        mpf_class radical(0, kPrecision);
        if (root->degree == 2) {
            radical = sqrt(mpf_class(root->radicand, kPrecision));
        } else {
            // Six digits need far less than a long double's precision.
            long exponent = 0;
            const double mantissa = mpz_get_d_2exp(&exponent, root->radicand.get_mpz_t());
            const long double log2 = (std::log2(static_cast<long double>(mantissa)) + exponent) /
                                     static_cast<long double>(root->degree);
            const long double whole = std::floor(log2);
            radical = mpf_class(static_cast<double>(std::exp2(log2 - whole)), kPrecision);
            const auto shift = static_cast<long>(whole);
            if (shift >= 0)
                mpf_mul_2exp(radical.get_mpf_t(), radical.get_mpf_t(),
                             static_cast<mp_bitcnt_t>(shift));
            else
                mpf_div_2exp(radical.get_mpf_t(), radical.get_mpf_t(),
                             static_cast<mp_bitcnt_t>(-shift));
        }
        sum += mpf_class(root->factor, kPrecision) * radical;
    }
    return ToDouble(sum);
}
