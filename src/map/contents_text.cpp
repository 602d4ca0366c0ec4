/*
 * Composes the text of what stands in a province and cuts it into short lines. The pieces are
 * appended in a fixed order, separated by blanks, while tag bits are gathered beside them. The
 * first character of a piece tells its kind; the hit test and the label marking read it back, so
 * letters and separators changed here must be changed there too.
 */
#include "map/contents_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "map/hex_geometry.h"
#include "map/province_lines.h"

namespace vorda {

namespace {

// Adds a piece, with a blank before it unless the text is still empty.
void addPiece(std::string& text, const std::string& piece) {
  if (!text.empty()) text += ' ';
  text += piece;
}

bool standsAt(const CVordaDoc& doc, int k, int col, int row) { return doc.charCol[k] == col && doc.charRow[k] == row; }

// Runs of the same type as "%d%s" (count, code), or the bare code when alone, without separators.
std::string armyGroups(const CVordaDoc& doc, const std::vector<int>& armies) {
  std::string text;
  // Only neighbours in the list are merged: types 3, 3, 5, 3 give three groups, the first with a
  // count of 2. A type outside the table adds no code, but a run of them still adds its count.
  for (size_t i = 0; i < armies.size();) {
    const int type = doc.armyType[armies[i]];
    size_t end = i + 1;
    while (end < armies.size() && doc.armyType[armies[end]] == type) ++end;
    const std::string code = type >= 0 && type < kArmyTypeCount ? armyTypeCode[type] : "";
    const int count = static_cast<int>(end - i);
    text += count > 1 ? cformat("%d%s", count, code.c_str()) : code;
    i = end;
  }
  return text;
}

std::vector<int> listedArmies(const CVordaDoc& doc, auto&& wanted) {
  std::vector<int> armies;
  const int count = std::clamp<int>(doc.armyListCount, 0, kArmySlots);
  for (int i = 0; i < count; ++i) {
    const int a = doc.armyList[i];
    if (a >= 0 && a < kArmySlots && wanted(a)) armies.push_back(a);
  }
  return armies;
}

// The kingdom shown after a character's number: one other than its own (kings) and the player's.
bool showsKingdom(const CVordaDoc& doc, int k, int kingdom) {
  return kingdom < doc.kingdomCount() && kingdom != k && kingdom != doc.playerKingdom;
}

void addRouteMarks(std::string& text, const CVordaDoc& doc, const MapView& view, int col, int row) {
  const int n = std::min<int>(view.routeLength, kRouteCapacity);
  if (n <= 0) return;
  const auto at = [&](int i) { return view.routeCols[i] == col && view.routeRows[i] == row; };
  // The end mark appears only when the route stops short of its phases. With 6 phases and a length
  // of 4, character 12 gets "<<< L12_After_3 >>>" at position 3, followed by "<3>" from the loop
  // below. Position 0 gets no numbered mark.
  if (n < routePhaseCount(doc, view.routeCharacter) && at(n - 1)) {
    addPiece(text, cformat("<<< L%d_After_%d >>>", view.routeCharacter, n - 1));
  }
  for (int i = 1; i < n; ++i) {
    if (at(i)) addPiece(text, cformat("<%d>", i));
  }
}

bool isMyCharacter(const CVordaDoc& doc, int k) {
  const auto end = doc.myCharacters.begin() + doc.myCharacterCount;
  return std::find(doc.myCharacters.begin(), end, k) != end;
}

void addMyCharacters(ProvinceContents& out, const CVordaDoc& doc, int col, int row) {
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    const int k = doc.myCharacters[i];
    if (!standsAt(doc, k, col, row)) continue;
    std::string piece = cformat("L%d", k);
    const int kingdom = kingdomOfCharacter(doc, k);
    if (showsKingdom(doc, k, kingdom)) piece += cformat(":%d", kingdom);
    // Armies are matched by commander alone; their own column and row are not compared.
    const auto commanded = listedArmies(doc, [&](int a) { return doc.armyCommander[a] == k; });
    if (!commanded.empty()) piece += "=" + armyGroups(doc, commanded);
    addPiece(out.text, piece);
    out.tags |= kTagLeader;
  }
}

void addLeaderlessArmies(ProvinceContents& out, const CVordaDoc& doc, int col, int row) {
  const auto here = [&](int a) {
    // Any commander number from kNoCharacter upward means the army has no leader.
    return doc.armyCommander[a] >= kNoCharacter && doc.armyCol[a] == col && doc.armyRow[a] == row;
  };
  const auto garrison = listedArmies(doc, [&](int a) { return here(a) && doc.armyKind[a] != kMercenary; });
  const auto mercenaries = listedArmies(doc, [&](int a) { return here(a) && doc.armyKind[a] == kMercenary; });
  if (!garrison.empty()) addPiece(out.text, "G=" + armyGroups(doc, garrison));
  if (!mercenaries.empty()) {
    addPiece(out.text, "M=" + armyGroups(doc, mercenaries));
    out.tags |= kTagMercenary;
  }
}

void addOtherCharacters(ProvinceContents& out, const CVordaDoc& doc, int col, int row) {
  // When the ruler line is shown, the character whose number equals the owner's is left out here.
  // The value -1 matches nobody, as k starts at 0.
  const int ruler = showsRuler(doc, col, row) ? doc.provinceOwner[col][row] : -1;
  const int limit = std::clamp<int>(doc.maxCharacters, 0, kCharacterSlots);
  for (int k = 0; k < limit; ++k) {
    if (!standsAt(doc, k, col, row) || k == ruler || isMyCharacter(doc, k)) continue;
    const int kingdom = kingdomOfCharacter(doc, k);
    if (kingdom == doc.playerKingdom) continue;
    const bool dead = doc.charStatus[k] == 0;
    std::string piece = cformat(dead ? "h%d" : "H%d", k);
    if (!dead && showsKingdom(doc, k, kingdom)) piece += cformat(":%d", kingdom);
    addPiece(out.text, piece);
    out.tags |= kTagHero;
  }
}

void addFeatures(std::string& text, const CVordaDoc& doc, int col, int row) {
  for (int i = 0; i < doc.knownFeatureCount; ++i) {
    const int f = doc.knownFeatures[i];
    if (f >= kFeatureSlots || doc.featureCol[f] != col || doc.featureRow[f] != row) continue;
    addPiece(text, cformat(doc.featureMonster[f] == kNoMonster ? "f%d" : "F%d", f));
  }
}

}  // namespace

int routePhaseCount(const CVordaDoc& doc, int character) {
  // Turn 1 gives 2, turn 5 gives 4 and turn 8 gives 5; from turn 9 on it is 6 as for the others.
  if (character == doc.characterCount() && doc.turnNumber() <= 8) return (doc.turnNumber() + 1) / 2 + 1;
  return 6;
}

ProvinceContents provinceContents(const CVordaDoc& doc, const MapView& view, int col, int row, bool printing) {
  ProvinceContents out;
  // Route marks go in first because the splitter and the label drawing recognise the end mark only
  // at the start of a text. An unexplored province returns with these marks alone and no tags.
  if (!printing) addRouteMarks(out.text, doc, view, col, row);
  if (isEmptyProvince(doc, col, row)) return out;
  addMyCharacters(out, doc, col, row);
  addLeaderlessArmies(out, doc, col, row);
  addOtherCharacters(out, doc, col, row);
  addFeatures(out.text, doc, col, row);
  return out;
}

std::vector<std::string> splitContentsLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t end = 0;
    const size_t close = rest.find(">>>");
    // The end mark is taken whole, whatever its length, so that it can be inverted as one line.
    if (rest.starts_with("<<< ") && close != std::string_view::npos) {
      end = close + 3;
    } else if (rest.size() < 20) {
      end = rest.size();
    } else {
      end = 10;
      bool found = false;
      // Looks backward from index 19 for a blank or "=", and breaks before it. "L12:3=4AB2CD H7:5
      // f31" has 21 characters and a blank at 17, so it gives "L12:3=4AB2CD H7:5" and "f31". An
      // "=" stays and opens the next line; a blank is dropped below.
      for (size_t i = 19; i >= 10 && !found; --i) {
        if (rest[i] == ' ' || rest[i] == '=') end = i, found = true;
      }
      // Without such a separator the break goes before the last digit in reach, and failing that
      // at 10. The end is thus at least 10, which keeps the loop moving.
      for (size_t i = 19; i >= 11 && !found; --i) {
        if (std::isdigit(static_cast<unsigned char>(rest[i]))) end = i, found = true;
      }
    }
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  return lines;
}

}  // namespace vorda
