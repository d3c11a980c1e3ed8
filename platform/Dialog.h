#pragma once

#include "platform/Wnd.h"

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
    // the result given to EndDialog; -1 when the window could not be created, or went with its
    // owner's window before the dialog was ended.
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
    class CModalRun;

    void BuildWindow(const DialogTemplate& tmpl, QWidget* owner);
    // Lets go of the window once it is gone: the dialog has no window and no controls from
    // then on. The controls themselves go when the run ends.
    void ForgetWindow();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;
    bool m_bEnded = false;
    // The window while DoModal runs. The run owns it and deletes it at its end; should the
    // toolkit delete it first, with its owner's window, the dialog forgets it there and then
    // and the run finds nothing left to delete.
    talvane::DialogWindow* m_pWindow = nullptr;
};
