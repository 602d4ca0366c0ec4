#pragma once
// The document as the JSON object vorda-cli dump prints: member names are the document's, every fixed table
// prints every slot of its capacity, the derived lists their first count entries.

#include <nlohmann/json.hpp>

#include "core/document.h"

namespace vorda::cli {

nlohmann::ordered_json documentJson(const CVordaDoc& doc);
nlohmann::ordered_json ordersJson(const CharacterOrders& orders);

// 8-bit text decoded as Latin-1 up to its NUL (or the end of the bytes).
std::string latin1Text(const char* bytes, size_t size);

}  // namespace vorda::cli
