#include "game/rules/random.h"

#include <random>

namespace {

struct Generator {
    std::uint32_t runSeed = std::random_device{}();
    std::uint32_t reseeds = 0;  // two reseeds at the same moment still differ
    std::mt19937 engine{runSeed};
};

Generator& TheGenerator() {
    static Generator g;
    return g;
}

}  // namespace

void Randomize(std::int64_t now) {
    Generator& g = TheGenerator();
    const auto bits = static_cast<std::uint64_t>(now);
    std::seed_seq seq{g.runSeed, static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32), ++g.reseeds};
    g.engine.seed(seq);
}

void RandSeed(std::uint32_t seed) {
    Generator& g = TheGenerator();
    g.runSeed = seed;
    g.reseeds = 0;
    g.engine.seed(seed);
}

int Random(int n) {
    if (n <= 0) return 0;
    // The library's distribution rejects rather than folds, so no number is favoured.
    return std::uniform_int_distribution<int>(0, n - 1)(TheGenerator().engine);
}
