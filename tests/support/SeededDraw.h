// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

namespace pi::testing {

// Uniform integers from std::mt19937_64 by rejection, so that a seed gives
// the same draws on every standard library (the standard's distributions do
// not). The golden record's file depends on this exact sequence.
class SeededDraw {
  public:
    explicit SeededDraw(std::uint64_t seed) : engine_(seed) {}

    // 0 <= result < n, for n > 0.
    std::uint64_t Below(std::uint64_t n) {
        constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t limit = kMax - kMax % n;
        std::uint64_t x = engine_();
        while (x >= limit) {
            x = engine_();
        }
        return x % n;
    }
    // lowest <= result <= highest.
    int Between(int lowest, int highest) {
        return lowest + static_cast<int>(Below(static_cast<std::uint64_t>(highest - lowest) + 1));
    }
    bool Percent(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

    // One element of an array, a vector or a Qt list, each equally likely.
    template <typename Items>
    const auto& Pick(const Items& items) {
        using Index = decltype(std::size(items));
        return items[static_cast<Index>(Below(static_cast<std::uint64_t>(std::size(items))))];
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace pi::testing
