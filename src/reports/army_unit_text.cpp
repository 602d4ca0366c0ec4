/*
 * Builds the text by appending pieces at a moving pointer. The vocabulary tables are turned into
 * 16-byte blocks at compile time, and each append copies a whole block but advances only by the
 * text's real length, so the next piece overwrites the padding. No terminating zero is written:
 * the returned pointer alone marks the end.
 */
#include "reports/army_unit_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/number_text.h"
#include "core/ordinal.h"
#include "core/vocabulary.h"

namespace vorda {

namespace {

// A table text in a block of 16 bytes, so that it is copied with one move of a fixed size.
constexpr std::size_t kBlock = 16;
struct BlockText {
  std::array<char, kBlock> bytes{};
  std::size_t size = 0;
};

template <std::size_t N>
constexpr std::size_t longest(const char* const (&table)[N]) {
  std::size_t size = 0;
  for (const char* text : table) size = std::max(size, std::string_view(text).size());
  return size;
}

template <std::size_t N>
constexpr std::array<BlockText, N> blockTexts(const char* const (&table)[N]) {
  std::array<BlockText, N> blocks{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view text = table[i];
    for (std::size_t c = 0; c < text.size(); ++c) blocks[i].bytes[c] = text[c];
    blocks[i].size = text.size();
  }
  return blocks;
}

// A longer table text stops the build here, as it would not fit its block.
static_assert(longest(qualityAbbrev) < kBlock && longest(raceArmyPrefix) < kBlock && longest(armyTypeShort) < kBlock);
constexpr auto kQuality = blockTexts(qualityAbbrev);
constexpr auto kRacePrefix = blockTexts(raceArmyPrefix);
constexpr auto kType = blockTexts(armyTypeShort);
constexpr BlockText kNone{};

// An index outside the table gives the empty block, which moves the end by nothing.
template <std::size_t N>
const BlockText& entry(const std::array<BlockText, N>& table, int i) {
  return (i >= 0 && i < static_cast<int>(N)) ? table[static_cast<std::size_t>(i)] : kNone;
}

// All 16 bytes are written whatever the length, so the room must reach beyond the text: "Vet"
// advances by 3.
char* put(char* at, const BlockText& text) {
  std::memcpy(at, text.bytes.data(), kBlock);
  return at + text.size;
}

char* put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// Quality, blank, number and suffix, blank and race prefix, " Skeletal " or a blank, type: each block may write
// 16 bytes, the number at most 11.
constexpr std::size_t kWidest = kBlock + 1 + 11 + 2 + 1 + kBlock + 10 + kBlock;
// The sum is 73, within the 96 bytes callers provide.
static_assert(kWidest <= kArmyUnitTextRoom);

}  // namespace

// The army number indexes the document's arrays unchecked, so the caller must keep it in range.
char* writeArmyUnitText(char* at, const CVordaDoc& doc, int a) {
  at = put(at, entry(kQuality, doc.armyQuality[a]));
  *at++ = ' ';
  at = writeNumber(at, a);
  at = put(at, std::string_view(ordinalSuffix(a)));
  const BlockText& race = entry(kRacePrefix, doc.armyRace[a]);
  // An empty prefix drops its blank too, so no double blank appears.
  if (race.size != 0) {
    *at++ = ' ';
    at = put(at, race);
  }
  // Either branch supplies the blank before the type.
  if (doc.armyKind[a] == 3) {
    at = put(at, std::string_view(" Skeletal "));
  } else {
    *at++ = ' ';
  }
  return put(at, entry(kType, doc.armyType[a]));
}

std::string armyUnitText(const CVordaDoc& doc, int a) {
  char text[kArmyUnitTextRoom];
  return {text, writeArmyUnitText(text, doc, a)};
}

}  // namespace vorda
