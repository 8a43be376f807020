/*
 * Sets up the application icon node with a resource text and ten image properties for each of two
 * sizes. The images are grouped into standard and high-density categories, and the resource text
 * is listed with the standard ones.
 */
#include "kovra/model/nodes/icon.h"

#include "kovra/model/core/id_pool.h"
#include "kovra/model/record/record_io.h"

namespace ui {

namespace {

// Five consecutive image property ids from `first`.
std::vector<int> FiveFrom(int first) { return {first, first + 1, first + 2, first + 3, first + 4}; }

}  // namespace

Icon::Icon() {
    SetId(NewFileId());
    AddProp(kPropName, prop("icon"), kAttrHidden);
    AddProp(kPropLargeResource, prop(""), 0);
    // Large images take ids 59 to 68 and small ones 49 to 58. The ranges touch, so an eleventh
    // image per size would make the small range run into the large one.
    for (int i = 0; i < kImagesPerSize; ++i) AddProp(kPropFirstLargeImage + i, prop(""), kAttrBitmapFile);
    AddProp(kPropSmallResource, prop(""), 0);
    for (int i = 0; i < kImagesPerSize; ++i) AddProp(kPropFirstSmallImage + i, prop(""), kAttrBitmapFile);

    std::vector<int> small = FiveFrom(kPropFirstSmallImage);
    // Put in front so that the category lists the resource text before the images.
    small.insert(small.begin(), kPropSmallResource);
    std::vector<int> large = FiveFrom(kPropFirstLargeImage);
    large.insert(large.begin(), kPropLargeResource);
    Categories().push_back({"Small Icons", small});
    // Skipping five ids reaches the high-density half: 54 to 58 here, 64 to 68 for the large
    // icons.
    Categories().push_back({"Small High Density Icons", FiveFrom(kPropFirstSmallImage + 5)});
    Categories().push_back({"Large Icons", large});
    Categories().push_back({"Large High Density Icons", FiveFrom(kPropFirstLargeImage + 5)});
    SetImageIndex(kImage);
}

void Icon::FromRecord(const IconRecord& record) { record::ReadRecord(*this, record); }
void Icon::ToRecord(IconRecord& record) const { record::WriteRecord(*this, record); }

}  // namespace ui
