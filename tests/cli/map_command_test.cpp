#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vorda::test
