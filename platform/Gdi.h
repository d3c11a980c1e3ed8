#pragma once

#include "platform/WinTypes.h"

#include <memory>

class QIcon;
class QImage;
class QPainter;
class CWnd;

// An icon loaded from the program's resources. Handles stay valid for the whole run.
#ifdef _WIN32
// Windows names its icon handle HICON, and Qt declares that type in its own headers there: ours
// is the same type, an opaque pointer that only AfxIconOf turns back into the icon it stands for.
struct HICON__;
using HICON = HICON__*;
#else
struct CIconHandle;
using HICON = CIconHandle*;
#endif
using HCURSOR = HICON;

HICON AfxLoadIcon(UINT nIDResource);
const QIcon* AfxIconOf(HICON hIcon);

int GetSystemMetrics(int nIndex);

// A bitmap loaded from the program's resources.
class CBitmap
{
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    BOOL LoadBitmap(UINT nIDResource);
    BOOL DeleteObject();
    const QImage* GetImage() const { return m_pImage.get(); }

private:
    std::unique_ptr<QImage> m_pImage;
};

// A drawing context: a window's paint context, or a memory context holding a bitmap.
class CDC
{
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context; the reference context does not matter here.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // Selects a bitmap into a memory context and returns the one selected before.
    CBitmap* SelectObject(CBitmap* pBitmap);

    // Copies the source rectangle of pSrcDC's bitmap onto this context, stretched to the
    // destination rectangle pixel by pixel, with no smoothing.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    BOOL DrawIcon(int x, int y, HICON hIcon);

    CDC* GetSafeHdc() { return this; }

protected:
    QPainter* m_pPainter = nullptr;

private:
    bool m_bMemory = false;
    CBitmap* m_pBitmap = nullptr;
};

// Painting a window's client area for the WM_PAINT being handled: begins painting when
// constructed and ends it when destroyed.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

private:
    std::unique_ptr<QPainter> m_painter;
};
