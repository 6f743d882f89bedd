// The chance behind the owner's chatter and the dog's barks: draws of 0..9, re-seeded from the
// clock before each random comment.
#pragma once

#include <cstdint>
#include <random>

namespace rumona {

class Dice {
  public:
    void reseed(std::uint32_t seed) { engine.seed(scatter(seed)); }

    // A uniform r in [0, 1), returned as the integer part of r * 10.
    int draw() {
        const double r =
            static_cast<double>(engine() - std::minstd_rand::min()) /
            (static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1.0);
        return static_cast<int>(r * 10.0);
    }

  private:
    // A Lehmer generator's first outputs for neighbouring seeds lie close together; seeds a
    // second apart must give unrelated comments, so the seed is scattered first.
    static std::uint32_t scatter(std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x7feb352dU;
        x ^= x >> 15;
        x *= 0x846ca68bU;
        x ^= x >> 16;
        return x;
    }

    std::minstd_rand engine;
};

}  // namespace rumona
