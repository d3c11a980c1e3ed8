#pragma once

// Helpers for driving real dialogs the way a user does, without ever blocking on a box.

#include "platform/Dialog.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Records every message box instead of showing it, and answers it at once (IDOK, or the next
// queued answer). A test that expects no box checks that Texts() is empty, so an unexpected
// box fails the test instead of waiting for a user.
class CMessageBoxLog
{
public:
    CMessageBoxLog();
    ~CMessageBoxLog();
    CMessageBoxLog(const CMessageBoxLog&) = delete;
    CMessageBoxLog& operator=(const CMessageBoxLog&) = delete;

    std::vector<std::string> Texts() const;
    const std::vector<CMessageBoxRequest>& Requests() const { return m_requests; }
    void Clear() { m_requests.clear(); }

    std::deque<int> answers;                               // consumed in order; IDOK when empty
    std::function<void(const CMessageBoxRequest&)> onShow; // runs while the box is "up"

private:
    CMessageBoxPresenter m_previous;
    std::vector<CMessageBoxRequest> m_requests;
};

// Runs dlg.DoModal() and, inside its modal loop, the script. A dialog the script leaves open
// is ended with IDABORT; a modal loop still running after a few seconds fails the test and is
// ended, so that no test hangs. Returns DoModal's result.
INT_PTR RunModal(CDialog& dlg, const std::function<void()>& script);

// Makes the window the active one, as the window a user works in is; fails the test when the
// window does not become active.
void Activate(QWidget* window);

// Ends a dialog that is still open with nResult; a dialog that has ended already is hidden,
// its modal loop about to return, and is left alone.
void EndIfOpen(CDialog& dlg, int nResult);

// Runs the script once the modal loop about to start (by the caller's next step) is running.
void WhenModal(const std::function<void()>& script);

// The toolkit widget of control nID of a running dialog.
template<class Widget>
Widget* Control(const CWnd& dlg, int nID)
{
    CWnd* control = dlg.GetDlgItem(nID);
    EXPECT_NE(control, nullptr) << "no control " << nID;
    return control ? qobject_cast<Widget*>(control->GetSafeWidget()) : nullptr;
}

inline QLineEdit* Edit(const CWnd& dlg, int nID)
{
    return Control<QLineEdit>(dlg, nID);
}
inline QAbstractButton* Button(const CWnd& dlg, int nID)
{
    return Control<QAbstractButton>(dlg, nID);
}

// Replaces a field's text the way a user does: select all, then type the new text (or delete
// the selection). Typing goes key by key, so every prefix of the text is read on its way.
void TypeOver(QLineEdit* edit, const QString& text);
void Click(QAbstractButton* button);
// A key press delivered to the widget that has the keyboard focus in the dialog's window.
void PressKey(const CWnd& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QWidget* FocusWidget(const CWnd& dlg);
