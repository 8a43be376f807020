/*
 * Sets up a string resource node whose default name and text are both made from its new id, and
 * passes record conversion on to helpers.
 */
#include "kovra/model/nodes/res_string.h"

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/record/record_io.h"

namespace ui {

ResString::ResString() {
    const int id = NewControlId();
    SetId(id);
    AddProp(kPropName, prop(DefaultObjectName("str", id)), 0);
    // The long-text attribute marks Text apart from the plain Name.
    AddProp(kPropText, prop(DefaultObjectName("string", id)), kAttrLongText);
    Categories().push_back({"Attributes", {kPropName, kPropText}});
    SetImageIndex(kImage);
    AddEditableNodeCommands();
}

void ResString::FromRecord(const StringRecord& record) { record::ReadRecord(*this, record); }
void ResString::ToRecord(StringRecord& record) const { record::WriteRecord(*this, record); }

}  // namespace ui
