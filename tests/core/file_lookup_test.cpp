/*
 * Checks a file name look-up that ignores letter case. The fixture keeps files in a temporary
 * folder, and its find() asks both the single look-up and a fresh FolderListing, so each query
 * also proves that the two agree. The folder must tell letter case apart, since some names differ
 * in nothing else.
 */
#include "core/file_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace vorda {
namespace {

class FileLookupTest : public ::testing::Test {
 protected:
  // parent_path() drops what follows the last slash, so a path ending in a slash loses just that;
  // dir() puts it back.
  void SetUp() override { dir_ = std::filesystem::path(temp_.dir()).parent_path(); }
  void touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }
  std::string dir() const { return dir_.string() + "/"; }
  // The single look-up, checked against a listing of the folder as it is now, which must answer the same.
  static std::optional<std::string> find(const std::string& folder, const std::string& name) {
    const std::optional<std::string> found = findFileIgnoringCase(folder, name);
    EXPECT_EQ(FolderListing(folder).find(name), found) << name << " in " << folder;
    return found;
  }

  test::TempDir temp_;
  std::filesystem::path dir_;
};

TEST_F(FileLookupTest, FindsANameInAnyLetterCase) {
  touch("ak12t5.k3");
  EXPECT_EQ(find(dir(), "AK12T5.K3"), std::optional<std::string>("ak12t5.k3"));
}

TEST_F(FileLookupTest, PrefersTheExactSpellingThenTheFirstInByteOrder) {
  touch("Ak12T5.k3");
  touch("ak12t5.k3");
  // 'A' (0x41) sorts before 'a' (0x61).
  EXPECT_EQ(find(dir(), "AK12T5.K3"), std::optional<std::string>("Ak12T5.k3"));
  touch("AK12T5.K3");
  EXPECT_EQ(find(dir(), "AK12T5.K3"), std::optional<std::string>("AK12T5.K3"));
}

// The characters between the upper and the lower case letters order differently in either case.
TEST_F(FileLookupTest, NamesWithCharactersBetweenTheLetterCasesAreFound) {
  for (const char* name : {"a_b", "A_B", "Ab", "aB", "AB", "a`", "A[", "a{", "ab_", "A^c"}) touch(name);
  // Only the agreement inside find() counts here; "A" and "a_" merely begin some names and match
  // none.
  for (const char* name : {"A_B", "a_b", "ab", "AB", "A`", "a[", "A{", "AB_", "a^C", "A", "ab`", "a_"})
    find(dir(), name);
  // Ab, aB and AB all match; AB has the lowest bytes.
  EXPECT_EQ(find(dir(), "ab"), std::optional<std::string>("AB"));
  EXPECT_EQ(find(dir(), "A_b"), std::optional<std::string>("A_B"));
  EXPECT_EQ(find(dir(), "a^C"), std::optional<std::string>("A^c"));
}

TEST_F(FileLookupTest, FindsNothingWhereNothingMatches) {
  touch("ak12t4.k3");
  EXPECT_EQ(find(dir(), "AK12T5.K3"), std::nullopt);
  EXPECT_EQ(find(dir() + "missing/", "AK12T5.K3"), std::nullopt);
}

}  // namespace
}  // namespace vorda
