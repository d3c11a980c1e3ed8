#pragma once

class QLineEdit;

namespace talvane {

// Bounds the memory of an edit's undo history. QLineEdit keeps every character that an edit
// inserts or removes, without limit, until its text is set anew: a hundred thousand characters
// pasted over as many cost some 3 MB each time, so a thousand such pastes into one open
// calculator would keep 3 GB. Once the edits since the history began have moved more characters
// than a generous number of keystrokes would, the history is started afresh, right after the
// edit that went over; the text, the cursor and the selection stay exactly as they are. Ordinary
// typing keeps its undo; a long paste is not kept in it.
void boundUndoHistory(QLineEdit* edit);

} // namespace talvane
