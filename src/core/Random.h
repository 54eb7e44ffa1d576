// The one random source of a game: uniform draws in [0, 1), re-seeded from a clock value before
// each shuffle draw without restarting its sequence, or fixed by a seed to replay a game.
#pragma once

#include <cstdint>
#include <optional>

namespace quorvane {

class RandomSource {
public:
    // With a seed the sequence is fixed and clock values are ignored; without one it starts from
    // the system's entropy and every clock value is mixed in.
    explicit RandomSource(std::optional<std::uint64_t> seed = std::nullopt);

    // Mixes a clock value into the running state (ignored when the seed is fixed).
    void Reseed(float clockValue);
    // A uniform value in [0, 1).
    double Next();
    // A uniform integer in [0, bound).
    int Below(int bound);
    bool Fixed() const { return fixed_; }

private:
    std::uint64_t NextBits();
    std::uint64_t state_;
    bool fixed_;
};

} // namespace quorvane
