#pragma once

// Helpers for driving real dialogs the way a user does, without ever blocking on a box. They
// speak Qt, so they carry Qt's naming, in the project's test namespace.

#include "platform/Dialog.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvane::test {

// Records every message box instead of showing it, and answers it at once (IDOK, or the next
// queued answer). A test that expects no box checks that texts() is empty, so an unexpected box
// fails the test instead of waiting for a user.
class MessageBoxLog
{
public:
    MessageBoxLog();
    ~MessageBoxLog();
    MessageBoxLog(const MessageBoxLog&) = delete;
    MessageBoxLog& operator=(const MessageBoxLog&) = delete;

    std::vector<std::string> texts() const;
    const std::vector<CMessageBoxRequest>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

    std::deque<int> answers;                               // consumed in order; IDOK when empty
    std::function<void(const CMessageBoxRequest&)> onShow; // runs while the box is "up"

private:
    CMessageBoxPresenter m_previous;
    std::vector<CMessageBoxRequest> m_requests;
};

// Stands in for the desktop's viewer of local files where the program reaches it through the
// toolkit's QDesktopServices (on Windows, the shell's viewer for the file type): while it lives,
// every file URL the program opens is written, as text, to the file record.
class FileViewerStandIn : public QObject
{
    Q_OBJECT
public:
    explicit FileViewerStandIn(QString record);
    ~FileViewerStandIn() override;
    FileViewerStandIn(const FileViewerStandIn&) = delete;
    FileViewerStandIn& operator=(const FileViewerStandIn&) = delete;

    Q_INVOKABLE void open(const QUrl& url);

private:
    QString m_record;
};

// Ends every modal loop that is still running when its time is up: popups and modal windows,
// innermost first, real message boxes included, until none is left; the test then fails.
class ModalWatchdog
{
public:
    explicit ModalWatchdog(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~ModalWatchdog();
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Runs dlg.DoModal() and, inside its modal loop, the script. A dialog the script leaves open is
// ended with IDABORT. A dialog that cannot be created, or ends before its loop runs the script,
// fails the test at once; a modal loop still running after the timeout fails it and is ended.
// Returns DoModal's result.
INT_PTR runModal(CDialog& dlg, const std::function<void()>& script,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Runs the script once the next modal loop, deeper than the one running now, has started (the
// caller's next step opens it). A script whose loop never starts is dropped, never run in a
// later one: expectScriptsRan() reports it.
void whenModal(const std::function<void()>& script);
// Fails the test for every script of whenModal() still waiting, and drops them.
void expectScriptsRan();

// Makes the window the active one, as the window a user works in is; fails the test when the
// window does not become active.
void activate(QWidget* window);

// Ends a dialog that is still open with nResult; a dialog that has ended already is hidden, its
// modal loop about to return, and is left alone.
void endIfOpen(CDialog& dlg, int nResult);

// The toolkit widget of control nID of a running dialog.
template<class Widget>
Widget* control(const CWnd& dlg, int nID)
{
    CWnd* wnd = dlg.GetDlgItem(nID);
    EXPECT_NE(wnd, nullptr) << "no control " << nID;
    return wnd ? qobject_cast<Widget*>(wnd->GetSafeWidget()) : nullptr;
}

inline QLineEdit* edit(const CWnd& dlg, int nID)
{
    return control<QLineEdit>(dlg, nID);
}
inline QAbstractButton* button(const CWnd& dlg, int nID)
{
    return control<QAbstractButton>(dlg, nID);
}
// The "--" button of the sign pair whose "+" button is nPlusID: the control after it.
QAbstractButton* minusButton(const CWnd& dlg, int nPlusID);

// Replaces a field's text the way a user does: select all, then type the new text (or delete the
// selection). Typing goes key by key, so every prefix of the text is read on its way.
void typeOver(QLineEdit* edit, const QString& text);
// Replaces a field's text as a paste does: in one change, so only the whole text is read.
void pasteOver(QLineEdit* edit, const QString& text);
void click(QAbstractButton* button);
// A signed number as a user enters it: "+" or "--" of the pair named by nPlusID clicked (a
// leading "-" means "--", a leading "+" or none "+"), then the magnitude typed over the field.
// With nPlusID 0 (no sign pair) the whole text is typed.
void enterSigned(const CWnd& dlg, int nFieldID, int nPlusID, QString value);
// A key press delivered to the widget that has the keyboard focus in the dialog's window.
void pressKey(const CWnd& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What the toolkit draws text in with font: for each face it takes glyphs from, the characters
// drawn from it, and the characters drawn as the face's missing glyph, under "". The faces are
// the ones the text shaper picks, fallbacks included, as it picks them for painting.
std::map<QString, QString> facesDrawing(const QString& text, const QFont& font);
QWidget* focusWidget(const CWnd& dlg);

} // namespace talvane::test
