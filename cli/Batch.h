#pragma once

#include "cli/Exercises.h"

#include <cstddef>
#include <string>
#include <string_view>

// The longest line a batch takes, not counting its line end. A longer one is refused and
// skipped, so that a stray binary file or an endless input (/dev/zero) costs no more memory
// than this.
constexpr std::size_t kMaxLineLength = 1 << 20;

// Solves one exercise and appends its answer to out, as JSON or as plain text. A refused
// exercise appends nothing; error then holds the reason.
Outcome AnswerExercise(const Words& words, bool json, bool explain, long line, Solution& solution,
                       std::string& error, std::string& out, bool exact = false);

// The lines of a batch in their order: each appends its answer to out, a refused line its
// "line N: reason" (escaped for the terminal) or its JSON error object. Blank lines and comments
// only count.
class CBatch
{
public:
    CBatch(bool json, bool explain, bool exact = false)
        : m_bJson(json), m_bExplain(explain), m_bExact(exact)
    {}

    // One line, without its line end ('\n'); a carriage return before it is dropped here.
    void Line(std::string_view line, std::string& out);
    // The next line is longer than a batch takes; its text is not kept.
    void TooLong(std::string& out);

    bool Refused() const { return m_bRefused; }

private:
    void Refuse(std::string& out);

    bool m_bJson;
    bool m_bExplain;
    bool m_bExact;
    long m_nLine = 0;
    bool m_bRefused = false;
    Words m_words;
    Solution m_solution;
    std::string m_error;
};
