#pragma once

#include <string>
#include <vector>

// A picture to draw, in plain numbers and texts: the range shown, the ticks with their labels,
// the curve as pieces each joined within itself, the marked points, dashed vertical lines and
// lines of text. What it shows is the program's business; the framework only draws it.
struct CPlotPoint
{
    double x;
    double y;
    bool operator==(const CPlotPoint&) const = default;
};

struct CPlotTick
{
    double value;
    std::string label;
    bool operator==(const CPlotTick&) const = default;
};

struct CPlotMark
{
    double x;
    double y;
    std::string label;
    bool onAxis; // its label goes below the x axis
    bool operator==(const CPlotMark&) const = default;
};

struct CPlot
{
    bool drawn = false; // nothing to draw: the picture and its controls are hidden
    double xMin = -1, xMax = 1, yMin = -1, yMax = 1;
    std::vector<CPlotTick> xTicks, yTicks;
    std::vector<std::vector<CPlotPoint>> pieces;
    std::vector<CPlotMark> marks;
    std::vector<double> dashedX;
    std::vector<std::string> notes;
    std::string description; // what a screen reader says of it
    bool operator==(const CPlot&) const = default;
};
