/*
 * Keeps the fixed list of exercises and looks up exercises and operands by exact, case-sensitive
 * name. The order here is not that of the kCalculators rows, so an index into one does not fit the
 * other.
 */
#include "calculators/Exercise.h"

#include "calculators/Power.h"
#include "calculators/Quadratic.h"
#include "calculators/Root.h"
#include "calculators/System3.h"
#include "calculators/System4.h"

namespace {

// In the order of the program's menu.
const Exercise* const kExercises[] = {
    &kQuadraticExercise, &kSystem3Exercise, &kSystem4Exercise, &kPowerExercise, &kRootExercise,
};

} // namespace

std::span<const Exercise* const> Exercises()
{
    return kExercises;
}

const Exercise* FindExercise(std::string_view name)
{
    for (const Exercise* exercise : kExercises) {
        if (exercise->name == name)
            return exercise;
    }
    return nullptr;
}

const OperandSpec* FindOperand(const Exercise& exercise, std::string_view name)
{
    // The pointer returned refers into the exercise's own operand array, so nothing is to be
    // freed.
    for (const OperandSpec& operand : exercise.operands) {
        if (operand.name == name)
            return &operand;
    }
    return nullptr;
}
