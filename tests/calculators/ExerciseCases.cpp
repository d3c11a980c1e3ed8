/*
 * Keeps one list of exercise cases for the whole test program, which the test files fill while
 * their namespace-scope constants are initialised and the registry's tests later search by name. A
 * separate helper picks an operand out of a value list by its name, using the exercise's own
 * description for the position.
 */
#include "tests/calculators/ExerciseCases.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

namespace talvane::test {

namespace {

std::vector<ExerciseCase>& Cases()
{
    // Built on the first call, so a registration from another file finds it ready whatever order
    // the files are initialised in.
    static std::vector<ExerciseCase> cases;
    return cases;
}

} // namespace

bool RegisterExerciseCase(ExerciseCase exercise)
{
    Cases().push_back(std::move(exercise));
    return true;
}

const ExerciseCase* FindExerciseCase(std::string_view name)
{
    // With two cases of one name the first registered wins. The pointer is into the vector, so a
    // later registration can invalidate it.
    const auto found = std::ranges::find(Cases(), name, &ExerciseCase::name);
    return found == Cases().end() ? nullptr : &*found;
}

double Operand(std::string_view exercise, std::span<const double> v, const std::string& name)
{
    const Exercise* described = FindExercise(exercise);
    const OperandSpec* spec = described ? FindOperand(*described, name) : nullptr;
    if (!spec) {
        ADD_FAILURE() << exercise << " has no operand " << name;
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The distance of the description from the start of the operands is the index into v, which
    // must hold a value for each operand.
    return v[static_cast<std::size_t>(spec - described->operands.data())];
}

} // namespace talvane::test
