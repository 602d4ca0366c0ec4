/*
 * Checks that saving over a file replaces its text completely while keeping its mode, owner and
 * links, and that a refused or interrupted save leaves the folder as it should be. The tests work
 * on real files and compare contents, file modes and folder listings, where a leftover temporary
 * file would show up as an extra name. saveFileSafely answers nullopt on success and otherwise the
 * system's reason as text. The last test kills a saving child process again and again.
 */
#include "core/safe_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "support/path_kinds.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

mode_t modeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  // Keeps the permission bits with set-user, set-group and sticky, and drops the file type, so the
  // result compares directly with a value such as 0644.
  return info.st_mode & 07777;
}

std::vector<std::string> names(const TempDir& dir) {
  std::vector<std::string> all;
  for (const auto& entry : fs::directory_iterator(dir.dir())) all.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no fixed order, so they are sorted before lists are
  // compared.
  std::sort(all.begin(), all.end());
  return all;
}

TEST(SafeSave, ANewFileTakesTheCreationMaskAndAnOldOneKeepsItsMode) {
  TempDir dir;
  // The mask belongs to the whole process. It is set to 022 so that a new file's mode is known,
  // 0666 without 022 being 0644, and put back afterwards for the other tests.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(saveFileSafely(dir.file("new"), "fresh"), std::nullopt);
  EXPECT_EQ(dir.read("new"), "fresh");
  EXPECT_EQ(modeOf(dir.file("new")), 0644u);
  ::umask(mask);

  // The old text is longer than the new one, so writing over it without shortening the file would
  // leave a tail.
  dir.write("old", "a much longer old text");
  ::chmod(dir.file("old").c_str(), 0640);
  EXPECT_EQ(saveFileSafely(dir.file("old"), "new"), std::nullopt);
  EXPECT_EQ(dir.read("old"), "new");
  EXPECT_EQ(modeOf(dir.file("old")), 0640u);
  EXPECT_EQ(names(dir), (std::vector<std::string>{"new", "old"}));
}

TEST(SafeSave, TheOwnerIsKeptWhenTheProgramMaySetIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only a privileged user can give a file to another";
  TempDir dir;
  dir.write("owned", "old");
  // Owner and group get different numbers, so a mix-up of the two would be noticed. They need not
  // belong to real accounts.
  ASSERT_EQ(::chown(dir.file("owned").c_str(), 4321, 4322), 0);
  EXPECT_EQ(saveFileSafely(dir.file("owned"), "new"), std::nullopt);
  struct stat info {};
  ::stat(dir.file("owned").c_str(), &info);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
}

TEST(SafeSave, ALinkUpdatesTheFileItPointsToAndStaysALink) {
  TempDir dir;
  fs::create_directory(dir.file("real"));
  dir.write("real/moves", "old");
  ::chmod(dir.file("real/moves").c_str(), 0600);
  fs::create_symlink("real/moves", dir.file("link"));
  fs::create_symlink("link", dir.file("link2"));
  // The save has to follow two links, link2 to link to real/moves. Replacing the path it was given
  // would turn link2 into a plain file and leave the old text in place.
  EXPECT_EQ(saveFileSafely(dir.file("link2"), "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir.file("link")));
  EXPECT_TRUE(fs::is_symlink(dir.file("link2")));
  EXPECT_EQ(dir.read("real/moves"), "new");
  EXPECT_EQ(modeOf(dir.file("real/moves")), 0600u);

  // A dangling link gets the file it names.
  fs::create_symlink("made", dir.file("dangling"));
  EXPECT_EQ(saveFileSafely(dir.file("dangling"), "made now"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir.file("dangling")));
  EXPECT_EQ(dir.read("made"), "made now");
}

TEST(SafeSave, WhatIsNoRegularFileIsRefusedAndNothingChanges) {
  for (const test::PathKindCase& c : test::pathKinds()) {
    if (c.kind == test::PathKind::DanglingLink || c.kind == test::PathKind::Unreadable) continue;  // both are saved
    TempDir dir;
    const std::string path = dir.file("target");
    ASSERT_TRUE(test::makePathKind(c.kind, path));
    // Taken before the attempt, so that the comparison below shows a replaced target or a leftover
    // file alike.
    const std::vector<std::string> before = test::folderListing(dir.dir());
    EXPECT_EQ(saveFileSafely(path, "text"), c.reason) << c.name;
    EXPECT_EQ(test::folderListing(dir.dir()), before) << c.name;
  }
  TempDir dir;
  EXPECT_EQ(saveFileSafely(dir.file("no/such/file"), "text"), "No such file or directory");
  // The missing folders on the way to the file are not created.
  EXPECT_TRUE(names(dir).empty());
}

// A save killed at any moment leaves the old file or the new one, never a mixture, and no temporary file.
TEST(SafeSave, ASaveKilledAtAnyPointLeavesTheOldOrTheNewFile) {
  TempDir dir;
  const std::string target = dir.file("AK12T5.K3");
  // The two texts differ in letter and length, so a cut file or a mixture equals neither of them.
  const std::string first(200000, 'a');
  const std::string second(300000, 'b');
  // A complete file has to be there before the first kill, or a round could find no file at all.
  ASSERT_EQ(saveFileSafely(target, first), std::nullopt);
  std::mt19937 random(12345);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves without end and leaves only by the kill, so it never runs on into the test
      // code. The texts alternate, so each save after the first changes the contents.
      for (int i = 0;; ++i) saveFileSafely(target, i % 2 == 0 ? second : first);
    }
    // Waits 0 to 2999 microseconds. The fixed seed repeats the same waits in each run, but where
    // in a save the kill lands still depends on the scheduler.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now, so nothing writes to the folder while it is checked.
    const std::string now = dir.read("AK12T5.K3");
    ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    ASSERT_EQ(names(dir), std::vector<std::string>{"AK12T5.K3"}) << "round " << round;
  }
}

}  // namespace
}  // namespace vorda
