// The object-tree text (the clipboard's and the designers' copy format): whatever the reader
// accepts draws, and writes a text that reads back as the same tree.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/xml_form.h"
#include "kovra/model/draw/canvas.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void DrawAll(ui::Defined& object, ui::Canvas& canvas) {
    if (auto* drawable = dynamic_cast<ui::IDrawable*>(&object)) drawable->Draw(&canvas);
    for (const auto& child : object.Children()) DrawAll(*child, canvas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A fresh pool for each read: the same objects made in the same order get the same ids and
    // default names, so the two written texts can be compared whole.
    ui::ResetIds();
    std::string written;
    {
        auto tree = ui::CreateFromXml(text);
        if (!tree) return 0;
        ui::Canvas canvas(160, 160);
        DrawAll(*tree, canvas);
        written = tree->ToXml();
    }
    ui::ResetIds();
    auto again = ui::CreateFromXml(written);
    FUZZ_REQUIRE(again != nullptr);
    FUZZ_REQUIRE(again->ToXml() == written);
    return 0;
}
