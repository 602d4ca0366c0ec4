#include "files/results_text.h"

#include <cctype>
#include <string_view>

#include "core/cformat.h"
#include "core/text_lines.h"

namespace vorda {

namespace {

constexpr std::string_view kAttacking = "ATTACKING ARMY";
constexpr std::string_view kDefending = "DEFENDING ARMY";
constexpr std::string_view kArmy = "ARMY";

struct BattleHeadings {
  bool attacking = false;
  bool defending = false;
};

// Every line is searched for the battle's headings. Both end in "ARMY", which few lines hold: that word is looked
// for once, and the words before it compared only where it stands.
BattleHeadings battleHeadings(std::string_view line) {
  BattleHeadings found;
  for (size_t at = line.find(kArmy); at != std::string_view::npos; at = line.find(kArmy, at + 1)) {
    const std::string_view upToIt = line.substr(0, at + kArmy.size());
    found.attacking = found.attacking || upToIt.ends_with(kAttacking);
    found.defending = found.defending || upToIt.ends_with(kDefending);
  }
  return found;
}

bool startsWithDigit(std::string_view line) {
  const size_t at = line.find_first_not_of(' ');
  return at != std::string_view::npos && std::isdigit(static_cast<unsigned char>(line[at]));
}

// A drawn battle line: groups of three equal characters two blanks apart after the leading blanks.
bool isDrawnLine(std::string_view line) {
  if (line.empty() || line[0] != ' ') return false;
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  const std::string_view s = line.substr(start);
  return s.size() >= 9 && s[0] == s[1] && s[1] == s[2] && s[5] == s[6] && s[6] == s[7] && s[8] == ' ';
}

class ResultsReshaper {
 public:
  explicit ResultsReshaper(std::istream& in) : reader_(in) {}
  // The kept lines hold no more characters than the text, bar the few banner lines; a line kept for every 40
  // characters spares the table most of its regrowth.
  explicit ResultsReshaper(std::string_view bytes) : reader_(bytes) { lines_.reserve(bytes.size() / 40, bytes.size()); }

  LineList run() {
    std::string_view line;
    while (lines_.size() < kResultsMaxLines && readLine(line)) reshape(line);
    if (lines_.size() > kResultsMaxLines) lines_.resize(kResultsMaxLines);
    return std::move(lines_);
  }

 private:
  // The line stands in the text read in place, or in the reader or withoutCr_ until the next line is read.
  bool readLine(std::string_view& line) {
    if (!reader_.next(line, kResultsLineMax)) return false;
    if (reader_.lineHoldsCarriageReturn()) {
      withoutCr_.assign(line);
      removeCarriageReturns(withoutCr_);
      line = withoutCr_;
    }
    return true;
  }

  void reshape(std::string_view line) {
    if (line.starts_with("Kingdom of ")) {
      const std::string name(line);
      lines_.push_back(cformat("       %s", name.c_str()));
      lines_.push_back(cformat("       Motto for %s", name.c_str()));
      return;
    }
    const BattleHeadings headings = battleHeadings(line);
    if (headings.attacking) battle_ = true;
    if (headings.defending) battle_ = false;
    if (!battle_) {
      joining_ = false;
      lines_.push_back(line);
    } else if (joining_) {
      joinWithNext(line, false);
    } else if (startsWithDigit(line)) {
      joinWithNext(line, true);
    } else {
      addFormationLine(line);
    }
  }

  // In the battle part a unit's line may run on into the next one; once two numbered lines have been joined,
  // every following line is joined with the one after it.
  void joinWithNext(std::string_view first, bool onlyWhenNumbered) {
    // Reading the next line may reuse the characters of this one.
    joined_.assign(first);
    std::string_view next;
    if (!readLine(next)) {
      addFormationLine(joined_);
      return;
    }
    if (battleHeadings(next).defending) battle_ = false;
    if (onlyWhenNumbered && !startsWithDigit(next)) {
      addFormationLine(joined_);
      addFormationLine(next);
      return;
    }
    if (onlyWhenNumbered) joining_ = true;
    // A joined line must stay below 1024 characters; a longer pair stays two lines so that nothing is lost.
    if (joined_.size() + next.size() + 1 < 1024) {
      joined_ += next;
      addFormationLine(joined_);
    } else {
      addFormationLine(joined_);
      addFormationLine(next);
    }
  }

  void addFormationLine(std::string_view line) {
    if (!isDrawnLine(line)) {
      lines_.push_back(line);
      return;
    }
    std::string drawn(line);
    for (char& c : drawn) {
      if (c != ' ' && !std::isalnum(static_cast<unsigned char>(c))) c = ':';
    }
    lines_.push_back(drawn);
  }

  TextLineReader reader_;
  std::string withoutCr_;
  std::string joined_;
  LineList lines_;
  bool battle_ = false;
  bool joining_ = false;
};

}  // namespace

LineList loadResultsText(std::istream& in) { return ResultsReshaper(in).run(); }

LineList loadResultsText(std::string_view bytes) { return ResultsReshaper(bytes).run(); }

void placeMottoLine(LineList& lines, const std::string& motto) {
  const int n = static_cast<int>(motto.size()) + 2;
  const int blanks = (72 - n) / 2;
  std::string line(blanks > 0 ? static_cast<size_t>(blanks) : 0, ' ');
  line += '"' + motto + '"';
  if (lines.size() < 9) lines.resize(9);
  lines.replace(8, line);
}

}  // namespace vorda
