#pragma once
// The battle's two random generators. BattleRandom, the simulation's: the C library's linear congruential
// generator, reproduced exactly so that a seed gives the same battle on every platform; each simulation owns one.
// TrialRandom, the battle estimates': every trial, and inside it every front position, draws from a stream of
// its own, derived from the run's seed. So a trial can be fought on any thread in any order with the same result,
// and two variants of a set-up meet the same chances wherever they fight alike (common random numbers), which keeps
// the noise out of small differences between them. Its draws have the model's shape: values 0..32767, taken
// modulo the range.

#include <cstdint>
#include <utility>

namespace vorda {

class BattleRandom {
 public:
  explicit BattleRandom(uint32_t seed) : state_(seed) {}

  // The next value 0..32767.
  int next() {
    state_ = state_ * kMultiplier + kIncrement;
    return valueOf(state_);
  }

  // lo + (r mod (hi - lo + 1)); hi must not be below lo.
  int RandomRange(int lo, int hi) { return lo + next() % (hi - lo + 1); }

  // Two RandomRange draws in a row. The second state is stepped straight from the state before the first, so the
  // two do not wait on each other.
  std::pair<int, int> RandomRangeTwice(int lo, int hi) {
    const uint32_t first = state_ * kMultiplier + kIncrement;
    state_ = state_ * (kMultiplier * kMultiplier) + (kIncrement * kMultiplier + kIncrement);
    return {lo + valueOf(first) % (hi - lo + 1), lo + valueOf(state_) % (hi - lo + 1)};
  }

 private:
  static constexpr uint32_t kMultiplier = 214013U;
  static constexpr uint32_t kIncrement = 2531011U;
  static int valueOf(uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFFU); }

  uint32_t state_;
};

class TrialRandom {
 public:
  TrialRandom(uint64_t seed, uint64_t trial) : trialKey_(mix(mix(seed) + trial)), state_(trialKey_) {}

  int next() { return static_cast<int>(step(state_) >> 49U); }
  int RandomRange(int lo, int hi) { return lo + next() % (hi - lo + 1); }
  std::pair<int, int> RandomRangeTwice(int lo, int hi) {
    const int first = RandomRange(lo, hi);
    return {first, RandomRange(lo, hi)};
  }

  // The armies of position p draw from here on from the position's own stream.
  void beginPosition(int p) {
    state_ = mix(trialKey_ + 2 * static_cast<uint64_t>(p) + 1);
    contest_ = mix(trialKey_ + 2 * static_cast<uint64_t>(p) + 2);
  }
  // The draw that decides who takes the position, from a stream no army's draws disturb.
  int contestRange(int lo, int hi) { return lo + static_cast<int>(step(contest_) >> 49U) % (hi - lo + 1); }

 private:
  // splitmix64: a Weyl sequence through a strong mixer.
  static uint64_t step(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    return mix(state);
  }
  static uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }

  uint64_t trialKey_;
  uint64_t state_;
  uint64_t contest_ = 0;
};

}  // namespace vorda
