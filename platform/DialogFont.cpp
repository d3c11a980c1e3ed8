#include "platform/DialogFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cstring>

namespace {

constexpr const char* kClassicFace = "MS Sans Serif";

#ifndef Q_OS_WIN
constexpr const char* kBitmapFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
#endif

// The scalable face that stands in for the classic one. Measured at 8 points (Qt 6.4, Debian 12)
// against the text of every control of every template, with the base units each face gives
// (texts that do not fit their controls; the tightest text's share of its control's width):
//
//   MS Sans Serif       6 x 13   none        0.994 (the classic face: the templates' own)
//   Linux Biolinum O    6 x 13   none        0.92
//   Inter               7 x 14   none        0.95
//   Noto Sans Display   6 x 15   none        0.995
//   FreeSans            6 x 11   3           1.005
//   Roboto              6 x 15   3           1.008
//   Liberation Sans     6 x 12   51          1.030 (its line is 12.3 pixels in 12-pixel labels)
//   DejaVu Sans         7 x 13   6           1.046 ("X1 =" wraps, "k1" ... "k4" are cut off)
//   Noto Sans           6 x 15   8           1.055
//
// Linux Biolinum is the one face whose base units are the classic face's own, 6 x 13, with the
// same 9-pixel capitals in its 13-pixel line: every control keeps its classic size, and every
// text has a twelfth of its control to spare, where the next best leaves a twentieth. Where it
// is missing too, DejaVu Sans: a face with Cyrillic that every desktop has, if a little wide.
#ifdef Q_OS_WIN
// On Windows both faces come with the program, in its fonts folder, and are drawn by Qt's
// FreeType engine as on Linux (AfxPrepareToolkitPlatform): the system's own MS Sans Serif has
// Latin only outside the Cyrillic code page, and GDI then draws Cyrillic from another, wider
// face; the system's scalable faces (Microsoft Sans Serif, Tahoma) are wider too, so they stand
// in only where the program's own are missing.
const QStringList kStandInFaces = {QStringLiteral("Linux Biolinum O"),
                                   QStringLiteral("Microsoft Sans Serif"),
                                   QStringLiteral("Tahoma")};
#else
const QStringList kStandInFaces = {QStringLiteral("Linux Biolinum O"),
                                   QStringLiteral("DejaVu Sans")};
#endif

#ifdef Q_OS_WIN
constexpr const char* kFontFolder = "/fonts/";
constexpr const char* kBitmapFaceName = "ms_sans_serif.ttf";
constexpr const char* kStandInFaceName = "LinBiolinum_R.otf";

// The program's fonts folder, beside it.
QString ProgramFont(const char* fileName)
{
    return QCoreApplication::applicationDirPath() + QString::fromLatin1(kFontFolder) +
           QString::fromLatin1(fileName);
}

// The scalable face is loaded only when it is first asked for: most screens never need it.
void LoadStandInFace()
{
    static const bool loaded =
        QFontDatabase::addApplicationFont(ProgramFont(kStandInFaceName)) >= 0;
    Q_UNUSED(loaded);
}

QString ClassicFaceMissing()
{
    static const bool loaded = QFontDatabase::addApplicationFont(ProgramFont(kBitmapFaceName)) >= 0;
    if (loaded)
        return {};
    return QStringLiteral("the classic face %1 is missing").arg(ProgramFont(kBitmapFaceName));
}

#else

// The bitmap face is not on fontconfig's path: the program loads it from its file.
QString ClassicFaceMissing()
{
    static const bool loaded =
        QFontDatabase::addApplicationFont(QString::fromUtf8(kBitmapFaceFile)) >= 0;
    if (loaded)
        return {};
    return QStringLiteral("the classic face %1 is not installed (Debian: fonts-wine)")
        .arg(QString::fromUtf8(kBitmapFaceFile));
}

#endif // Q_OS_WIN

bool g_bClassicWithheld = false;

bool ScreenScales()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1.0;
}

} // namespace

bool AfxClassicDialogFace(QString* whyNot)
{
    QString reason =
        g_bClassicWithheld ? QStringLiteral("the classic face is withheld") : ClassicFaceMissing();
    if (reason.isEmpty() && ScreenScales())
        reason = QStringLiteral("the screen scales pixels, so a scalable face stands in");
    if (whyNot)
        *whyNot = reason;
    return reason.isEmpty();
}

void AfxWithholdClassicDialogFace(bool bWithhold)
{
    g_bClassicWithheld = bWithhold;
    AfxUseDialogFaceForToolkitWindows();
}

QFont AfxDialogFont(const char* faceName, int pointSize)
{
    const bool classicFace = faceName && std::strcmp(faceName, kClassicFace) == 0;
    if (classicFace && AfxClassicDialogFace()) {
        QFont font(QString::fromUtf8(kClassicFace), pointSize);
        font.setStyleStrategy(QFont::PreferBitmap);
        return font;
    }
#ifdef Q_OS_WIN
    LoadStandInFace();
#endif
    QFont font(QString(), pointSize);
    if (classicFace || !faceName)
        font.setFamilies(kStandInFaces);
    else
        font.setFamilies(QStringList{QString::fromUtf8(faceName)} + kStandInFaces);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont AfxDialogFontWithFallback(const char* faceName, int pointSize)
{
    QFont font = AfxDialogFont(faceName, pointSize);
#ifdef Q_OS_WIN
    LoadStandInFace();
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    for (const QString& standIn : kStandInFaces) {
        if (!families.contains(standIn))
            families.append(standIn);
    }
    font.setFamilies(families);
#endif
    return font;
}

CBaseUnits AfxBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

void AfxUseDialogFaceForToolkitWindows()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The templates' own face and size, which every dialog of the program asks for. A desktop
    // theme may name fonts of its own for menus and message boxes; these replace them.
    const QFont face = AfxDialogFont(kClassicFace, 8);
    QApplication::setFont(face);
    for (const char* widgetClass : {"QMenu", "QMenuBar", "QMessageBox"})
        QApplication::setFont(face, widgetClass);
}
