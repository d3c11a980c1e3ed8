#pragma once

#include "calculators/Exercise.h"

// Each exercise's exact hook (calculators/Exact.cpp), as its description names it: declared
// apart from calculators/Exact.h, so that the descriptions need not see GMP's headers.
void ExactQuadratic(const ExactInput& input, ExactWorking& out);
void ExactPower(const ExactInput& input, ExactWorking& out);
void ExactRoot(const ExactInput& input, ExactWorking& out);
void ExactSystem(const ExactInput& input, ExactWorking& out);
