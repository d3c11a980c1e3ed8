#include "platform/Dialog.h"

#include "platform/DialogFont.h"
#include "platform/DialogWindow.h"
#include "platform/EditHistory.h"
#include "platform/Gdi.h"
#include "platform/Menu.h"
#include "platform/WinApp.h"

#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>

#include <cstdlib>
#include <limits>

namespace {

// The dialogs whose modal loops are running, innermost last.
std::vector<CDialog*>& ModalStack()
{
    static std::vector<CDialog*> stack;
    return stack;
}

Qt::WindowFlags FlagsFor(const DialogTemplate& tmpl, bool hasOwner)
{
#ifdef Q_OS_WIN
    // Every window a dialog's, with a dialog's fixed frame (no sizing border, no maximise box);
    // a dialog, not a Qt::Window, also spares the start-up the graphics card's probe that Qt's
    // windows platform makes when it places its first top-level Qt::Window (Direct3D, and under
    // Wine a whole software renderer loaded). The main window's own taskbar button comes from
    // its WS_EX_APPWINDOW (DialogWindow).
    Q_UNUSED(hasOwner);
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
#else
    const bool ownWindow = (tmpl.exStyle & WS_EX_APPWINDOW) || !hasOwner;
    Qt::WindowFlags flags = ownWindow ? Qt::Window : Qt::Dialog;
#endif
    flags |= Qt::CustomizeWindowHint;
    if ((tmpl.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (tmpl.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (tmpl.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// A static control's text as the dialog manager draws it: "&" marks a mnemonic and "&&" is a
// literal "&" unless the control asks for no prefix processing; a tab advances to the next
// stop, eight average characters apart.
QString StaticText(const char* text, DWORD style, const QFont& font, CBaseUnits units)
{
    QString in = QString::fromUtf8(text ? text : "");
    QString out;
    const bool prefix = !(style & SS_NOPREFIX);
    const QFontMetrics metrics(font);
    const int tabStop = 8 * units.cx;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        if (prefix && c == u'&') {
            if (i + 1 < in.size() && in[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        if (c == u'\t' && tabStop > 0) {
            const int target = (metrics.horizontalAdvance(out) / tabStop + 1) * tabStop;
            do
                out += u' ';
            while (metrics.horizontalAdvance(out) < target);
            continue;
        }
        out += c;
    }
    return out;
}

QWidget* CreateControlWidget(const DialogItem& item, QWidget* parent, const QFont& font,
                             CBaseUnits units)
{
    const QString text = QString::fromUtf8(item.text ? item.text : "");
    const bool tabStop = item.style & WS_TABSTOP;
    switch (item.ctlClass) {
    case CtlClass::Edit: {
        auto* edit = new QLineEdit(text, parent);
        // A field holds the whole of any text typed or pasted into it, however long, since the
        // read takes every character of it: QLineEdit's default limit of 32767 would cut a
        // longer paste silently, and the program would compute with another number.
        edit->setMaxLength(std::numeric_limits<int>::max());
        talvane::boundUndoHistory(edit);
        edit->setFrame(item.style & WS_BORDER);
        edit->setReadOnly(item.style & ES_READONLY);
        edit->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        return edit;
    }
    case CtlClass::Button: {
        const DWORD type = item.style & BS_TYPEMASK;
        QPushButton* button = nullptr;
        if (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON) {
            button = new talvane::RadioPushButton(text, parent);
        } else {
            button = new QPushButton(text, parent);
            button->setAutoDefault(true);
            button->setDefault(type == BS_DEFPUSHBUTTON);
        }
        button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        return button;
    }
    case CtlClass::Static:
        break;
    }
    auto* label = new QLabel(parent);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if ((item.style & SS_TYPEMASK) == SS_ICON) {
        const UINT iconId = item.text && item.text[0] == '#' ? std::atoi(item.text + 1) : 0;
        if (const QIcon* icon = AfxIconOf(AfxLoadIcon(iconId))) {
            const int size = GetSystemMetrics(SM_CXICON);
            label->setPixmap(icon->pixmap(size, size));
        }
        // A picture says nothing to a screen reader: the program's icon is named after it.
        label->setAccessibleName(QString::fromUtf8(AfxGetAppName().GetString()));
        return label;
    }
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(StaticText(item.text, item.style, font, units));
    return label;
}

QMenuBar* CreateMenuBar(const MenuTemplate& menu, CWnd* pWnd, QWidget* parent)
{
    auto* bar = new talvane::MenuBar(pWnd, parent);
    const auto addCommand = [pWnd](QWidget* where, const MenuItem& item) {
        auto* action = new QAction(QString::fromUtf8(item.text), where);
        const WORD id = static_cast<WORD>(item.id);
        QObject::connect(action, &QAction::triggered, where,
                         [pWnd, id] { pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); });
        where->addAction(action);
    };
    for (const MenuItem& item : menu.items) {
        if (!(item.flags & MF_POPUP)) {
            addCommand(bar, item);
            continue;
        }
        QMenu* popup = bar->addMenu(QString::fromUtf8(item.text));
        for (const MenuItem& sub : item.popup) {
            if (sub.flags & MF_SEPARATOR)
                popup->addSeparator();
            else
                addCommand(popup, sub);
        }
    }
    return bar;
}

} // namespace

// One run of DoModal: from its start to its end the dialog is the innermost modal one, and the
// window made for the run goes with it, whichever way the run ends: its loop returns, it ends
// before its loop starts, or an exception leaves OnInitDialog or a handler.
class CDialog::CModalRun
{
public:
    explicit CModalRun(CDialog& dlg) : m_dlg(dlg) { ModalStack().push_back(&dlg); }
    ~CModalRun()
    {
        // Runs nest as their scopes do, so this one is the innermost.
        ModalStack().pop_back();
        delete m_dlg.m_pWindow; // null when it has gone with its owner's window
        // The controls last: a control's widget may still call on it while the widget goes.
        m_dlg.DetachWindow();
    }
    CModalRun(const CModalRun&) = delete;
    CModalRun& operator=(const CModalRun&) = delete;

private:
    CDialog& m_dlg;
};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{}

CDialog::~CDialog() = default;

CDialog* CDialog::GetActiveModal()
{
    return ModalStack().empty() ? nullptr : ModalStack().back();
}

void CDialog::ForgetWindow()
{
    m_pWindow = nullptr;
    m_pWidget = nullptr;
    m_pClient = nullptr;
}

void CDialog::BuildWindow(const DialogTemplate& tmpl, QWidget* owner)
{
    m_pWindow = new talvane::DialogWindow(this, owner, FlagsFor(tmpl, owner != nullptr));
    // Should the owner's window go first and take this one along, nothing of it may be used
    // from then on.
    QObject::connect(m_pWindow, &QObject::destroyed, [this] { ForgetWindow(); });
    m_pWidget = m_pWindow;
    talvane::ClientArea* client = m_pWindow->clientArea();
    m_pClient = client;
    m_dwStyle = tmpl.style;
    m_dwExStyle = tmpl.exStyle;

    const QFont font = AfxDialogFont(tmpl.faceName, tmpl.pointSize);
    m_pWindow->setFont(font);
    const CBaseUnits units = AfxBaseUnits(font);
    m_pWindow->setWindowTitle(QString::fromUtf8(tmpl.caption ? tmpl.caption : ""));

    if (tmpl.menu) {
        if (const MenuTemplate* menu = AfxFindMenu(tmpl.menu))
            m_pWindow->layout()->setMenuBar(CreateMenuBar(*menu, this, m_pWindow));
    }

    const CPixelRect clientSize = MapDialogRect(0, 0, tmpl.cx, tmpl.cy, units);
    client->setFixedSize(clientSize.cx, clientSize.cy);

    // Created in template order, the controls take the template's tab order.
    for (const DialogItem& item : tmpl.items) {
        QWidget* widget = CreateControlWidget(item, client, font, units);
        const CPixelRect r = MapDialogRect(item.x, item.y, item.cx, item.cy, units);
        if ((item.style & SS_TYPEMASK) == SS_ICON && item.ctlClass == CtlClass::Static)
            widget->setGeometry(r.x, r.y, GetSystemMetrics(SM_CXICON),
                                GetSystemMetrics(SM_CYICON)); // it takes the icon's size
        else
            widget->setGeometry(r.x, r.y, r.cx, r.cy);

        CWnd* control = AddControl(item, widget);
        const WORD id = static_cast<WORD>(item.id);
        const LPARAM from = reinterpret_cast<LPARAM>(control);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(edit, &QLineEdit::textChanged, edit, [this, id, from] {
                SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), from);
            });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QObject::connect(button, &QAbstractButton::clicked, button, [this, id, from] {
                SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), from);
            });
        }
    }
    // Each group's radio buttons release one another when one is checked.
    for (CWnd* start = GetDlgItemAt(0); start; start = start->GetNextGroup()) {
        std::vector<talvane::RadioPushButton*> buttons;
        for (CWnd* radio : start->GetRadioGroup())
            buttons.push_back(qobject_cast<talvane::RadioPushButton*>(radio->GetSafeWidget()));
        for (talvane::RadioPushButton* button : buttons)
            button->setGroup(buttons);
    }
    m_pWindow->adjustSize();
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* tmpl = AfxFindDialogTemplate(m_nIDTemplate);
    if (!tmpl || m_pWindow)
        return -1;

    CWnd* owner = m_pParentWnd;
    if (!owner || !owner->GetSafeWidget())
        owner = GetActiveModal();
    QWidget* ownerWidget =
        owner && owner->GetSafeWidget() ? owner->GetSafeWidget()->window() : nullptr;

    m_nModalResult = -1;
    m_bEnded = false;
    const CModalRun run(*this);
    BuildWindow(*tmpl, ownerWidget);

    if (tmpl->x == 0 && tmpl->y == 0)
        m_pWindow->centreOver(ownerWidget);
    if (SendMessage(WM_INITDIALOG)) {
        if (CWnd* first = GetNextDlgTabItem(nullptr))
            first->SetFocus();
    }
    if (!m_bEnded && m_pWindow)
        m_pWindow->exec();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEnded = true;
    if (m_pWindow)
        m_pWindow->done(nResult);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_CLOSE:
        return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK,     OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
// clang-format on
