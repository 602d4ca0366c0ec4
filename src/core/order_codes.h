#pragma once
// The order codes of a phase and the encounter plan entry codes, by name (their letters are the order code table's).

#include <cstdint>

namespace vorda::order_code {

inline constexpr int16_t kMove = 0;
inline constexpr int16_t kExplore = 1;
inline constexpr int16_t kSearch = 2;
inline constexpr int16_t kRecruit = 3;
inline constexpr int16_t kDisband = 4;
inline constexpr int16_t kHire = 5;
inline constexpr int16_t kFire = 6;
inline constexpr int16_t kLeave = 7;
inline constexpr int16_t kPickUp = 8;
inline constexpr int16_t kCast = 9;
inline constexpr int16_t kUse = 10;
inline constexpr int16_t kEncounter = 11;
inline constexpr int16_t kPractice = 12;
inline constexpr int16_t kSpy = 13;
inline constexpr int16_t kGive = 14;
inline constexpr int16_t kDefend = 15;
inline constexpr int16_t kPursue = 16;
inline constexpr int16_t kTrail = 17;

// Encounter plan entries.
inline constexpr int16_t kCastEntry = 0;
inline constexpr int16_t kUseEntry = 1;
inline constexpr int16_t kSayEntry = 4;
inline constexpr int16_t kGiveEntry = 5;

}  // namespace vorda::order_code
