/*
 * Pairs string numbers with texts and counts them here, where the array's bound is known.
 */
#include "res/Strings.h"

#include "numbers/Messages.h"
#include "res/resource.h"

const StringEntry kStringTable[] = {
    {IDS_ABOUTBOX, "&About Talvane..."},
    {AFX_IDP_PARSE_REAL, kNotANumber},
    {AFX_IDP_PARSE_REAL_RANGE, kNumberOutOfRange},
};

const std::size_t kStringCount = std::size(kStringTable);
