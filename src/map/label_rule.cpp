/*
 * Writes a centred text and then inverts boxes over parts of it, finding their places by measuring
 * the text in front of them. The caller must have selected the font beforehand, as both the
 * centring and the boxes depend on it.
 */
#include "map/label_rule.h"

#include <cctype>
#include <string>

#include "core/cformat.h"

namespace vorda {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The first piece that is the letter and the number, not followed by another digit; npos when there is none.
size_t findToken(std::string_view text, char letter, int character) {
  const std::string token = cformat("%c%d", letter, character);
  for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, at + 1)) {
    const size_t after = at + token.size();
    const bool pieceStart = at == 0 || text[at - 1] == ' ';
    // For character 1 in "L12 L1:3", the match at 0 fails because a digit follows, and the one at
    // 4 is taken.
    if (pieceStart && (after == text.size() || !isDigit(text[after]))) return at;
  }
  return std::string_view::npos;
}

// Inverts the part of the text from `at` for `length` characters, within the rows of the whole text's box.
void invertPart(Canvas& canvas, std::string_view text, const Rect& box, size_t at, size_t length) {
  // The box starts one unit left of the text, hence the 1 added back.
  const int left = box.left + canvas.textExtent(text.substr(0, at)).width + 1;
  const int width = canvas.textExtent(text.substr(at, length)).width;
  canvas.invertRect({left, box.top, left + width, box.bottom});
}

void invertHighlight(Canvas& canvas, std::string_view text, const Rect& box, int character) {
  for (const char letter : {'L', 'H', 'h'}) {
    const size_t at = findToken(text, letter, character);
    if (at == std::string_view::npos) continue;
    size_t end = at + 1;
    while (end < text.size() && isDigit(text[end])) ++end;
    // Only the letter and its number are covered, not a kingdom or armies behind them.
    invertPart(canvas, text, box, at, end - at);
    return;
  }
}

}  // namespace

void drawLabel(Canvas& canvas, std::string_view text, int centreX, int top, const LabelMarks& marks) {
  if (text.empty()) return;
  const TextSize size = canvas.textExtent(text);
  const int left = centreX - size.width / 2;
  canvas.textOut({left, top}, text);
  const Rect box{left - 1, top + 1, left + size.width + 1, top + size.height};
  // Returning here matters: inverting a part again would turn it back to normal.
  if (marks.invertWhole || text.starts_with("<<< ")) {
    canvas.invertRect(box);
    return;
  }
  for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) break;
    invertPart(canvas, text, box, open, close - open + 1);
    // The search resumes behind the closed mark; a "<" without ">" ends it.
    open = close;
  }
  if (marks.highlightCharacter != kNoCharacter) invertHighlight(canvas, text, box, marks.highlightCharacter);
}

}  // namespace vorda
