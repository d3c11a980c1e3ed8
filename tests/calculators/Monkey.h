#pragma once

// A seeded random walk inside an open calculator, as an impatient user: characters of every
// kind typed into whatever has the focus, Backspace, Tab, Enter, Esc, clicks on any control,
// pastes, bursts of Answer, every message box answered. After each step: no exchange begun
// inside another, the lock-out off, the dialog the active modal window while it is open, every
// magnitude member holding either what it held before or what its field's text reads as, and
// every field that reads as a number, where the reads before it in the exchange succeed, read
// into its member (or showing the member as the last write left it). After an Answer the result
// fields hold what the calculator's description computes from the members, formatted. The walk
// opens the working window too and works its picture's controls; after an Answer the window
// tells and draws the members' exercise.

#include "tests/calculators/Calculators.h"

#include <QString>

class QWidget;

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace talvane::test {

class MessageBoxLog;

// A number from the environment, or the fallback.
std::uint64_t envNumber(const char* name, std::uint64_t fallback);
// The seed of every walk: TALVANE_MONKEY_SEED, so that a failing walk can be replayed.
std::uint64_t monkeySeed();

class Monkey
{
public:
    // The log's requests are dropped after every step, so that a long walk keeps no more than
    // one step's boxes.
    Monkey(const Calculator& c, CDialog& dlg, std::mt19937_64& random, std::string context,
           MessageBoxLog* boxes = nullptr);

    // Up to `steps` steps, fewer when the dialog closes on the way; returns the steps taken.
    std::uint64_t walk(std::uint64_t steps);
    // On opening: the fields show the members, magnitudes in their 15-digit form.
    void expectFieldsShowTheMembers() const;

private:
    std::string where() const;
    std::size_t pick(std::size_t n);
    QWidget* anyControl();
    QWidget* focus() const;
    void act();
    QString randomText(std::size_t length);
    std::vector<double> magnitudes() const;
    void check(const std::vector<double>& before) const;
    void checkFieldsAreRead() const;
    void checkResults() const;
    QWidget* workingWindow() const;
    void checkWorking() const;
    double operandValue(std::size_t i) const;
    std::vector<std::pair<std::string, std::string>> expectedResults() const;

    const Calculator& m_c;
    CDialog& m_dlg;
    std::mt19937_64& m_random;
    std::string m_context;
    MessageBoxLog* m_boxes;
    std::uint64_t m_step = 0;
    bool m_bAnswered = false; // the step pressed Answer
};

} // namespace talvane::test
