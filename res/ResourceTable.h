#pragma once

#include "platform/Resources.h"

// Every template, menu, string and image of the program by number, for the framework.
const ResourceTable& TalvaneResources();
