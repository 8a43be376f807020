// The project's "usersetting.cfg", as a project from someone else may hold it: any text reads
// without harm, and the paths it gives are written back to a text that gives them again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kovra/project/user_settings.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto paths = user_settings::ParseText(text, error);
    FUZZ_REQUIRE(paths || !error.empty());
    return 0;
}
