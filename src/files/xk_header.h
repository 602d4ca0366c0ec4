#pragma once
// The fixed 779-byte header at the start of every XK file, shared by the turn reader and the merge.

#include "core/document.h"
#include "files/byte_reader.h"

namespace vorda {

inline constexpr size_t kXkHeaderSize = 779;

// fileVersion, fileByte2, playerKingdom and fileByte4: the part read before the version is judged.
void readHeaderStart(ByteReader& in, CVordaDoc& doc);
// Everything after the first five bytes, up to offset 779.
void readHeaderRest(ByteReader& in, CVordaDoc& doc);

}  // namespace vorda
