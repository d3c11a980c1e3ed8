#include "platform/EditHistory.h"

#include <QLineEdit>
#include <QTimer>

#include <memory>

namespace {

// At most this many characters moved by the edits one history covers (each edit is counted as
// the text before it and after it, which bounds what the history records for it). Typing into a
// field of ten characters, that is some three thousand keystrokes.
constexpr qsizetype kMaxHistoryCharacters = 1 << 16;

struct History
{
    qsizetype length = 0;   // of the text as it was before the edit now being reported
    qsizetype recorded = 0; // characters the history may hold since it began
    bool edited = false;    // the change being reported is the user's (or insert()'s)
    bool restartQueued = false;
};

// Setting a text starts the history afresh; an equal text changes nothing else the user sees
// (no change is reported) but the cursor and the selection, which are put back at once, before
// the edit is next painted, so that the view does not scroll either.
void restartHistory(QLineEdit* edit)
{
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = static_cast<int>(edit->selectedText().size());
    edit->setText(edit->text());
    if (start >= 0 && length > 0) {
        if (cursor == start)
            edit->setSelection(start + length, -length);
        else
            edit->setSelection(start, length);
    } else {
        edit->setCursorPosition(cursor);
    }
}

} // namespace

void talvane::boundUndoHistory(QLineEdit* edit)
{
    auto history = std::make_shared<History>();
    history->length = edit->text().size();
    // textEdited comes first, for the user's edits (undo and redo among them); textChanged then
    // for every change, the program's own setText included, which begins a new history.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, history](const QString& text) {
        history->edited = true;
        history->recorded += history->length + text.size();
        if (history->recorded <= kMaxHistoryCharacters || history->restartQueued)
            return;
        // Not inside the edit's own change: once it has been handled.
        history->restartQueued = true;
        QTimer::singleShot(0, edit, [edit, history] {
            history->restartQueued = false;
            history->recorded = 0;
            restartHistory(edit);
        });
    });
    QObject::connect(edit, &QLineEdit::textChanged, edit, [history](const QString& text) {
        if (!history->edited)
            history->recorded = 0;
        history->edited = false;
        history->length = text.size();
    });
}
