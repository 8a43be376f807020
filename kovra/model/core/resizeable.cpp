/*
 * Keeps the horizontal and vertical resize modes as two hidden drop-down properties and copies
 * them to and from a control record.
 */
#include <qencompiler/records.h>

#include <utility>

#include "kovra/model/core/interfaces.h"

namespace ui {

IResizeable::IResizeable() {
    prop x(0);
    // These numbers are also the record's codes, since both copy methods pass them unconverted;
    // renumbering a choice changes what existing records mean.
    x.Choices() = {{"Attach left", 0}, {"Attach right", 1}, {"Stretch", 2}};
    AddProp(kPropXResize, std::move(x), kAttrHidden | kAttrDropDown);
    prop y(0);
    y.Choices() = {{"Attach top", 0}, {"Attach bottom", 1}, {"Stretch", 2}};
    AddProp(kPropYResize, std::move(y), kAttrHidden | kAttrDropDown);
}

void IResizeable::ResizeFromControlRecord(const ControlRecord& record) {
    SetInt(kPropXResize, record.horizontalResize);
    SetInt(kPropYResize, record.verticalResize);
}

void IResizeable::ResizeToControlRecord(ControlRecord& record) const {
    record.horizontalResize = GetProp(kPropXResize).GetInt();
    record.verticalResize = GetProp(kPropYResize).GetInt();
}

}  // namespace ui
