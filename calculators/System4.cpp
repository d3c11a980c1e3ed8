#include "calculators/System4.h"
