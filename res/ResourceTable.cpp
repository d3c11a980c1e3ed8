// The program's resource module: every template, menu, string and image by number.

#include "res/ResourceTable.h"

#include "res/Strings.h"
#include "res/Templates.h"
#include "res/resource.h"
#include "version/Version.h"

// The calculators' templates, one source each.
extern const DialogTemplate kQuadraticTemplate;
extern const DialogTemplate kPowerTemplate;
extern const DialogTemplate kRootTemplate;
extern const DialogTemplate kSystem3Template;
extern const DialogTemplate kSystem4Template;

namespace {

const DialogTemplate* const kDialogs[] = {
    &kAboutTemplate, &kMainTemplate,    &kQuadraticTemplate, &kPowerTemplate,
    &kRootTemplate,  &kSystem3Template, &kSystem4Template,
};

const MenuTemplate* const kMenus[] = {
    &kMainMenu,
};

// The images are embedded as Qt resources (images.qrc).
const ImageEntry kIcons[] = {
    {IDR_MAINFRAME, ":/images/Talvane.ico"},
};

const ImageEntry kBitmaps[] = {
    {IDB_BACKGROUND, ":/images/Background.bmp"},
};

} // namespace

const ResourceTable& TalvaneResources()
{
    static const ResourceTable table = {
        kDialogs, kMenus, {kStringTable, kStringCount}, kIcons, kBitmaps, TALVANE_VERSION,
    };
    return table;
}
