// libsimgate.so must export the seven functions that the IDE links, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

// Asks nm for the symbols the library defines. When the pipe can't be opened the set is empty,
// which then fails the comparison with the expected names.
std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
  const std::string command = "nm -D --defined-only '" + library + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::set<std::string> names;
  if (!pipe)
    return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get())) {
    std::istringstream fields(line);
    std::string address, type, name;
    // A line needs address, type and name to count; one with fewer fields is skipped.
    if (fields >> address >> type >> name)
      names.insert(name);
  }
  return names;
}

TEST(SimgateSymbols, ExportsExactlyTheSevenFunctions) {
  const std::set<std::string> expected = {
      "IsEmulatorRunning", "EmulatorReset", "EmulatorStartAppLauncher", "HasDatabase",
      "InstallFile",       "LaunchApp",     "QuillmaxRt_ver"};
  // Comparing whole sets catches a missing name as well as an extra one.
  EXPECT_EQ(DefinedDynamicSymbols(SIMGATE_LIBRARY), expected);
}

}  // namespace
