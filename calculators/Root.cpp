#include "calculators/Root.h"
