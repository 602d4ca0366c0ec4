/*
 * Feeds hand-written result lines to readResultsFacts and checks which document fields it sets.
 * offerLine lays out a hero offer in fixed columns, and docWith puts lines into a new document and
 * runs the reader on it. Tests that need a known value in a field beforehand build the document
 * themselves, since the value must be there before the reader runs.
 */
#include "reports/results_facts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vorda {
namespace {

// A hero offer as the moderator writes it: " a " stands in columns 43-45, the description follows.
std::string offerLine(const std::string& lead, const std::string& description) {
  std::string line = lead;
  // Cuts a longer lead as well as padding a shorter one, so the description starts at column 46:
  // "Gorm (12) is" has 12 characters and gets 31 spaces.
  line.resize(43, ' ');
  line += " a " + description;
  if (line.size() < 60) line.resize(60, ' ');
  return line;
}

std::unique_ptr<CVordaDoc> docWith(LineList lines) {
  auto doc = std::make_unique<CVordaDoc>();
  doc->resultsLines = std::move(lines);
  readResultsFacts(*doc);
  return doc;
}

TEST(ResultsFacts, TreasuryFiguresComeFromShortLinesOnly) {
  struct Case {
    const char* line;
    int16_t gold, revenues, expenses;
  };
  // The last row has its figure at column 21 like the first, but its label starts at column 1
  // instead of 2, and the line is passed over.
  const Case cases[] = {
      {"  Gold in treasury:  1234", 1234, 7, 7},         // 25 characters
      {"  Gold in treasury:  1234          ", 7, 7, 7},  // 35 characters: not a figure
      {"  Expected Revenues: 250", 7, 250, 7},
      {"  Expected Expenses: -45", 7, 7, -45},
      {"  Expected Expenses:  ", 7, 7, 0},    // no digits reads as 0 and is stored
      {"  Gold in treasury: 12", 2, 7, 7},    // column 20 is not part of the number
      {"  Gold in treasury:xx99", 99, 7, 7},  // the number is read from column 21
      {" Gold in treasury:   1234", 7, 7, 7},
  };
  for (const Case& c : cases) {
    auto doc = std::make_unique<CVordaDoc>();
    // 7 marks a field the reader left alone, which keeps it apart from the 0 stored for a line
    // without digits.
    doc->treasuryGold = doc->expectedRevenues = doc->expectedExpenses = 7;
    doc->resultsLines = {c.line};
    readResultsFacts(*doc);
    EXPECT_EQ(doc->treasuryGold, c.gold) << c.line;
    EXPECT_EQ(doc->expectedRevenues, c.revenues) << c.line;
    EXPECT_EQ(doc->expectedExpenses, c.expenses) << c.line;
  }
}

TEST(ResultsFacts, HeroOfferSetsSkillRaceAndPay) {
  auto doc = docWith({
      offerLine("We hear that Grimbold (42) of the north is", "Dwarf famous for Meleeing, and more besides"),
      "  (who, we hear, desires to enter thy Majesty's service for  35 gold)",
  });
  // The number in brackets picks the character, the ability picks the second index and the fame
  // phrase gives the value: "famous for" stores 2, "worshipped for" 6 and "revered for" 5 in these
  // tests.
  EXPECT_EQ(doc->charSkill[42][4], 2);
  EXPECT_EQ(doc->charRace[42], 2);
  EXPECT_EQ(doc->charHirePrice[42], 35);
}

TEST(ResultsFacts, OfferWithoutServiceLineKeepsThePay) {
  auto doc = std::make_unique<CVordaDoc>();
  // Set before reading, so that 11 afterwards shows the pay was not overwritten, while skill and
  // race are still taken from the offer.
  doc->charHirePrice[9] = 11;
  doc->resultsLines = {offerLine("Rumour has Ysolde (9) as", "Elf worshipped for Illusions, it is said"),
                       "  (who will not serve thee)"};
  readResultsFacts(*doc);
  EXPECT_EQ(doc->charSkill[9][9], 6);
  EXPECT_EQ(doc->charRace[9], 1);
  EXPECT_EQ(doc->charHirePrice[9], 11);
}

TEST(ResultsFacts, OffersThatDoNotMatchChangeNothing) {
  const std::string cases[] = {
      offerLine("Nobody here is", "Human famous for Tactics and nothing else at all"),   // no "("
      offerLine("Gorm (12) is", "Troll famous for Tactics and nothing else at all"),     // race not offered
      offerLine("Gorm (12) is", "Human notorious for Tactics and nothing else at all"),  // no fame phrase
      offerLine("Gorm (12) is", "Human famous for Cooking and nothing else at all"),     // no ability
      offerLine("Gorm (300) is", "Human famous for Tactics and nothing else at all"),    // no such character
      offerLine("Gorm (12) is", "Human famous for Tactics").substr(0, 59),               // too short
  };
  for (const std::string& line : cases) {
    // A new document for each line keeps one case from affecting the next.
    auto doc = docWith({line});
    EXPECT_EQ(doc->charSkill[12][0], 0) << line;
    EXPECT_EQ(doc->charRace[12], 0) << line;
  }
}

TEST(ResultsFacts, NoneIsAnAbilityAndTheLastLineNeedsNoSuccessor) {
  // The offer is the only line, so the reader has to manage without a following line to take the
  // pay from.
  auto doc = docWith({offerLine("Old Tam (77) is", "Orc revered for None of the usual things")});
  EXPECT_EQ(doc->charSkill[77][15], 5);
  EXPECT_EQ(doc->charRace[77], 3);
}

}  // namespace
}  // namespace vorda
