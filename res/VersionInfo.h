/*
 * Spells one version as bare numbers, a comma-separated string and a dotted string; these are
 * independent literals, so a version change must edit all three.
 */
#pragma once

// The program's version information, as plain definitions.

#define TALVANE_VERSION_BINARY 3, 0, 0, 1
#define TALVANE_VERSION_STRING "3, 0, 0, 1"
#define TALVANE_VERSION_DOTTED "3.0.0.1"

#define TALVANE_COMPANY_NAME "The Talvane developers"
#define TALVANE_FILE_DESCRIPTION "Talvane MFC Application"
#define TALVANE_INTERNAL_NAME "Talvane"
#define TALVANE_LEGAL_COPYRIGHT "Copyright (C) 2026 The Talvane developers"
#define TALVANE_ORIGINAL_FILENAME "Talvane.EXE"
#define TALVANE_PRODUCT_NAME "Talvane Application"
