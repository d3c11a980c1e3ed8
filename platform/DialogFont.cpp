#include "platform/DialogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cstring>

#ifdef Q_OS_WIN

// On Windows the classic face is the system's own and is always there: it is asked for by name,
// as the dialog manager asks for it. Only a screen that scales pixels, where the bitmap face
// would draw wrongly, takes a scalable face instead: Tahoma, which every Windows has, with
// Cyrillic.
namespace {

constexpr const char* kWindowsStandInFace = "Tahoma";

bool WindowsScreenScales()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1.0;
}

} // namespace

bool AfxClassicDialogFace(QString* whyNot)
{
    QString reason;
    if (WindowsScreenScales())
        reason = QStringLiteral("the screen scales pixels, so a scalable face stands in");
    if (whyNot)
        *whyNot = reason;
    return reason.isEmpty();
}

QFont AfxDialogFont(const char* faceName, int pointSize)
{
    const bool classicFace = faceName && std::strcmp(faceName, "MS Sans Serif") == 0;
    if (classicFace && AfxClassicDialogFace()) {
        QFont font(QStringLiteral("MS Sans Serif"), pointSize);
        font.setStyleStrategy(QFont::PreferBitmap);
        return font;
    }
    QFont font(classicFace || !faceName ? QString::fromUtf8(kWindowsStandInFace)
                                        : QString::fromUtf8(faceName),
               pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

#else

namespace {

constexpr const char* kBitmapFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* kFallbackFace = "DejaVu Sans";

bool BitmapFaceAvailable()
{
    static const bool loaded =
        QFontDatabase::addApplicationFont(QString::fromUtf8(kBitmapFaceFile)) >= 0;
    return loaded;
}

bool ScreenScales()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1.0;
}

} // namespace

bool AfxClassicDialogFace(QString* whyNot)
{
    QString reason;
    if (!BitmapFaceAvailable())
        reason = QStringLiteral("the classic face %1 is not installed (Debian: fonts-wine)")
                     .arg(QString::fromUtf8(kBitmapFaceFile));
    else if (ScreenScales())
        reason = QStringLiteral("the screen scales pixels, so a scalable face stands in");
    if (whyNot)
        *whyNot = reason;
    return reason.isEmpty();
}

QFont AfxDialogFont(const char* faceName, int pointSize)
{
    const bool classicFace = faceName && std::strcmp(faceName, "MS Sans Serif") == 0;
    if (classicFace && AfxClassicDialogFace()) {
        QFont font(QStringLiteral("MS Sans Serif"), pointSize);
        font.setStyleStrategy(QFont::PreferBitmap);
        return font;
    }
    QFont font(classicFace || !faceName ? QString::fromUtf8(kFallbackFace)
                                        : QString::fromUtf8(faceName),
               pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

#endif // Q_OS_WIN

CBaseUnits AfxBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}
