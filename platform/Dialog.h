#pragma once

#include "platform/Wnd.h"

#include <memory>

namespace talvane {
class DialogWindow;
}

// A modal dialog built from a dialog template. The object holds the dialog's members for as
// long as it lives; its window and controls exist only while DoModal runs.
class CDialog : public CWnd
{
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window, runs OnInitDialog and the modal loop, destroys the window and returns
    // the result given to EndDialog; -1 when the window could not be created.
    virtual INT_PTR DoModal();
    // Ends the modal loop with nResult.
    void EndDialog(int nResult);

    // Writes the members to the controls; TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();

    UINT GetTemplateID() const { return m_nIDTemplate; }
    // The dialog running the innermost modal loop, or null.
    static CDialog* GetActiveModal();

protected:
    // The default OK: read, and close with IDOK only when the read succeeded.
    virtual void OnOK();
    // The default Cancel: close with IDCANCEL without reading.
    virtual void OnCancel();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    void BuildWindow(const DialogTemplate& tmpl, QWidget* owner);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;
    bool m_bEnded = false;
    std::unique_ptr<talvane::DialogWindow> m_pWindow;
};
