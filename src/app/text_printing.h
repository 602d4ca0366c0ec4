#pragma once
// Printing a text view: as many lines a page as the print font allows, in two columns when an 80-character line
// takes less than half the page width.

#include <string>
#include <vector>

class QPrinter;

namespace vorda::app {

struct TextPageLayout {
  int linesPerColumn = 1;
  int columns = 1;
  int linesPerPage = 1;
  int pageCount = 0;
};

// pageHeight, pageWidth and sampleWidth (the width of an 80-character line) in printer units. A page always holds
// at least one line, so a very large font still prints every line.
TextPageLayout textPageLayout(int lineCount, int pageHeight, int pageWidth, int fontHeight, int sampleWidth);

// The font height of the printout: the screen height times the text scale, rounded.
int printFontHeight(int screenFontHeight, double textScale);

// Prints the lines, each cut to 82 characters, in Courier New of the given height.
void printTextLines(QPrinter& printer, const std::vector<std::string>& lines, int fontHeight);

}  // namespace vorda::app
