// The program's --help on the terminal names every calculator of the main window with what it
// finds, from the main window's own table, so that a new calculator is named there too.

#include "app/Calculators.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

TEST(ProgramHelp, NamesEveryCalculatorOfTheMainWindowInItsOrder)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows program is started through Wine, which this test does not do";
#endif
    QProcess program;
    // No display: --help answers before the toolkit would need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", ":255");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALVANE_PROGRAM_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(30000)) << TALVANE_PROGRAM_PATH;
    EXPECT_EQ(program.exitCode(), 0);
    const std::string help = program.readAllStandardOutput().toStdString();
    std::size_t after = 0;
    for (const CCalculatorRow& row : kCalculators) {
        const std::string line = std::string(row.pExercise->title) + " ";
        const std::size_t at = help.find(std::string("  ").append(line), after);
        EXPECT_NE(at, std::string::npos) << row.pExercise->title << " in\n" << help;
        if (at == std::string::npos)
            continue;
        const std::size_t end = help.find('\n', at);
        EXPECT_NE(help.substr(at, end - at).find(row.pExercise->summary), std::string::npos)
            << row.pExercise->title;
        after = end;
    }
}

} // namespace
