#pragma once
// The battle generator: the C library's linear congruential generator, reproduced exactly so that a seed gives
// the same battle on every platform. Each simulation owns one.

#include <cstdint>

namespace vorda {

class BattleRandom {
 public:
  explicit BattleRandom(uint32_t seed) : state_(seed) {}

  // The next value 0..32767.
  int next() {
    state_ = state_ * 214013U + 2531011U;
    return static_cast<int>((state_ >> 16) & 0x7FFFU);
  }

  // lo + (r mod (hi - lo + 1)); hi must not be below lo.
  int RandomRange(int lo, int hi) { return lo + next() % (hi - lo + 1); }

 private:
  uint32_t state_;
};

}  // namespace vorda
