#include "calculators/Root.h"

#include "calculators/Conventions.h"
#include "calculators/ExactHooks.h"
#include "calculators/WorkingText.h"

#include "calculators/Power.h"

double RootOfDegree(double m, double degree, RootSteps* steps)
{
    // The exponent is rounded to a double before the power: 1/3 is not a third, and that is why
    // 8 by 3 still comes out as 2 only after the result is rounded to six digits.
    const double e = 1.0 / degree;
    if (steps) {
        steps->exponent = e;
    }
    return Power(m, e);
}

namespace {

constexpr OperandSpec kOperands[] = {
    {"M", false, kMaxMagnitude},
    {"N", true, kMaxMagnitude},
};

// The exponent, which the power function is given.
constexpr std::string_view kSteps[] = {"1/N"};

void Solve(std::span<const double> v, Working& working)
{
    working.Clear();
    RootSteps steps{};
    const double k = RootOfDegree(v[0], v[1], &steps);
    working.AddStep(kSteps[0], "", steps.exponent);
    working.AddResult("K", "M^(1/N)", k);
}

void Statement(std::span<const std::string> v, std::vector<std::string>& lines)
{
    lines.push_back("Корень степени " + v[1] + " из " + v[0]);
}

// A degree of 0 gives no message, only a result that needs saying why.
void Explain(std::span<const double> v, const Working&, std::vector<std::string>& lines)
{
    const double m = v[0], n = v[1];
    if (n != 0)
        return;
    const std::string why = "Корня степени 0 не бывает: показатель 1/0 бесконечен, и ";
    if (m > 1)
        lines.push_back(why + "M > 1 в бесконечной степени даёт бесконечность.");
    else if (m < 1)
        lines.push_back(why + "M < 1 в бесконечной степени даёт 0.");
    else if (m == 1)
        lines.push_back(why + "1 в бесконечной степени не определено.");
}

} // namespace

constinit const Exercise kRootExercise = {
    .name = "root",
    .title = "Извлечение корня",
    .spoken = "извлечение корня",
    .operands = kOperands,
    .solve = Solve,
    .statement = Statement,
    .explain = Explain,
    .summary = "K — корень степени N из числа M",
    .stepNames = kSteps,
    .helpOrder = 3,
    .exact = ExactRoot,
};
