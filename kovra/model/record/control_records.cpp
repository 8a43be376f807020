// The fourteen control kinds and their control records.
#include <cmath>

#include <qencompiler/records.h>

#include "kovra/model/palm/bitmap.h"
#include "kovra/model/palm/button.h"
#include "kovra/model/palm/check_box.h"
#include "kovra/model/palm/field.h"
#include "kovra/model/palm/gadget.h"
#include "kovra/model/palm/graffiti.h"
#include "kovra/model/palm/label.h"
#include "kovra/model/palm/list.h"
#include "kovra/model/palm/popup.h"
#include "kovra/model/palm/push_button.h"
#include "kovra/model/palm/repeat_button.h"
#include "kovra/model/palm/scroll.h"
#include "kovra/model/palm/selector.h"
#include "kovra/model/palm/slider.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/control_fields.h"
#include "kovra/model/record/prop_access.h"
#include "kovra/model/record/record_io.h"

namespace record {

namespace {

// Graffiti indicator: fixed size, fixed name, and no identity in the record.
constexpr int kGraffitiSize = 12;
constexpr const char* kGraffitiName = "graffiti";

// One such table serves both directions of a kind: its layout is built from it for writing, and
// ReadControlFields takes it directly. A flag left out stays false, and the field is then neither
// filled nor cleared on writing and not put on reading. A label has no size flag, so its record's
// width and height stay as the caller passed them.
constexpr ControlFields kLabel{.kind = 1, .typeName = "UILabel", .text = true, .font = true};
constexpr ControlFields kField{.kind = 2, .typeName = "UIField", .size = true, .text = true, .font = true};
constexpr ControlFields kButton{.kind = 3, .typeName = "UIButton", .size = true, .text = true, .font = true,
                                .leftAnchor = true, .graphic = true, .frame = true};
// Push buttons and check boxes carry a group where buttons and repeat buttons carry a frame.
constexpr ControlFields kPushButton{.kind = 4, .typeName = "UIPushButton", .size = true, .text = true,
                                    .font = true, .leftAnchor = true, .graphic = true, .group = true};
constexpr ControlFields kRepeatButton{.kind = 5, .typeName = "UIRepeatButton", .size = true, .text = true,
                                      .font = true, .leftAnchor = true, .graphic = true, .frame = true};
constexpr ControlFields kCheckBox{.kind = 6, .typeName = "UICheckbox", .size = true, .text = true,
                                  .font = true, .leftAnchor = true, .group = true};
constexpr ControlFields kPopup{.kind = 7, .typeName = "UIPopup", .size = true, .text = true, .font = true,
                               .leftAnchor = true};
// The size flag must stay off: ListLayout adds the width itself, and a second entry for ui::kPropW
// would make the ControlLayout constructor throw. The height is worked out in WriteRecord.
constexpr ControlFields kList{.kind = 8, .typeName = "UIList", .font = true};
constexpr ControlFields kSelector{.kind = 9, .typeName = "UISelector", .size = true, .text = true,
                                  .font = true, .leftAnchor = true};
constexpr ControlFields kBitmap{.kind = 10, .typeName = "UIFBitmap"};
// With typeName null, id, name and type name are left alone in both directions; what remains is
// the kind code, the position and the resize modes.
constexpr ControlFields kGraffiti{.kind = 11};
constexpr ControlFields kScroll{.kind = 12, .typeName = "UIScroll", .size = true, .range = true};
// The typeName tests look at the pointer, not at the text, so a non-null one is needed here for id
// and name to be carried. The type name itself comes from GadgetLayout.
constexpr ControlFields kGadget{.kind = 13, .typeName = "", .size = true};
// The code lies outside the run 1 to 13, so IsControlKind in form_record.cpp admits 20 by a test
// of its own. A new kind code has to be let in there too, or its records are skipped when a form
// is read.
constexpr ControlFields kSlider{.kind = 20, .typeName = "UISlider", .size = true, .range = true};

// Each kind's layout, made on first use.
template <const ControlFields& kFields>
const ControlLayout& LayoutOf() {
    // One static per table, as the table is the template argument. Building and sorting the layout
    // happens once, and later calls get the same object, so the reference stays valid while the
    // program runs.
    static const ControlLayout layout(kFields);
    return layout;
}

// The left alignment goes into leftAnchor, which is free because kField leaves that flag off. The
// constructor's check finds a property listed twice, not two properties aimed at one record field,
// so that has to be watched by hand. Multiline is stored inverted: a set flag gives singleLine 0,
// and a clear or absent one gives 1.
const ControlLayout& FieldLayout() {
    static const ControlLayout layout(kField, {
        {PALM::kPropLeftAligned, FieldAs::Flag, &ControlRecord::leftAnchor},
        {PALM::kPropMaxChars, FieldAs::Int, &ControlRecord::maxChars},
        {PALM::kPropEditable, FieldAs::Flag, &ControlRecord::editable},
        {PALM::kPropUnderline, FieldAs::Flag, &ControlRecord::underlined},
        {PALM::kPropMultiline, FieldAs::NotFlag, &ControlRecord::singleLine},
        {PALM::kPropDynamicLength, FieldAs::Flag, &ControlRecord::dynamicSize},
        {PALM::kPropAutoShift, FieldAs::Flag, &ControlRecord::autoShift},
        {PALM::kPropScrollBar, FieldAs::Flag, &ControlRecord::hasScrollBar},
        {PALM::kPropNumeric, FieldAs::Flag, &ControlRecord::numeric},
    });
    return layout;
}

// Takes the width without the height, which the size flag would bring along. ReadRecord for lists
// must put back by hand each property named here.
const ControlLayout& ListLayout() {
    static const ControlLayout layout(kList, {
        {ui::kPropW, FieldAs::Int, &ControlRecord::width},
        {PALM::kPropVisible, FieldAs::Int, &ControlRecord::visibleRows},
        {PALM::kPropTriggerPopup, FieldAs::Int, &ControlRecord::popupId},
    });
    return layout;
}

const ControlLayout& BitmapLayout() {
    static const ControlLayout layout(kBitmap, {{PALM::kPropBitmap, FieldAs::Int, &ControlRecord::normalBitmapId}});
    return layout;
}

// WriteControlFields first copies the table's typeName into the record and then runs through the
// layout, so the entry below overwrites it with the gadget's own type.
const ControlLayout& GadgetLayout() {
    // The type name is the structure that implements the gadget.
    static const ControlLayout layout(kGadget,
                                      {{PALM::kPropGadgetType, FieldAs::Text, nullptr, &ControlRecord::typeName}});
    return layout;
}

// The slider reuses the graphic button's record fields: graphic for the custom flag,
// normalBitmapId for the thumb and selectedBitmapId for the background. The graphic flag in
// kSlider must stay off, or two properties would fill each of these fields.
const ControlLayout& SliderLayout() {
    static const ControlLayout layout(kSlider, {
        {PALM::kPropCustom, FieldAs::Flag, &ControlRecord::graphic},
        {PALM::kPropThumbBitmap, FieldAs::Int, &ControlRecord::normalBitmapId},
        {PALM::kPropBackBitmap, FieldAs::Int, &ControlRecord::selectedBitmapId},
    });
    return layout;
}

}  // namespace

void WriteRecord(const PALM::Label& obj, ControlRecord& rec) { WriteControlFields(obj, LayoutOf<kLabel>(), rec); }
void ReadRecord(PALM::Label& obj, const ControlRecord& rec) { ReadControlFields(obj, kLabel, rec); }

void WriteRecord(const PALM::Field& obj, ControlRecord& rec) { WriteControlFields(obj, FieldLayout(), rec); }

// ReadControlFields knows the shared fields but not the extra entries of FieldLayout, so each of
// those is put back here one by one. An entry added to the layout needs its counterpart in this
// method, or its value is lost on reading.
void ReadRecord(PALM::Field& obj, const ControlRecord& rec) {
    ReadControlFields(obj, kField, rec);
    PutFlag(obj, PALM::kPropLeftAligned, rec.leftAnchor);
    PutInt(obj, PALM::kPropMaxChars, rec.maxChars);
    PutFlag(obj, PALM::kPropEditable, rec.editable);
    PutFlag(obj, PALM::kPropUnderline, rec.underlined);
    // Undoes FieldAs::NotFlag: singleLine 1 gives multiline 0, and singleLine 0 gives multiline 1.
    PutFlag(obj, PALM::kPropMultiline, rec.singleLine ? 0 : 1);
    PutFlag(obj, PALM::kPropDynamicLength, rec.dynamicSize);
    PutFlag(obj, PALM::kPropAutoShift, rec.autoShift);
    PutFlag(obj, PALM::kPropScrollBar, rec.hasScrollBar);
    PutFlag(obj, PALM::kPropNumeric, rec.numeric);
    // The record has no line count: the field's height is lines x font height + 1. A font
    // outside the table counts with the standard line height, as the field's own layout does.
    const double lineHeight = PALM::LineHeightOf(rec.font);
    // The division is done in double and rounded up, so a partly fitting line counts as a whole
    // one. With a line height of 11, a height of 23 gives 22 / 11 = 2 lines, while 24 gives 23 /
    // 11 = 2.09 and so 3. A height of 1 or 0 gives 0 lines.
    PutInt(obj, PALM::kPropLines, static_cast<int>(std::ceil((static_cast<double>(rec.height) - 1) / lineHeight)));
    // Comes last, so that the refresh sees all the properties of the record, the line count
    // included.
    obj.Refresh();
}

void WriteRecord(const PALM::Button& obj, ControlRecord& rec) { WriteControlFields(obj, LayoutOf<kButton>(), rec); }
void ReadRecord(PALM::Button& obj, const ControlRecord& rec) { ReadControlFields(obj, kButton, rec); }

void WriteRecord(const PALM::PushButton& obj, ControlRecord& rec) {
    WriteControlFields(obj, LayoutOf<kPushButton>(), rec);
}
void ReadRecord(PALM::PushButton& obj, const ControlRecord& rec) { ReadControlFields(obj, kPushButton, rec); }

void WriteRecord(const PALM::RepeatButton& obj, ControlRecord& rec) {
    WriteControlFields(obj, LayoutOf<kRepeatButton>(), rec);
}
void ReadRecord(PALM::RepeatButton& obj, const ControlRecord& rec) {
    ReadControlFields(obj, kRepeatButton, rec);
}

void WriteRecord(const PALM::CheckBox& obj, ControlRecord& rec) { WriteControlFields(obj, LayoutOf<kCheckBox>(), rec); }
void ReadRecord(PALM::CheckBox& obj, const ControlRecord& rec) { ReadControlFields(obj, kCheckBox, rec); }

void WriteRecord(const PALM::Popup& obj, ControlRecord& rec) { WriteControlFields(obj, LayoutOf<kPopup>(), rec); }
void ReadRecord(PALM::Popup& obj, const ControlRecord& rec) { ReadControlFields(obj, kPopup, rec); }

void WriteRecord(const PALM::List& obj, ControlRecord& rec) {
    // Must run before the height is worked out, since it fills both visibleRows and font. If
    // either property is absent, the height is computed from 0 for it. The list's own ui::kPropH
    // is not consulted.
    WriteControlFields(obj, ListLayout(), rec);
    // A list is always as high as its visible rows in its font.
    rec.height = PALM::RowsHeight(rec.visibleRows, PALM::LineHeightOf(rec.font));
}

// The height is taken from the record as it stands, but the next write computes it again from rows
// and font, so a height that disagrees with them does not survive the round trip.
void ReadRecord(PALM::List& obj, const ControlRecord& rec) {
    ReadControlFields(obj, kList, rec);
    PutInt(obj, ui::kPropW, rec.width);
    PutInt(obj, ui::kPropH, rec.height);
    PutInt(obj, PALM::kPropTriggerPopup, rec.popupId);
    PutInt(obj, PALM::kPropVisible, rec.visibleRows);
}

void WriteRecord(const PALM::Selector& obj, ControlRecord& rec) { WriteControlFields(obj, LayoutOf<kSelector>(), rec); }
void ReadRecord(PALM::Selector& obj, const ControlRecord& rec) { ReadControlFields(obj, kSelector, rec); }

void WriteRecord(const PALM::Bitmap& obj, ControlRecord& rec) {
    WriteControlFields(obj, BitmapLayout(), rec);
}

void ReadRecord(PALM::Bitmap& obj, const ControlRecord& rec) {
    ReadControlFields(obj, kBitmap, rec);
    PutInt(obj, PALM::kPropBitmap, rec.normalBitmapId);
}

void WriteRecord(const PALM::Graffiti& obj, ControlRecord& rec) { WriteControlFields(obj, LayoutOf<kGraffiti>(), rec); }

// Size and name come from the constants, whatever the record says, and the id stays the one the
// object already has.
void ReadRecord(PALM::Graffiti& obj, const ControlRecord& rec) {
    ReadControlFields(obj, kGraffiti, rec);
    PutInt(obj, ui::kPropW, kGraffitiSize);
    PutInt(obj, ui::kPropH, kGraffitiSize);
    PutText(obj, ui::kPropName, kGraffitiName);
}

void WriteRecord(const PALM::Scroll& obj, ControlRecord& rec) { WriteControlFields(obj, LayoutOf<kScroll>(), rec); }
void ReadRecord(PALM::Scroll& obj, const ControlRecord& rec) { ReadControlFields(obj, kScroll, rec); }

void WriteRecord(const PALM::Gadget& obj, ControlRecord& rec) {
    WriteControlFields(obj, GadgetLayout(), rec);
}

// The shared reader never looks at rec.typeName, so the gadget's type has to be put back here.
void ReadRecord(PALM::Gadget& obj, const ControlRecord& rec) {
    ReadControlFields(obj, kGadget, rec);
    PutText(obj, PALM::kPropGadgetType, rec.typeName);
}

void WriteRecord(const PALM::Slider& obj, ControlRecord& rec) {
    WriteControlFields(obj, SliderLayout(), rec);
}

// The reverse of SliderLayout, with the same borrowed fields; the two must be changed together.
void ReadRecord(PALM::Slider& obj, const ControlRecord& rec) {
    ReadControlFields(obj, kSlider, rec);
    PutFlag(obj, PALM::kPropCustom, rec.graphic);
    PutInt(obj, PALM::kPropThumbBitmap, rec.normalBitmapId);
    PutInt(obj, PALM::kPropBackBitmap, rec.selectedBitmapId);
}

}  // namespace record
