#include "kovra/workbench/app/start_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "kovra/model/draw/palm_font.h"
#include "kovra/model/draw/palm_glyphs.h"

namespace workbench {
namespace {

// The toolkit draws its symbolic icons (a toolbar's overflow arrow, a tree's expanders) from
// SVG: the first one loads the image loaders' list and the SVG loader with its library. Loading
// a small picture through the same loader does that here.
void LoadTheSvgLoader() {
    static constexpr char kPicture[] =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><path d="M4 6h8l-4 4z"/></svg>)";
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_mime_type("image/svg+xml", nullptr);
    if (!loader) return;
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(kPicture), sizeof kPicture - 1, nullptr);
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
}

}  // namespace

StartWarmUp::StartWarmUp() {
    // The picture type is registered here, before the thread starts. Registering it adds its
    // interfaces, which waits while the toolkit sets up a class on the main thread; and the
    // toolkit's window classes ask for the picture type while they set up. Left to the thread,
    // each could wait for the other for ever, and the program would never show its window.
    g_type_ensure(GDK_TYPE_PIXBUF);
    thread_ = std::thread([] {
        // Fontconfig keeps the first configuration made and drops one made meanwhile by the
        // toolkit's own thread; the image loaders load each module once, under a lock.
        FcInit();
        LoadTheSvgLoader();
        // A form is drawn in the Standard font with a Bold title.
        palm::GlyphsOf(palm::kFonts[0].id);
        palm::GlyphsOf(palm::kFonts[1].id);
    });
}

StartWarmUp::~StartWarmUp() { Join(); }

void StartWarmUp::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace workbench
