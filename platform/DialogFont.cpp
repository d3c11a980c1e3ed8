#include "platform/DialogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cstring>

namespace {

constexpr const char* kBitmapFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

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

QFont AfxDialogFont(const char* faceName, int pointSize)
{
    const bool classicFace = faceName && std::strcmp(faceName, "MS Sans Serif") == 0;
    if (classicFace && BitmapFaceAvailable() && !ScreenScales()) {
        QFont font(QStringLiteral("MS Sans Serif"), pointSize);
        font.setStyleStrategy(QFont::PreferBitmap);
        return font;
    }
    QFont font(classicFace || !faceName ? QStringLiteral("DejaVu Sans")
                                        : QString::fromUtf8(faceName),
               pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

CBaseUnits AfxBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}
