#include "orders/moves_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorda {
namespace {

// Runs one read per letter of ops and writes down what each gave: c character, n number, l line, s line of at
// most three characters, e skip to the line end, k skip the label, o skip one, x stop. A read that finds nothing
// writes "-"; a line ends in "+'" when it had its line end, in "'" when it had none. "|E" follows the read that
// ended the reading.
std::string trace(std::string_view bytes, std::string_view ops) {
  MovesTokens tokens(bytes);
  std::string out;
  auto shown = [](char c) {
    return c == '\n' ? std::string("\\n") : (c == '\r' ? std::string("\\r") : std::string(1, c));
  };
  for (const char op : ops) {
    if (!out.empty()) out += ' ';
    switch (op) {
      case 'c': {
        const std::optional<char> c = tokens.character();
        out += c ? shown(*c) : "-";
        break;
      }
      case 'n': {
        const std::optional<int32_t> n = tokens.number();
        out += n ? std::to_string(*n) : "-";
        break;
      }
      case 'l':
      case 's': {
        bool ended = false;
        const std::optional<std::string_view> line = tokens.line(op == 's' ? 3 : 254, &ended);
        if (!line) {
          out += "-";
          break;
        }
        for (const char c : *line) out += shown(c);
        out += ended ? "+" : "";
        out += "'";
        break;
      }
      case 'e':
        tokens.skipToLineEnd();
        out += "e";
        break;
      case 'k':
        tokens.skipLabel();
        out += "k";
        break;
      case 'o':
        tokens.skipOne();
        out += "o";
        break;
      case 'x':
        tokens.stop();
        out += "x";
        break;
      default:
        ADD_FAILURE() << op;
    }
    if (tokens.ended() && out.find("|E") == std::string::npos) out += "|E";
  }
  return out;
}

TEST(MovesTokens, ReadTheFileAsDosTextModeDoes) {
  struct Case {
    std::string_view bytes;
    std::string_view ops;
    std::string_view expected;
  };
  const Case cases[] = {
      // CR LF is one line end; a CR alone is a character; Ctrl-Z ends the file.
      {"a\r\nb", "cccc", "a \\n b -|E"},
      {"a\rb\r", "cccc", "a \\r b \\r"},
      {"\r\r\n", "cc", "\\r \\n"},
      {"ab\x1A"
       "cd",
       "ccc", "a b -|E"},
      {"\x1A", "c", "-|E"},
      {"", "nlc", "-|E - -"},
      // A read after the end finds nothing, and so does every read after stop().
      {"12 34 ", "xnc", "x|E - -"},
      {"a", "cc", "a -|E"},
      // Numbers: separators before are passed over, the one after is consumed.
      {"  12 -7\t3\n", "nnnc", "12 -7 3 -|E"},
      {"12\r\n34 ", "nn", "12 34"},
      {"12", "n", "-|E"},
      {"-", "n", "-|E"},
      {"12\x1A", "n", "-|E"},
      {"3x4 x12 - --5 12\r ", "nnnnn", "3 0 0 0 12"},
      {"4294967297 -2147483648 99999999999 ", "nnn", "1 -2147483648 1215752191"},
      // The line end after a number is not skipped twice.
      {"12\nrest\nnext\n", "nel", "12 e rest+'"},
      {"12 rest\nnext\n", "nel", "12 e next+'"},
      {"12\r\nrest\r\n", "nel", "12 e rest+'"},
      {"rest", "e", "e|E"},
      {"a\rb\nc", "el", "e c'|E"},
      {"\nx\n", "cel", "\\n e x+'"},
      {"", "el", "e|E -"},
      // Lines: their line ends are dropped, a long one is cut and still consumed whole.
      {"abc\r\ndef", "lll", "abc+' def'|E -"},
      {"abcdef\r\nxy\r\n", "ss", "abc+' xy+'"},
      {"\r\n\n", "lll", "+' +' -|E"},
      {"a\rb\n", "l", "a\\rb+'"},
      {"a\r\r\nb", "ll", "a\\r+' b'|E"},
      {"ab\r", "le", "ab\\r'|E e"},
      {"ab\x1A"
       "cd\n",
       "l", "ab'|E"},
      {"line\nnext\n", "le", "line+' e"},
      {"line", "ll", "line'|E -"},
      // Labels and the blank that begins a line.
      {" P0 : 5 ", "okn", "o k 5"},
      {"no label", "kc", "k|E -"},
      {"xy\r\n", "ooo", "o o o"},
      {"ab\r\n", "kel", "k|E e -"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trace(c.bytes, c.ops), c.expected) << '"' << c.bytes << "\" " << c.ops;
  }
}

}  // namespace
}  // namespace vorda
