// The object-tree text (the clipboard's and the designers' copy format): whatever the reader
// accepts draws, and writes a text that reads back as the same tree; and whatever text its
// scanner reads, the parser of the other texts reads as the same elements and attributes.
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/xml_form.h"
#include "kovra/model/core/xml_scanner.h"
#include "kovra/model/draw/canvas.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void DrawAll(ui::Defined& object, ui::Canvas& canvas) {
    if (auto* drawable = dynamic_cast<ui::IDrawable*>(&object)) drawable->Draw(&canvas);
    for (const auto& child : object.Children()) DrawAll(*child, canvas);
}

// The elements of the text in order with their attributes, as the scanner reads them; empty
// when it refuses the text.
std::string ScannedElements(const std::string& text) {
    std::string out;
    try {
        ui::XmlScanner xml(text);
        for (ui::XmlScanner::Token token; (token = xml.Next()) != ui::XmlScanner::Token::kDone;) {
            if (token == ui::XmlScanner::Token::kEnd) {
                out += "</>";
                continue;
            }
            out.append("<").append(xml.Name());
            for (const ui::XmlAttribute& a : xml.Attributes()) out.append(" ").append(a.name).append("=").append(a.value);
            out += '>';
        }
    } catch (const ui::XmlError&) {
        return {};
    }
    return out;
}

void ParsedElements(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        out.append("<").append(child.name());
        for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
            out.append(" ").append(a.name()).append("=").append(a.value());
        out += '>';
        ParsedElements(child, out);
        out += "</>";
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The scanner refuses more than the parser does (text outside the root, '<' in a value),
    // never less, and reads what both accept alike.
    if (const std::string scanned = ScannedElements(text); !scanned.empty()) {
        pugi::xml_document doc;
        FUZZ_REQUIRE(doc.load_buffer(text.data(), text.size(), pugi::parse_minimal | pugi::parse_escapes,
                                     pugi::encoding_utf8));
        std::string parsed;
        ParsedElements(doc, parsed);
        FUZZ_REQUIRE(parsed == scanned);
    }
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
