/*
 * Runs the main window, a menu over a picture. The constructor makes one dialog for each table row
 * and then the journal that watches them; a row's index finds its dialog from then on. A menu
 * command reaches OnCalculator through the message map and opens that dialog modally, so the same
 * object is reopened each time. The About box is made anew on each opening.
 */
#include "app/SolverDlg.h"

#include "app/AboutDlg.h"
#include "platform/Menu.h"
#include "platform/WinApp.h"
#include "res/resource.h"

namespace {

// The picture: its source rectangle and where it lands in the client area, in pixels.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
constexpr int kShownLeft = 1;
constexpr int kShownTop = 1;
// The picture is enlarged unevenly: 450/320 is about 1.41 across and 295/240 about 1.23 down.
constexpr int kShownWidth = 450;
constexpr int kShownHeight = 295;

} // namespace

CIconOrigin IconOrigin(const CRect& client, int cxIcon, int cyIcon)
{
    // Adding 1 rounds a half up: 101 and 32 give 70 / 2 = 35, while 30 and 32 give -1 / 2 = 0.
    return {(client.Width() - cxIcon + 1) / 2, (client.Height() - cyIcon + 1) / 2};
}

CSolverDlg::CSolverDlg(CWnd* pParent) : CDialog(IDD_MAIN_DIALOG, pParent)
{
    for (std::size_t i = 0; i < std::size(kCalculators); ++i)
        m_calculators[i] = kCalculators[i].pfnCreate();
    // The watchers need both the dialogs and a finished journal, so they are made last, by the row
    // that made the dialog, whose class they cast to.
    m_pJournal = std::make_unique<CJournal>(*this);
    for (std::size_t i = 0; i < std::size(kCalculators); ++i)
        m_pJournal->Watch(kCalculators[i].pfnWatchJournal(*m_calculators[i], *m_pJournal),
                          kCalculators[i].nIDCommand);
    m_hIcon = AfxLoadIcon(IDR_MAINFRAME);
}

CSolverDlg::~CSolverDlg() = default;

void CSolverDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

// clang-format off
BEGIN_MESSAGE_MAP(CSolverDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_COMMAND(ID_ABOUT, OnAbout)
    ON_COMMAND(ID_EXIT,  OnExit)
    ON_COMMAND_LIST(kCalculatorCommands, OnCalculator)
END_MESSAGE_MAP()
// clang-format on

BOOL CSolverDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    // Every sign pair of every calculator first shows "+".
    for (std::size_t i = 0; i < std::size(kCalculators); ++i)
        kCalculators[i].pfnSetFirstSigns(*m_calculators[i]);

    return TRUE;
}

void CSolverDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CSolverDlg::OnPaint()
{
    if (IsIconic()) {
        // Constructed in both branches, since it is what marks the window as painted; without it
        // Windows would keep sending WM_PAINT.
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        CRect rect;
        GetClientRect(&rect);
        const CIconOrigin at =
            IconOrigin(rect, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
        dc.DrawIcon(at.x, at.y, m_hIcon);
        return;
    }
    CPaintDC dc(this);
    CBitmap bitmap;
    bitmap.LoadBitmap(IDB_BACKGROUND);
    CDC memDC;
    memDC.CreateCompatibleDC(nullptr);
    memDC.SelectObject(&bitmap);
    dc.StretchBlt(kShownLeft, kShownTop, kShownWidth, kShownHeight, &memDC, 0, 0, kPictureWidth,
                  kPictureHeight, SRCCOPY);
    // The DC goes first: GDI does not delete a bitmap while it is still selected into one.
    memDC.DeleteDC();
    bitmap.DeleteObject();
    CDialog::OnPaint();
}

HCURSOR CSolverDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CSolverDlg::OnAbout()
{
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

void CSolverDlg::OnExit()
{
    // OnOK ends the modal loop, and with it the program's run; any other answer leaves the window
    // open.
    if (MessageBox("Вы действительно хотите выйти?", "Выход?", MB_YESNO | MB_ICONQUESTION) == IDYES)
        OnOK();
}

CDialog* CSolverDlg::GetCalculator(UINT nIDCommand) const
{
    const int row = FindCalculatorRow(nIDCommand);
    return row < 0 ? nullptr : m_calculators[static_cast<std::size_t>(row)].get();
}

void CSolverDlg::OnCalculator(UINT nID)
{
    if (CDialog* calculator = GetCalculator(nID))
        calculator->DoModal();
}
