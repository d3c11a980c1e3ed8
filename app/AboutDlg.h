#pragma once

#include "platform/Dialog.h"

// The About box: the program's name, version, maker and where to report problems.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
