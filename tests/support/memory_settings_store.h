/*
 * Holds settings in a public map keyed by section and key, which a test can fill or inspect
 * directly. Integers have no storage of their own: they pass through the text methods and are
 * converted on the way in and out.
 */
#pragma once
// A SettingsStore in memory for tests: every value is kept as text, as an INI file keeps it.

#include <map>
#include <string>
#include <utility>

#include "core/settings.h"

namespace vorda::test {

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::string> readText(std::string_view section, std::string_view key) override {
    const auto it = values.find({std::string(section), std::string(key)});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  std::optional<int> readInt(std::string_view section, std::string_view key) override {
    const std::optional<std::string> text = readText(section, key);
    if (!text) return std::nullopt;
    // stoi takes a leading number and ignores the rest, so "12abc" gives 12; text without one
    // throws instead of giving nullopt.
    return std::stoi(*text);
  }
  void writeText(std::string_view section, std::string_view key, std::string_view value) override {
    values[{std::string(section), std::string(key)}] = std::string(value);
  }
  void writeInt(std::string_view section, std::string_view key, int value) override {
    writeText(section, key, std::to_string(value));
  }

  std::map<std::pair<std::string, std::string>, std::string> values;
};

}  // namespace vorda::test
