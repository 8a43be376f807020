// The control-record fields shared by the control kinds, written and read as one unit per kind.
#pragma once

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

// Kind code, position relative to the parent, resize fields, then the fields of `fields`.
void WriteControlFields(const PALM::Control& obj, const ControlFields& fields, ControlRecord& rec);
void ReadControlFields(PALM::Control& obj, const ControlFields& fields, const ControlRecord& rec);

}  // namespace record
