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
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <utility>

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

    auto* text = new QPlainTextEdit(window);
    text->setReadOnly(true);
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
    QObject::connect(copy, &QPushButton::clicked, window,
                     [this] { SetClipboardText(m_strText.GetString()); });

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(x(kMargin), y(kMargin), x(kMargin), y(kMargin));
    layout->setSpacing(y(kSpacing));
    layout->addWidget(text);
    CreatePlot(window, layout, x(kPictureButtonWidth), y(kButtonHeight));
    m_pWidgets->plot->setMinimumSize(x(kTextWidth), y(kPlotHeight));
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
    ShowPlot();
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
