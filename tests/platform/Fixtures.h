#pragma once

// Templates of the framework's own tests, apart from the program's resources.

#include "platform/Resources.h"

namespace talvane::test {

constexpr UINT kFieldsTemplate = 9001;  // two edits, 100 and 101, with OK and Cancel
constexpr UINT kSignTemplate = 9002;    // an edit (100) with a sign pair (110, 111)
constexpr UINT kMissingTemplate = 9099; // registered nowhere
constexpr int kFirstField = 100;
constexpr int kSecondField = 101;
constexpr int kPlus = 110;
constexpr int kMinus = 111;

const ResourceTable& fixtureResources();

// Hands the fixtures to the framework for as long as it lives.
class FixtureResources
{
public:
    FixtureResources() : m_previous(AfxSetResourceTable(&fixtureResources())) {}
    ~FixtureResources() { AfxSetResourceTable(m_previous); }
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

private:
    const ResourceTable* m_previous;
};

} // namespace talvane::test
