/*
 * Reads the recorded file whole and compares it with the given text as one string; in update mode
 * it writes the text and returns before comparing, so such a run checks nothing.
 */
#include "golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vorda::test {

void expectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(VORDA_MAP_TEST_DATA) + "/" + name;
  if (std::getenv("VORDA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << path;
  std::ostringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << "drawing differs from " << path;
}

}  // namespace vorda::test
