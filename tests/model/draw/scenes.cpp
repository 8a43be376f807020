/*
 * Builds forms and menu bars in code and paints them onto canvases. A SceneHost supplies the
 * bitmap resources and the scratch folder for their files, so the demo form needs one before it
 * can be made. The Make functions return object trees that the caller owns, and PaintForm,
 * RenderForm and RenderMenuBar draw such trees. Form controls are placed relative to the form's
 * corner, while a menu bar gets its positions from Layout.
 */
#include "scenes.h"

#include <unistd.h>

#include <filesystem>

#include "bmp_bytes.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/palm/bitmap.h"
#include "kovra/model/palm/button.h"
#include "kovra/model/palm/check_box.h"
#include "kovra/model/palm/field.h"
#include "kovra/model/palm/gadget.h"
#include "kovra/model/palm/graffiti.h"
#include "kovra/model/palm/label.h"
#include "kovra/model/palm/list.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/palm/popup.h"
#include "kovra/model/palm/push_button.h"
#include "kovra/model/palm/repeat_button.h"
#include "kovra/model/palm/scroll.h"
#include "kovra/model/palm/selector.h"
#include "kovra/model/palm/slider.h"

namespace drawtest {

namespace fs = std::filesystem;

// The process id keeps programs running side by side apart, and the serial keeps the hosts within
// one process apart, so one host's destructor does not remove another's files.
SceneHost::SceneHost() : bitmaps_(std::make_unique<ui::ResBitmaps>()) {
    static int serial = 0;
    folder_ = (fs::temp_directory_path() /
               ("kovra_draw_" + std::to_string(::getpid()) + "_" + std::to_string(++serial)))
                  .string();
    fs::create_directories(folder_);
}

SceneHost::~SceneHost() {
    // With an error_code, remove_all reports a failed removal instead of throwing out of the
    // destructor; the result is ignored, so leftovers stay in the temp folder.
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

ui::Defined* SceneHost::GetPtr(int id) { return bitmaps_->FindById(id); }

// Changes path in place: demo.bmp gets the scratch folder and a slash put before it, while an
// empty path or one that starts with a slash stays as it is.
void SceneHost::ResolveSourcePath(std::string& path) {
    if (!path.empty() && path[0] != '/') path = folder_ + "/" + path;
}

// Only records the file name; the picture itself has to be written separately, as MakeDemoForm
// does through WriteDemoPicture. The id is read through the pointer AddChild returns, since bitmap
// has been moved from by then.
int SceneHost::AddBitmapResource(const std::string& file) {
    auto bitmap = std::make_unique<ui::ResBitmap>();
    bitmap->SetString(42, file);
    return bitmaps_->AddChild(std::move(bitmap))->Id();
}

std::string WriteDemoPicture(const SceneHost& host, const std::string& file) {
    const auto bytes = MakeBmp(BmpSpec{16, 16, 24, {}}, [](int x, int y) -> std::uint32_t {
        // True for the four 3 x 3 blocks where column and row are both in 0 to 2 or 13 to 15. It
        // is tested first, so the diagonals run only from 3 to 12 and leave the corners in one
        // colour.
        const bool corner = (x < 3 || x > 12) && (y < 3 || y > 12);
        if (corner) return 0xFF80FF;
        if (x == 3 || x == 12 || y == 3 || y == 12 || x == y || x == 15 - y) return 0x000000;
        return 0x00C0FF;
    });
    const std::string path = host.Folder() + "/" + file;
    WriteFile(path, bytes);
    return path;
}

namespace {

// Adds the form's left and top to x and y: x = 6 on a form whose left is 2 gives 8. The returned
// reference stays valid after the move, because only the ownership passes to the form and the
// object stays where it is.
template <class T>
T& Place(PALM::Form& form, int x, int y, int w, int h) {
    auto control = std::make_unique<T>();
    T& ref = *control;
    ref.SetInt(ui::kPropX, form.GetRect().left + x);
    ref.SetInt(ui::kPropY, form.GetRect().top + y);
    ref.SetInt(ui::kPropW, w);
    ref.SetInt(ui::kPropH, h);
    form.AddChild(std::move(control));
    return ref;
}

template <class T>
T& PlaceText(PALM::Form& form, int x, int y, int w, int h, const std::string& text) {
    T& ref = Place<T>(form, x, y, w, h);
    ref.SetString(ui::kPropText, text);
    return ref;
}

std::unique_ptr<PALM::Form> NewForm(const std::string& title, ui::Rect r) {
    auto form = std::make_unique<PALM::Form>();
    form->SetRect(r);
    form->SetString(PALM::kPropTitle, title);
    return form;
}

}  // namespace

// The order of the Place calls sets the stacking, since PaintForm draws the first child last. The
// file and its resource come first because the bitmap control and the graphic button both refer to
// the picture by its resource id.
std::unique_ptr<PALM::Form> MakeDemoForm(SceneHost& host) {
    WriteDemoPicture(host, "demo.bmp");
    const int picture = host.AddBitmapResource("demo.bmp");
    auto form = NewForm("Demo", ui::Rect{0, 0, 160, 160});
    PALM::Form& f = *form;
    PlaceText<PALM::Label>(f, 4, 19, 30, 11, "Name:");
    Place<PALM::Field>(f, 34, 19, 70, 12);
    PlaceText<PALM::CheckBox>(f, 4, 34, 60, 11, "Checked");
    PlaceText<PALM::Selector>(f, 80, 34, 40, 11, "12/16/26");
    PlaceText<PALM::Popup>(f, 4, 50, 40, 11, "Choose");
    Place<PALM::List>(f, 64, 52, 50, 0).SetInt(PALM::kPropVisible, 3);
    PlaceText<PALM::PushButton>(f, 4, 90, 24, 12, "Day");
    PlaceText<PALM::RepeatButton>(f, 32, 90, 12, 12, "+");
    Place<PALM::Scroll>(f, 150, 18, 7, 80);
    Place<PALM::Slider>(f, 4, 108, 80, 12);
    Place<PALM::Gadget>(f, 118, 86, 30, 24).SetString(PALM::kPropGadgetType, "Dial");
    Place<PALM::Bitmap>(f, 92, 108, 32, 32).SetInt(PALM::kPropBitmap, picture);
    Place<PALM::Graffiti>(f, 146, 146, 12, 12);
    auto& graphic = Place<PALM::Button>(f, 6, 128, 24, 20);
    graphic.SetBool(PALM::kPropGraphic, true);
    graphic.SetInt(PALM::kPropNormalBitmap, picture);
    PlaceText<PALM::Button>(f, 40, 145, 36, 12, "Done").SetInt(PALM::kPropFrame, 2);
    PlaceText<PALM::Button>(f, 84, 145, 36, 12, "Cancel");
    return form;
}

std::unique_ptr<PALM::Form> MakeModalForm() {
    auto form = NewForm("Delete Item", ui::Rect{2, 70, 158, 158});
    form->SetBool(PALM::kPropModal, true);
    form->SetInt(PALM::kPropHelp, 1);
    PlaceText<PALM::Label>(*form, 6, 20, 100, 11, "Delete this item?");
    // The form's top is 70, so y = 70 puts the buttons at 140 on the canvas; with a height of 12
    // they end at 152, above the form's bottom edge at 158.
    PlaceText<PALM::Button>(*form, 6, 70, 36, 12, "OK");
    PlaceText<PALM::Button>(*form, 48, 70, 36, 12, "Cancel");
    return form;
}

std::unique_ptr<ui::MenuBar> MakeMenuBar() {
    auto bar = std::make_unique<ui::MenuBar>();
    struct Item {
        const char* text;
        const char* shortcut;
    };
    auto addMenu = [&](const char* title, std::initializer_list<Item> items) {
        auto menu = std::make_unique<ui::Menu>();
        menu->SetString(ui::kPropText, title);
        for (const Item& i : items) {
            auto item = std::make_unique<ui::MenuItem>();
            item->SetString(ui::kPropText, i.text);
            item->SetString(ui::MenuItem::kPropShortcut, i.shortcut);
            menu->AddChild(std::move(item));
        }
        bar->AddChild(std::move(menu));
    };
    // The dash makes a separator, and the shortcut of Beam begins with a blank, which the layout
    // counts as no shortcut.
    addMenu("Record", {{"New", "N"}, {"Delete...", "D"}, {"-", ""}, {"Beam", " B"}});
    addMenu("Edit", {{"Undo", "U"}, {"About", ""}});
    // Comes after the last menu and item, since their texts decide the positions and widths.
    // RenderMenuBar does not call Layout itself.
    bar->Layout();
    return bar;
}

std::unique_ptr<PALM::Form> MakeBusyForm() {
    auto form = NewForm("Busy", ui::Rect{0, 0, 160, 160});
    for (int i = 0; i < 40; ++i) {
        // Four columns 40 apart and ten rows 14 apart: i = 6 gives x = 80 and y = 32, and the last
        // control, i = 39, gives x = 120 and y = 144, which still ends above 160.
        const int x = (i % 4) * 40, y = 18 + (i / 4) * 14;
        // Five kinds over four columns shift the pattern by one column per row, so each kind comes
        // eight times and reaches every column.
        switch (i % 5) {
            case 0: PlaceText<PALM::Button>(*form, x + 2, y, 34, 11, "Button"); break;
            case 1: PlaceText<PALM::Label>(*form, x + 2, y, 34, 11, "Label"); break;
            case 2: Place<PALM::Field>(*form, x + 2, y, 34, 12); break;
            case 3: PlaceText<PALM::CheckBox>(*form, x + 2, y, 34, 11, "Check"); break;
            default: PlaceText<PALM::Popup>(*form, x + 2, y, 34, 11, "Pop"); break;
        }
    }
    return form;
}

void PaintForm(PALM::Form& form, ui::Canvas& canvas) {
    form.Draw(&canvas);
    auto& children = form.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* drawable = dynamic_cast<ui::IDrawable*>(it->get());
        // Children that are not drawable are passed over, and so is a menu bar, which has its own
        // path in RenderMenuBar.
        if (drawable && !dynamic_cast<ui::MenuBar*>(it->get())) drawable->Draw(&canvas);
    }
}

ui::Canvas RenderForm(PALM::Form& form) {
    // The first paint sizes the labels, selectors, popups and bitmaps from what they show; the
    // designer's next paint is the one the developer sees.
    ui::Canvas first(160, 160);
    PaintForm(form, first);
    // A second canvas, so that nothing drawn at the earlier sizes shows through.
    ui::Canvas canvas(160, 160);
    PaintForm(form, canvas);
    return canvas;
}

ui::Canvas RenderMenuBar(ui::MenuBar& bar) {
    // Open menus may reach past the Palm screen; the menu designer shows them whole.
    ui::Canvas canvas(200, 80);
    bar.Draw(&canvas);
    for (auto& menu : bar.Children()) {
        // The reference casts throw std::bad_cast for a child that is not drawable, where
        // PaintForm would skip it. A menu is drawn before its items, so the items lie on top.
        dynamic_cast<ui::IDrawable&>(*menu).Draw(&canvas);
        for (auto& item : menu->Children()) dynamic_cast<ui::IDrawable&>(*item).Draw(&canvas);
    }
    return canvas;
}

}  // namespace drawtest
