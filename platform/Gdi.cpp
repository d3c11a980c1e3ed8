/*
 * Offers GDI-style bitmap and icon drawing on top of the toolkit's painter. A picture is loaded
 * into a CBitmap, selected into a memory CDC and copied by StretchBlt onto a CDC that has a
 * painter, which CPaintDC supplies for a window's client widget. Icons come from a cache shared by
 * the whole program, and an HICON is a plain pointer into it. Failures show as FALSE or null.
 */
#include "platform/Gdi.h"

#include "platform/Resources.h"
#include "platform/Wnd.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <map>

struct CIconHandle
{
    QIcon icon;
};

namespace {

// Loaded once per number and kept to the end of the run, as icon handles are. The icons go
// with the toolkit's application, which the program's statics outlive.
std::map<UINT, std::unique_ptr<CIconHandle>>& LoadedIcons()
{
    static std::map<UINT, std::unique_ptr<CIconHandle>> loaded;
    // The initialiser runs on the first call alone, so the clean-up is registered once; an HICON
    // still held after it has run dangles.
    static const bool releasedAtExit = [] {
        qAddPostRoutine([] { LoadedIcons().clear(); });
        return true;
    }();
    (void)releasedAtExit;
    return loaded;
}

} // namespace

HICON AfxLoadIcon(UINT nIDResource)
{
    // A number without a path leaves an empty slot, so the next request looks it up again.
    auto& slot = LoadedIcons()[nIDResource];
    if (!slot) {
        const char* path = AfxFindIconPath(nIDResource);
        if (!path)
            return nullptr;
        slot = std::make_unique<CIconHandle>(CIconHandle{QIcon(QString::fromUtf8(path))});
    }
    return reinterpret_cast<HICON>(slot.get());
}

const QIcon* AfxIconOf(HICON hIcon)
{
    return hIcon ? &reinterpret_cast<CIconHandle*>(hIcon)->icon : nullptr;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    default:
        return 0;
    }
}

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    const char* path = AfxFindBitmapPath(nIDResource);
    if (!path)
        return FALSE;
    auto image = std::make_unique<QImage>(QString::fromUtf8(path));
    if (image->isNull())
        return FALSE;
    // Replaced only after the new image has loaded, so a failed load keeps the old one.
    m_pImage = std::move(image);
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    const bool had = m_pImage != nullptr;
    m_pImage.reset();
    return had;
}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*)
{
    m_bMemory = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    m_bMemory = false;
    m_pBitmap = nullptr;
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    CBitmap* previous = m_pBitmap;
    // A bare pointer is kept, so the bitmap must outlive its selection.
    if (m_bMemory)
        m_pBitmap = pBitmap;
    return previous;
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    if (!m_pPainter || !pSrcDC || !pSrcDC->m_pBitmap || !pSrcDC->m_pBitmap->GetImage() ||
        dwRop != SRCCOPY)
        return FALSE;
    // Without smoothing, a stretched bitmap keeps hard pixel edges.
    m_pPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_pPainter->drawImage(QRect(x, y, nWidth, nHeight), *pSrcDC->m_pBitmap->GetImage(),
                          QRect(xSrc, ySrc, nSrcWidth, nSrcHeight));
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    const QIcon* icon = AfxIconOf(hIcon);
    if (!m_pPainter || !icon)
        return FALSE;
    const int size = GetSystemMetrics(SM_CXICON);
    m_pPainter->drawPixmap(x, y, icon->pixmap(size, size));
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* pWnd)
{
    if (QWidget* client = pWnd ? pWnd->GetSafeClientWidget() : nullptr) {
        m_painter = std::make_unique<QPainter>(client);
        // The base class draws through this pointer; m_painter owns the painter and ends the
        // painting when destroyed.
        m_pPainter = m_painter.get();
    }
}

CPaintDC::~CPaintDC() = default;
