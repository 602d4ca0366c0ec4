#pragma once
// The orders of one character for the five phases of a turn, with the lists and nested records they carry.
// A record owns its lists, texts and nested records; copying a record copies all of them, so two records never
// share a nested record or a list.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorda {

inline constexpr int kPhaseCount = 5;
inline constexpr int16_t kNoOrder = 19;

// One element of an order list: an army number, an army type or an encounter plan entry.
struct OrderItem {
  int16_t value = 0;
  int16_t argument = 0;             // spell or item number of the plan entries CA, US and GI
  std::optional<std::string> text;  // the words of a plan entry SA; at most 130 characters

  bool operator==(const OrderItem&) const = default;
};

using OrderList = std::vector<OrderItem>;

struct CharacterOrders;

// What a phase's order carries besides its two arguments.
struct PhaseAttachment {
  uint8_t listKind = 0;  // 0 army numbers, 1 army types, 2 encounter plan; 3 or 255 no list
  uint8_t extra = 0;     // gold of a Give, terrain of an Illusory Terrain
  std::optional<OrderList> list;
  std::unique_ptr<CharacterOrders> nested;  // the character this order brings into play

  PhaseAttachment() = default;
  PhaseAttachment(const PhaseAttachment& other);
  PhaseAttachment& operator=(const PhaseAttachment& other);
  PhaseAttachment(PhaseAttachment&&) noexcept = default;
  PhaseAttachment& operator=(PhaseAttachment&&) noexcept = default;
  ~PhaseAttachment();

  // Equal when everything is, the nested records compared by their contents.
  bool operator==(const PhaseAttachment& other) const;
};

struct CharacterOrders {
  int8_t firstPhase = 0;  // -1: acts in no phase
  int8_t lastPhase = 0;
  OrderList specialPlan;
  std::array<int16_t, kPhaseCount> action{};
  std::array<int16_t, kPhaseCount> target{};
  std::array<int16_t, kPhaseCount> detail{};
  std::array<PhaseAttachment, kPhaseCount> attachment{};
  int16_t startCol = 0;  // nested records only: where the character stands when its first phase begins
  int16_t startRow = 0;

  bool operator==(const CharacterOrders&) const = default;
};

// Here, where a nested record is complete, so that copying and freeing the many attachments that carry neither a
// list nor a nested record (every phase of every character slot, and the undo history's copy of them) stays cheap.
inline PhaseAttachment::PhaseAttachment(const PhaseAttachment& other)
    : listKind(other.listKind),
      extra(other.extra),
      list(other.list),
      nested(other.nested ? std::make_unique<CharacterOrders>(*other.nested) : nullptr) {}

inline PhaseAttachment::~PhaseAttachment() = default;

}  // namespace vorda
