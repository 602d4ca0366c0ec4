#pragma once
// Loading the moderator's results text into the document's resultsLines, reshaped for the text views: each
// "Kingdom of " line becomes a banner line and a motto line, and the battle part's formation lines are joined and
// their drawn battle lines made of ':'.

#include <istream>
#include <string>
#include <string_view>

#include "core/line_list.h"

namespace vorda {

inline constexpr size_t kResultsLineMax = 1023;
// No moderator's text comes near this many lines; a file chosen by mistake stops here.
inline constexpr size_t kResultsMaxLines = 200000;

// Reads the results text and returns its reshaped lines, at most kResultsMaxLines of them.
LineList loadResultsText(std::istream& in);
// The same for the bytes of the file, read in place.
LineList loadResultsText(std::string_view bytes);

// The player's motto, centred in quotes, as line 8 (the ninth) of the results text.
void placeMottoLine(LineList& lines, const std::string& motto);

}  // namespace vorda
