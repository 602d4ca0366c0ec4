#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"
#include "support/temp_dir.h"

namespace vorda::test {
namespace {

TEST(MapCommand, RendersTheDemoMapToAPng) {
  TempDir dir;
  for (const char* variant : {"--borders=3", "--printer"}) {
    const CliRun run = runCli({"map", demoFile("XK7T12.K3"), dir.file("map.png"), variant, "--select", "3"});
    ASSERT_EQ(run.status, 0) << variant << ": " << run.err;
    EXPECT_EQ(dir.read("map.png").substr(0, 8), "\x89PNG\r\n\x1a\n") << variant;
  }
}

TEST(MapCommand, AFileThatCannotBeWrittenFails) {
  const CliRun run = runCli({"map", demoFile("XK7T12.K3"), "/nonexistent/dir/map.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("[Vorda] The map could not be written to /nonexistent/dir/map.png"), std::string::npos);
  EXPECT_EQ(runCli({"map", demoFile("XK7T12.K3"), "x.png", "--borders", "4"}).status, 2);
}

// vorda-cli hands the map command to its drawing program, which it looks for only from its own file: beside it (the
// build folder) or in the installed helper programs' folder. A program of that name anywhere the caller chooses
// (the current folder, PATH, the folders around the current one) is never run.
TEST(MapCommand, TheDrawingProgramIsFoundOnlyFromVordaCliItself) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    bool linkToBuild;          // bin/vorda-cli is a symbolic link to the build's program, not a file of its own
    const char* mapProgramAt;  // where the real drawing program is placed, or null
    int status;
  };
  const Case cases[] = {
      {"installed", false, "libexec/vorda-cli-map", 0},
      {"beside", false, "bin/vorda-cli-map", 0},
      {"through a link", true, nullptr, 0},
      {"missing", false, nullptr, 1},
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const char* folder : {"bin", "libexec", "run/work", "run/libexec", "path"})
      fs::create_directories(dir.file(folder));
    // A hard link where the file system allows it: the programs are large.
    const auto place = [&dir](const std::string& from, const std::string& to) {
      std::error_code error;
      fs::create_hard_link(from, dir.file(to), error);
      if (error) fs::copy_file(from, dir.file(to));
    };
    if (c.linkToBuild) {
      fs::create_symlink(VORDA_CLI_PATH, dir.file("bin/vorda-cli"));
    } else {
      place(VORDA_CLI_PATH, "bin/vorda-cli");
    }
    if (c.mapProgramAt) place(VORDA_CLI_MAP_PATH, c.mapProgramAt);
    const std::string decoy = "#!/bin/sh\ntouch '" + dir.file("decoy-ran") + "'\n";
    for (const char* at : {"run/work/vorda-cli-map", "run/libexec/vorda-cli-map", "path/vorda-cli-map"}) {
      dir.write(at, decoy);
      fs::permissions(dir.file(at), fs::perms::owner_all);
    }

    const CliRun run = runProgram(dir.file("bin/vorda-cli"), {"map", demoFile("XK7T12.K3"), dir.file("map.png")},
                                  dir.file("run/work"), dir.file("path"));
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_FALSE(fs::exists(dir.file("decoy-ran"))) << c.name;
    if (c.status == 0) {
      EXPECT_EQ(dir.read("map.png").substr(0, 8), "\x89PNG\r\n\x1a\n") << c.name;
    } else {
      EXPECT_EQ(run.err, "[Vorda] The map cannot be drawn: the map drawing program is missing (looked for " +
                             dir.file("bin/vorda-cli-map") + " and " + dir.file("libexec/vorda-cli-map") + ")\n")
          << c.name;
      EXPECT_FALSE(fs::exists(dir.file("map.png"))) << c.name;
    }
  }
}

}  // namespace
}  // namespace vorda::test
