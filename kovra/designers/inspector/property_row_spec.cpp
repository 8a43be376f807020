/*
 * Translates between a model property and the plain text of its grid row, in both directions.
 * MakeRowSpec picks the kind of editor from the type and attribute bits and takes the shown text
 * from RowTextOf; ValueFromRowText turns row text back into a property, and WhyNoValue words the
 * refusal when it returns nothing. Nothing here keeps state, but the two directions must agree on
 * choice names and on kTrue and kFalse, or a row would refuse the text it shows itself.
 */
#include "kovra/designers/inspector/property_row_spec.h"

#include <charconv>
#include <limits>

#include "kovra/model/checks/whole_number.h"

namespace designers {
namespace {

std::vector<std::string> ChoiceNames(const ui::prop& p) {
    std::vector<std::string> names;
    for (const ui::Choice& c : p.Choices()) names.push_back(c.name);
    return names;
}

}  // namespace

std::string RowTextOf(const ui::prop& p) {
    switch (p.Type()) {
        case ui::kTypeString: return p.GetString();
        case ui::kTypeInt:
            if (p.Attributes() & ui::kAttrDropDown) {
                if (p.Choices().empty()) return {};
                for (const ui::Choice& c : p.Choices())
                    if (c.value == p.GetInt()) return c.name;
                // A number that no choice carries shows the first name, while the property keeps
                // its number. With None = 0 and Fixed = 3, a stored 3 shows "Fixed" and a stored 7
                // shows "None".
                return p.Choices().front().name;
            }
            return std::to_string(p.GetInt());
        case ui::kTypeBool: return p.GetBool() ? kTrue : kFalse;
        default: return {};
    }
}

RowSpec MakeRowSpec(const ui::prop& p) {
    RowSpec row;
    row.id = p.Id();
    row.name = p.Name();
    row.description = p.Description();
    row.value = RowTextOf(p);
    row.enabled = !(p.Attributes() & ui::kAttrHidden);
    const int attr = p.Attributes();
    switch (p.Type()) {
        case ui::kTypeString:
            // The bits are tested in order, so a string with several of them gets the first kind
            // that matches: long text together with drop-down makes a LongText row without
            // choices.
            if (attr & ui::kAttrBitmapFile) {
                row.kind = RowKind::BitmapFile;
            } else if (attr & ui::kAttrLongText) {
                row.kind = RowKind::LongText;
                row.editable = false;
            } else if (attr & ui::kAttrDropDown) {
                row.kind = RowKind::Choice;
                row.choices = ChoiceNames(p);
                row.editable = false;
            } else {
                row.kind = RowKind::Text;
            }
            break;
        case ui::kTypeInt:
            if (attr & ui::kAttrDropDown) {
                row.kind = RowKind::Choice;
                row.choices = ChoiceNames(p);
                row.editable = false;
            } else {
                row.kind = RowKind::Integer;
            }
            break;
        case ui::kTypeBool:
            row.kind = RowKind::Choice;
            row.choices = {kTrue, kFalse};
            row.editable = false;
            break;
        default: row.kind = RowKind::None; break;
    }
    // Comes after the switch so that it can only take editing away, whatever kind was chosen.
    if (attr & ui::kAttrReadOnly) row.editable = false;
    return row;
}

std::optional<ui::prop> ValueFromRowText(const ui::prop& p, const std::string& text) {
    ui::prop value(p);
    switch (p.Type()) {
        case ui::kTypeString: value.SetString(text); return value;
        case ui::kTypeInt: {
            if (p.Attributes() & ui::kAttrDropDown) {
                for (const ui::Choice& c : p.Choices())
                    if (c.name == text) {
                        value.SetInt(c.value);
                        return value;
                    }
                return std::nullopt;
            }
            int number = 0;
            const char* first = text.data();
            const char* last = first + text.size();
            while (first < last && *first == ' ') ++first;
            // from_chars takes no plus sign, and end must reach the last character. So "  42"
            // gives 42, while "42 ", "+42", "4x", blanks alone and a number too large for int give
            // nothing.
            const auto [end, error] = std::from_chars(first, last, number);
            if (error != std::errc() || end != last || first == last) return std::nullopt;
            value.SetInt(number);
            return value;
        }
        case ui::kTypeBool:
            if (text == kTrue) {
                value.SetBool(true);
                return value;
            }
            if (text == kFalse) {
                value.SetBool(false);
                return value;
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Meant for text that ValueFromRowText has just refused; for choices and booleans the text is not
// looked at again. Strings accept any text there, so the last message is left for the other types.
std::string WhyNoValue(const ui::prop& p, const std::string& text) {
    switch (p.Type()) {
        case ui::kTypeInt:
            if (p.Attributes() & ui::kAttrDropDown) return "Please choose one of the listed values.";
            return ui::WhyNotWholeNumber(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        case ui::kTypeBool: return "Please choose True or False.";
        default: return "This value cannot be set here.";
    }
}

ui::Variant VariantOf(const ui::prop& value) {
    switch (value.Type()) {
        case ui::kTypeString: return ui::Variant(value.GetString());
        case ui::kTypeInt: return ui::Variant(value.GetInt());
        case ui::kTypeBool: return ui::Variant(value.GetBool());
        default: return {};
    }
}

}  // namespace designers
