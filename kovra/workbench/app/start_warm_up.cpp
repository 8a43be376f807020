#include "kovra/workbench/app/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include "kovra/model/draw/palm_font.h"
#include "kovra/model/draw/palm_glyphs.h"

namespace workbench {

StartWarmUp::StartWarmUp()
    : thread_([] {
          // Fontconfig keeps the first configuration made and drops one made meanwhile by the
          // toolkit's own thread.
          FcInit();
          // A form is drawn in the Standard font with a Bold title.
          palm::GlyphsOf(palm::kFonts[0].id);
          palm::GlyphsOf(palm::kFonts[1].id);
      }) {}

StartWarmUp::~StartWarmUp() { Join(); }

void StartWarmUp::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace workbench
