#pragma once
// A line diff of two texts: which lines the new text keeps, drops and adds, in reading order. It is used to show
// what a file about to be written changes against the one on disk, so it must stay quick on any file the player
// may have put there: where the changed middle of two long texts is too big for an exact diff, the old lines are
// shown removed and the new ones added, which is still a true account of the change.

#include <string>
#include <string_view>
#include <vector>

namespace vorda {

// The lines of a text: LF ends a line, a CR before it is dropped, a last line without a line end counts.
std::vector<std::string> splitTextLines(std::string_view text);

enum class DiffMark { Same, Added, Removed };

struct DiffLine {
  DiffMark mark = DiffMark::Same;
  std::string text;
};

// Every line of both texts once: kept lines as Same, the others as Removed (from before) or Added (in after),
// the removed lines of a change before the added ones.
std::vector<DiffLine> diffLines(const std::vector<std::string>& before, const std::vector<std::string>& after);

// Whether the diff holds a changed line.
bool hasChanges(const std::vector<DiffLine>& diff);

// The diff for reading: each changed line marked "+ " or "- ", with up to `context` kept lines ("  ") around each
// change and a line "..." where kept lines are left out. No change gives no lines.
std::vector<std::string> diffText(const std::vector<DiffLine>& diff, int context = 2);

}  // namespace vorda
