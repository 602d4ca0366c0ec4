/*
 * Finds the text reports beside a turn file and takes from them the notes on one kingdom's
 * characters. A report is read once from top to bottom: ReportReader remembers its place between
 * lines, where a line may move that place or, inside the wanted section, add a note to the
 * sighting table. Characters are recognised by name alone, using the names of the latest document.
 */
#include "files/intelligence_report.h"

#include <climits>
#include <string>
#include <vector>

#include "core/cformat.h"
#include "core/file_lookup.h"
#include "core/text_lines.h"
#include "files/game_file_names.h"

namespace vorda {

std::string intelligenceReportName(const CVordaDoc& doc, int n) {
  return cformat("SE%dt%d.K%d", doc.gameNumber(), doc.turnNumber() - 1, n);
}

std::optional<std::string> findIntelligenceReport(const CVordaDoc& doc, int n) {
  const std::string directory = splitGameFileName(doc.pathName).directory;
  const std::optional<std::string> found = findFileIgnoringCase(directory, intelligenceReportName(doc, n));
  if (!found) return std::nullopt;
  // The directory is joined as it stands, so it has to end with its own separator.
  return directory + *found;
}

namespace {

// Each phrase holds one comma, followed by a space; examineOwnLine relies on this to find where
// the subject starts.
constexpr const char* kSeasonPhrases[] = {"  In spring, ", "  In early summer, ", "  In late summer, ", "  In fall, ",
                                          "  In early winter, "};

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The number at text the way C's atoi reads it, held to the range of a long instead of overflowing.
long atoiNumber(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    const int digit = *text - '0';
    // Tests before multiplying, since the product itself could overflow. With a 32-bit long,
    // 214748364 followed by 7 still fits exactly, while 8 gives LONG_MAX, which further digits
    // leave unchanged.
    value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
  }
  return negative ? -value : value;
}

// A line that opens kingdom k's section: "Kingdom of" with k's number after the line's first "(#".
bool opensSection(const std::string& line, int k) {
  if (!startsWith(line, "Kingdom of")) return false;
  const size_t mark = line.find("(#");
  return mark != std::string::npos && atoiNumber(line.c_str() + mark + 2) == k;
}

bool startsWithSeason(const std::string& text) {
  for (const char* phrase : kSeasonPhrases) {
    if (startsWith(text, phrase)) return true;
  }
  return false;
}

class ReportReader {
 public:
  ReportReader(SightingTable& table, int k, int16_t turn, const CVordaDoc& latest) : table_(table), k_(k), turn_(turn) {
    for (size_t i = 0; i < table.size(); ++i) names_.push_back(slotText(latest.charName[i]));
  }

  void read(std::istream& in) {
    TextLineReader reader(in);
    std::string line;
    while (reader.next(line, kIntelligenceLineMax)) {
      // The line ends go because noteSubject adds its own "\r\n", one for each line noted.
      removeLineEnds(line);
      examine(line);
    }
  }

 private:
  enum class Place { BeforeReport, OtherSection, OwnSection };

  static void removeLineEnds(std::string& line) {
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
  }

  void examine(const std::string& line) {
    switch (place_) {
      case Place::BeforeReport:
        if (startsWith(line, "GENERAL INTELLIGENCE REPORT")) place_ = Place::OtherSection;
        return;
      case Place::OtherSection:
        if (opensSection(line, k_)) place_ = Place::OwnSection;
        return;
      case Place::OwnSection:
        examineOwnLine(line);
        return;
    }
  }

  // A source's line ("  From the court of ...: ...") is examined after its first colon.
  void examineOwnLine(const std::string& line) {
    std::string examined = line;
    if (startsWith(line, "  From ")) {
      const size_t colon = line.find(':');
      if (colon == std::string::npos) return;
      examined = line.substr(colon + 1);
    }
    if (startsWithSeason(examined)) {
      // In "  In fall, " the comma is at 9, so the subject starts at 11. The name is looked for
      // there, but the whole line is kept as the note, source included.
      noteSubject(examined.substr(examined.find(',') + 2), line);
    } else if (startsWith(line, "Kingdom of")) {
      // The next heading closes the section, unless it names kingdom k again.
      place_ = opensSection(line, k_) ? Place::OwnSection : Place::OtherSection;
    }
  }

  void noteSubject(const std::string& subject, const std::string& line) {
    for (size_t i = 0; i < table_.size(); ++i) {
      if (subject.compare(0, names_[i].size(), names_[i]) != 0) continue;
      Sighting& entry = table_[i];
      // A report of turn 5 leaves an entry of turn 6 alone and clears the notes of one at turn 4.
      // The entry then stands at 5, so later lines of that turn are added.
      if (entry.turn > turn_) continue;
      if (entry.turn < turn_) entry.notes.clear();
      entry.seen = true;
      entry.notes += line;
      entry.notes += "\r\n";
      entry.turn = static_cast<uint8_t>(turn_);
    }
  }

  SightingTable& table_;
  const int k_;
  const int16_t turn_;
  std::vector<std::string> names_;  // the characters' names in the latest document
  Place place_ = Place::BeforeReport;
};

}  // namespace

void readIntelligenceReport(SightingTable& table, std::istream& in, int k, int16_t turn, const CVordaDoc& latest) {
  ReportReader(table, k, turn, latest).read(in);
}

}  // namespace vorda
