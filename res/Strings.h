/*
 * Declares the string table with a separate count, since includers cannot see the array's bound.
 */
#pragma once

#include "platform/Resources.h"

#include <cstddef>

extern const StringEntry kStringTable[];
extern const std::size_t kStringCount;
