#pragma once

#include "platform/Resources.h"

// The dialog templates and the menu, one source for each group.
extern const DialogTemplate kAboutTemplate;
extern const DialogTemplate kMainTemplate;
extern const DialogTemplate kQuadraticTemplate;
extern const DialogTemplate kPowerTemplate;
extern const DialogTemplate kRootTemplate;
extern const DialogTemplate kSystem3Template;
extern const DialogTemplate kSystem4Template;
extern const MenuTemplate kMainMenu;
