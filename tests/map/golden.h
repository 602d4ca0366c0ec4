#pragma once
// Golden dumps: a recorded drawing compared with a file in tests/map/data. Run the tests with VORDA_UPDATE_GOLDEN=1
// to write the files anew after a deliberate change, then read the difference before committing it.

#include <string>

namespace vorda::test {

void expectGolden(const std::string& name, const std::string& actual);

}  // namespace vorda::test
