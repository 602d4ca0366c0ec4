#pragma once
// The heraldry text file (.HER): a kingdom's heraldry written as seven lines of text, each beginning with two
// characters that are skipped. A byte is two characters, the low four bits of each giving four bits of the byte, so
// "0".."9" and ":".."?" act as the hexadecimal digits 0..15.
//   lines 1-4  the device bands 0..3, 28 bytes each (pattern rows 0..27)
//   line 5     eight bytes: the field colours of the four quarters, then their charge colours
//   line 6     the base flag: 1 unless the line's third character is a space
//   line 7     the motto; a final "." is dropped
// The kingdom's own file lies beside the turn file; the default device files lie in the heraldry directory.

#include <istream>
#include <string_view>

#include "reports/heraldry_record.h"

namespace vorda {

// Fills the record from the file. A shorter file leaves the parts it does not reach as they were; characters beyond
// a line's end count as NUL.
void readHeraldryText(HeraldryRecord& record, std::istream& in);
// The same from the file's bytes, read in place.
void readHeraldryText(HeraldryRecord& record, std::string_view bytes);

}  // namespace vorda
