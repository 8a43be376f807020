/*
 * Registers the project's node classes with the class registry, each under a text name and some
 * under a numeric type code as well. The names are plain strings, so renaming a class does not
 * change the name it is registered under.
 */
#include "kovra/model/core/factory.h"
#include "kovra/model/nodes/app_file.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/icon.h"
#include "kovra/model/nodes/language_file.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/nodes/source_files.h"

namespace ui {

// Registers the application, resource and project-file node classes with the factories.
void RegisterProjectNodes(ClassRegistry& registry) {
    // Classes that declare a type code pass it as the second argument: AppRes 15, ResString 16 and
    // Icon 18. These differ from the menu classes' 14, 17 and 19.
    registry.Add<AppRes>("ui::AppRes", AppRes::kTypeCode);
    registry.Add<AppFile>("ui::AppFile");
    registry.Add<Icon>("ui::Icon", Icon::kTypeCode);
    registry.Add<Forms>("ui::Forms");
    registry.Add<SourceFiles>("ui::SourceFiles");
    registry.Add<SourceFile>("ui::SourceFile");
    registry.Add<LanguageFiles>("ui::LanguageFiles");
    registry.Add<LanguageFile>("ui::LanguageFile");
    registry.Add<GadgetFiles>("ui::GadgetFiles");
    registry.Add<GadgetFile>("ui::GadgetFile");
    registry.Add<ResStrings>("ui::ResStrings");
    registry.Add<ResString>("ui::ResString", ResString::kTypeCode);
    registry.Add<ResBitmaps>("ui::ResBitmaps");
    // ResBitmap declares no type code, unlike ResString, so it is registered by name alone.
    registry.Add<ResBitmap>("ui::ResBitmap");
}

}  // namespace ui
