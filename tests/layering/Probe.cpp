// Compiles only where the library it is built against sees TALVANE_PROBE_HEADER.
#include TALVANE_PROBE_HEADER
