// The program's toolbar keeps GTK's overflow: in a window too narrow for its buttons the arrow
// shows at its end, drawn by the program (no icon of the icon theme is asked for), and the
// arrow's menu lists the buttons that do not fit and runs their commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "kovra/workbench/controls/kovra_toolbar.h"
#include "kovra/workbench/controls/toolkit_calls.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/scratch.h"

namespace {

using controls::FindToolkitCall;

struct Allocation {
    int x, y, width, height;
};

// The few toolkit calls the test looks through.
struct Gtk {
    using GetType = unsigned long (*)();
    using IsA = int (*)(void*, unsigned long);
    using Callback = void (*)(void*, void*);
    using ForAll = void (*)(void*, Callback, void*);
    using Get = void* (*)(void*);
    using GetInt = int (*)(void*);
    using GetAllocation = void (*)(void*, Allocation*);
    using Translate = int (*)(void*, void*, int, int, int*, int*);
    using GetText = const char* (*)(void*);

    IsA isA = FindToolkitCall<IsA>("g_type_check_instance_is_a");
    GetType toggleType = FindToolkitCall<GetType>("gtk_toggle_button_get_type");
    GetType menuItemType = FindToolkitCall<GetType>("gtk_menu_item_get_type");
    ForAll forAll = FindToolkitCall<ForAll>("gtk_container_forall");
    Get childOf = FindToolkitCall<Get>("gtk_bin_get_child");
    GetInt storageOf = FindToolkitCall<GetInt>("gtk_image_get_storage_type");
    GetInt mapped = FindToolkitCall<GetInt>("gtk_widget_get_mapped");
    GetInt visible = FindToolkitCall<GetInt>("gtk_widget_get_visible");
    GetAllocation allocationOf = FindToolkitCall<GetAllocation>("gtk_widget_get_allocation");
    Translate translate = FindToolkitCall<Translate>("gtk_widget_translate_coordinates");
    Get menusOf = FindToolkitCall<Get>("gtk_menu_get_for_attach_widget");  // a GList*
    Get childrenOf = FindToolkitCall<Get>("gtk_container_get_children");    // a GList*
    GetText labelOf = FindToolkitCall<GetText>("gtk_menu_item_get_label");
    using Free = void (*)(void*);
    Free freeList = FindToolkitCall<Free>("g_list_free");
};

struct List {  // GList
    void* data;
    List* next;
    List* prev;
};

const Gtk& gtk() {
    static const Gtk calls;
    return calls;
}

void* ArrowButton(void* toolbar) {
    void* found = nullptr;
    gtk().forAll(
        toolbar,
        [](void* child, void* data) {
            if (gtk().isA(child, gtk().toggleType())) *static_cast<void**>(data) = child;
        },
        &found);
    return found;
}

// The arrow's menu while it is up: the texts of its entries; empty while it is not.
std::vector<std::string> ShownMenu(void* toolbar) {
    std::vector<std::string> texts;
    for (auto* menu = static_cast<List*>(gtk().menusOf(toolbar)); menu; menu = menu->next) {
        if (!gtk().mapped(menu->data)) continue;
        auto* items = static_cast<List*>(gtk().childrenOf(menu->data));
        for (auto* item = items; item; item = item->next)
            if (gtk().isA(item->data, gtk().menuItemType()) && gtk().labelOf(item->data))
                texts.emplace_back(gtk().labelOf(item->data));
        gtk().freeList(items);
    }
    return texts;
}

wxBitmap Square(const wxColour& colour) {
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    return bitmap;
}

constexpr int kTools = 12;

// A shown frame whose toolbar holds twelve buttons.
wxFrame* FrameWith(const std::function<wxToolBar*(wxFrame*)>& make) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Toolbar", wxDefaultPosition, wxSize(600, 200));
    wxToolBar* bar = make(frame);
    for (int i = 0; i < kTools; ++i)
        bar->AddTool(1000 + i, "Tool " + std::to_string(i), Square(wxColour(20 * i, 100, 200)));
    bar->Realize();
    frame->SetToolBar(bar);
    return frame;
}

// Narrows the frame as a drag of its edge does, a step at a time, until its toolbar shows the
// arrow; the arrow's place in the toolbar, or an empty one when it did not show.
Allocation Narrow(wxFrame* frame, void* arrow) {
    for (int width = 440; width >= 120; width -= 40) {
        frame->SetClientSize(width, 100);
        guitest::Pump();
    }
    Allocation place{};
    if (!guitest::WaitFor([&] {
            gtk().allocationOf(arrow, &place);
            return gtk().visible(arrow) && gtk().mapped(arrow) && place.width > 1 && place.height > 1;
        }))
        return Allocation{};
    return place;
}

wxRect OnScreen(wxToolBar* bar, void* arrow, const Allocation& place) {
    int x = 0, y = 0;
    gtk().translate(arrow, bar->GTKGetToolbar(), 0, 0, &x, &y);
    return wxRect(bar->GetScreenPosition() + wxPoint(x, y), wxSize(place.width, place.height));
}

TEST(KovraToolBar, NarrowWindowShowsTheDrawnArrowWhoseMenuRunsTheHiddenButtons) {
    wxFrame* frame = FrameWith([](wxFrame* parent) {
        return new controls::CKovraToolBar(parent, wxID_ANY, wxTB_FLAT | wxTB_HORIZONTAL);
    });
    wxToolBar* bar = frame->GetToolBar();
    int ran = -1;
    frame->Bind(wxEVT_TOOL, [&](wxCommandEvent& event) { ran = event.GetId() - 1000; });
    ASSERT_TRUE(guitest::ShowAndActivate(frame));

    void* toolbar = bar->GTKGetToolbar();
    void* arrow = ArrowButton(toolbar);
    ASSERT_NE(arrow, nullptr);
    void* image = gtk().childOf(arrow);
    ASSERT_NE(image, nullptr);
    constexpr int kImageSurface = 7;  // GTK_IMAGE_SURFACE: a picture, not an icon name to look up
    EXPECT_EQ(gtk().storageOf(image), kImageSurface);
    // Wide enough for every button: no arrow.
    EXPECT_TRUE(guitest::WaitFor([&] { return !gtk().visible(arrow); }));

    const Allocation place = Narrow(frame, arrow);
    ASSERT_GT(place.width, 0);
    EXPECT_EQ(gtk().storageOf(image), kImageSurface);
    guitest::ClickAt(OnScreen(bar, arrow, place).GetPosition() + wxPoint(place.width / 2, place.height / 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return !ShownMenu(toolbar).empty(); }));
    const std::vector<std::string> shown = ShownMenu(toolbar);
    // The buttons that fit are not in it, the last one is, and the menu ends with it.
    EXPECT_LT(shown.size(), static_cast<std::size_t>(kTools));
    EXPECT_EQ(shown.back(), "Tool " + std::to_string(kTools - 1));
    EXPECT_NE(shown.front(), "Tool 0");

    wxUIActionSimulator sim;
    sim.Char(WXK_UP);  // from no entry, up is the last one
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return ran == kTools - 1; })) << "ran " << ran;
    EXPECT_TRUE(guitest::WaitFor([&] { return ShownMenu(toolbar).empty(); }));
    frame->Destroy();
    guitest::Pump();
}

// The toolbar's arrow as the X server shows it, in a frame too narrow for its buttons; with
// darkened, after the theme turned dark while the arrow was up.
wxImage ArrowPicture(const std::function<wxToolBar*(wxFrame*)>& make, const std::string& png, bool darkened) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // The pointer away from where the arrow will be, which it would light up.
    wxUIActionSimulator().MouseMove(wxGetDisplaySize().GetWidth() - 1, wxGetDisplaySize().GetHeight() - 1);
    wxFrame* frame = FrameWith(make);
    wxImage picture;
    if (guitest::ShowAndActivate(frame)) {
        wxToolBar* bar = frame->GetToolBar();
        void* arrow = ArrowButton(bar->GTKGetToolbar());
        const Allocation place = arrow ? Narrow(frame, arrow) : Allocation{};
        guitest::Pump();
        std::optional<guitest::DarkTheme> dark;
        if (darkened) {
            // Shown, then dark: what was drawn for the light theme must follow.
            guitest::CaptureScreen(OnScreen(bar, arrow, place), png);
            dark.emplace();
            wxImage light(png);
            guitest::WaitFor([&] {
                return guitest::CaptureScreen(OnScreen(bar, arrow, place), png) && wxImage(png).IsOk() &&
                       light.IsOk() && wxImage(png).GetRed(0, 0) != light.GetRed(0, 0);
            });
            guitest::Pump();
        }
        if (place.width > 0 && guitest::CaptureScreen(OnScreen(bar, arrow, place), png)) picture.LoadFile(png);
    }
    frame->Destroy();
    guitest::Pump();
    return picture;
}

wxToolBar* GtksToolBar(wxFrame* parent) {
    return new wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL);
}

wxToolBar* KovrasToolBar(wxFrame* parent) {
    return new controls::CKovraToolBar(parent, wxID_ANY, wxTB_FLAT | wxTB_HORIZONTAL);
}

// The drawn arrow is GTK's own, pixel for pixel, in the same place of the same button, in the
// light theme and after a switch to the dark one.
TEST(KovraToolBar, TheDrawnArrowLooksAsTheThemesOwn) {
    const Scratch folder;
    for (const bool darkened : {false, true}) {
        SCOPED_TRACE(darkened ? "darkened" : "light");
        const std::string theme = darkened ? "-dark.png" : "-light.png";
        const wxImage theirs = ArrowPicture(&GtksToolBar, (folder / ("gtk-arrow" + theme)).string(), darkened);
        const wxImage mine = ArrowPicture(&KovrasToolBar, (folder / ("kovra-arrow" + theme)).string(), darkened);
        ASSERT_TRUE(theirs.IsOk());
        ASSERT_TRUE(mine.IsOk());
        ASSERT_EQ(theirs.GetSize(), mine.GetSize());
        const std::size_t bytes = static_cast<std::size_t>(mine.GetWidth()) * mine.GetHeight() * 3;
        EXPECT_TRUE(std::equal(theirs.GetData(), theirs.GetData() + bytes, mine.GetData()));
        // And the arrow is there: pixels far from the button's face.
        const unsigned char face = mine.GetData()[0];
        int ink = 0;
        for (std::size_t i = 0; i < bytes; i += 3) ink += std::abs(mine.GetData()[i] - face) > 64;
        EXPECT_GT(ink, 6);
    }
}

}  // namespace
