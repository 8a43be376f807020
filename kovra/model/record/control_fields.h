// The control-record fields shared by the control kinds, written and read as one unit per kind.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct ControlRecord;

namespace PALM {
class Control;
}

namespace record {

// Which of the shared fields a kind carries.
struct ControlFields {
    int kind = 0;                     // the record's kind code
    const char* typeName = nullptr;   // null: the kind writes no id, name or type name
    bool size = false;                // width and height, both ways
    bool text = false;                // Text (1)
    bool font = false;                // Font (14)
    bool leftAnchor = false;          // Left anchor (15)
    bool graphic = false;             // Graphic (18), Normal bitmap (11), Selected bitmap (12)
    bool group = false;               // Group (19)
    bool frame = false;               // Frame (20)
    bool range = false;               // Min (33), Max (34), Page (35)
};

// How a property's value becomes its record field (see prop_access.h for the tolerance).
enum class FieldAs {
    Exact,    // an integer property's value; prop::GetInt's fault for any other type
    Int,      // IntOf
    Flag,     // FlagOf
    NotFlag,  // 1 - FlagOf
    Text,     // TextOf
};

// One record field that one property fills.
struct FieldOfProp {
    int prop = 0;
    FieldAs as = FieldAs::Int;
    int ControlRecord::*number = nullptr;       // for Int, Flag and NotFlag
    std::string ControlRecord::*text = nullptr;  // for Text
};

// A kind's whole mapping from its properties to its control record, in property id order, so
// that a control is written in one pass over its properties instead of a search per field.
class ControlLayout {
public:
    // The shared fields of `fields`, then the kind's own `extra` fields.
    ControlLayout(const ControlFields& fields, std::initializer_list<FieldOfProp> extra = {});

    const ControlFields& Fields() const { return fields_; }
    const std::vector<FieldOfProp>& ByProp() const { return byProp_; }

private:
    ControlFields fields_;
    std::vector<FieldOfProp> byProp_;
};

// Kind code, position relative to the parent and resize fields (which every control has: their
// absence is the model's fault, raised as ui::GetParentRelativeCoord and
// ui::IResizeable::ResizeToControlRecord raise it), then every field of `layout`, each as the
// tolerant access of prop_access.h reads it (absent: 0 or empty).
void WriteControlFields(const PALM::Control& obj, const ControlLayout& layout, ControlRecord& rec);
void ReadControlFields(PALM::Control& obj, const ControlFields& fields, const ControlRecord& rec);

}  // namespace record
