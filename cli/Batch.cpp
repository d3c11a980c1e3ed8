/*
 * Answers a batch of exercises line by line. CBatch counts every line, including one it skips or
 * refuses, so reported numbers match the input. A line to be answered is cut into words and solved
 * before its answer is written, and a failure goes through Refuse under the same number. The
 * words, solution and error text are members reused from line to line.
 */
#include "cli/Batch.h"

#include "cli/Text.h"

namespace {

constexpr std::string_view kLineTooLong = "слишком длинная строка";

} // namespace

Outcome AnswerExercise(const Words& words, bool json, bool explain, long line, Solution& solution,
                       std::string& error, std::string& out, bool exact)
{
    const Outcome outcome = SolveExercise(words, explain, solution, error, exact);
    if (outcome != Outcome::Solved) {
        return outcome;
    }
    if (json) {
        AppendJson(out, line, words, solution, explain);
    } else {
        AppendPlain(out, solution, explain);
    }
    return outcome;
}

void CBatch::Line(std::string_view line, std::string& out)
{
    ++m_nLine;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    // Checked after the carriage return is gone, so a line of exactly kMaxLineLength bytes passes
    // with either line end.
    if (line.size() > kMaxLineLength) {
        m_error = kLineTooLong;
        Refuse(out);
        return;
    }
    if (IsSkippedLine(line)) {
        return;
    }
    SplitWords(line, m_words);
    if (AnswerExercise(m_words, m_bJson, m_bExplain, m_nLine, m_solution, m_error, out, m_bExact) !=
        Outcome::Solved) {
        Refuse(out);
    }
}

void CBatch::TooLong(std::string& out)
{
    ++m_nLine;
    m_error = kLineTooLong;
    Refuse(out);
}

void CBatch::Refuse(std::string& out)
{
    // Nothing resets this: one refused line marks the whole batch.
    m_bRefused = true;
    if (m_bJson) {
        AppendJsonError(out, m_nLine, m_error);
    } else {
        out += "строка ";
        out += std::to_string(m_nLine);
        out += ": ";
        AppendPlainText(out, m_error);
        out += '\n';
    }
}
