#pragma once

#include "platform/Plot.h"
#include "platform/String.h"

#include <functional>
#include <memory>

class CWnd;
class QBoxLayout;
class QWidget;

// A calculator's "Ход решения" window: modeless, beside its owner, one read-only multi-line
// text that a screen reader reads line by line, and a "Копировать" button that puts the whole
// text on the clipboard. It belongs to its owner's window while that is open and closes with it;
// the object keeps its text for the next opening.
class CWorkingWindow
{
public:
    CWorkingWindow();
    ~CWorkingWindow();
    CWorkingWindow(const CWorkingWindow&) = delete;
    CWorkingWindow& operator=(const CWorkingWindow&) = delete;

    // Opens the window beside pOwner's with the text last set, captioned, or, when it is open,
    // brings it to the front. The heading, when given, is the window's first line (what the
    // working is of), so that the caption can stay short. Nothing happens while pOwner has no
    // window.
    void Show(CWnd* pOwner, const char* lpszCaption, const char* lpszHeading = nullptr);
    // Replaces the text, lines separated by '\n'; an open window shows it at once.
    void SetText(const char* lpszText);
    const CString& GetText() const { return m_strText; }
    // Replaces the picture under the text; one that is not drawn hides the picture and its
    // controls (the check box "График", "Копировать рисунок", "Сохранить рисунок…").
    void SetPlot(const CPlot& plot);
    const CPlot& GetPlot() const { return m_plot; }

    BOOL IsWindowVisible() const;
    // The toolkit window while it exists, otherwise null.
    QWidget* GetSafeWidget() const;

private:
    struct Widgets;

    void Create(QWidget* owner);
    void ShowText();
    // Sizes the window to show every line and places it clear of the owner (see Fit).
    void Fit();
    void CreatePlot(QWidget* window, QBoxLayout* layout, int buttonWidth, int buttonHeight);
    void ShowPlot();
    void SavePicture();

    CString m_strText;
    CPlot m_plot;
    std::unique_ptr<Widgets> m_pWidgets; // the toolkit's, each gone with its window
};

// Asks where to save a picture, offering the name given; an empty text when the user cancels.
// The standard file dialog unless replaced (a test answers for the user); returns the one before.
using CPictureFileChooser = std::function<CString(QWidget* parent, const char* lpszName)>;
CPictureFileChooser AfxSetPictureFileChooser(CPictureFileChooser chooser);
