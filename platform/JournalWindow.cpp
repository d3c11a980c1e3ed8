/*
 * Builds the modeless journal window from Qt widgets and hands what the user does in it to a
 * CJournalSource, which supplies the rows and carries out the commands. Show creates the window or
 * moves it under another owner, and OnRowsChanged resets the model and selects the last row. The
 * buttons turn the selection into sorted row numbers for the source. An owner that is destroyed
 * takes the window with it as its Qt child, so the window is held through a QPointer and Show
 * builds a new one when it is gone.
 */
#include "platform/JournalWindow.h"

#include "platform/Clipboard.h"
#include "platform/DialogFont.h"
#include "platform/DialogUnits.h"
#include "platform/MessageBox.h"
#include "platform/Wnd.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>

namespace {

// The window's measures in dialog units, as a template would give them.
constexpr int kMargin = 7;
constexpr int kSpacing = 4;
constexpr int kListWidth = 300;
constexpr int kListHeight = 140;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

// A function's static is made on first use, whatever the order in which other files' statics are
// set up; the reference lets the setter below replace it.
CFileDialogPresenter& FileDialogPresenter()
{
    static CFileDialogPresenter presenter;
    return presenter;
}

// A presenter that is set answers alone, and parent then goes unused. Qt's dialogs return a null
// string on cancel, which comes out as the empty path the callers test for.
CString AskForFile(QWidget* parent, BOOL bSave, const char* lpszCaption)
{
    if (const CFileDialogPresenter& presenter = FileDialogPresenter())
        return presenter(bSave, lpszCaption);
    const QString caption = QString::fromUtf8(lpszCaption);
    const QString filter = QStringLiteral("Листы упражнений (*.txt);;Все файлы (*)");
    const QString path = bSave ? QFileDialog::getSaveFileName(parent, caption, QString(), filter)
                               : QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    return CString(path.toUtf8().constData());
}

// The rows of the source, as the list view reads them.
class JournalModel : public QAbstractListModel
{
public:
    JournalModel(CJournalSource& source, QObject* parent)
        : QAbstractListModel(parent), m_source(source)
    {}

    // Only the invisible root has rows: Qt asks for the children of a valid index too, and a flat
    // list must answer 0 there.
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_source.GetRowCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The count is read live from the source, so an index left from a longer list gets an
        // empty value and not a row that is gone.
        if (!index.isValid() || index.row() >= m_source.GetRowCount())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return QString::fromUtf8(m_source.GetRowText(index.row()).GetString());
        return {};
    }
    // Called once the source has changed, so begin and end stand together. A reset drops the
    // view's selection and current row, which is why OnRowsChanged selects again.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    CJournalSource& m_source;
};

// Esc closes the window from whichever of its controls has the focus; the window follows its
// owner's window down when that one closes.
class WindowKeeper : public QObject
{
public:
    // As a child of the window the keeper is deleted with it; its filter on the window stays for
    // the window's whole life.
    WindowKeeper(QWidget* window, std::function<void(QWidget*)> ownerClosing)
        : QObject(window), m_ownerClosing(std::move(ownerClosing))
    {
        window->installEventFilter(this);
    }
    // One owner is watched at a time. The former one loses its filter first, so that its hiding
    // later no longer moves the window; a null owner ends the watching.
    void watch(QWidget* owner)
    {
        if (m_owner)
            m_owner->removeEventFilter(this);
        m_owner = owner;
        if (owner)
            owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous hide comes from the window system, as when the owner is minimised; only a
        // hide made by the program counts as closing. False lets the owner handle its event as
        // usual.
        if (watched == m_owner && event->type() == QEvent::Hide && !event->spontaneous()) {
            // The callback may lead to watch and change m_owner, so nothing here reads it
            // afterwards.
            m_ownerClosing(m_owner);
            return false;
        }
        // Qt passes a key up from the focused control to its parents when the control does not
        // accept it, so one filter on the window serves the list, the buttons and the check box.
        if (watched == parent() && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_ownerClosing;
    QPointer<QWidget> m_owner;
};

} // namespace

// The former presenter is handed back so that a caller can restore it by passing it here again.
CFileDialogPresenter AfxSetFileDialogPresenter(CFileDialogPresenter presenter)
{
    CFileDialogPresenter previous = std::move(FileDialogPresenter());
    FileDialogPresenter() = std::move(presenter);
    return previous;
}

// Raising changes only the stacking order and activating asks for the focus, so both are needed.
// Without a widget nothing happens.
void AfxBringForward(CWnd* pWnd)
{
    QWidget* window = pWnd && pWnd->GetSafeWidget() ? pWnd->GetSafeWidget()->window() : nullptr;
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

// Everything listed here below window is a direct or indirect child of it, so deleting the window
// deletes the rest.
struct CJournalWindow::Widgets
{
    QPointer<QWidget> window;
    QPointer<QListView> list;
    QPointer<QCheckBox> kept;
    JournalModel* model = nullptr;
    WindowKeeper* keeper = nullptr;
};

CJournalWindow::CJournalWindow(CJournalSource& source)
    : m_source(source), m_pWidgets(std::make_unique<Widgets>())
{}

// Deletes the window with its children; if an owner has already destroyed it, the QPointer is null
// and the delete does nothing.
CJournalWindow::~CJournalWindow()
{
    delete m_pWidgets->window.data();
}

QWidget* CJournalWindow::GetSafeWidget() const
{
    return m_pWidgets->window.data();
}

BOOL CJournalWindow::IsWindowVisible() const
{
    return m_pWidgets->window && m_pWidgets->window->isVisible();
}

// Expects that no window exists. Qt::Window keeps it a top-level window although it has a parent,
// and owner may be null.
void CJournalWindow::Create(QWidget* owner)
{
    auto* window = new QWidget(owner, Qt::Window);
    window->setWindowTitle(QStringLiteral("Журнал"));
    const QFont font = AfxDialogFont("MS Sans Serif", 8);
    window->setFont(font);
    const CBaseUnits units = AfxBaseUnits(font);
    // A horizontal dialog unit is a quarter of the font's base width, a vertical one an eighth of
    // its base height. With cx 6 the list's 300 units become 300 * 6 / 4 = 450 pixels; with cy 16
    // a button's 14 units become 28.
    const auto x = [units](int du) { return MulDiv(du, units.cx, 4); };
    const auto y = [units](int du) { return MulDiv(du, units.cy, 8); };

    auto* list = new QListView(window);
    auto* model = new JournalModel(m_source, list);
    list->setModel(model);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAccessibleName(QStringLiteral("Журнал"));
    list->setAccessibleDescription(
        QStringLiteral("По строке на упражнение, последнее внизу; Enter открывает его снова"));
    list->setMinimumSize(x(kListWidth), y(kListHeight));
    QObject::connect(list, &QAbstractItemView::activated, window, [this](const QModelIndex& index) {
        // After the key or the click has been handled: the reopening may end a modal loop.
        Reopen(index.row(), 0);
    });

    // The size is a minimum, so a longer caption can widen its button. The window is the
    // connection's context, which ends the connection when the window goes.
    const auto button = [&](const char* text, const char* description, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(text), window);
        b->setAccessibleDescription(QString::fromUtf8(description));
        b->setAutoDefault(false);
        b->setMinimumSize(x(kButtonWidth), y(kButtonHeight));
        QObject::connect(b, &QPushButton::clicked, window, slot);
        return b;
    };
    auto* copy = button("Копировать", "Выбранные строки в буфер обмена", [this] { Copy(); });
    auto* save = button("Сохранить…", "Журнал или выбранные строки как лист для talvane-cli",
                        [this] { Save(); });
    auto* open = button("Открыть…", "Прочитать лист упражнений в журнал", [this] { Open(); });
    auto* clear = button("Очистить", "Удалить все записи журнала", [this] { Clear(); });
    auto* kept = new QCheckBox(QStringLiteral("Хранить журнал между запусками"), window);
    // Set before the signal is connected, so that showing the stored setting is not reported as a
    // change by the user.
    kept->setChecked(m_source.GetKept());
    QObject::connect(kept, &QCheckBox::toggled, window,
                     [this](bool checked) { m_source.OnKeptChanged(checked ? TRUE : FALSE); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(x(kSpacing));
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addWidget(open);
    buttons->addWidget(clear);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(x(kMargin), y(kMargin), x(kMargin), y(kMargin));
    layout->setSpacing(y(kSpacing));
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    layout->addWidget(kept);

    m_pWidgets->window = window;
    m_pWidgets->list = list;
    m_pWidgets->kept = kept;
    m_pWidgets->model = model;
    // The window goes under the window of the closing owner's parent: opened over a dialog of the
    // main window, it ends up under the main window. With no parent there it is left without an
    // owner.
    m_pWidgets->keeper = new WindowKeeper(window, [this](QWidget* closing) {
        QWidget* below = closing->parentWidget() ? closing->parentWidget()->window() : nullptr;
        if (IsWindowVisible())
            MoveUnder(below, false);
    });
    m_pWidgets->keeper->watch(owner);
    window->adjustSize();
    // Needs the list and the model stored above.
    SelectNewest();
}

// Changing a Qt parent hides the window and may move it, so position and visibility are noted
// first and put back afterwards. An unchanged owner returns early, which spares the window that
// hiding.
void CJournalWindow::MoveUnder(QWidget* owner, bool activate)
{
    QWidget* window = m_pWidgets->window.data();
    if (!window || window->parentWidget() == owner)
        return;
    const QPoint at = window->pos();
    const bool visible = window->isVisible();
    window->setParent(owner, Qt::Window);
    window->move(at);
    m_pWidgets->keeper->watch(owner);
    if (visible) {
        // When only following, the window must reappear without taking the focus from where the
        // user works. The attribute is cleared again so that a later Show activates as usual.
        window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void CJournalWindow::Show(CWnd* pOwner)
{
    QWidget* owner =
        pOwner && pOwner->GetSafeWidget() ? pOwner->GetSafeWidget()->window() : nullptr;
    if (!m_pWidgets->window)
        Create(owner);
    else
        MoveUnder(owner, true);
    QWidget* window = m_pWidgets->window.data();
    // The setting may have changed since the window was last shown. If the box changes here,
    // toggled fires and the source is told the value it has just given.
    m_pWidgets->kept->setChecked(m_source.GetKept());
    window->show();
    window->raise();
    window->activateWindow();
    m_pWidgets->list->setFocus(Qt::OtherFocusReason);
}

// A hidden window is left under its old owner; the next Show moves it.
void CJournalWindow::Follow(CWnd* pOwner)
{
    QWidget* owner =
        pOwner && pOwner->GetSafeWidget() ? pOwner->GetSafeWidget()->window() : nullptr;
    if (IsWindowVisible())
        MoveUnder(owner, false);
}

// Before the first Show there is no model to reset, and Create reads the rows for itself.
void CJournalWindow::OnRowsChanged()
{
    if (!m_pWidgets->model)
        return;
    m_pWidgets->model->reset();
    SelectNewest();
}

void CJournalWindow::SelectNewest()
{
    QListView* list = m_pWidgets->list.data();
    const int rows = m_pWidgets->model->rowCount({});
    if (!list || rows == 0)
        return;
    const QModelIndex newest = m_pWidgets->model->index(rows - 1, 0);
    // Replaces the whole selection, so that after a change exactly one row is selected.
    list->selectionModel()->setCurrentIndex(newest, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(newest);
}

// The selection model promises no order, while the source expects ascending rows: choosing row 7
// and then row 2 gives 2, 7.
std::vector<int> CJournalWindow::SelectedRows() const
{
    std::vector<int> rows;
    if (!m_pWidgets->list)
        return rows;
    for (const QModelIndex& index : m_pWidgets->list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// With nothing selected the clipboard keeps what it holds.
void CJournalWindow::Copy()
{
    const std::vector<int> rows = SelectedRows();
    if (!rows.empty())
        SetClipboardText(m_source.GetCopyText(rows).GetString());
}

void CJournalWindow::Save()
{
    // Several rows chosen: those; otherwise the whole journal.
    std::vector<int> rows = SelectedRows();
    // A single selected row is what SelectNewest leaves behind, so it does not count as a choice:
    // one row saves the whole journal, three rows save those three.
    if (rows.size() < 2)
        rows.clear();
    const CString path = AskForFile(m_pWidgets->window.data(), TRUE, "Сохранить журнал");
    if (path.IsEmpty())
        return;
    const CString text = m_source.GetWorksheetText(rows);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves an
    // existing file as it was. A short write counts as a failure too.
    QSaveFile file(QString::fromUtf8(path.GetString()));
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.GetString(), text.GetLength()) == text.GetLength() && file.commit())
        return;
    const QString message = QStringLiteral("Не удалось сохранить журнал в файл %1:\n%2")
                                .arg(QString::fromUtf8(path.GetString()), file.errorString());
    AfxMessageBox(message.toUtf8().constData(), MB_OK | MB_ICONEXCLAMATION);
}

void CJournalWindow::Open()
{
    const CString path = AskForFile(m_pWidgets->window.data(), FALSE, "Открыть лист упражнений");
    if (!path.IsEmpty())
        m_source.OnOpenWorksheet(path.GetString());
}

// Asks the source from the event queue, so the handler that called this returns first. Each FALSE
// queues another request with nTries one higher; tries 0 to 49 are made, then it gives up
// silently.
void CJournalWindow::Reopen(int nRow, int nTries)
{
    constexpr int kMaxTries = 50;
    if (nTries >= kMaxTries || !m_pWidgets->window)
        return;
    // With the window as context, Qt drops the queued call if the window is destroyed first. The
    // destructor deletes the window, so the captured this is not used after it.
    QMetaObject::invokeMethod(
        m_pWidgets->window.data(),
        [this, nRow, nTries] {
            if (!m_source.OnReopen(nRow))
                Reopen(nRow, nTries + 1);
        },
        Qt::QueuedConnection);
}

// The source is asked only after an explicit yes, since the deletion reaches the file as well.
void CJournalWindow::Clear()
{
    if (AfxMessageBox("Очистить журнал? Все его записи будут удалены, и из файла тоже.",
                      MB_YESNO | MB_ICONQUESTION) == IDYES)
        m_source.OnClear();
}
