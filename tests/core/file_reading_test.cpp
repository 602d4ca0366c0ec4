/*
 * Checks reading a file into memory: a size limit, a file of unknown size, paths that are no
 * readable regular file, and the optional form that reports through a host. A result carries
 * either contents, with a flag for a cut, or a reason and whether anything exists at the path. The
 * optional form turns this into bytes or nothing, plus a message where one is due.
 */
#include "core/file_reading.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/path_kinds.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

using test::TempDir;

TEST(FileReading, ARegularFileIsReadWholeUpToTheLimit) {
  TempDir dir;
  const std::string path = dir.write("f", "0123456789");
  struct Case {
    size_t limit;
    const char* bytes;
    bool truncated;
  };
  // A limit equal to the size, 10, is no cut; 9 loses one byte and sets the flag. Limit 0 still
  // gives contents, empty but marked truncated.
  for (const Case& c :
       {Case{100, "0123456789", false}, Case{10, "0123456789", false}, Case{9, "012345678", true}, Case{0, "", true}}) {
    const FileReadResult read = readFileContents(path, c.limit);
    ASSERT_TRUE(read.contents) << c.limit;
    EXPECT_EQ(read.contents->bytes.view(), c.bytes) << c.limit;
    EXPECT_EQ(read.contents->truncated, c.truncated) << c.limit;
  }
  const FileReadResult empty = readFileContents(dir.write("empty", ""));
  ASSERT_TRUE(empty.contents);
  EXPECT_EQ(empty.contents->bytes.view(), "");
  EXPECT_FALSE(empty.contents->truncated);
}

// The system gives the size of such a file as nought: the buffer grows as the reads fill it.
TEST(FileReading, AFileWhoseSizeIsNotKnownIsReadWhole) {
  // The command line of this very process stays the same between the reads, so they can be
  // compared.
  const std::string path = "/proc/self/cmdline";
  std::ifstream in(path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // With three bytes or fewer the read limited to 3 below would cut nothing.
  ASSERT_GT(expected.size(), 3u);
  const FileReadResult whole = readFileContents(path);
  ASSERT_TRUE(whole.contents);
  EXPECT_EQ(whole.contents->bytes.view(), expected);
  EXPECT_FALSE(whole.contents->truncated);
  const FileReadResult cut = readFileContents(path, 3);
  ASSERT_TRUE(cut.contents);
  EXPECT_EQ(cut.contents->bytes.view(), expected.substr(0, 3));
  EXPECT_TRUE(cut.contents->truncated);
}

TEST(FileReading, WhatIsNoRegularFileIsRefusedAtOnceWithTheSystemsReason) {
  for (const test::PathKindCase& c : test::pathKinds()) {
    TempDir dir;
    const std::string path = dir.file("x");
    if (!test::makePathKind(c.kind, path)) continue;  // root reads an unreadable file
    const FileReadResult read = readFileContents(path);
    EXPECT_FALSE(read.contents) << c.name;
    // Opening follows the link to its missing target, so it counts as not existing although the
    // link itself is there.
    const bool nothingThere = c.kind == test::PathKind::DanglingLink;
    EXPECT_EQ(read.exists, !nothingThere) << c.name;
    EXPECT_EQ(read.reason, nothingThere ? "No such file or directory" : c.reason) << c.name;
  }
  const FileReadResult missing = readFileContents("/nonexistent/file");
  EXPECT_FALSE(missing.exists);
  EXPECT_EQ(missing.reason, "No such file or directory");
}

TEST(FileReading, AnOptionalFileIsToldOnlyWhenItIsThereButUnreadable) {
  TempDir dir;
  test::RecordingHost host;
  // A missing file is an ordinary case: no bytes and, as checked below, no message.
  EXPECT_FALSE(readOptionalFile(dir.file("none"), host));
  const std::optional<FileBytes> text = readOptionalFile(dir.write("f", "text"), host);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->view(), "text");
  EXPECT_TRUE(host.messages.empty());
  // A directory is refused whoever runs the test, while root could read a file without read
  // permission.
  test::makePathKind(test::PathKind::Directory, dir.file("d"));
  EXPECT_FALSE(readOptionalFile(dir.file("d"), host));
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{"The file " + dir.file("d") + " could not be read: Is a directory"});
}

}  // namespace
}  // namespace vorda
