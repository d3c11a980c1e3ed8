// Pastes far longer than any number: a field keeps and reads the whole text, so the dialog gives
// the answer or the message that talvane-cli gives for the same text, and a field's undo history
// does not keep what a long paste moved.

#include "calculators/PowerDlg.h"
#include "res/resource.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/GuiTest.h"

#include <QClipboard>
#include <QGuiApplication>

#include <fstream>
#include <string>

namespace {

using namespace talvane::test;

// Pastes the text from the clipboard over the field's whole text, with Ctrl+V, as a user does.
void pasteWithKeys(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

class LongPasteTest : public ::testing::Test
{
protected:
    LongPasteTest() { m_dlg.m_nSignA = m_dlg.m_nSignN = 0; }

    QLineEdit* A() const { return edit(m_dlg, IDC_A); }
    QLineEdit* N() const { return edit(m_dlg, IDC_N); }
    QLineEdit* K() const { return edit(m_dlg, IDC_K); }

    CPowerDlg m_dlg;
    MessageBoxLog m_boxes;
};

// Around QLineEdit's default limit of 32767 characters and well beyond it: a number whose
// exponent comes last, and a number whose last character spoils it. Cut anywhere, the first
// would read as 5 and the second as 0.5.
TEST_F(LongPasteTest, TheDialogAndTheCommandLineAgreeOnTheWholeText)
{
    struct Case
    {
        std::string text;
        const char* answer;  // K after "Ответ", and what talvane-cli answers
        const char* message; // or the message both give
    };
    std::vector<Case> cases;
    for (const std::size_t length : {32766u, 32767u, 32768u, 100000u}) {
        cases.push_back({"5." + std::string(length - 4, '0') + "e5", "500000", nullptr});
        cases.push_back(
            {"0.5" + std::string(length - 4, '0') + "x", nullptr, "Please enter a number."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.text.size()) + " characters ending in " +
                     c.text.substr(c.text.size() - 2));
        const CliRun cli = RunCli({"--batch"}, "power " + c.text + " 1\n");
#ifndef _WIN32
        // As an argument too (Windows takes no command line this long).
        const CliRun argument = RunCli({"power", c.text, "1"});
        EXPECT_EQ(argument.out, c.answer ? std::string("K = ") + c.answer + "\n" : "");
        EXPECT_EQ(argument.err, c.answer ? "" : std::string("talvane-cli: A: ") + c.message + "\n");
        EXPECT_EQ(argument.status, c.answer ? 0 : 1);
#endif
        m_dlg.m_dA = 3;
        runModal(m_dlg, [&] {
            typeOver(N(), "1");
            m_boxes.clear();
            pasteWithKeys(A(), QString::fromStdString(c.text));
            EXPECT_EQ(A()->text().size(), static_cast<qsizetype>(c.text.size()));
            EXPECT_TRUE(A()->text().toStdString() == c.text) << "the text as pasted";
            click(button(m_dlg, IDC_ANSWER));
            if (c.answer) {
                EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{});
                EXPECT_EQ(K()->text().toStdString(), c.answer);
                EXPECT_EQ(cli.out, std::string("K = ") + c.answer + "\n");
                EXPECT_EQ(cli.status, 0);
            } else {
                // Once for the paste and twice for "Ответ"; the computation goes on with the
                // A read before, as the dialog's answers always do, while the command line
                // computes nothing with a refused operand.
                EXPECT_EQ(m_boxes.texts(), std::vector<std::string>(3, c.message));
                EXPECT_EQ(K()->text(), "3");
                EXPECT_EQ(cli.out, std::string("строка 1: A: ") + c.message + "\n");
                EXPECT_EQ(cli.status, 1);
            }
        });
    }
}

// The anonymous memory of this process, from the kernel's own count; -1 where there is none.
long rssAnonKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stol(line.substr(8));
    }
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false; // the sanitizer keeps freed memory in quarantine
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

// Long pastes into one open calculator, a hundred thousand characters each: QLineEdit alone
// would keep some 3 MB of undo history for each (bench/paste_bench measures a thousand).
TEST_F(LongPasteTest, LongPastesKeepNoMemory)
{
    if (!kMemoryIsMeasurable || rssAnonKiB() < 0)
        GTEST_SKIP() << "no measure of this process's own memory here";
    const QString text = QStringLiteral("1.") + QString(100000 - 2, u'0');
    runModal(m_dlg, [&] {
        // What a first paste costs once (the text's layout, the clipboard's copy) is not growth.
        pasteWithKeys(A(), text);
        QCoreApplication::processEvents();
        const long before = rssAnonKiB();
        for (int i = 0; i < 250; ++i) {
            pasteWithKeys(A(), text);
            QCoreApplication::processEvents();
        }
        const long grown = rssAnonKiB() - before;
        EXPECT_LT(grown, 10 * 1024) << "KiB after 250 pastes";
        EXPECT_TRUE(A()->text() == text) << "the text as pasted";
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{});
    });
}

// Typing keeps its undo; a long paste is dropped from the history without the user seeing a
// change: the text, the cursor and the selection stay as they were.
TEST_F(LongPasteTest, TypingKeepsItsUndoAndALongPasteLeavesTheFieldAsItWas)
{
    runModal(m_dlg, [&] {
        // The typing over the field's "0" is one step to undo, as QLineEdit groups it.
        typeOver(A(), "12");
        EXPECT_EQ(m_dlg.m_dA, 12);
        QTest::keyClick(A(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(A()->text(), "0");
        EXPECT_EQ(m_dlg.m_dA, 0);

        const QString text = QStringLiteral("1.") + QString(100000 - 2, u'0');
        pasteWithKeys(A(), text);
        // A selection made backwards from the end before the history is started afresh.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(A(), Qt::Key_Left, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(A()->text() == text) << "the text as pasted";
        EXPECT_EQ(A()->selectionStart(), text.size() - 3);
        EXPECT_EQ(A()->selectedText().size(), 3);
        EXPECT_EQ(A()->cursorPosition(), text.size() - 3);
        EXPECT_FALSE(A()->isUndoAvailable());
        QTest::keyClick(A(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(A()->text() == text) << "the text as pasted";
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{});
    });
}

} // namespace
