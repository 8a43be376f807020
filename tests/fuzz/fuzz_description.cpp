// The project description text that the project record carries: any text reads without harm,
// and what the model writes from it reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/project_root/project.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ui::ResetIds();
    std::string written;
    {
        project first;
        first.Description().assign(reinterpret_cast<const char*>(data), size);
        first.ReadProjectXml();
        first.WriteProjectXml();
        written = first.Description();
    }
    ui::ResetIds();
    project second;
    second.Description() = written;
    second.ReadProjectXml();
    second.WriteProjectXml();
    FUZZ_REQUIRE(second.Description() == written);
    return 0;
}
