#include "res/Strings.h"

#include "res/resource.h"

const StringEntry kStringTable[] = {
    {IDS_ABOUTBOX, "&About Talvane..."},
    {AFX_IDP_PARSE_REAL, "Please enter a number."},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2."},
};

const std::size_t kStringCount = std::size(kStringTable);
