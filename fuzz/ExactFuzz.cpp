// The exact answer of every exercise of the registry, from the form's fields (FuzzSupport.h; the
// first byte picks the exercise, then 'F' and one line per field). Checked alike:
// - wherever an exact value and the double of the same name both exist, they show the same six
//   digits, unless the exact working names the value as changed by rounding, with a note;
// - an exact rational solution is one: a system's unknowns satisfy every equation, a quadratic's
//   rational roots the equation, a root K of degree N gives K^N = M;
// - the texts use the program's notation: "−" for a minus, never "-" or "+-".

#include "FuzzSupport.h"

#include "calculators/Exact.h"
#include "calculators/ExactNumber.h"
#include "calculators/Exercise.h"
#include "calculators/WorkingText.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/ResultText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A rational as the exact texts write it ("−10/3", "4"), or null for anything else.
std::optional<mpq_class> ReadRational(std::string text)
{
    // The minus sign is several bytes in UTF-8, so the whole sequence is replaced, and only at the
    // front: "−10/3" becomes "-10/3". One further in leaves bytes that the filter below turns
    // away.
    if (text.starts_with("−"))
        text.replace(0, std::string_view("−").size(), "-");
    // A root, a decimal point or a space ends here, before GMP, whose parser would skip white
    // space.
    if (text.empty() || text.find_first_not_of("-0123456789/") != std::string::npos)
        return std::nullopt;
    mpq_class q;
    // The filter lets through malformed texts such as "3/" or "1-2"; GMP refuses them here.
    if (q.set_str(text, 10) != 0)
        return std::nullopt;
    // GMP compares and calculates correctly only on reduced fractions: 6/4 must become 3/2.
    q.canonicalize();
    return q;
}

// The pointer leads into `exact.values`, so it lasts only as long as that vector is unchanged. The
// first of equal names wins.
const ExactValue* Find(const ExactWorking& exact, std::string_view name)
{
    for (const ExactValue& value : exact.values) {
        if (value.name == name)
            return &value;
    }
    return nullptr;
}

// Null means either that the name is absent or that its text is no plain rational; callers skip
// their check in both cases.
std::optional<mpq_class> RationalValue(const ExactWorking& exact, std::string_view name)
{
    const ExactValue* value = Find(exact, name);
    return value ? ReadRational(value->text) : std::nullopt;
}

// `v` holds the signed operands in the exercise's own order, one for each, so it may be indexed
// only when every field had an exact value.
template<typename What>
void CheckSolutions(const Exercise& exercise, const std::vector<mpq_class>& v,
                    const ExactWorking& exact, const What& what)
{
    const std::string_view name = exercise.name;
    if (name == "quadratic") {
        for (const char* root : {"X1", "X2", "x"}) {
            if (const std::optional<mpq_class> x = RationalValue(exact, root)) {
                // Exact arithmetic, so no tolerance: for 1, −3, 2 and the root 2, 4 − 6 + 2 is
                // exactly 0.
                const mpq_class residual = v[0] * *x * *x + v[1] * *x + v[2];
                FUZZ_CHECK(residual == 0, what() + ": " + root + " is no root");
            }
        }
    } else if (name == "root") {
        const std::optional<mpq_class> k = RationalValue(exact, "K");
        // A fractional degree has no integer power to check, and a zero K would put a zero in the
        // denominator for a negative degree.
        if (k && v[1].get_den() == 1 && *k != 0) {
            const long degree = v[1].get_num().get_si();
            mpz_class num, den;
            mpz_pow_ui(num.get_mpz_t(), k->get_num().get_mpz_t(), std::labs(degree));
            mpz_pow_ui(den.get_mpz_t(), k->get_den().get_mpz_t(), std::labs(degree));
            // A negative degree inverts the power: K = 2/3 with N = −2 gives 4 and 9, taken as
            // 9/4. Inverting can also leave a negative denominator, which canonicalize moves to
            // the numerator.
            mpq_class power = degree > 0 ? mpq_class(num, den) : mpq_class(den, num);
            power.canonicalize();
            FUZZ_CHECK(power == v[0], what() + ": K^N is not M");
        }
    } else if (name.starts_with("system")) {
        constexpr std::string_view kUnknowns[] = {"X", "Y", "Z", "M"};
        const std::size_t n = name == "system3" ? 3 : 4;
        std::vector<mpq_class> x;
        for (std::size_t j = 0; j < n; ++j) {
            if (const std::optional<mpq_class> value = RationalValue(exact, kUnknowns[j]))
                x.push_back(*value);
        }
        // One unknown left out would shift the later ones to the wrong columns, so a partial
        // solution is not checked at all.
        if (x.size() != n)
            return;
        // `v` is the system row by row, n coefficients and then the right-hand side. With n = 3
        // the second equation starts at v[4] and its right-hand side is v[7].
        for (std::size_t i = 0; i < n; ++i) {
            mpq_class sum = 0;
            for (std::size_t j = 0; j < n; ++j)
                sum += v[i * (n + 1) + j] * x[j];
            FUZZ_CHECK(sum == v[i * (n + 1) + n],
                       what() + ": equation " + std::to_string(i + 1) + " does not hold");
        }
    }
}

template<typename What>
void CheckAgainstDoubles(const Working& working, const ExactWorking& exact, const What& what)
{
    for (const ExactValue& value : exact.values) {
        // Notation is checked for every value, before the skips below.
        FUZZ_CHECK(value.text.find('-') == std::string::npos &&
                       value.text.find("+ −") == std::string::npos,
                   what() + ": " + value.name + " = " + value.text);
        if (!value.approximation || !std::isfinite(*value.approximation))
            continue;
        // Results are searched before steps, so a result wins over a step of the same name.
        const WorkedValue* shown = nullptr;
        for (const WorkedValue& w : working.Results()) {
            if (!shown && w.hasValue && w.name == value.name)
                shown = &w;
        }
        for (const WorkedValue& w : working.Steps()) {
            if (!shown && w.hasValue && w.name == value.name)
                shown = &w;
        }
        if (!shown || !std::isfinite(shown->value))
            continue;
        const bool changed =
            std::find(exact.changedByRounding.begin(), exact.changedByRounding.end(), value.name) !=
            exact.changedByRounding.end();
        // Comparing the shown texts lets doubles that differ only beyond the displayed digits
        // agree.
        const bool agree = ResultText(*value.approximation) == ResultText(shown->value);
        FUZZ_CHECK(agree || changed, what() + ": " + value.name + " is " + value.text +
                                         " but shows " + ResultText(shown->value));
        // A value listed as changed needs its own note even when both texts happen to agree.
        if (changed) {
            const bool noted =
                std::any_of(exact.notes.begin(), exact.notes.end(), [&](const std::string& note) {
                    return note.starts_with(value.name + ": точно");
                });
            FUZZ_CHECK(noted, what() + ": " + value.name + " changed without a note");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The exact working needs the typed texts, so only form input is taken.
    if (size < 2 || data[1] != 'F') {
        return 0;
    }
    const std::span<const Exercise* const> exercises = Exercises();
    const Exercise& exercise = *exercises[data[0] % exercises.size()];
    std::vector<bool> hasSignPair;
    for (const OperandSpec& operand : exercise.operands) {
        hasSignPair.push_back(operand.hasSign);
    }
    // The 'F' stays in front of the bytes passed on; only the exercise byte is dropped.
    const fuzz::Operands operands = fuzz::ReadOperands(data + 1, size - 1, hasSignPair);
    const auto what = [&] { return std::string(exercise.name) + ", " + operands.Describe(); };

    Working working;
    exercise.solve(operands.value, working);
    std::vector<ExactOperand> fields;
    std::vector<mpq_class> exactOperands;
    bool allExact = true;
    for (std::size_t k = 0; k < exercise.operands.size(); ++k) {
        const bool minus = hasSignPair[k] && operands.sign[k] == 1;
        const double magnitude = ParseMagnitude(operands.text[k]).value_or(0.0);
        // A field that does not parse is still added, with magnitude 0, to keep fields and
        // operands in step.
        fields.push_back({operands.text[k], minus, magnitude});
        const std::optional<mpq_class> value = ExactMagnitude(operands.text[k]);
        allExact = allExact && value && magnitude >= 0 && magnitude <= exercise.operands[k].max;
        // Skipping a field shortens this list, so its positions match the operands only while
        // `allExact` holds.
        if (value)
            exactOperands.push_back(minus ? mpq_class(-*value) : *value);
    }
    const ExactWorking exact = SolveExact(exercise, fields, working);
    FUZZ_CHECK(!exact.values.empty() || !exact.notes.empty(), what() + ": no exact working");
    // A single unusable field must suppress all exact values, leaving just notes; returning here
    // also keeps CheckSolutions from indexing a short list.
    if (!allExact) {
        FUZZ_CHECK(exact.values.empty(), what() + ": exact values from a field that is none");
        return 0;
    }
    CheckAgainstDoubles(working, exact, what);
    CheckSolutions(exercise, exactOperands, exact, what);
    return 0;
}
