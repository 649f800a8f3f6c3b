#pragma once
// Where the rules draw their numbers in these tests: a script, or a seeded generator.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "game/rules/random.h"

// Hands out the scripted numbers in turn and keeps the bound of every draw.
struct Script {
    std::deque<int> numbers;
    std::vector<int> bounds;

    Draw draw() {
        return [this](int n) {
            bounds.push_back(n);
            if (numbers.empty()) {
                ADD_FAILURE() << "a draw beyond the script";
                return 0;
            }
            const int v = numbers.front();
            numbers.pop_front();
            EXPECT_LT(v, n) << "the script draws past the bound";
            return v;
        };
    }
};

inline Draw Seeded(std::uint32_t seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}
