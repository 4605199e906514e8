#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Random.h"
#include "framework/events/EventTypes.h"
#include "framework/scenes/LevelList.h"
#include "tests/framework/scenes/LevelFlow.h"

namespace {

using Zu::Managers::Events::EventTypes;
using Zu::Managers::Scene::LevelList;

// Six levels looping from the third: every pass plays levels 2 to 5 in a
// new order, made by the game manager when the last level of a pass is won.
class LevelOrderShuffle : public TwirlTests::LevelFlow {
protected:
    static constexpr int kLoopLevels = 4;
    static constexpr int kRuns = 4800;  // 200 for each of the 24 orders

    void SetUp() override {
        Author(6, 2, true);
        BootAndSettle();
    }

    // The order stored after the first pass's last win, drawn from seed.
    std::vector<int> OrderAfterFirstPass(std::uint64_t seed) {
        Store().SetInt("Level", 5);
        Store().SetString("LevelList", R"({"levels":[0,1,2,3,4,5]})");
        Engine::Random::InitState(seed);
        Raise(EventTypes::LevelSuccess);
        LevelList list;
        std::string problem;
        EXPECT_TRUE(LevelList::FromJson(StoredList(), &list, &problem)) << problem;
        return std::vector<int>(list.levels.begin(), list.levels.end());
    }
};

// Pearson's statistic of counts against an even spread over `cells` cells.
double ChiSquare(const std::vector<int>& counts, int cells, int total) {
    const double expected = static_cast<double>(total) / cells;
    double sum = 0.0;
    for (const int count : counts) sum += (count - expected) * (count - expected) / expected;
    // Cells that never came up count too.
    sum += (cells - static_cast<int>(counts.size())) * expected;
    return sum;
}

TEST_F(LevelOrderShuffle, EveryOrderComesUpEvenlyAndEachPositionHoldsEachLevelEvenly) {
    std::map<std::vector<int>, int> orders;
    std::vector<std::vector<int>> atPosition(kLoopLevels, std::vector<int>(kLoopLevels, 0));
    for (int run = 0; run < kRuns; ++run) {
        const std::vector<int> order = OrderAfterFirstPass(1000u + static_cast<std::uint64_t>(run));
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kLoopLevels));
        ++orders[order];
        for (int position = 0; position < kLoopLevels; ++position) ++atPosition[position][order[position] - 2];
    }
    EXPECT_EQ(orders.size(), 24u) << "every order of the four loop levels is reachable";
    std::vector<int> orderCounts;
    for (const auto& [order, count] : orders) orderCounts.push_back(count);
    // Critical values at p = 0.001: 49.7 for 23 degrees of freedom, 16.3 for 3.
    EXPECT_LT(ChiSquare(orderCounts, 24, kRuns), 49.7);
    for (int position = 0; position < kLoopLevels; ++position)
        EXPECT_LT(ChiSquare(atPosition[position], kLoopLevels, kRuns), 16.3) << "position " << position;
}

TEST_F(LevelOrderShuffle, TheSameSeedGivesTheSameOrder) {
    for (const std::uint64_t seed : {1u, 7u, 99u}) EXPECT_EQ(OrderAfterFirstPass(seed), OrderAfterFirstPass(seed));
    EXPECT_NE(OrderAfterFirstPass(1), OrderAfterFirstPass(2)) << "different seeds, different orders (for these two)";
}

}  // namespace
