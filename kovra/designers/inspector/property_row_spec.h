// What the grid row of one property is: its kind of editor, its choices, the text it shows and
// whether it can be edited; and what a value chosen or typed in a row becomes. Plain code, so
// the rules are tested without a display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kovra/model/core/prop.h"
#include "kovra/model/core/variant.h"

namespace designers {

enum class RowKind {
    None,        // a type that gets no row
    Text,        // a one-line text typed in place
    LongText,    // edited in the input box
    BitmapFile,  // a file chosen in the file dialog
    Choice,      // a drop-down list of names (integers by choice, booleans, text choices)
    Integer,     // a number typed in place
};

struct RowSpec {
    RowKind kind = RowKind::None;
    int id = 0;
    std::string name;
    std::string description;
    std::string value;  // the text the row shows
    std::vector<std::string> choices;
    bool editable = true;  // typed in place
    bool enabled = true;   // greyed when the property is hidden
};

inline constexpr const char* kTrue = "True";
inline constexpr const char* kFalse = "False";

RowSpec MakeRowSpec(const ui::prop& p);

// The text a row shows for the property's value.
std::string RowTextOf(const ui::prop& p);

// The value the row's text gives the property: the text, the number of a choice named exactly
// so, the typed number, or "True"/"False". Nothing when the text gives no value.
std::optional<ui::prop> ValueFromRowText(const ui::prop& p, const std::string& text);
// Why the row's text gives the property no value, for the refusal's balloon.
std::string WhyNoValue(const ui::prop& p, const std::string& text);

// The proposed value as the object's check takes it.
ui::Variant VariantOf(const ui::prop& value);

}  // namespace designers
