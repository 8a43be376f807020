/*
 * Picks the image file that draws a bitmap resource, trying the standard-density properties from
 * id 43 down to 39 and taking the first that is set.
 */
#include "kovra/model/core/model_host.h"
#include "kovra/model/nodes/res_bitmap.h"

namespace ui {

bool BitmapResourceImageFile(int bitmapId, std::string* path) {
    const Defined* bitmap = GetModelHost().GetPtr(bitmapId);
    if (!bitmap) return false;
    // The deepest low-density image first; the high-density images are not drawn.
    for (int id = ResBitmap::kPropFirstImage + 4; id >= ResBitmap::kPropFirstImage; --id) {
        if (!bitmap->HasProp(id)) continue;
        const prop& image = bitmap->GetProp(id);
        if (image.Type() != kTypeString || image.GetString().empty()) continue;
        // Resolves a copy, so the property keeps its path as stored.
        std::string file = image.GetString();
        GetModelHost().ResolveSourcePath(file);
        // A null path turns the call into a plain test for a usable image.
        if (path) *path = file;
        return true;
    }
    return false;
}

}  // namespace ui
