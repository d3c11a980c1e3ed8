#include "tests/support/GuiTest.h"

#include <QTimer>

CMessageBoxLog::CMessageBoxLog()
{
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

CMessageBoxLog::~CMessageBoxLog()
{
    AfxSetMessageBoxPresenter(std::move(m_previous));
}

std::vector<std::string> CMessageBoxLog::Texts() const
{
    std::vector<std::string> texts;
    for (const CMessageBoxRequest& request : m_requests)
        texts.push_back(request.text.Str());
    return texts;
}

void Activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000))
        ADD_FAILURE() << "the window did not become the active window";
}

void EndIfOpen(CDialog& dlg, int nResult)
{
    if (dlg.GetSafeWidget() && dlg.GetSafeWidget()->isVisible())
        dlg.EndDialog(nResult);
}

void WhenModal(const std::function<void()>& script)
{
    QTimer::singleShot(0, qApp, script);
}

INT_PTR RunModal(CDialog& dlg, const std::function<void()>& script)
{
    WhenModal([&dlg, &script] {
        // A user works in the active window; make sure the dialog is that window, whatever
        // an earlier test left active.
        Activate(dlg.GetSafeWidget());
        script();
        EndIfOpen(dlg, IDABORT);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a modal loop was still running after the test's script";
        while (CDialog* open = CDialog::GetActiveModal()) {
            open->EndDialog(IDABORT);
            if (CDialog::GetActiveModal() == open)
                break;
        }
    });
    watchdog.start(10000);
    return dlg.DoModal();
}

void TypeOver(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget* FocusWidget(const CWnd& dlg)
{
    return dlg.GetSafeWidget() ? dlg.GetSafeWidget()->focusWidget() : nullptr;
}

void PressKey(const CWnd& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = FocusWidget(dlg);
    if (!target)
        target = dlg.GetSafeWidget();
    QTest::keyClick(target, key, modifiers);
}
