#include "core/Random.h"

#include <bit>
#include <random>

namespace quorvane {

RandomSource::RandomSource(std::optional<std::uint64_t> seed)
    : state_(seed
            ? *seed
            : (static_cast<std::uint64_t>(std::random_device {}()) << 32) ^ std::random_device {}())
    , fixed_(seed.has_value()) { }

// splitmix64: small, fast and good enough for shuffling cards.
std::uint64_t RandomSource::NextBits() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void RandomSource::Reseed(float clockValue) {
    if (fixed_)
        return;
    // Mixing rather than replacing keeps successive draws under one clock value apart.
    state_ ^= static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(clockValue))
        * 0xD6E8FEB86659FD93ULL;
}

double RandomSource::Next() {
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int RandomSource::Below(int bound) {
    return static_cast<int>(Next() * bound);
}

} // namespace quorvane
