#pragma once

#include "platform/String.h"

#include <functional>

class CWnd;

// What a message box is asked to show.
struct CMessageBoxRequest
{
    CWnd* pOwner; // null: no owner
    CString text;
    CString caption;
    UINT nType; // MB_ buttons and icon
};

// Shows a message box and returns the number of the button pressed (IDOK, IDYES, IDNO).
using CMessageBoxPresenter = std::function<int(const CMessageBoxRequest&)>;

// Replaces the presenter every message box goes through and returns the previous one. An
// empty presenter restores the toolkit's real message box.
CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter);

// Shows the request through the current presenter.
int AfxShowMessageBox(const CMessageBoxRequest& request);

// A message box captioned with the application title, owned by the active dialog.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
