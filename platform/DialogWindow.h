#pragma once

// The toolkit side of a dialog: the window, its client area and the push-like radio button.
// Everything the user does to them is turned into the window messages the dialog handles.

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <vector>

class CWnd;

// The area below the menu bar, where the controls sit and the dialog paints.
class CClientArea : public QWidget
{
public:
    CClientArea(CWnd* pWnd, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Where the window manager's window menu is out of reach, the system menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CWnd* m_pWnd;
};

class CDialogWindow : public QDialog
{
public:
    CDialogWindow(CWnd* pWnd, QWidget* parent, Qt::WindowFlags flags);

    CClientArea* ClientArea() const { return m_pClient; }

    // Places the window over the middle of its owner, or of the screen's work area when it has
    // none, kept inside the work area; once more when it is first shown, when the size of its
    // own frame is known.
    void CentreOver(QWidget* owner);

    // Esc: the Cancel command. Enter reaches OK through the default button.
    void reject() override;
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The close box, Alt+F4 and the window manager's Close: the Close system command.
    void closeEvent(QCloseEvent* event) override;
    // Enter in a dialog without a default button still sends the OK command.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Centre();

    CWnd* m_pWnd;
    CClientArea* m_pClient;
    bool m_bCentre = false;
    QPointer<QWidget> m_pCentreOver;
};

// A radio button drawn as a push button. Checking it releases the other radio buttons of its
// group; it can also show neither checked, which a toolkit-exclusive group cannot.
class CRadioPushButton : public QPushButton
{
public:
    CRadioPushButton(const QString& text, QWidget* parent);

    void SetGroup(std::vector<CRadioPushButton*> group) { m_group = std::move(group); }

protected:
    void nextCheckState() override;

private:
    std::vector<CRadioPushButton*> m_group;
};
