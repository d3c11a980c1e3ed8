// Hands the program's own resources to the framework, as the application object does, for the
// test programs that open the program's dialogs without it.

#include "res/ResourceTable.h"

namespace {
const bool g_bHandedOver = (AfxSetResourceTable(&TalvaneResources()), true);
}
