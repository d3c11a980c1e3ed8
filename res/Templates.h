#pragma once

#include "platform/Resources.h"

// The shell's templates and the menu. Each calculator's template is declared where the
// resource table lists it, so that a calculator is added there alone.
extern const DialogTemplate kAboutTemplate;
extern const DialogTemplate kMainTemplate;
extern const MenuTemplate kMainMenu;
