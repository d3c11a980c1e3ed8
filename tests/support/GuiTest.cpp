/*
 * Drives real dialogs and message boxes from tests. A modal call blocks its caller, so a script is
 * queued on a timer first and runs inside the loop that the call starts; runModal joins this with
 * a watchdog that closes windows when time runs out. Queued scripts live in one shared list, which
 * expectScriptsRan checks and empties. The other helpers send keys and clicks to widgets, record
 * message boxes and opened file URLs, and report which fonts draw a text.
 */
#include "tests/support/GuiTest.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>
#include <QTimer>

#include <memory>
#include <utility>

namespace talvane::test {

FileViewerStandIn::FileViewerStandIn(QString record) : m_record(std::move(record))
{
    // Qt calls the handler by its method name, so the string must change together with open.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

FileViewerStandIn::~FileViewerStandIn()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void FileViewerStandIn::open(const QUrl& url)
{
    // WriteOnly truncates the file, so the record holds just the last URL opened.
    QFile file(m_record);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << m_record.toStdString();
    file.write(url.toString().toUtf8());
}

MessageBoxLog::MessageBoxLog()
{
    // The presenter captures this, so the log must stay in place until its destructor puts the
    // previous presenter back. A request is stored before onShow runs, so the hook already finds
    // it in the log. With answers {IDYES, IDNO} the first box returns IDYES, the second IDNO and
    // later ones IDOK.
    m_previous = AfxSetMessageBoxPresenter([this](const CMessageBoxRequest& request) {
        m_requests.push_back(request);
        if (onShow)
            onShow(request);
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    });
}

MessageBoxLog::~MessageBoxLog()
{
    AfxSetMessageBoxPresenter(std::move(m_previous));
}

std::vector<std::string> MessageBoxLog::texts() const
{
    std::vector<std::string> texts;
    for (const CMessageBoxRequest& request : m_requests)
        texts.push_back(request.text.Str());
    return texts;
}

namespace {

// Closes the innermost popup or modal window; false when none is left.
bool closeInnermostModal()
{
    // A popup goes first because it lies over the modal window that opened it.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    CDialog* dialog = CDialog::GetActiveModal();
    // A CDialog is ended through EndDialog so that its DoModal returns IDABORT. The widget
    // comparison keeps a toolkit box on top of it from being mistaken for that dialog.
    if (dialog && dialog->GetSafeWidget() == modal)
        dialog->EndDialog(IDABORT);
    else if (auto* box = qobject_cast<QDialog*>(modal))
        box->done(QDialog::Rejected);
    else
        modal->close();
    return true;
}

const QWidget* innermostModal()
{
    if (const QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

struct PendingScript
{
    std::function<void()> script;
    // Where the script was queued: the depth of event loops, and the innermost popup or modal
    // window. It runs in a loop at least as deep with another innermost window.
    int queuedAtLevel;
    const QWidget* queuedIn;
    QTimer timer;
};

std::vector<std::unique_ptr<PendingScript>>& pendingScripts()
{
    static std::vector<std::unique_ptr<PendingScript>> pending;
    return pending;
}

void dropPending(PendingScript* done)
{
    auto& pending = pendingScripts();
    std::erase_if(pending, [done](const auto& p) { return p.get() == done; });
}

} // namespace

struct ModalWatchdog::Private
{
    QTimer deadline;
    QTimer closer;
    bool fired = false;
};

ModalWatchdog::ModalWatchdog(std::chrono::milliseconds timeout) : d(std::make_unique<Private>())
{
    d->deadline.setSingleShot(true);
    QObject::connect(&d->deadline, &QTimer::timeout, [this] {
        ADD_FAILURE() << "a modal loop was still running when its time was up";
        d->fired = true;
        // The closer repeats every 20 ms until closeInnermostModal finds nothing left, so nested
        // windows unwind from the inside out.
        d->closer.start(20);
    });
    // One window a tick: each close lets its loop return before the next one is closed.
    QObject::connect(&d->closer, &QTimer::timeout, [this] {
        if (!closeInnermostModal())
            d->closer.stop();
    });
    d->deadline.start(timeout);
}

// Defined here, where Private is a complete type, as destroying it requires; its timers stop with
// it.
ModalWatchdog::~ModalWatchdog() = default;

namespace {

PendingScript* queueScript(const std::function<void()>& script)
{
    auto pending = std::make_unique<PendingScript>();
    PendingScript* p = pending.get();
    p->script = script;
    // Queued from a test body with no loop running, a script has level 0 and no window, so it runs
    // once a dialog is up. Queued from inside that dialog, it retries every millisecond until
    // another window, such as a message box, is innermost.
    p->queuedAtLevel = QThread::currentThread()->loopLevel();
    p->queuedIn = innermostModal();
    p->timer.setSingleShot(true);
    QObject::connect(&p->timer, &QTimer::timeout, [p] {
        if (QThread::currentThread()->loopLevel() < p->queuedAtLevel ||
            innermostModal() == p->queuedIn) {
            // The loop it was meant for has not started; wait for it rather than run here.
            p->timer.start(1);
            return;
        }
        // dropPending destroys p, so the script is moved out first and p is not touched again. The
        // entry must also be gone before the script runs: a nested runModal would otherwise count
        // it as a script that never ran.
        const std::function<void()> script = std::move(p->script);
        dropPending(p);
        script();
    });
    p->timer.start(0);
    pendingScripts().push_back(std::move(pending));
    return p;
}

} // namespace

void whenModal(const std::function<void()>& script)
{
    queueScript(script);
}

void expectScriptsRan()
{
    auto& pending = pendingScripts();
    if (!pending.empty())
        ADD_FAILURE() << pending.size() << " script(s) waited for a modal loop that never started";
    // Leftovers are dropped so that they cannot run in a later test's dialog.
    pending.clear();
}

INT_PTR runModal(CDialog& dlg, const std::function<void()>& script,
                 std::chrono::milliseconds timeout)
{
    bool ran = false;
    PendingScript* own = queueScript([&dlg, &script, &ran] {
        ran = true;
        // A user works in the active window; make sure the dialog is that window, whatever an
        // earlier test left active.
        activate(dlg.GetSafeWidget());
        script();
        // A script may end the dialog itself, and its result then stands; otherwise the dialog
        // ends here with IDABORT.
        endIfOpen(dlg, IDABORT);
    });
    const ModalWatchdog watchdog(timeout);
    const INT_PTR result = dlg.DoModal();
    if (result == -1)
        ADD_FAILURE() << "dialog " << dlg.GetTemplateID() << " could not be created";
    else if (!ran)
        ADD_FAILURE() << "dialog " << dlg.GetTemplateID() << " ended before its script ran";
    // A script that ran has already removed its own entry. One that did not is dropped before
    // expectScriptsRan, which would report it a second time, and before the locals it refers to go
    // away.
    if (!ran)
        dropPending(own); // reported above
    expectScriptsRan();
    return result;
}

void activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000))
        ADD_FAILURE() << "the window did not become the active window";
}

void endIfOpen(CDialog& dlg, int nResult)
{
    if (dlg.GetSafeWidget() && dlg.GetSafeWidget()->isVisible())
        dlg.EndDialog(nResult);
}

QAbstractButton* minusButton(const CWnd& dlg, int nPlusID)
{
    CWnd* plus = dlg.GetDlgItem(nPlusID);
    EXPECT_NE(plus, nullptr) << "no control " << nPlusID;
    CWnd* minus = plus ? plus->GetNextControl() : nullptr;
    return minus ? qobject_cast<QAbstractButton*>(minus->GetSafeWidget()) : nullptr;
}

void typeOver(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void pasteOver(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    // insert replaces the selection in one step, where typeOver sends a key for each character.
    edit->insert(text);
}

void enterSigned(const CWnd& dlg, int nFieldID, int nPlusID, QString value)
{
    // With a plus button given, "-3" clicks its minus and types "3", while "3" and "+3" click
    // plus. With nPlusID 0 the whole text is typed, sign included.
    if (nPlusID) {
        const bool negative = value.startsWith(u'-');
        if (negative || value.startsWith(u'+'))
            value.remove(0, 1);
        click(negative ? minusButton(dlg, nPlusID) : button(dlg, nPlusID));
    }
    typeOver(edit(dlg, nFieldID), value);
}

void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget* focusWidget(const CWnd& dlg)
{
    return dlg.GetSafeWidget() ? dlg.GetSafeWidget()->focusWidget() : nullptr;
}

void pressKey(const CWnd& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = focusWidget(dlg);
    if (!target)
        target = dlg.GetSafeWidget();
    QTest::keyClick(target, key, modifiers);
}

std::map<QString, QString> facesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    std::map<QString, QString> faces;
    // Character by character: Qt 6.4's glyph runs do not say which character a glyph is for.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate was already handled with the high one before it, as a pair of length 2.
        if (text.at(i).isSpace() || text.at(i).isLowSurrogate())
            continue;
        const int length = text.at(i).isHighSurrogate() ? 2 : 1;
        for (const QGlyphRun& run : layout.glyphRuns(int(i), length)) {
            const QRawFont raw = run.rawFont();
            const bool has = raw.supportsCharacter(QStringView(text).mid(i, length).toUcs4()[0]);
            // Glyph 0 is the font's missing-glyph mark, so characters that no font could draw
            // collect under the empty name.
            for (const quint32 glyph : run.glyphIndexes())
                faces[glyph == 0 || !has ? QString() : raw.familyName()] += text.mid(i, length);
        }
    }
    return faces;
}

} // namespace talvane::test
