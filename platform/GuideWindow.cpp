#include "platform/GuideWindow.h"

#include "platform/MessageBox.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>

namespace talvane {

namespace {

// Where the desktop's viewer could not take the guide, the user learns where the file lies, in
// the platform's own spelling of the path.
void TellWhereTheGuideIs(const QString& path)
{
    const std::string text = "Не удалось открыть руководство в браузере.\n\n"
                             "Руководство можно открыть в любом браузере:\n" +
                             QDir::toNativeSeparators(path).toStdString();
    AfxShowMessageBox({nullptr, CString(text), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION});
}

// The desktop's viewer for the file. xdg-open is waited for, since its status is the only word
// of a viewer that failed (the toolkit's own call reports a started xdg-open as success).
void OpenInBrowser(QWidget* window, const QString& path)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    (void)window;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        TellWhereTheGuideIs(path);
#else
    auto* opener = new QProcess(window);
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QUrl::fromLocalFile(path).toString()});
    opener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, path](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             TellWhereTheGuideIs(path);
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, path](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         opener->deleteLater();
                         TellWhereTheGuideIs(path);
                     });
    opener->start();
#endif
}

// Contents as links under the title: one for each section (h2) and subsection (h3), in order,
// each leading to its heading, which gets an anchor for it. Built from the document, so that a
// section added to the guide is in them without more ado.
void AddContents(QTextDocument* document)
{
    struct Section
    {
        QTextBlock block;
        int level;
    };
    std::vector<Section> sections;
    QTextBlock title;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 && !title.isValid())
            title = block;
        else if ((level == 2 || level == 3) && !block.text().trimmed().isEmpty())
            sections.push_back({block, level});
    }
    if (!title.isValid() || sections.empty())
        return;
    // In the look of the guide's own paragraphs: the one after the title lends its margins
    // and its face.
    const QTextBlock intro = title.next().isValid() ? title.next() : title;
    QTextBlockFormat paragraph = intro.blockFormat();
    paragraph.setHeadingLevel(0);
    paragraph.setTopMargin(0);
    paragraph.setBottomMargin(0);
    QTextCharFormat text = intro.charFormat();
    text.setAnchor(false);
    QTextCursor at(title);
    at.movePosition(QTextCursor::EndOfBlock);
    QTextCharFormat bold = text;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat first = paragraph;
    first.setTopMargin(intro.blockFormat().topMargin());
    at.insertBlock(first, bold);
    at.insertText(QStringLiteral("Содержание"));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const QString anchor = QStringLiteral("section-%1").arg(i + 1);
        QTextCursor heading(sections[i].block);
        heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({anchor});
        heading.mergeCharFormat(named);

        QTextBlockFormat entry = paragraph;
        entry.setIndent(sections[i].level - 1);
        QTextCharFormat link = text;
        link.setAnchor(true);
        link.setAnchorHref(QLatin1Char('#') + anchor);
        link.setFontUnderline(true);
        link.setForeground(QGuiApplication::palette().link());
        at.insertBlock(entry, link);
        at.insertText(sections[i].block.text().trimmed());
    }
}

// The window the user works in: the innermost modal dialog, else the active window.
QWidget* CurrentOwner(const QWidget* besides)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || owner == besides)
        owner = QApplication::activeWindow();
    return owner == besides ? nullptr : owner;
}

// The guide's page with its contents. A link within the page only scrolls to its anchor: the
// browser's own way reloads the page, and the contents with their anchors would be lost.
class GuideBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override
    {
        const QUrl page = url.adjusted(QUrl::RemoveFragment);
        const bool samePage =
            (page.isEmpty() && url.hasFragment()) ||
            (!document()->isEmpty() && page == source().adjusted(QUrl::RemoveFragment));
        if (!samePage) {
            QTextBrowser::doSetSource(url, type);
            AddContents(document());
        }
        if (url.hasFragment())
            scrollToAnchor(url.fragment());
    }
};

class GuideWindow : public QWidget
{
public:
    GuideWindow(QWidget* owner, const QString& path) : QWidget(owner, Qt::Window)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        m_browser = new GuideBrowser(this);
        m_browser->setOpenLinks(true);
        m_browser->setOpenExternalLinks(true);
        m_browser->setAccessibleName(QStringLiteral("Руководство пользователя"));

        auto* browser = new QPushButton(QStringLiteral("Открыть в браузере"), this);
        browser->setAccessibleDescription(
            QStringLiteral("Руководство в программе просмотра рабочего стола"));
        browser->setAutoDefault(false);
        connect(browser, &QPushButton::clicked, this, [this] { OpenInBrowser(this, m_path); });
        auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
        close->setAutoDefault(false);
        connect(close, &QPushButton::clicked, this, &QWidget::close);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(browser);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_browser);
        layout->addLayout(buttons);

        setPath(path);
        // About 90 characters of the desktop's face by 40 lines, and never narrower than the
        // screenshots; within the screen, in its middle.
        const QFontMetrics metrics(QApplication::font());
        QSize size(std::max(metrics.horizontalAdvance(QLatin1Char('x')) * 90, 800),
                   metrics.lineSpacing() * 40);
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            size = size.boundedTo(area.size() * 9 / 10);
            resize(size);
            move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        } else {
            resize(size);
        }
        watchOwner();
    }

    void setPath(const QString& path)
    {
        if (path == m_path)
            return;
        m_path = path;
        m_browser->setSource(QUrl::fromLocalFile(path));
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Руководство пользователя") : title);
    }

    // Over the window the user now works in: a window of a modal dialog's own is the only kind
    // its modal loop lets the user reach.
    void comeForward()
    {
        if (QWidget* owner = CurrentOwner(this); owner && owner != parentWidget())
            moveTo(owner);
        show();
        raise();
        activateWindow();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                close();
                return true;
            }
        }
        return QWidget::event(event);
    }

    // The dialog it was opened over is closing: it moves to that dialog's owner rather than go
    // with it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Hide && isVisible()) {
            QWidget* owner = parentWidget()->parentWidget();
            if (owner)
                moveTo(owner->window());
        }
        return false;
    }

private:
    void moveTo(QWidget* owner)
    {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        const QRect where = geometry();
        const bool shown = isVisible();
        setParent(owner, windowFlags());
        setGeometry(where);
        watchOwner();
        if (shown)
            show();
    }

    void watchOwner()
    {
        if (parentWidget())
            parentWidget()->installEventFilter(this);
    }

    QTextBrowser* m_browser = nullptr;
    QString m_path;
};

QPointer<GuideWindow>& TheGuide()
{
    static QPointer<GuideWindow> guide;
    return guide;
}

} // namespace

void showGuide(const QString& path)
{
    QPointer<GuideWindow>& guide = TheGuide();
    if (!guide)
        guide = new GuideWindow(CurrentOwner(nullptr), path);
    else
        guide->setPath(path);
    guide->comeForward();
}

QWidget* guideWindow()
{
    GuideWindow* guide = TheGuide().data();
    return guide && guide->isVisible() ? guide : nullptr;
}

} // namespace talvane
