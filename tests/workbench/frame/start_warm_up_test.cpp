// The start-up's warm-up thread begins while the toolkit sets up its classes on the main thread.
#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib-object.h>

#include <memory>

#include "kovra/workbench/app/start_warm_up.h"

namespace {

std::unique_ptr<workbench::StartWarmUp> warmUp;
bool pictureTypeReadyAtStart = false;

// GObject holds its lock for class set-up while this runs, as it does while the toolkit's window
// classes set up during its start. A window class asks for the picture type there; when the
// warm-up thread was registering that type just then, its registration waited for the lock and
// the window class for the registration, for ever.
void SetUpClassStartingTheWarmUp(gpointer, gpointer) {
    warmUp = std::make_unique<workbench::StartWarmUp>();
    pictureTypeReadyAtStart = g_type_from_name("GdkPixbuf") != 0;
}

TEST(StartWarmUp, TheToolkitsClassSetUpNeverWaitsForTheWarmUpToRegisterThePictureType) {
    ASSERT_EQ(g_type_from_name("GdkPixbuf"), 0u) << "the picture type must be new to this process";
    const GType probe = g_type_register_static_simple(G_TYPE_OBJECT, "KovraWarmUpProbe", sizeof(GObjectClass),
                                                      SetUpClassStartingTheWarmUp, sizeof(GObject), nullptr, GTypeFlags{});
    g_type_class_unref(g_type_class_ref(probe));
    // The warm-up still does all its work once the class set-up is over.
    warmUp.reset();
    EXPECT_TRUE(pictureTypeReadyAtStart);
    EXPECT_TRUE(g_type_is_a(GDK_TYPE_PIXBUF, g_type_from_name("GLoadableIcon")));
}

}  // namespace
