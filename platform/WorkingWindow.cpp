#include "platform/WorkingWindow.h"

#include "platform/Clipboard.h"
#include "platform/DialogFont.h"
#include "platform/Wnd.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The window's measures in dialog units, as a template would give them.
constexpr int kMargin = 7;
constexpr int kSpacing = 4;
constexpr int kTextWidth = 230;
constexpr int kTextHeight = 120;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

// To the right of the owner's frame, or to its left where the screen ends, inside the work area.
void PlaceBeside(QWidget* window, const QWidget* owner)
{
    const QRect frame = owner->frameGeometry();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QSize size = window->frameGeometry().size().expandedTo(window->sizeHint());
    int x = frame.right() + 1;
    if (area.isValid() && x + size.width() > area.right() + 1)
        x = frame.left() - size.width();
    int y = frame.top();
    if (area.isValid()) {
        x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
        y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    }
    window->move(x, y);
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
};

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
    // does not block it.
    auto* window = new QWidget(owner, Qt::Window);
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    window->setFont(font);
    const CBaseUnits units = AfxBaseUnits(font);
    const auto x = [units](int du) { return MulDiv(du, units.cx, 4); };
    const auto y = [units](int du) { return MulDiv(du, units.cy, 8); };

    auto* text = new QPlainTextEdit(window);
    text->setReadOnly(true);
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
    layout->addWidget(text);
    layout->addWidget(copy, 0, Qt::AlignRight);

    new EscCloses(window);

    m_pWidgets->window = window;
    m_pWidgets->text = text;
    window->adjustSize();
    PlaceBeside(window, owner);
}

void CWorkingWindow::Show(CWnd* pOwner, const char* lpszCaption)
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
    ShowText();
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
    if (edit->toPlainText() != shown)
        edit->setPlainText(shown);
}

BOOL CWorkingWindow::IsWindowVisible() const
{
    return m_pWidgets->window && m_pWidgets->window->isVisible();
}
