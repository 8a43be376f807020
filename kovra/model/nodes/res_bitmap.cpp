/*
 * Sets up a bitmap resource node with a resource text and ten image properties, and passes record
 * conversion on to helpers.
 */
#include "kovra/model/nodes/res_bitmap.h"

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/record/record_io.h"

namespace ui {

ResBitmap::ResBitmap() {
    const int id = NewControlId();
    SetId(id);
    AddProp(kPropName, prop(DefaultObjectName("bitmap", id)), 0);
    AddProp(kPropResource, prop(""), 0);
    // The images take ids 39 to 48, the first five standard and the last five high density.
    // BitmapResourceImageFile depends on this order when it searches down from 43 for the deepest
    // image.
    for (int i = 0; i < kImageCount; ++i) AddProp(kPropFirstImage + i, prop(""), kAttrBitmapFile);

    const int f = kPropFirstImage;
    Categories().push_back({"Attributes", {kPropName, kPropResource}});
    Categories().push_back({"Standard Images", {f, f + 1, f + 2, f + 3, f + 4}});
    Categories().push_back({"High Density Images", {f + 5, f + 6, f + 7, f + 8, f + 9}});
    SetImageIndex(kImage);
    AddEditableNodeCommands();
}

void ResBitmap::FromRecord(const BitmapRecord& record) { record::ReadRecord(*this, record); }
void ResBitmap::ToRecord(BitmapRecord& record) const { record::WriteRecord(*this, record); }

}  // namespace ui
