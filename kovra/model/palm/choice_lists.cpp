/*
 * Fills drop-down lists from the font table or from the children of a project node, and corrects a
 * selected id that has lost its object. RebuildIdChoices does the work; the three project-wide
 * functions only pick the source and the item class.
 */
#include "kovra/model/palm/choice_lists.h"

#include <string>

#include "kovra/model/core/model_host.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/nodes/language_file.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_string.h"

namespace ui {

void SetFontChoices(prop& font) {
    auto& choices = font.Choices();
    // Only the list is replaced; the selected font id stays as it was.
    choices.clear();
    for (const auto& f : palm::kFonts) choices.push_back({f.name, f.id});
}

void RebuildIdChoices(Defined& owner, int propId, const Defined* source, const ItemTest& isItem) {
    prop& p = owner.GetProp(propId);
    auto& choices = p.Choices();
    choices.clear();
    choices.push_back({"(None)", 0});
    const bool holdsId = p.Type() == kTypeInt;
    const int current = holdsId ? p.GetInt() : 0;
    bool found = false;
    if (source) {
        for (const auto& child : source->Children()) {
            if (!child || !isItem(*child)) continue;
            const int id = child->Id();
            choices.push_back({child->Name(), id});
            if (id == current) found = true;
        }
    }
    // With value 7 and items 5 and 9 nothing matches, so the value becomes 0, the "(None)" entry.
    // A value already 0 takes the same path unchanged.
    if (!found && holdsId) p.SetInt(0);
}

void RebuildBitmapChoices(Defined& owner, int propId) {
    RebuildIdChoices(owner, propId, GetModelHost().ProjectBitmaps(),
                     IsA<ResBitmap>);
}

void RebuildStringChoices(Defined& owner, int propId) {
    RebuildIdChoices(owner, propId, GetModelHost().ProjectStrings(),
                     IsA<ResString>);
}

void RebuildLanguageFileChoices(Defined& owner, int propId) {
    RebuildIdChoices(owner, propId, GetModelHost().ProjectLanguageFiles(),
                     IsA<LanguageFile>);
}

}  // namespace ui
