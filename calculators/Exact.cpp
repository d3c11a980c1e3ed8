/*
 * Solves an exercise a second time on GMP rationals built from the operands' typed texts, and
 * reports the answer as named values and notes beside the double working. SolveExact checks the
 * operands, hands the signed rationals to the exercise's hook, which appends to the ExactWorking,
 * and then lets CompareWithDoubles add a note wherever the digits differ. That comparison matches
 * values by name, so a hook must use the names that the double working uses. ExactLines and
 * ExactAnswerLine turn the finished result into text.
 */
#include "calculators/Exact.h"

#include "calculators/ExactHooks.h"

#include "calculators/ExactNumber.h"
#include "calculators/WorkingText.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/ResultText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// What an exercise's exact hook gets: the signed operands in typing order, and the working
// that the double arithmetic gave for them.
struct ExactInput
{
    // A view of a vector local to SolveExact, valid only during the hook's call.
    std::span<const mpq_class> operands;
    const Working& working;
};

namespace {

std::string Name(std::string_view name)
{
    return std::string(name);
}

// The double of that name that the working showed, and whether a result field showed it.
const WorkedValue* Shown(const Working& working, std::string_view name, bool& inField)
{
    // Results are searched before steps, so a name present in both counts as shown in a field.
    // inField is left untouched where nothing is found.
    for (const WorkedValue& result : working.Results()) {
        if (result.hasValue && result.name == name) {
            inField = true;
            return &result;
        }
    }
    for (const WorkedValue& step : working.Steps()) {
        if (step.hasValue && step.name == name) {
            inField = false;
            return &step;
        }
    }
    return nullptr;
}

// Where a value's double shows other digits than the exact value rounded to six, the working
// says so. A double that is not a finite number is the exercise's own to explain.
void CompareWithDoubles(const Working& working, ExactWorking& out)
{
    // A value's text may open with these words; they are cut off below because the note already
    // says "точно".
    constexpr std::string_view kCounted = "точное значение: ";
    for (const ExactValue& value : out.values) {
        if (!value.approximation)
            continue;
        bool inField = false;
        const WorkedValue* shown = Shown(working, value.name, inField);
        if (!shown || !std::isfinite(shown->value))
            continue;
        // Zero is judged from the text, since a tiny nonzero value also approximates to 0. With an
        // exact value below the double range and a shown 0, the two doubles are equal, but
        // exactZero is false while the shown value is 0, so both skips fail and the note is
        // written.
        const double approximation = *value.approximation;
        // A value too small for a double still is not 0.
        const bool exactZero = value.text == "0";
        // The same double shows the same digits; only a different one needs its texts.
        if (approximation == shown->value && exactZero == (shown->value == 0))
            continue;
        // Unequal doubles can still print alike; a last-bit difference that the field would not
        // show earns no note.
        if (ResultText(approximation) == ResultText(shown->value) &&
            exactZero == (shown->value == 0))
            continue;
        std::string exact = value.text;
        if (exact.starts_with(kCounted))
            exact = exact.substr(kCounted.size());
        // Added after "≈" only where it differs from the exact text, so a short value such as 2 is
        // not written twice.
        const std::string six = FormulaNumber(approximation);
        if (!std::isfinite(approximation))
            exact += " (больше наибольшего double)";
        else if (approximation == 0 && !exactZero)
            exact += " (меньше наименьшего double)";
        else if (six != exact)
            exact += " ≈ " + six;
        out.changedByRounding.push_back(value.name);
        out.notes.push_back(value.name + ": точно " + exact + ", а " +
                            (inField ? "в поле " : "в ходе решения ") +
                            FormulaNumber(shown->value) + ": эти цифры изменило округление.");
    }
}

using Matrix = std::vector<std::vector<mpq_class>>;
using IntegerMatrix = std::vector<std::vector<mpz_class>>;

// The determinant of an integer matrix by Bareiss's fraction-free elimination: every division
// is exact, so no fraction is ever reduced.
mpz_class BareissDeterminant(IntegerMatrix m)
{
    // The matrix must have at least one row, as the last element is read at the end. It is taken
    // by value because the elimination overwrites it. For rows (2 1 1), (1 3 2), (1 0 0) the first
    // step leaves 5 3 and −1 −1; the second gives (−1·5 − (−1)·3) / 2 = −1, the determinant.
    const std::size_t n = m.size();
    // The pivot of the step before, by which each new element divides exactly; 1 for the first
    // step, which has none.
    mpz_class previous = 1;
    int sign = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // A zero pivot would become the next step's divisor, so a lower row with a nonzero element
        // is swapped in, at the price of a sign change. A column with no such row makes the
        // determinant 0.
        if (m[k][k] == 0) {
            std::size_t pivot = k + 1;
            while (pivot < n && m[pivot][k] == 0)
                ++pivot;
            if (pivot == n)
                return 0;
            std::swap(m[pivot], m[k]);
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            for (std::size_t j = k + 1; j < n; ++j) {
                // Column k itself is not cleared: m[i][k] is still needed for the remaining j, and
                // later steps look only at columns to its right.
                m[i][j] = m[i][j] * m[k][k] - m[i][k] * m[k][j];
                mpz_divexact(m[i][j].get_mpz_t(), m[i][j].get_mpz_t(), previous.get_mpz_t());
            }
        }
        // Set only after the whole step, whose divisions still need the older pivot.
        previous = m[k][k];
    }
    return sign * m[n - 1][n - 1];
}

// The reduced row echelon form over the first columns columns, in place; the pivots' columns.
std::vector<std::size_t> Reduce(Matrix& m, std::size_t columns)
{
    // Entry i is the pivot column of row i, so the size is the rank and a column's position gives
    // its row. ExactSystem relies on both.
    std::vector<std::size_t> pivots;
    std::size_t row = 0;
    for (std::size_t col = 0; col < columns && row < m.size(); ++col) {
        std::size_t pivot = row;
        while (pivot < m.size() && m[pivot][col] == 0)
            ++pivot;
        // No pivot here: the column is skipped while row stays, so the next column tries the same
        // row.
        if (pivot == m.size())
            continue;
        std::swap(m[pivot], m[row]);
        // A copy, because dividing the row turns this very element into 1 and the elements after
        // it would then be divided by 1.
        const mpq_class lead = m[row][col];
        for (mpq_class& x : m[row])
            x /= lead;
        for (std::size_t r = 0; r < m.size(); ++r) {
            if (r == row || m[r][col] == 0)
                continue;
            // Copied for the same reason: the first subtraction makes m[r][col] zero. Starting at
            // col is enough, as the pivot row holds only zeros to its left.
            const mpq_class f = m[r][col];
            for (std::size_t j = col; j < m[r].size(); ++j)
                m[r][j] -= f * m[row][j];
        }
        pivots.push_back(col);
        ++row;
    }
    return pivots;
}

// c·t in a sum: "t", "2·t", "2/3·t".
std::string Term(const mpq_class& c, std::string_view parameter)
{
    // The sign is taken off first so that a coefficient of −1 gives "−t" and not "−1·t". Callers
    // leave out zero coefficients.
    const mpq_class magnitude = abs(c);
    std::string text = magnitude == 1 ? std::string() : RationalText(magnitude) + "·";
    text += parameter;
    return c < 0 ? "−" + text : text;
}

// constant + Σ coefficient·parameter: "1 − 2·t", "t", "−1/3 + t − u".
std::string LinearText(const mpq_class& constant, const std::vector<mpq_class>& coefficients,
                       const std::vector<std::string_view>& parameters)
{
    std::string text = constant == 0 ? std::string() : RationalText(constant);
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        if (coefficients[i] == 0)
            continue;
        // A leading minus becomes the operator between terms: "1" and "−2·t" join as "1 − 2·t". It
        // is cut by the length of its string, as the sign is not a single char.
        const std::string term = Term(coefficients[i], parameters[i]);
        if (text.empty())
            text = term;
        else if (term.starts_with("−"))
            text += " − " + term.substr(std::string_view("−").size());
        else
            text += " + " + term;
    }
    return text.empty() ? "0" : text;
}

// The value must be in lowest terms with a positive denominator, as GMP's rational functions
// expect; the hooks canonicalize what they build from a numerator and a denominator before passing
// it here.
void AddRational(ExactWorking& out, std::string name, const mpq_class& value)
{
    out.values.push_back({std::move(name), RationalText(value), Approximate(value)});
}

// Takes the place of the value: the hook adds this note and gives up on the result, with digits as
// an estimate of its length.
void TooLarge(ExactWorking& out, std::string_view name, std::int64_t digits)
{
    out.notes.push_back(Name(name) + ": точное значение из примерно " + DigitsCount(digits) +
                        " слишком велико и не вычисляется.");
}

} // namespace

ExactWorking SolveExact(const Exercise& exercise, std::span<const ExactOperand> operands,
                        const Working& working)
{
    ExactWorking out;
    // An exercise without a hook, or a wrong number of operands, gives an empty result with no
    // note.
    if (!exercise.exact || operands.size() != exercise.operands.size())
        return out;
    std::vector<mpq_class> values;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const OperandSpec& spec = exercise.operands[i];
        const ExactOperand& operand = operands[i];
        const std::string name(spec.name);
        // The checks run in order for each operand, and the first failure ends the work with one
        // note and no values, before the hook is called.
        const std::optional<double> parsed = ParseMagnitude(operand.text);
        if (!parsed) {
            out.notes.push_back("Точного ответа нет: в поле " + name + " не число.");
            return out;
        }
        // Comparing bits is stricter than ==: 0 and −0 differ, and a NaN can match itself. Any
        // difference means that the magnitude is not what this text reads as.
        if (std::bit_cast<std::uint64_t>(*parsed) !=
            std::bit_cast<std::uint64_t>(operand.magnitude)) {
            out.notes.push_back("Точного ответа нет: значение " + name +
                                " взято не из его поля, а осталось от прежнего чтения.");
            return out;
        }
        // Written as a negation so that a NaN, for which both comparisons are false, is refused
        // too. The hooks count on these bounds when they turn operands into machine integers.
        if (!(*parsed >= 0 && *parsed <= spec.max)) {
            out.notes.push_back("Точного ответа нет: " + name + " вне допустимых границ.");
            return out;
        }
        const std::optional<mpq_class> exact = ExactMagnitude(operand.text);
        if (!exact) {
            out.notes.push_back("Точного ответа нет: в числе " + name + " больше " +
                                GroupedCount(kMaxOperandDigits) + " цифр.");
            return out;
        }
        // The text gives a magnitude only; the minus counts just where the operand has a sign. The
        // conversion gives both branches one type, since gmpxx's negation yields an unevaluated
        // expression.
        values.push_back(spec.hasSign && operand.minus ? mpq_class(-*exact) : *exact);
    }
    exercise.exact(ExactInput{values, working}, out);
    CompareWithDoubles(working, out);
    return out;
}

std::vector<std::string> ExactLines(const ExactWorking& exact)
{
    std::vector<std::string> lines;
    for (const ExactValue& value : exact.values)
        lines.push_back(value.name + " = " + value.text);
    lines.insert(lines.end(), exact.notes.begin(), exact.notes.end());
    return lines;
}

std::string ExactAnswerLine(const Exercise& exercise, const ExactWorking& exact)
{
    std::string line;
    for (const ExactValue& value : exact.values) {
        // Values named as steps are intermediate and stay out of the clipboard line, though
        // ExactLines lists them.
        const auto& steps = exercise.stepNames;
        if (std::find(steps.begin(), steps.end(), value.name) != steps.end())
            continue;
        line += (line.empty() ? "" : "; ") + value.name + " = " + value.text;
    }
    // Reached with an empty line when there are no values or when all of them are steps; the first
    // note then stands in for the answer.
    if (line.empty() && !exact.notes.empty())
        line = exact.notes.front();
    return line.empty() ? line : "Точно: " + line;
}

void ExactQuadratic(const ExactInput& input, ExactWorking& out)
{
    const mpq_class& a = input.operands[0];
    const mpq_class& b = input.operands[1];
    const mpq_class& c = input.operands[2];
    // Reported before any case is chosen, so even the linear and degenerate equations list D.
    const mpq_class d = b * b - 4 * a * c;
    AddRational(out, "D", d);
    if (a == 0) {
        if (b != 0) {
            AddRational(out, "x", mpq_class(-c / b));
            out.notes.emplace_back("При A = 0 уравнение линейное: B·x + C = 0, x = −C/B.");
        } else if (c == 0) {
            out.notes.emplace_back("При A = 0 и B = 0 уравнение сводится к 0 = 0: "
                                   "решение — любое x.");
        } else {
            out.notes.emplace_back("При A = 0 и B = 0 уравнение сводится к C = 0 при C ≠ 0: "
                                   "решений нет.");
        }
        return;
    }
    // The roots are −B/2A ± √|D|/2A, kept as a rational part and a radical part. For A = 1, B =
    // −3, C = 1: D = 5, re = 3/2 and the radical is √5 with factor 1/2.
    const mpq_class twoA = 2 * a;
    const mpq_class re = -b / twoA;
    const mpq_class magnitude = abs(d);
    std::int64_t digits = 0;
    // The root of |D|, used for both signs of D: it is the real offset where D ≥ 0 and the
    // imaginary part where D < 0.
    const std::optional<RootForm> root = PowerOf(magnitude, 1, 2, &digits);
    if (!root) {
        TooLarge(out, "√D", digits);
        return;
    }
    // X1 takes the plus of the formula, not the larger root: dividing by a negative 2A makes its
    // factor negative. With A = −1, B = 0, C = 4 the factor is 4 / −2, so X1 = −2 and X2 = 2.
    RootForm plus = *root;
    plus.factor /= twoA;
    RootForm minus = plus;
    minus.factor = -minus.factor;
    // The discriminant as the double arithmetic found it; a working without it says nothing.
    const bool hasShownD = !input.working.Steps().empty();
    // The 0.0 is never judged, as both uses below test hasShownD first.
    const double shownD = hasShownD ? input.working.Steps()[0].value : 0.0;
    if (d >= 0) {
        out.values.push_back({"X1", SumText(re, plus), Approximate(re, &plus)});
        out.values.push_back({"X2", SumText(re, minus), Approximate(re, &minus)});
        if (d == 0)
            out.notes.emplace_back("При D = 0 корни совпадают.");
        // The negated comparison also covers a shown discriminant that is NaN.
        if (hasShownD && !(shownD >= 0))
            out.notes.emplace_back("Точно D ≥ 0: «Дискриминант меньше нуля!» в полях — "
                                   "следствие округления.");
        return;
    }
    // Complex roots carry no approximation, so CompareWithDoubles passes over them. For A = 1, B =
    // 2, C = 5: D = −16, re = −1 and the factor is 4/2, which gives −1 ± 2i.
    out.values.push_back({"X1", ComplexText(re, plus.factor, plus.radicand), std::nullopt});
    out.values.push_back({"X2", ComplexText(re, minus.factor, minus.radicand), std::nullopt});
    out.notes.emplace_back("При D < 0 корни комплексные.");
    if (hasShownD && shownD >= 0)
        out.notes.emplace_back("Точно D < 0: действительные числа в полях получены только из-за "
                               "округления.");
}

void ExactPower(const ExactInput& input, ExactWorking& out)
{
    const mpq_class& a = input.operands[0];
    const mpq_class& n = input.operands[1];
    const std::string kName = "K";
    // Must come first: the integer branch turns the fraction over for a negative exponent, and a
    // zero base would become its denominator.
    if (a == 0 && n < 0) {
        out.notes.emplace_back("K: 0 в отрицательной степени не определено (деление на 0).");
        return;
    }
    if (n.get_den() == 1) {
        // get_si keeps only the low bits of a number that does not fit, so this depends on the
        // bound SolveExact put on the operand.
        const std::int64_t p = n.get_num().get_si();
        // The length is estimated before anything is multiplied out, so a huge power costs
        // nothing. The limit is in bits and is turned into decimal digits by log10(2): 1000 bits
        // are about 301 digits.
        const std::int64_t digits = a == 0 ? 1 : PowerDigits(a, p);
        if (static_cast<double>(digits) > static_cast<double>(kMaxExactBits) * std::log10(2.0)) {
            TooLarge(out, kName, digits);
            return;
        }
        const unsigned long e = static_cast<unsigned long>(p < 0 ? -p : p);
        mpz_class num, den;
        mpz_pow_ui(num.get_mpz_t(), a.get_num().get_mpz_t(), e);
        mpz_pow_ui(den.get_mpz_t(), a.get_den().get_mpz_t(), e);
        // A negative exponent swaps numerator and denominator, which can leave the minus below:
        // (−2)^−3 gives 1/−8, and canonicalize makes it −1/8.
        mpq_class k = p < 0 ? mpq_class(den, num) : mpq_class(num, den);
        k.canonicalize();
        AddRational(out, kName, k);
        return;
    }
    // n = p/q with q > 1: the power is the q-th root of A^p.
    if (a == 0 || a == 1) {
        // 0 and 1 are their own powers for any exponent left here (a negative one with base 0 has
        // returned), so the degree of the root does not matter.
        AddRational(out, kName, a);
        return;
    }
    constexpr unsigned long kShortDegree = 100;
    // Only a degree up to 10^9 is tried. Beyond that q stays 0 as a mark and root stays empty,
    // which the last refusal below reports by the degree's number of digits.
    const bool smallDegree = mpz_cmp_ui(n.get_den().get_mpz_t(), 1'000'000'000UL) <= 0;
    const std::uint64_t q = smallDegree ? n.get_den().get_ui() : 0;
    const mpq_class magnitude = abs(a);
    std::optional<RootForm> root;
    std::int64_t digits = 0;
    if (smallDegree)
        root = PowerOf(magnitude, n.get_num().get_si(), q, &digits);
    // In lowest terms an even denominator means an odd numerator, so the root would be an even one
    // of a negative number. Tested before the other refusals, so that this reason is the one
    // given.
    if (a < 0 && mpz_even_p(n.get_den().get_mpz_t())) {
        out.notes.emplace_back("K: отрицательное число в дробной степени с чётным знаменателем "
                               "показателя не имеет действительного значения.");
        return;
    }
    // With a short degree an empty root means that the number is too long, not that the form is.
    if (!root && smallDegree && q <= kShortDegree) {
        TooLarge(out, kName, digits);
        return;
    }
    // A radical of degree above 100 is refused unless it comes out rational. An exponent 0.123457
    // is 123457/1000000, a root of degree 1000000.
    if (!root || (!root->IsRational() && q > kShortDegree)) {
        // In base 10 mpz_sizeinbase can be one too large, hence the "примерно" in the text.
        const std::size_t qDigits = mpz_sizeinbase(n.get_den().get_mpz_t(), 10);
        out.notes.push_back(
            "K: у A^n нет короткой точной формы: это корень степени " +
            (smallDegree ? GroupedCount(static_cast<std::int64_t>(q))
                         : "из примерно " + DigitsCount(static_cast<std::int64_t>(qDigits))) +
            ", знаменателя показателя n.");
        return;
    }
    if (a < 0) {
        root->factor = -root->factor;
        out.values.push_back({kName, RootText(*root), std::nullopt});
        out.notes.emplace_back("K — действительный корень нечётной степени; функция степени его "
                               "не вычисляет и даёт в поле −1.#IND.");
        return;
    }
    out.values.push_back({kName, RootText(*root), Approximate(0, &*root)});
}

void ExactRoot(const ExactInput& input, ExactWorking& out)
{
    const mpq_class& m = input.operands[0];
    const mpq_class& n = input.operands[1];
    // Degree 0 has to leave before the calls below, where the degree becomes the denominator of
    // the exponent.
    if (n == 0) {
        out.notes.emplace_back("K: корня степени 0 не бывает, точной формы нет.");
        return;
    }
    if (n.get_den() != 1) {
        // The degree is quoted only when its text is short, so a long fraction does not swamp the
        // note.
        const std::string degree = RationalText(n);
        out.notes.push_back("K: степень N" + (degree.size() < 40 ? " = " + degree : std::string()) +
                            " не целое число, а корень в радикалах бывает только целой степени.");
        return;
    }
    const std::int64_t degree = n.get_num().get_si();
    if (m == 0 && degree < 0) {
        out.notes.emplace_back("K: при M = 0 и N < 0 корень не определён (деление на 0).");
        return;
    }
    std::int64_t digits = 0;
    // The root is M^(1/N), with the sign of N moved to the numerator to keep the degree positive:
    // M = 16, N = −4 asks for 16^(−1/4), which is 1/2.
    const std::optional<RootForm> root = PowerOf(
        m, degree < 0 ? -1 : 1, static_cast<std::uint64_t>(degree < 0 ? -degree : degree), &digits);
    if (!root) {
        TooLarge(out, "K", digits);
        return;
    }
    // The zero is the rational part of the sum that Approximate takes; here the radical is the
    // whole value.
    out.values.push_back({"K", RootText(*root), Approximate(0, &*root)});
}

void ExactSystem(const ExactInput& input, ExactWorking& out)
{
    static constexpr std::string_view kSteps[] = {"Dx", "Dy", "Dz", "Dm"};
    static constexpr std::string_view kUnknowns[] = {"X", "Y", "Z", "M"};
    static constexpr std::string_view kParameters[] = {"t", "u", "v", "w"};
    // n equations in n unknowns have n·(n+1) operands, so the count gives n: for 12, 2·3 and 3·4
    // fit and 4·5 does not, and n ends at 3. The name tables above hold four unknowns.
    std::size_t n = 1;
    while ((n + 1) * (n + 2) <= input.operands.size())
        ++n;
    // The operands come equation by equation, each with its coefficients followed by its constant.
    Matrix a(n, std::vector<mpq_class>(n));
    std::vector<mpq_class> k(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            a[i][j] = input.operands[i * (n + 1) + j];
        k[i] = input.operands[i * (n + 1) + n];
    }
    // Each equation times the common denominator of its numbers is one of integers; the
    // determinants are then those of integers over the product of the multipliers.
    IntegerMatrix integers(n, std::vector<mpz_class>(n + 1));
    mpz_class scale = 1;
    for (std::size_t i = 0; i < n; ++i) {
        // The least common multiple of the row's denominators: for 1/2, 1/3 and the constant 1 it
        // is 6, and the row becomes 3, 2, 6. The constant is included because the determinants of
        // the unknowns use it as well.
        mpz_class multiplier = 1;
        for (std::size_t j = 0; j <= n; ++j) {
            const mpq_class& x = j < n ? a[i][j] : k[i];
            mpz_lcm(multiplier.get_mpz_t(), multiplier.get_mpz_t(), x.get_den().get_mpz_t());
        }
        for (std::size_t j = 0; j <= n; ++j) {
            const mpq_class& x = j < n ? a[i][j] : k[i];
            integers[i][j] = x.get_num() * (multiplier / x.get_den());
        }
        scale *= multiplier;
    }
    // The determinant with column replaced taken from the constants, which sit in column n of
    // integers. Passing n replaces no column and gives D.
    const auto determinant = [&](std::size_t replaced) {
        IntegerMatrix m(n, std::vector<mpz_class>(n));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j)
                m[i][j] = integers[i][j == replaced ? n : j];
        }
        return BareissDeterminant(std::move(m));
    };
    const mpz_class integerDet = determinant(n);
    mpq_class det(integerDet, scale);
    det.canonicalize();
    AddRational(out, "D", det);
    std::vector<mpq_class> solution;
    for (std::size_t j = 0; j < n; ++j) {
        const mpz_class numerator = determinant(j);
        mpq_class step(numerator, scale);
        step.canonicalize();
        AddRational(out, Name(kSteps[j]), step);
        // The steps are listed even where D = 0. The solutions wait in a vector so that they
        // follow all the steps.
        if (integerDet != 0) {
            // Both determinants carry the same scale, so it cancels and the integers are divided
            // directly.
            mpq_class x(numerator, integerDet);
            x.canonicalize();
            solution.push_back(x);
        }
    }
    const double shownDet = input.working.Steps().empty() ? 0.0 : input.working.Steps()[0].value;
    if (integerDet != 0) {
        for (std::size_t j = 0; j < n; ++j)
            AddRational(out, Name(kUnknowns[j]), solution[j]);
        if (shownDet == 0)
            out.notes.emplace_back("Точно D ≠ 0: «Определитель равен нулю!» в поле — следствие "
                                   "округления.");
        return;
    }
    // Copied before Reduce, which works in place, overwrites a.
    Matrix augmented = a;
    for (std::size_t i = 0; i < n; ++i)
        augmented[i].push_back(k[i]);
    const std::size_t rank = Reduce(a, n).size();
    // The constants' column is searched too; a pivot there is an equation 0 = 1. For x + y = 1 and
    // x + y = 2 the ranks are 1 and 2, so there is no solution.
    const std::vector<std::size_t> pivots = Reduce(augmented, n + 1);
    const std::string ranks = "ранг матрицы " + std::to_string(rank) + ", расширенной матрицы " +
                              std::to_string(pivots.size());
    if (pivots.size() > rank) {
        out.notes.push_back("D = 0, и система несовместна: решений нет (" + ranks + ").");
    } else {
        // With equal ranks every pivot lies among the unknowns. D = 0 keeps the rank below n, so
        // at least one unknown is free and takes a parameter.
        std::vector<std::size_t> free;
        for (std::size_t j = 0; j < n; ++j) {
            if (std::find(pivots.begin(), pivots.end(), j) == pivots.end())
                free.push_back(j);
        }
        std::vector<std::string_view> parameters;
        std::string names;
        for (std::size_t f = 0; f < free.size(); ++f) {
            parameters.push_back(kParameters[f]);
            names += (f ? ", " : "") + Name(kParameters[f]);
        }
        out.notes.push_back("D = 0, и решений бесконечно много (" + ranks + "); " + names +
                            (free.size() == 1 ? " — любое число." : " — любые числа."));
        for (std::size_t j = 0; j < n; ++j) {
            const auto f = std::find(free.begin(), free.end(), j);
            if (f != free.end()) {
                out.values.push_back(
                    {Name(kUnknowns[j]), Name(parameters[f - free.begin()]), std::nullopt});
                continue;
            }
            // The place of column j among the pivots is the row that is solved for this unknown.
            const std::size_t row = std::find(pivots.begin(), pivots.end(), j) - pivots.begin();
            std::vector<mpq_class> coefficients;
            // Moving a free column to the right side turns its sign. For x + 2y = 1 and 2x + 4y =
            // 2 the row left is 1 2 | 1, so with Y = t the text is X = 1 − 2·t.
            for (const std::size_t column : free)
                coefficients.push_back(-augmented[row][column]);
            out.values.push_back({Name(kUnknowns[j]),
                                  LinearText(augmented[row][n], coefficients, parameters),
                                  std::nullopt});
        }
    }
    // A NaN determinant is left out, because the fields then show the message and no numbers.
    if (shownDet != 0 && !std::isnan(shownDet))
        out.notes.push_back("Точно D = 0: числа в полях получены только из-за округления "
                            "(вычисленный D = " +
                            FormulaNumber(shownDet) + ").");
}
