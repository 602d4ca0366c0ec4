/*
 * Checks the auxiliary file, a comma-separated text that carries province knowledge from one
 * turn's document to another. The first tests work on strings: writeAuxInfo turns a document into
 * text, and readAuxInfo merges text into a document without overriding what the player knows
 * better. The later ones use a temporary folder and go through saveAuxInfo and mergeAuxInfo, which
 * find the file beside the turn and speak to the user through the host. auxLoaded links the two: a
 * document that has merged the file may save over it without being asked.
 */
#include "files/aux_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

using test::RecordingHost;

constexpr int kPlayer = 3;

// A game of 4 x 3 provinces seen by kingdom 3, every province unknown.
std::unique_ptr<CVordaDoc> makeMap() {
  auto doc = std::make_unique<CVordaDoc>();
  doc->playerKingdom = kPlayer;
  doc->gameNumber() = 7;
  doc->minCol() = 0;
  doc->maxCol() = 3;
  doc->minRow() = 0;
  doc->maxRow() = 2;
  // The whole table is filled, not just the 4 x 3 map, so a slot outside the bounds holds the same
  // placeholder. Race 7, owner 254 and army type 15 are written as empty fields, so a test sees in
  // the output what it set itself.
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      setSlotText(doc->provinceName[c][r], "?Province?");
      doc->provinceTerrain[c][r] = 6;
      doc->provinceRace[c][r] = 7;
      doc->provinceOwner[c][r] = 254;
      doc->provinceArmyType[c][r] = {15, 15};
    }
  }
  return doc;
}

// Sets a province in one call and narrows the numbers to the table's types. A tax of 0 or more is
// a level, while ~n holds the exact tax n, so ~9 is stored as -10.
void setProvince(CVordaDoc& d, int c, int r, const char* name, int terrain, int race, int owner, int tax,
                 std::array<int16_t, 2> types) {
  setSlotText(d.provinceName[c][r], name);
  d.provinceTerrain[c][r] = static_cast<int16_t>(terrain);
  d.provinceRace[c][r] = static_cast<int16_t>(race);
  d.provinceOwner[c][r] = static_cast<uint8_t>(owner);
  d.provinceTax[c][r] = static_cast<int8_t>(tax);
  d.provinceArmyType[c][r] = types;
}

std::string written(const CVordaDoc& doc) {
  std::ostringstream out;
  writeAuxInfo(doc, out);
  return out.str();
}

// ASSERT_TRUE needs a function that returns void. On failure it leaves just this helper, and the
// calling test runs on.
void readText(CVordaDoc& doc, const std::string& text) {
  std::istringstream in(text);
  ASSERT_TRUE(readAuxInfo(doc, in));
}

TEST(AuxFile, WritesEveryNamedProvinceRowByRow) {
  auto doc = makeMap();
  CVordaDoc& d = *doc;
  // Column and row are written from one, two digits each: column 1, row 0 becomes 0201. The
  // player's own tax is written as the plain number 12.
  setProvince(d, 1, 0, "Camelot", 3, 0, kPlayer, 12, {1, 5});
  // The comma and the carriage return would split the field or the line, so each is written as a
  // space.
  setProvince(d, 0, 1, "Mare, Nostrum\r", 5, 7, 255, 4, {14, 15});
  // Empty fields at the end of a line are dropped along with their commas, so this line stops
  // after the tax.
  setProvince(d, 2, 1, "Lyonesse", 0, 12, 254, ~9, {15, 15});
  // An empty field before a filled one keeps its comma, or Ax would be read as the first army
  // type. The tax of 14 has no level name and is left empty.
  setProvince(d, 3, 1, "Avalon", 1, 1, 9, 14, {15, 2});
  // Race 99 and army type 99 lie outside their tables and are written as empty fields.
  setProvince(d, 3, 2, "Carbonek", 4, 99, 8, 10, {99, 20});
  EXPECT_EQ(written(d),
            "#province_number,province_name,terrain,race,owner,tax,army_type_1,army_type_2\r\n"
            "0201,Camelot,Forest,Hum,3,12,Bo,LC\r\n"
            "0102,Mare  Nostrum ,Sea,,,Prosp,Fl\r\n"
            "0302,Lyonesse,Plain,Din,,9\r\n"
            "0402,Avalon,Desert,Elf,9,,,Ax\r\n"
            "0403,Carbonek,Mountain,,8,Rich,,Di\r\n");
}

// A tax as it stood before saving, and what the document holds after the written text is read
// again.
struct TaxCase {
  int8_t stored;
  int8_t readBack;
};

TEST(AuxFile, TaxesComeBackAsLevelsOrExactly) {
  // A level is saved as a word, so the number inside its band is lost: 0 to 2 come back as 1, 3 to
  // 6 as 3 and 7 to 10 as 7. Exact taxes such as ~25 survive unchanged.
  const TaxCase cases[] = {{0, 1}, {2, 1}, {3, 3}, {6, 3}, {7, 7}, {10, 7}, {~0, ~0}, {~25, ~25}, {11, 11}};
  for (const TaxCase& t : cases) {
    auto doc = makeMap();
    setProvince(*doc, 1, 1, "Somewhere", 0, 0, 5, t.stored, {15, 15});
    const std::string text = written(*doc);
    // 11 is a value no tax word gives, so it shows whether reading touched the member. An empty
    // tax field leaves it standing.
    doc->provinceTax[1][1] = 11;
    readText(*doc, text);
    EXPECT_EQ(doc->provinceTax[1][1], t.stored == 11 ? 11 : t.readBack) << int{t.stored};
  }
}

TEST(AuxFile, ReadingFillsInWhatTheTurnDidNotReport) {
  auto doc = makeMap();
  CVordaDoc& d = *doc;
  readText(d,
           "#province_number,province_name,terrain,race,owner,tax,army_type_1,army_type_2\r\n"
           "0101,Camelot,forest,ELVES,5,rich,Light Cavalry,bo\r\n"
           "  0201,Brisk,Desert,Human,x,Bad,Nothing,Ga\r\n"
           "0301,Shore,Sea\r\n"
           "no comma here\r\n"
           "0501,Off the map,Plain,,1,Poor\r\n"
           "0103,Fen,Swamp,Trolls,6,4,,Wh\n");
  EXPECT_EQ(d.auxLoaded, 1);
  EXPECT_EQ(slotText(d.provinceName[0][0]), "Camelot");
  // Words match without regard to case, and a race is recognised by its plural too: "ELVES" gives
  // race 1.
  EXPECT_EQ(d.provinceTerrain[0][0], 3);
  EXPECT_EQ(d.provinceRace[0][0], 1);
  EXPECT_EQ(d.provinceOwner[0][0], 5);
  EXPECT_EQ(d.provinceTax[0][0], 7);
  // An army type may be given by its full name or by its two-letter code, here "Light Cavalry" and
  // "bo".
  EXPECT_EQ(d.provinceArmyType[0][0], (std::array<int16_t, 2>{5, 1}));
  // Fields that name nothing leave the member as it was.
  EXPECT_EQ(slotText(d.provinceName[1][0]), "Brisk");
  EXPECT_EQ(d.provinceRace[1][0], 0);
  // "x" is no number, so the owner stays unknown instead of turning into kingdom 0.
  EXPECT_EQ(d.provinceOwner[1][0], 254);
  EXPECT_EQ(d.provinceTax[1][0], 0);
  EXPECT_EQ(d.provinceArmyType[1][0], (std::array<int16_t, 2>{15, 0}));
  // A line that ends after the terrain changes only the name and the terrain.
  EXPECT_EQ(slotText(d.provinceName[2][0]), "Shore");
  EXPECT_EQ(d.provinceTerrain[2][0], 5);
  EXPECT_EQ(d.provinceRace[2][0], 7);
  EXPECT_EQ(d.provinceArmyType[2][0], (std::array<int16_t, 2>{15, 15}));
  EXPECT_EQ(slotText(d.provinceName[0][2]), "Fen");
  EXPECT_EQ(d.provinceTerrain[0][2], 6);
  EXPECT_EQ(d.provinceRace[0][2], 10);
  // A number in the tax field is an exact tax and is stored as its complement, unlike the word
  // "rich" above, which became level 7.
  EXPECT_EQ(d.provinceTax[0][2], ~4);
  EXPECT_EQ(d.provinceArmyType[0][2], (std::array<int16_t, 2>{15, 13}));
}

TEST(AuxFile, ThePlayersOwnAndExploredProvincesKeepTheirKnowledge) {
  auto doc = makeMap();
  CVordaDoc& d = *doc;
  setProvince(d, 0, 0, "Home", 0, 0, kPlayer, 12, {1, 2});
  setProvince(d, 1, 0, "Scouted", 0, 0, 254, 2, {1, 2});
  // A province explored to some degree counts as known even though its owner is not. Its name,
  // terrain, race and army types stay, but owner and tax are still taken from the file.
  d.provinceExplored[1][0] = 50;
  readText(d,
           "0101,Other,Sea,Elf,5,Rich,Ga,Ga\r\n"
           "0201,Other,Sea,Elf,5,Rich,Ga,Ga\r\n");
  EXPECT_EQ(slotText(d.provinceName[0][0]), "Home");
  EXPECT_EQ(d.provinceTax[0][0], 12);
  EXPECT_EQ(d.provinceOwner[0][0], kPlayer);
  EXPECT_EQ(slotText(d.provinceName[1][0]), "Scouted");
  EXPECT_EQ(d.provinceTerrain[1][0], 0);
  EXPECT_EQ(d.provinceRace[1][0], 0);
  EXPECT_EQ(d.provinceArmyType[1][0], (std::array<int16_t, 2>{1, 2}));
  EXPECT_EQ(d.provinceOwner[1][0], 5);
  EXPECT_EQ(d.provinceTax[1][0], 7);
}

TEST(AuxFile, NumbersAreReadLikeC) {
  auto doc = makeMap();
  CVordaDoc& d = *doc;
  readText(d,
           "+0102x,A\r\n"
           "0202,B,,,300,200\r\n"
           "99999999999,C\r\n"
           "-0101,D\r\n");
  // The sign and the trailing x are tolerated: the number read is 102, so column 1, row 2, which
  // is index [0][1].
  EXPECT_EQ(slotText(d.provinceName[0][1]), "A");
  // The owner is kept in 8 bits, so 300 wraps to 44.
  EXPECT_EQ(d.provinceOwner[1][1], 300 - 256);
  // The exact tax 200 becomes ~200 = -201, which wraps to 55 in 8 bits.
  EXPECT_EQ(d.provinceTax[1][1], static_cast<int8_t>(-201));
  // Neither the overlong number nor the negative one may land on a province, least of all on 0101.
  EXPECT_EQ(slotText(d.provinceName[0][0]), "?Province?");
}

TEST(AuxFile, ALongNameKeepsThirtyCharacters) {
  auto doc = makeMap();
  readText(*doc, "0101," + std::string(40, 'n') + ",Plain\r\n");
  EXPECT_EQ(slotText(doc->provinceName[0][0]), std::string(30, 'n'));
}

// Saving the same knowledge again and reading it back gives the same document: the file reproduces what it
// gave, whatever the province tables held before.
TEST(AuxFile, SavingAndReadingBackTwiceGivesTheSameDocument) {
  // The fixed seed repeats the same documents on every run with the same library, so a failing
  // round can be run again.
  std::mt19937 random(20261218);
  auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  // Names that are awkward in a text file: commas, line ends, Ctrl-Z, outer spaces and nothing at
  // all. The pick below must keep to the last index, 6.
  const char* const names[] = {"?Province?", "Camelot", "Mare, Nostrum", "a\rb\nc", "", " Spaced ", "\x1aZ"};
  for (int round = 0; round < 200; ++round) {
    auto doc = makeMap();
    CVordaDoc& d = *doc;
    d.playerKingdom = static_cast<int8_t>(pick(0, 11));
    d.minCol() = static_cast<int16_t>(pick(0, 5));
    // The upper bound is drawn from the lower one upwards, so the map always has at least one
    // column; the rows follow the same rule.
    d.maxCol() = static_cast<int16_t>(pick(d.minCol(), 29));
    d.minRow() = static_cast<int16_t>(pick(0, 5));
    d.maxRow() = static_cast<int16_t>(pick(d.minRow(), 14));
    for (int c = 0; c < kColumns; ++c) {
      for (int r = 0; r < kRows; ++r) {
        setSlotText(d.provinceName[c][r], names[pick(0, 6)]);
        // The ranges run past both ends of the tables, -1 to 8 for seven terrains, so that numbers
        // without a name are covered too.
        d.provinceTerrain[c][r] = static_cast<int16_t>(pick(-1, 8));
        d.provinceRace[c][r] = static_cast<int16_t>(pick(-1, 14));
        d.provinceOwner[c][r] = static_cast<uint8_t>(pick(0, 3) == 0 ? 254 : pick(0, 255));
        d.provinceTax[c][r] = static_cast<int8_t>(pick(-128, 127));
        d.provinceArmyType[c][r] = {static_cast<int16_t>(pick(-1, 22)), static_cast<int16_t>(pick(-1, 22))};
        d.provinceExplored[c][r] = static_cast<uint8_t>(pick(0, 2) == 0 ? pick(1, 100) : 0);
      }
    }
    // The first pass may change the document, since a tax level of 5 can come back as 3. The
    // comparison therefore starts from the state after it, and from there a second pass must
    // change nothing.
    readText(d, written(d));
    const std::string once = written(d);
    const auto names1 = d.provinceName;
    const auto terrain1 = d.provinceTerrain;
    const auto race1 = d.provinceRace;
    const auto owner1 = d.provinceOwner;
    const auto tax1 = d.provinceTax;
    const auto types1 = d.provinceArmyType;
    readText(d, once);
    EXPECT_EQ(written(d), once) << round;
    EXPECT_EQ(d.provinceName, names1) << round;
    EXPECT_EQ(d.provinceTerrain, terrain1) << round;
    EXPECT_EQ(d.provinceRace, race1) << round;
    EXPECT_EQ(d.provinceOwner, owner1) << round;
    EXPECT_EQ(d.provinceTax, tax1) << round;
    EXPECT_EQ(d.provinceArmyType, types1) << round;
  }
}

// Gives each test a document whose turn file would lie in a temporary folder. The turn file is
// never created: its path tells where the auxiliary file belongs, and game number 7 gives the name
// AK7.AUX.
class AuxFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    doc->pathName = (dir / "XK7T12.K3").string();
    setProvince(*doc, 1, 1, "Camelot", 3, 0, 5, 4, {1, 15});
  }
  // A folder of its own: the same test may run at the same time in another build.
  test::TempDir temp;
  // Members are initialised in the order they are declared, so the temporary folder must stand
  // above the path taken from it.
  std::filesystem::path dir = temp.dir();
  std::unique_ptr<CVordaDoc> doc = makeMap();
  RecordingHost host;
};

TEST_F(AuxFileOnDisk, SavesBesideTheTurnAndMergesBack) {
  ASSERT_TRUE(saveAuxInfo(*doc, host));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "AK7.AUX"));
  EXPECT_FALSE(std::filesystem::exists(dir / "AK7.AUX.tmp"));
  auto other = makeMap();
  other->pathName = doc->pathName;
  ASSERT_TRUE(mergeAuxInfo(*other, host));
  EXPECT_EQ(slotText(other->provinceName[1][1]), "Camelot");
  EXPECT_EQ(other->auxLoaded, 1);
}

TEST_F(AuxFileOnDisk, AnExistingFileIsReplacedUnderItsOwnSpelling) {
  { std::ofstream(dir / "ak7.aux") << "old\r\n"; }
  ASSERT_TRUE(saveAuxInfo(*doc, host));
  // The old file's spelling is kept, and no second file appears under the standard one. The check
  // needs a file system that tells upper from lower case.
  EXPECT_FALSE(std::filesystem::exists(dir / "AK7.AUX"));
  std::ifstream in(dir / "ak7.aux", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, written(*doc));
}

TEST_F(AuxFileOnDisk, AFailedSaveSaysSoAndLeavesTheOldFile) {
  // The target is a directory: the new file cannot take its place.
  std::filesystem::create_directories(dir / "AK7.AUX" / "inside");
  // With Replace no merge question comes up, so the single message expected below is the failure
  // itself.
  EXPECT_FALSE(saveAuxInfo(*doc, host, AuxSaveMerge::Replace));
  ASSERT_EQ(host.messages.size(), 1u);
  // The text after the colon is the reason for the failure, which can differ between systems, so
  // just the start is compared.
  EXPECT_TRUE(
      host.messages[0].text.starts_with("The auxiliary file " + (dir / "AK7.AUX").string() + " could not be written: "))
      << host.messages[0].text;
  EXPECT_EQ(host.messages[0].caption, "Vorda");
  EXPECT_TRUE(std::filesystem::exists(dir / "AK7.AUX" / "inside"));
  EXPECT_FALSE(std::filesystem::exists(dir / "AK7.AUX.tmp"));
}

TEST_F(AuxFileOnDisk, AMissingDirectoryIsAFailedSave) {
  doc->pathName = (dir / "gone" / "XK7T12.K3").string();
  EXPECT_FALSE(saveAuxInfo(*doc, host));
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(AuxFileOnDisk, AMissingFileCannotBeMerged) {
  EXPECT_FALSE(mergeAuxInfo(*doc, host));
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{"Unable to open auxilliary info file " + (dir / "AK7.AUX").string() +
                                     "\r\nNo such file or directory"});
  // A failed merge must not mark the document as loaded, or the next save would skip the question
  // about merging.
  EXPECT_EQ(doc->auxLoaded, 0);
}

}  // namespace
// Saving over a file the document has not merged would lose the provinces known only from it.
TEST_F(AuxFileOnDisk, SavingOverAnUnmergedFileAsksToMergeItFirst) {
  // Column 3, row 2 lies inside the map but is unknown to a fresh document, so this line survives
  // a save only if the file was merged first.
  const std::string known = "0302,Farland,Forest,,5,Rich\r\n";
  const std::string old = std::string(kAuxHeaderLine) + "\r\n" + known;
  auto text = [this] {
    std::ifstream in(dir / "AK7.AUX", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  struct Case {
    MessageAnswer answer;
    bool saved;
    bool kept;
  };
  // Cancel leaves the file as it was, No overwrites it and loses Farland, and Yes merges it first
  // so that the save writes Farland back.
  for (const Case& c : {Case{MessageAnswer::Cancel, false, true}, Case{MessageAnswer::No, true, false},
                        Case{MessageAnswer::Yes, true, true}}) {
    { std::ofstream(dir / "AK7.AUX", std::ios::binary) << old; }
    // The file and the document are set up anew for each answer, because No removes Farland from
    // the file and Yes marks the document as merged.
    auto fresh = makeMap();
    fresh->pathName = doc->pathName;
    host.messages.clear();
    host.answers = {c.answer};
    EXPECT_EQ(saveAuxInfo(*fresh, host), c.saved);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Merge " + (dir / "AK7.AUX").string() + " before saving?");
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(text().find("0302,Farland,Forest") != std::string::npos, c.kept);
    if (!c.saved) {
      EXPECT_EQ(text(), old);
    }
  }
  // Merged now: saving again asks nothing.
  host.messages.clear();
  auto merged = makeMap();
  merged->pathName = doc->pathName;
  ASSERT_TRUE(mergeAuxInfo(*merged, host));
  EXPECT_TRUE(saveAuxInfo(*merged, host));
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace vorda
