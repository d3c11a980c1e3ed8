#pragma once

#include "calculators/Exercise.h"

#include <span>
#include <string>
#include <vector>

// The picture of an answer, without any window: the curve of the quadratic, power or root
// calculator, the range that holds every point worth marking, the ticks, the marked points with
// their labels, and a sentence that says in words what the picture shows. The working window
// draws it under the working text, and the working's text ends with its sentence.

struct GraphPoint
{
    double x;
    double y;
};

// A point worth marking: a root on the x axis, the vertex, the exercise's (A; K) or (M; K).
struct GraphMark
{
    double x;
    double y;
    std::string label; // "X1 = 2", "(1.5; -0.25)": numbers as the result fields write them
    bool onAxis;       // a root: its label goes below the x axis
};

struct GraphTick
{
    double value;
    std::string label; // as the result fields write numbers: "-0.5", "1e+006"
};

struct Graph
{
    // Whether the exercise is one with a picture at all: the systems have none.
    bool drawn = false;
    // The range shown: every finite marked point lies inside it with a margin.
    double xMin = -1, xMax = 1, yMin = -1, yMax = 1;
    std::vector<GraphTick> xTicks, yTicks; // at 1, 2 or 5 × 10^k, inside the range
    // The curve as pieces joined within themselves and never across a break (x^−1 at 0, where
    // the curve leaves the range or is not real), each point inside the range.
    std::vector<std::vector<GraphPoint>> pieces;
    std::vector<GraphMark> marks;
    std::vector<double> dashedX; // the axis of symmetry, drawn dashed
    // What the picture cannot show, one line each: a point that is not a number, no curve.
    std::vector<std::string> notes;
    // The picture in words: "парабола, ветви вверх, вершина (1.5; −0.25), пересекает ось x в
    // точках 1 и 2".
    std::string sentence;
};

// Whether the exercise draws a picture (the quadratic, the power and the root).
bool HasGraph(const Exercise& exercise);

// The picture of an answer: the exercise's signed operands as solve took them, and what solve
// gave. An exercise without a picture gives one that is not drawn. Bounded in time and size for
// any operands, infinities and not-a-numbers included.
Graph BuildGraph(const Exercise& exercise, std::span<const double> operands,
                 const Working& working);

// Tick values at 1, 2 or 5 × 10^k from lo to hi, no more than maxCount of them and at least two
// where the range is finite and not empty.
std::vector<double> GraphTickValues(double lo, double hi, int maxCount);

// The most points a curve is sampled at, whatever its operands.
inline constexpr std::size_t kMaxGraphPoints = 4096;
