#include "tests/calculators/Calculators.h"

#include "calculators/PowerDlg.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/RootDlg.h"
#include "calculators/System3Dlg.h"
#include "calculators/System4Dlg.h"
#include "res/resource.h"

namespace talvane::test {

namespace {

std::vector<Binding> every(const Calculator& c, Binding::Kind kind)
{
    std::vector<Binding> steps;
    const std::size_t count = kind == Binding::Result ? c.results.size() : c.operands.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (kind != Binding::Sign || c.operands[i].sign)
            steps.push_back({kind, i});
    }
    return steps;
}

// The exchange tables, as each calculator's exchange runs them.
Calculator quadratic()
{
    Calculator c = describe<CQuadraticDlg>("quadratic", IDD_QUADRATIC);
    c.exchange = concat({allMagnitudes(c), allSigns(c), allResults(c)});
    return c;
}

Calculator power()
{
    Calculator c = describe<CPowerDlg>("power", IDD_POWER);
    c.exchange = concat({allSigns(c), allMagnitudes(c), allResults(c)});
    return c;
}

Calculator root()
{
    Calculator c = describe<CRootDlg>("root", IDD_ROOT);
    c.exchange = concat({allMagnitudes(c), allResults(c), allSigns(c)});
    return c;
}

Calculator system3()
{
    Calculator c = describe<CSystem3Dlg>("system3", IDD_SYSTEM3);
    c.exchange = concat({operandPairs(c), allResults(c)});
    return c;
}

Calculator system4()
{
    Calculator c = describe<CSystem4Dlg>("system4", IDD_SYSTEM4);
    c.exchange = concat({operandPairs(c), allResults(c)});
    return c;
}

} // namespace

std::vector<Binding> allMagnitudes(const Calculator& c)
{
    return every(c, Binding::Magnitude);
}

std::vector<Binding> allSigns(const Calculator& c)
{
    return every(c, Binding::Sign);
}

std::vector<Binding> allResults(const Calculator& c)
{
    return every(c, Binding::Result);
}

std::vector<Binding> operandPairs(const Calculator& c)
{
    std::vector<Binding> steps;
    for (std::size_t i = 0; i < c.operands.size(); ++i) {
        steps.push_back({Binding::Magnitude, i});
        if (c.operands[i].sign)
            steps.push_back({Binding::Sign, i});
    }
    return steps;
}

std::vector<Binding> concat(std::initializer_list<std::vector<Binding>> parts)
{
    std::vector<Binding> all;
    for (const std::vector<Binding>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Calculator>& calculators()
{
    static const std::vector<Calculator> all = {quadratic(), power(), root(), system3(), system4()};
    return all;
}

void PrintTo(const Calculator& c, std::ostream* os)
{
    *os << c.name;
}

void setSignsToPlus(const Calculator& c, CDialog& dlg)
{
    for (const OperandView& op : c.operands) {
        if (op.sign)
            *op.sign(dlg) = 0;
    }
}

} // namespace talvane::test
