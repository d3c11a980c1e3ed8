// Every calculator through a long random walk (see Monkey.h), closed and opened again on the
// way; on every opening the fields show the members.
//
// TALVANE_MONKEY_SEED replays a walk (the seed is printed with every failure);
// TALVANE_MONKEY_STEPS sets its length (10000 a calculator by default).

#include "tests/calculators/Monkey.h"
#include "platform/NotifyLockout.h"
#include "tests/support/GuiTest.h"

namespace {

using namespace talvane::test;

class MonkeyTest : public ::testing::TestWithParam<Calculator>
{};

TEST_P(MonkeyTest, ARandomWalkKeepsEveryMemberConsistentAndLeavesNothingOpen)
{
    const Calculator& c = GetParam();
    const std::uint64_t steps = envNumber("TALVANE_MONKEY_STEPS", 10000);
    std::printf("monkey: %s, seed %llu, %llu steps\n", c.name.c_str(),
                static_cast<unsigned long long>(monkeySeed()),
                static_cast<unsigned long long>(steps));
    std::mt19937_64 random(monkeySeed());
    const std::unique_ptr<CDialog> dlg = c.make();
    setSignsToPlus(c, *dlg);
    MessageBoxLog boxes;
    // A box shows inside the exchange that failed, whose lock-out is still on.
    boxes.onShow = [&](const CMessageBoxRequest&) { EXPECT_EQ(AfxGetLockoutWindow(), dlg.get()); };
    std::uint64_t done = 0;
    for (int opening = 1; done < steps && !HasFailure(); ++opening) {
        runModal(*dlg, [&] {
            Monkey monkey(c, *dlg, random, "opening " + std::to_string(opening), &boxes);
            monkey.expectFieldsShowTheMembers();
            done += monkey.walk(steps - done);
        });
        EXPECT_EQ(CDialog::GetActiveModal(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculators, MonkeyTest, ::testing::ValuesIn(calculators()),
                         [](const auto& info) { return info.param.name; });

} // namespace
