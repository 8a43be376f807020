// The project file and its conversion: any text either reads into a record or is refused; a
// record read writes a text that reads back equal, and its conversion into the model and back
// settles after one pass.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/project_root/project.h"
#include "project_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

PalmProject ThroughTheModel(const PalmProject& record) {
    ui::ResetIds();
    project model;
    model.FromPalmProject(record);
    PalmProject out;
    model.ToPalmProject(out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PalmProject record;
    ErrorInfo error;
    if (!qc::readProjectText(std::string_view(reinterpret_cast<const char*>(data), size), record, error)) return 0;

    PalmProject again;
    FUZZ_REQUIRE(qc::readProjectText(qc::writeProjectText(record), again, error));
    FUZZ_REQUIRE(again == record);

    const PalmProject once = ThroughTheModel(record);
    FUZZ_REQUIRE(ThroughTheModel(once) == once);
    return 0;
}
