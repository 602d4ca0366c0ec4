#pragma once
// The Moves file as Save Moves would write it at this moment, beside what lies on disk where it goes, so that the
// player can read what he is about to send before he sends it. Nothing is written.

#include <optional>
#include <string>

#include "core/document.h"

namespace vorda {

struct OutgoingMoves {
  std::string path;                   // where the file goes
  std::string text;                   // the exact bytes it writes
  std::optional<std::string> onDisk;  // the bytes of the file now at path; none when there is none to compare
  std::string diskProblem;            // why a file at path could not be compared; empty when there is none
};

// Files larger than this are not read for the comparison: no Moves file comes near it.
inline constexpr size_t kMaxComparedMovesFile = 4 * 1024 * 1024;

// The Moves file of the player's kingdom and the file now at path, or, with an empty path, where Save Moves writes.
OutgoingMoves outgoingMoves(const CVordaDoc& doc, const std::string& path = {});

}  // namespace vorda
