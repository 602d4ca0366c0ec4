/*
 * Fills a heraldry record from its text form, line by line. Both public overloads only wrap their
 * input in a TextLineReader and share readLines, where a line's position alone decides which part
 * of the record it sets. Parts are written as their lines arrive, so input that ends early leaves
 * a mix of new and old content.
 */
#include "reports/heraldry_text.h"

#include <string>

#include "core/text_lines.h"

namespace vorda {

namespace {

constexpr std::size_t kMaxLine = 255;
constexpr int kBandPatternBytes = 28;

char charAt(const std::string& line, std::size_t i) { return i < line.size() ? line[i] : '\0'; }

// Byte i of a line: the two characters after the skipped pair and the 2i before them.
uint8_t byteAt(const std::string& line, int i) {
  // For i = 0 the characters at 2 and 3 are used: "4?" gives 4 and 15, so 0x4F. Letters don't work
  // as hexadecimal digits here, since "A" gives 1.
  const std::size_t at = 2 + 2 * static_cast<std::size_t>(i);
  return static_cast<uint8_t>(((charAt(line, at) & 0x0F) << 4) | (charAt(line, at + 1) & 0x0F));
}

void readBand(HeraldryRecord& record, int band, const std::string& line) {
  // heraldryBandByte steps over the band's bytes 14 and 15, so value 14 of the line goes to byte
  // 16 and the two unused bytes keep what they held.
  for (int y = 0; y < kBandPatternBytes; ++y) record[heraldryBandByte(band, y)] = byteAt(line, y);
}

void readColours(HeraldryRecord& record, const std::string& line) {
  for (int q = 0; q < 4; ++q) {
    // The line gives field colours first while the record stores charge colours first, hence the
    // crossed offsets.
    record[kHeraldryField + q] = byteAt(line, q);
    record[kHeraldryCharge + q] = byteAt(line, 4 + q);
  }
}

void readMotto(HeraldryRecord& record, const std::string& line) {
  // The motto is a C string: a NUL inside the line ends it.
  std::string motto = line.size() > 2 ? std::string(line.c_str() + 2) : std::string();
  // One full stop goes, so "Honour.." keeps one. It is removed before setHeraldryMotto cuts to 60
  // characters and so doesn't use up room.
  if (!motto.empty() && motto.back() == '.') motto.pop_back();
  setHeraldryMotto(record, motto);
}

void readLines(HeraldryRecord& record, TextLineReader& reader) {
  std::string line;
  // The count is tested before the read, so no eighth line is taken from the reader.
  for (int n = 0; n < 7 && reader.next(line, kMaxLine); ++n) {
    if (reader.lineHoldsCarriageReturn()) removeCarriageReturns(line);
    if (n < kHeraldryBands) {
      readBand(record, n, line);
    } else if (n == 4) {
      readColours(record, line);
    } else if (n == 5) {
      // A line shorter than three characters yields NUL here, which isn't a space, so the flag
      // becomes 1.
      record[kHeraldryBaseFlag] = charAt(line, 2) != ' ' ? 1 : 0;
    } else {
      readMotto(record, line);
    }
  }
}

}  // namespace

void readHeraldryText(HeraldryRecord& record, std::istream& in) {
  TextLineReader reader(in);
  readLines(record, reader);
}

void readHeraldryText(HeraldryRecord& record, std::string_view bytes) {
  TextLineReader reader(bytes);
  readLines(record, reader);
}

}  // namespace vorda
