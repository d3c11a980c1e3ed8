#include "platform/WorkingWindow.h"

#include "platform/Clipboard.h"
#include "platform/DialogFont.h"
#include "platform/MessageBox.h"
#include "platform/PlotWidget.h"
#include "platform/Wnd.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The window's measures in dialog units, as a template would give them.
constexpr int kMargin = 7;
constexpr int kSpacing = 4;
constexpr int kTextWidth = 230;
constexpr int kTextHeight = 120;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kPlotHeight = 110;
constexpr int kPictureButtonWidth = 80;

// Whether the picture shows, as the user left the check box "График".
constexpr const char* kShowPlotKey = "working/showGraph";

// An ini file in the user's configuration folder on every platform (not the registry), so that
// a test can point it at a folder of its own.
QSettings& Settings()
{
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Talvane"),
                              QStringLiteral("Talvane"));
    return settings;
}

CPictureFileChooser& PictureFileChooser()
{
    static CPictureFileChooser chooser;
    return chooser;
}

CString ChoosePictureFile(QWidget* parent, const char* lpszName)
{
    if (const CPictureFileChooser& chooser = PictureFileChooser())
        return chooser(parent, lpszName);
    const QString name = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Сохранить рисунок"),
        QDir::home().filePath(QString::fromUtf8(lpszName)), QStringLiteral("Рисунок PNG (*.png)"));
    return CString(name.toUtf8().constData());
}

// The height the edit needs at a width to show every line without scrolling: each of its lines
// laid out again as the edit lays it out, wrapped at its viewport's width less the margins. The
// viewport is taken as narrow as it is with the vertical scroll bar showing: the edit may have
// shown the bar while the window was smaller, and it keeps it as long as the text, wrapped at
// that narrower width, does not fit; a height that holds the text so wrapped lets the bar go.
int TextHeightAt(const QPlainTextEdit* edit, int width)
{
    const qreal margin = edit->document()->documentMargin();
    const int frame = 2 * edit->frameWidth();
    const qreal available = width - frame - 2 * margin - edit->cursorWidth() -
                            edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QTextOption option;
    option.setWrapMode(edit->wordWrapMode());
    qreal height = 2 * margin;
    for (const QString& text : edit->toPlainText().split(u'\n')) {
        QTextLayout layout(text, edit->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(available);
            height += line.height() + std::max<qreal>(0, line.leading());
        }
        layout.endLayout();
    }
    // A line to spare: the edit scrolls by whole lines.
    return static_cast<int>(std::ceil(height)) + frame + QFontMetrics(edit->font()).lineSpacing();
}

// The width at which no line of the text wraps.
int TextWidthUnwrapped(const QPlainTextEdit* edit)
{
    const QFontMetrics metrics(edit->font());
    int widest = 0;
    for (const QString& line : edit->toPlainText().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = static_cast<int>(std::ceil(2 * edit->document()->documentMargin()));
    return widest + margins + 2 * edit->frameWidth() +
           edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
}

// Esc closes the window, as it closes a dialog, from whichever of its controls has the focus.
class EscCloses : public QObject
{
public:
    explicit EscCloses(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
        return false;
    }
};

} // namespace

struct CWorkingWindow::Widgets
{
    QPointer<QWidget> window;
    QPointer<QPlainTextEdit> text;
    QPointer<QLabel> heading;
    QSize textMinimum; // the text's least size where the screen has room for it
    QPointer<talvane::PlotWidget> plot;
    QPointer<QWidget> plotControls; // the check box and the picture's buttons
    QPointer<QCheckBox> showPlot;
};

CPictureFileChooser AfxSetPictureFileChooser(CPictureFileChooser chooser)
{
    return std::exchange(PictureFileChooser(), std::move(chooser));
}

CWorkingWindow::CWorkingWindow() : m_pWidgets(std::make_unique<Widgets>()) {}

CWorkingWindow::~CWorkingWindow()
{
    delete m_pWidgets->window.data();
}

QWidget* CWorkingWindow::GetSafeWidget() const
{
    return m_pWidgets->window.data();
}

void CWorkingWindow::Create(QWidget* owner)
{
    // A window of its own that the toolkit destroys with its owner's; the owner's modal loop
    // does not block it. On Windows a dialog's fixed frame, as every window of the program has
    // there (see FlagsFor in Dialog.cpp).
#ifdef Q_OS_WIN
    auto* window = new QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
#else
    auto* window = new QWidget(owner, Qt::Window);
#endif
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    window->setFont(font);
    const CBaseUnits units = AfxBaseUnits(font);
    const auto x = [units](int du) { return MulDiv(du, units.cx, 4); };
    const auto y = [units](int du) { return MulDiv(du, units.cy, 8); };

    // What the working is of: the caption stays short enough for any window manager.
    auto* heading = new QLabel(window);
    heading->setTextFormat(Qt::PlainText);
    heading->setVisible(false);

    auto* text = new QPlainTextEdit(window);
    text->setReadOnly(true);
    // A line wraps only where it has a blank, between the terms of its formula.
    text->setWordWrapMode(QTextOption::WordWrap);
    // The working's √ and − where the dialog face has none.
    text->setFont(AfxDialogFontWithFallback("MS Sans Serif", 8));
    // A caret in read-only text lets a screen reader go through it line by line.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setAccessibleName(QStringLiteral("Ход решения"));
    text->setAccessibleDescription(QStringLiteral("Только для чтения, по строке на значение"));
    text->setMinimumSize(x(kTextWidth), y(kTextHeight));

    auto* copy = new QPushButton(QStringLiteral("Копировать"), window);
    copy->setAccessibleDescription(QStringLiteral("Весь ход решения в буфер обмена"));
    copy->setAutoDefault(false);
    copy->setMinimumSize(x(kButtonWidth), y(kButtonHeight));
    // The window shows "−" for reading; the copy has the ASCII "-" the fields write, so that
    // its numbers paste as numbers.
    QObject::connect(copy, &QPushButton::clicked, window, [this] {
        const QString plain = QString::fromUtf8(m_strText.GetString()).replace(QChar(0x2212), u'-');
        SetClipboardText(plain.toUtf8().constData());
    });

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(x(kMargin), y(kMargin), x(kMargin), y(kMargin));
    layout->setSpacing(y(kSpacing));
    layout->addWidget(heading);
    layout->addWidget(text);
    CreatePlot(window, layout, x(kPictureButtonWidth), y(kButtonHeight));
    m_pWidgets->plot->setMinimumSize(x(kTextWidth), y(kPlotHeight));
    layout->addWidget(copy, 0, Qt::AlignRight);

    new EscCloses(window);

    m_pWidgets->window = window;
    m_pWidgets->text = text;
    m_pWidgets->heading = heading;
    m_pWidgets->textMinimum = text->minimumSize();
}

void CWorkingWindow::Show(CWnd* pOwner, const char* lpszCaption, const char* lpszHeading)
{
    QWidget* owner =
        pOwner && pOwner->GetSafeWidget() ? pOwner->GetSafeWidget()->window() : nullptr;
    if (!owner)
        return;
    QPointer<QWidget>& window = m_pWidgets->window;
    if (window && window->parentWidget() != owner)
        delete window.data();
    if (!window)
        Create(owner);
    window->setWindowTitle(QString::fromUtf8(lpszCaption ? lpszCaption : ""));
    QLabel* heading = m_pWidgets->heading.data();
    heading->setText(QString::fromUtf8(lpszHeading ? lpszHeading : ""));
    heading->setVisible(!heading->text().isEmpty());
    const bool shown = window->isVisible();
    ShowText();
    ShowPlot();
    if (!shown)
        Fit();
    window->show();
    window->activateWindow();
    m_pWidgets->text->setFocus(Qt::OtherFocusReason);
}

void CWorkingWindow::SetText(const char* lpszText)
{
    m_strText = lpszText;
    ShowText();
}

void CWorkingWindow::ShowText()
{
    QPlainTextEdit* edit = m_pWidgets->text.data();
    if (!edit)
        return;
    const QString text = QString::fromUtf8(m_strText.GetString());
    // The last line break ends the last line; it would show as an empty line after it.
    const QString shown = text.endsWith(u'\n') ? text.chopped(1) : text;
    if (edit->toPlainText() == shown)
        return;
    edit->setPlainText(shown);
    // A new answer may need more room; an open window grows to it.
    if (m_pWidgets->window && m_pWidgets->window->isVisible())
        Fit();
}

// The picture under the text, and a row under it: the check box that hides and shows it, and its
// two buttons. The picture itself never takes the focus; the row's controls take it as any.
void CWorkingWindow::CreatePlot(QWidget* window, QBoxLayout* layout, int buttonWidth,
                                int buttonHeight)
{
    auto* plot = new talvane::PlotWidget(window);
    auto* controls = new QWidget(window);
    auto* showPlot = new QCheckBox(QStringLiteral("График"), controls);
    showPlot->setChecked(Settings().value(kShowPlotKey, true).toBool());
    showPlot->setAccessibleDescription(QStringLiteral("Показывать рисунок под ходом решения"));
    auto* copyPicture = new QPushButton(QStringLiteral("Копировать рисунок"), controls);
    copyPicture->setAccessibleDescription(QStringLiteral("Рисунок в буфер обмена"));
    auto* savePicture = new QPushButton(QStringLiteral("Сохранить рисунок…"), controls);
    savePicture->setAccessibleDescription(QStringLiteral("Рисунок в файл PNG"));
    for (QPushButton* button : {copyPicture, savePicture}) {
        button->setAutoDefault(false);
        button->setMinimumSize(buttonWidth, buttonHeight);
    }
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(showPlot);
    row->addStretch(1);
    row->addWidget(copyPicture);
    row->addWidget(savePicture);
    layout->addWidget(plot, 1);
    layout->addWidget(controls);

    QObject::connect(showPlot, &QCheckBox::toggled, window, [this](bool checked) {
        Settings().setValue(kShowPlotKey, checked);
        ShowPlot();
    });
    QObject::connect(copyPicture, &QPushButton::clicked, window, [this] {
        if (m_pWidgets->plot && QGuiApplication::clipboard())
            QGuiApplication::clipboard()->setImage(m_pWidgets->plot->image());
    });
    QObject::connect(savePicture, &QPushButton::clicked, window, [this] { SavePicture(); });

    m_pWidgets->plot = plot;
    m_pWidgets->plotControls = controls;
    m_pWidgets->showPlot = showPlot;
    ShowPlot();
}

void CWorkingWindow::SetPlot(const CPlot& plot)
{
    m_plot = plot;
    ShowPlot();
}

void CWorkingWindow::ShowPlot()
{
    if (!m_pWidgets->plot)
        return;
    m_pWidgets->plot->setPlot(m_plot);
    const bool shown = m_plot.drawn && m_pWidgets->showPlot->isChecked();
    m_pWidgets->plotControls->setVisible(m_plot.drawn);
    m_pWidgets->plot->setVisible(shown);
    for (QPushButton* button : m_pWidgets->plotControls->findChildren<QPushButton*>())
        button->setEnabled(shown);
}

void CWorkingWindow::SavePicture()
{
    talvane::PlotWidget* plot = m_pWidgets->plot.data();
    if (!plot)
        return;
    const QImage picture = plot->image();
    QString path =
        QString::fromUtf8(ChoosePictureFile(m_pWidgets->window.data(), "график.png").GetString());
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    QImageWriter writer(path, "png");
    if (writer.write(picture))
        return;
    const QString message = QStringLiteral("Не удалось сохранить рисунок в файл «%1»: %2.")
                                .arg(QDir::toNativeSeparators(path), writer.errorString());
    AfxMessageBox(message.toUtf8().constData(), MB_OK | MB_ICONEXCLAMATION);
}

BOOL CWorkingWindow::IsWindowVisible() const
{
    return m_pWidgets->window && m_pWidgets->window->isVisible();
}

// Where the window goes and how big it is. Beside the owner (right, then left), below or above
// it, in the first of these places of the work area where every line of the text shows at a
// width that needs the fewest wraps; where none is big enough, in the biggest of them, the text
// scrolling. Never over the owner; only where the screen leaves no room beside, below or above
// it at all does it go over the owner's frame, and then still clear of its fields.
void CWorkingWindow::Fit()
{
    QWidget* window = m_pWidgets->window.data();
    QPlainTextEdit* text = m_pWidgets->text.data();
    QWidget* owner = window ? window->parentWidget() : nullptr;
    if (!owner || !text)
        return;
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (!area.isValid())
        return;
    // The window manager's frame, as it frames the owner.
    const QMargins decoration(owner->geometry().left() - owner->frameGeometry().left(),
                              owner->geometry().top() - owner->frameGeometry().top(),
                              owner->frameGeometry().right() - owner->geometry().right(),
                              owner->frameGeometry().bottom() - owner->geometry().bottom());
    // What the window needs besides the text: its margins, heading and button.
    text->setMinimumSize(m_pWidgets->textMinimum);
    window->layout()->activate();
    const QSize chrome = window->minimumSizeHint() - text->minimumSize();
    const int minWidth = text->minimumWidth();
    const int minHeight = text->minimumHeight();
    const int wantedWidth = std::max(minWidth, TextWidthUnwrapped(text));

    const QRect frame = owner->frameGeometry();
    QRect fields;
    for (const QLineEdit* field : owner->findChildren<QLineEdit*>()) {
        if (field->isVisible())
            fields |= QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    }
    // Room beside, below and above the owner's frame, then, on a screen too small for any of
    // them, beside, below and above its fields.
    const auto rooms = [&area](const QRect& keepClear) {
        return std::vector<QRect>{
            QRect(QPoint(keepClear.right() + 1, area.top()), area.bottomRight()),
            QRect(area.topLeft(), QPoint(keepClear.left() - 1, area.bottom())),
            QRect(QPoint(area.left(), keepClear.bottom() + 1), area.bottomRight()),
            QRect(area.topLeft(), QPoint(area.right(), keepClear.top() - 1)),
        };
    };

    struct Choice
    {
        QRect room;
        QSize client;
        bool fits = false;
    };
    // The first of the rooms that shows every line, else the biggest of them.
    const auto choose = [&](const std::vector<QRect>& places, std::optional<Choice> best) {
        for (const QRect& room : places) {
            const QRect inner = room.marginsRemoved(decoration);
            if (inner.width() < minWidth + chrome.width() ||
                inner.height() < minHeight + chrome.height())
                continue;
            const int textWidth = std::min(wantedWidth, inner.width() - chrome.width());
            const int textHeight = std::max(minHeight, TextHeightAt(text, textWidth));
            const QSize client(textWidth + chrome.width(),
                               std::min(textHeight + chrome.height(), inner.height()));
            const bool fits = textHeight + chrome.height() <= inner.height();
            const auto size = [](const QSize& s) { return qint64(s.width()) * s.height(); };
            if (!best || (fits && !best->fits) ||
                (fits == best->fits && !fits && size(room.size()) > size(best->room.size()))) {
                best = Choice{room, client, fits};
                if (fits)
                    break;
            }
        }
        return best;
    };
    std::optional<Choice> best = choose(rooms(frame), std::nullopt);
    if (!best || !best->fits) {
        // On a small screen the calculator moves to make room: to the work area's top with the
        // window below it, or to its left with the window beside it, where the two then fit.
        const QSize deco(decoration.left() + decoration.right(),
                         decoration.top() + decoration.bottom());
        const int fullWidth = std::min(wantedWidth, area.width() - deco.width() - chrome.width());
        const int belowHeight =
            std::max(minHeight, TextHeightAt(text, fullWidth)) + chrome.height() + deco.height();
        const int besideWidth =
            std::min(wantedWidth, area.width() - frame.width() - deco.width() - chrome.width());
        const int besideHeight = besideWidth >= minWidth
                                     ? std::max(minHeight, TextHeightAt(text, besideWidth)) +
                                           chrome.height() + deco.height()
                                     : area.height() + 1;
        if (frame.height() + belowHeight <= area.height()) {
            owner->move(frame.left(), area.top());
            const QRect moved = owner->frameGeometry();
            best = Choice{QRect(QPoint(area.left(), moved.bottom() + 1), area.bottomRight()),
                          QSize(fullWidth + chrome.width(), belowHeight - deco.height()), true};
        } else if (besideHeight <= area.height()) {
            owner->move(area.left(), frame.top());
            const QRect moved = owner->frameGeometry();
            best = Choice{QRect(QPoint(moved.right() + 1, area.top()), area.bottomRight()),
                          QSize(besideWidth + chrome.width(), besideHeight - deco.height()), true};
        }
    }
    if ((!best || !best->fits) && fields.isValid()) {
        // Where moving the calculator is not enough either: over its captions and buttons, but
        // clear of its fields.
        const std::optional<Choice> overCaptions = choose(rooms(fields), std::nullopt);
        if (overCaptions && overCaptions->fits)
            best = overCaptions;
    }
    if (!best) {
        // Not even the least window fits beside, below or above: the calculator goes to the
        // top and the window, smaller than it would be, takes what is left below it, clear of
        // every field. A few lines at least; the text scrolls.
        const QSize deco(decoration.left() + decoration.right(),
                         decoration.top() + decoration.bottom());
        const int spare = area.height() - frame.height() - deco.height() - chrome.height();
        if (spare >= 3 * QFontMetrics(text->font()).lineSpacing()) {
            owner->move(frame.left(), area.top());
            text->setMinimumHeight(std::min(minHeight, spare));
            const QRect moved = owner->frameGeometry();
            const int width = std::min(wantedWidth, area.width() - deco.width() - chrome.width());
            best = Choice{
                QRect(QPoint(area.left(), moved.bottom() + 1), area.bottomRight()),
                QSize(std::max(width, minWidth) + chrome.width(), spare + chrome.height()), false};
        }
    }
    const QRect frameNow = owner->frameGeometry();
    if (!best) {
        // No room anywhere: the smallest window, in the work area's corner farthest from the
        // fields.
        const QSize client(minWidth + chrome.width(), minHeight + chrome.height());
        const QPoint corner = fields.center().x() < area.center().x()
                                  ? QPoint(area.right() + 1 - client.width(), area.top())
                                  : area.topLeft();
        best = Choice{QRect(corner, client + QSize(decoration.left() + decoration.right(),
                                                   decoration.top() + decoration.bottom())),
                      client, false};
    }
    window->layout()->activate();
    window->resize(best->client);
    // In its room next to what it keeps clear of, level with the owner's top where it can.
    const QSize outer = best->client + QSize(decoration.left() + decoration.right(),
                                             decoration.top() + decoration.bottom());
    const QRect room = best->room;
    int x = room.left();
    if (room.right() < frameNow.left() || (fields.isValid() && room.right() < fields.left()))
        x = room.right() + 1 - outer.width();
    int y = std::clamp(frameNow.top(), room.top(),
                       std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (room.bottom() < frameNow.top() || (fields.isValid() && room.bottom() < fields.top()))
        y = room.bottom() + 1 - outer.height();
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    window->move(x, y);
}
