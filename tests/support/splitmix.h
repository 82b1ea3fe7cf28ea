// SplitMix64: a small seedable generator whose numbers are the same on every
// platform and with every standard library, for the generated cases of the
// tests and of the cross-build comparison.
#pragma once

#include <cstdint>

class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 <= result < 1, a 53-bit fraction.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
  // lo <= result < hi.
  double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // 0 <= result < n.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};
