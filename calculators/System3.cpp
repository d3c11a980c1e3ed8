#include "calculators/System3.h"
