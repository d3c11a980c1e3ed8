#include "platform/ToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// The message boxes' buttons as the system's own message boxes say them on a Russian desktop.
// Qt's translation leaves "OK" Latin, and a machine without it would show every button in
// English; these come first either way. Both contexts: the generic theme's and GNOME's.
class MessageBoxButtonTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        struct Text
        {
            const char* source;
            const char* russian;
        };
        static constexpr Text kTexts[] = {
            {"OK", "ОК"},
            {"&OK", "ОК"},
            {"&Yes", "&Да"},
            {"&No", "&Нет"},
        };
        if (std::strcmp(context, "QPlatformTheme") != 0 && std::strcmp(context, "QGnomeTheme") != 0)
            return {};
        for (const Text& text : kTexts) {
            if (std::strcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.russian);
        }
        return {};
    }
};

} // namespace

void AfxInstallToolkitTexts()
{
    // Qt's own texts where the system keeps them, else from the program's folder, where the
    // Windows installer puts them.
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const auto load = [&](const QString& folder) {
        return qtTexts->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    };
    if (load(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    // Installed last, asked first.
    QCoreApplication::installTranslator(new MessageBoxButtonTexts(QCoreApplication::instance()));
}
