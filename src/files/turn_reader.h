#pragma once
// Reads one XK turn results file into a freshly constructed document: every table, the defaults for what the file
// does not mention, and the derived lists. Messages go through the Host; the premature-end warning carries the
// document's pathName as its caption.

#include <cstdint>
#include <istream>
#include <span>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

inline constexpr const char* kPrematureEndMessage =
    "Problem Reading XK File\r\nPremature End Of File encountered\r\nSome information may be missing";
inline constexpr const char* kDamagedHeaderMessage =
    "Problem Reading XK File\r\nThe file's header is damaged; it cannot be read";

// The most of a stream the reader takes: every real turn file is far smaller.
inline constexpr size_t kMaxTurnFileBytes = size_t{16} << 20;

// True when the document holds a usable turn; false when the file was refused.
bool readTurnFile(CVordaDoc& doc, std::istream& stream, Host& host);
bool readTurnBytes(CVordaDoc& doc, std::span<const uint8_t> bytes, Host& host);

// Whether the header's counts and bounds all lie inside the document's tables.
bool headerFitsTables(const CVordaDoc& doc);

// The version messages of the reader: refuse (false) a file newer than this program, warn about others.
bool judgeFileVersion(int16_t fileVersion, Host& host);

}  // namespace vorda
