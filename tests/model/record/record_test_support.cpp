/*
 * Supplies the fixture, a richly filled sample project and the helpers that turn a project or the
 * id pool into comparable values. The host answers lookups from the project in `current`, while
 * FillRichProject builds its objects in a fixed order and links them by id, so whatever is
 * referred to must exist first. ModelText and LiveIds walk both the resource tree and the file
 * tree. UsedIdsOfRange finds the taken ids by exhausting the pool, so it suits the end of a test.
 */
#include "record_test_support.h"

#include <functional>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/icon.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"

namespace recordtest {

// With no current project the lookups answer null, which is what a test sees unless it sets
// `current` itself.
ui::Defined* LogHost::GetPtr(int id) { return current ? current->FindObject(id) : nullptr; }
ui::Defined* LogHost::ProjectStrings() { return current ? current->StringsFolder() : nullptr; }
ui::Defined* LogHost::ProjectBitmaps() { return current ? current->BitmapsFolder() : nullptr; }
ui::Defined* LogHost::ProjectGadgetFiles() { return current ? current->GadgetFilesFolder() : nullptr; }
ui::Defined* LogHost::ProjectLanguageFiles() { return current ? current->LanguageFilesFolder() : nullptr; }

void RecordTest::SetUp() {
    ui::ResetIds();
    ui::SetModelHost(&host);
}

void RecordTest::TearDown() {
    // The host is a member of the fixture, so the model must let go of the pointer before the
    // fixture is destroyed.
    ui::SetModelHost(nullptr);
    ui::ResetIds();
}

// The form owns the new control and the returned pointer is only borrowed. An unknown type code
// records a test failure and returns null, which callers here do not check.
ui::Defined* AddControl(PALM::Form& form, int typeCode) {
    auto control = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(typeCode));
    if (!control) {
        ADD_FAILURE() << "no control of type code " << typeCode;
        return nullptr;
    }
    // Sized as the designer drops it; a label and a bitmap keep the size they are made with,
    // since the record carries neither.
    auto* drawable = dynamic_cast<ui::IDrawable*>(control.get());
    // The cast yields null for an object that cannot be drawn, and such an object is added without
    // sizing.
    if (drawable && typeCode != 1 && typeCode != 10) drawable->ResetRect();
    return form.AddChild(std::move(control));
}

namespace {

void SetRect(ui::Defined& obj, int x, int y, int w, int h) {
    obj.SetInt(ui::kPropX, x);
    obj.SetInt(ui::kPropY, y);
    obj.SetInt(ui::kPropW, w);
    obj.SetInt(ui::kPropH, h);
}

// Form coordinates: controls are placed relative to the form's corner.
void Place(ui::Defined& control, const ui::Defined& form, int dx, int dy) {
    // The form's own rectangle must be set first, as its corner is added here: the second form has
    // y = 2, so a label placed at dy 4 lands at y = 6.
    control.SetInt(ui::kPropX, form.GetProp(ui::kPropX).GetInt() + dx);
    control.SetInt(ui::kPropY, form.GetProp(ui::kPropY).GetInt() + dy);
}

void AddMenuBar(PALM::Form& form) {
    // Added before any control, so the bar is the form's first child; FillForm relies on that when
    // it links the menu bar.
    auto* bar = dynamic_cast<ui::MenuBar*>(form.AddChild(Make<ui::MenuBar>(ui::MenuBar::kTypeCode)));
    bar->SetString(ui::kPropName, "mainMenuBar");
    const char* titles[] = {"Edit", "Options & More"};
    for (const char* title : titles) {
        auto* menu = bar->AddChild(Make<ui::Menu>(ui::Menu::kTypeCode));
        menu->SetString(ui::kPropText, title);
        struct Line { const char* text; const char* shortcut; int command; };
        // Both menus get the same four lines: two with a shortcut and a command number, a
        // separator, and a plain item with neither.
        const Line lines[] = {{"Undo", "U", 10000}, {"-", "", 0}, {"Copy & Paste", "C", 10002}, {"About", "", 0}};
        for (const Line& line : lines) {
            auto* item = menu->AddChild(Make<ui::MenuItem>(ui::MenuItem::kTypeCode));
            item->SetString(ui::kPropText, line.text);
            item->SetString(ui::MenuItem::kPropShortcut, line.shortcut);
            item->SetInt(ui::MenuItem::kPropSystemMenu, line.command);
            // A separator's name is read-only, as the menu designer and the record make it.
            if (std::string(line.text) == "-") item->GetProp(ui::kPropName).Attributes() |= ui::kAttrReadOnly;
        }
    }
}

// A form with every control kind, each with values off its defaults.
void FillForm(PALM::Form& form, int index, int firstBitmapId) {
    // Form 0 gets y 0 and height 150, form 1 gets y 2 and height 148, so both end at 150 while
    // their rectangles differ.
    SetRect(form, 0, 2 * index, 160, 150 - 2 * index);
    form.SetString(PALM::kPropTitle, "Form & " + std::to_string(index));
    // Only form 1 is resizeable and only form 0 is modal, so the two forms together carry both
    // values of each flag.
    form.SetBool(PALM::kPropResizeable, index % 2 == 1);
    form.SetInt(ui::kPropXResize, 2);
    AddMenuBar(form);

    auto* label = AddControl(form, 1);
    Place(*label, form, 3, 4);
    label->SetString(ui::kPropText, "Name:");
    label->SetInt(PALM::kPropFont, 1);

    auto* field = AddControl(form, 2);
    Place(*field, form, 40, 4);
    field->SetInt(ui::kPropW, 80);
    field->SetBool(PALM::kPropMultiline, true);
    field->SetInt(PALM::kPropLines, 3);
    field->SetInt(PALM::kPropFont, 2);
    field->SetInt(PALM::kPropMaxChars, 300);
    field->SetBool(PALM::kPropEditable, false);
    field->SetBool(PALM::kPropUnderline, false);
    field->SetBool(PALM::kPropDynamicLength, true);
    field->SetBool(PALM::kPropAutoShift, false);
    field->SetBool(PALM::kPropScrollBar, true);
    field->SetBool(PALM::kPropNumeric, true);
    field->SetBool(PALM::kPropLeftAligned, false);
    field->Refresh();

    auto* button = AddControl(form, 3);
    Place(*button, form, 5, 130);
    // The frame is 2 here and 0 on the repeat button below, so the record has to carry the number
    // itself and not just whether there is a frame.
    button->SetInt(PALM::kPropFrame, 2);
    button->SetBool(PALM::kPropLeftAnchor, false);

    auto* push = AddControl(form, 4);
    Place(*push, form, 50, 130);
    push->SetInt(PALM::kPropGroup, 3);
    push->SetBool(PALM::kPropGraphic, true);
    push->SetInt(PALM::kPropNormalBitmap, firstBitmapId);
    // Adding one reaches the second bitmap only while the two bitmaps are made back to back and
    // the pool hands out consecutive ids.
    push->SetInt(PALM::kPropSelectedBitmap, firstBitmapId + 1);

    auto* repeat = AddControl(form, 5);
    Place(*repeat, form, 95, 130);
    repeat->SetInt(PALM::kPropFrame, 0);

    auto* check = AddControl(form, 6);
    Place(*check, form, 5, 30);
    check->SetInt(PALM::kPropGroup, 1);

    auto* popup = AddControl(form, 7);
    Place(*popup, form, 5, 50);

    auto* list = AddControl(form, 8);
    Place(*list, form, 60, 50);
    list->SetInt(PALM::kPropVisible, 3);
    // The link is stored as an id, so the popup has to be made before the list that names it.
    list->SetInt(PALM::kPropTriggerPopup, popup->Id());

    auto* selector = AddControl(form, 9);
    Place(*selector, form, 5, 70);
    // The quotation marks are bare in a control's text, whereas the string resources in
    // FillRichProject hold theirs escaped.
    selector->SetString(ui::kPropText, "Pick \"one\"");

    auto* bitmap = AddControl(form, 10);
    Place(*bitmap, form, 120, 20);
    bitmap->SetInt(PALM::kPropBitmap, firstBitmapId);

    auto* graffiti = AddControl(form, 11);
    Place(*graffiti, form, 140, 145);

    auto* scroll = AddControl(form, 12);
    Place(*scroll, form, 150, 20);
    scroll->SetInt(PALM::kPropMin, 5);
    scroll->SetInt(PALM::kPropMax, 50);
    scroll->SetInt(PALM::kPropPage, 7);

    auto* gadget = AddControl(form, 13);
    Place(*gadget, form, 5, 90);
    gadget->SetString(PALM::kPropGadgetType, "myGadget");

    auto* slider = AddControl(form, 20);
    Place(*slider, form, 40, 110);
    slider->SetBool(PALM::kPropCustom, true);
    slider->SetInt(PALM::kPropThumbBitmap, firstBitmapId + 1);
    slider->SetInt(PALM::kPropBackBitmap, firstBitmapId);

    form.SetBool(PALM::kPropModal, index == 0);
    // The form's links to its children come last because they need the ids of objects already
    // made.
    form.SetInt(PALM::kPropDefaultButton, button->Id());
    // The first child is the menu bar, since AddMenuBar ran before any control was added.
    form.SetInt(PALM::kPropMenuBar, form.Children().front()->Id());
}

}  // namespace

void FillRichProject(project& p) {
    ui::AppRes& app = p.ResourceRoot();
    app.SetString(ui::kPropName, "Rich App");
    app.SetString(ui::AppRes::kPropAppName, "Rich & Co");
    app.SetString(ui::AppRes::kPropDbName, "RichDB");
    app.SetString(ui::AppRes::kPropVersion, "1.2");
    app.SetString(ui::AppRes::kPropCreatorId, "RiCh");
    app.SetString(ui::kPropFile, "rich.prc");
    app.SetBool(ui::AppRes::kPropLocked, true);
    app.SetBool(ui::AppRes::kPropHidden, true);
    app.SetBool(ui::AppRes::kPropStandalone, true);
    app.SetBool(ui::AppRes::kPropDebug, true);
    app.SetString(ui::AppRes::kPropSource, "main.qc");
    for (int i = 0; i < ui::Icon::kImagesPerSize; ++i) {
        // The image properties are numbered consecutively, so adding i to the first one addresses
        // slot i; each slot gets its own name, which would show two slots being swapped.
        p.IconNode()->SetString(ui::Icon::kPropFirstLargeImage + i, "icons/large" + std::to_string(i) + ".bmp");
        p.IconNode()->SetString(ui::Icon::kPropFirstSmallImage + i, "icons/small" + std::to_string(i) + ".bmp");
    }
    p.IconNode()->SetString(ui::Icon::kPropLargeResource, "large spec");
    p.IconNode()->SetString(ui::Icon::kPropSmallResource, "small spec");

    // Strings, bitmaps, forms, language files, source files, gadget files: the reading order.
    const char* texts[] = {"one line", "two\\nlines", "Fish & \\\"Chips\\\"\\ttabbed"};
    for (const char* text : texts) {
        auto* s = p.StringsFolder()->AddChild(Make<ui::ResString>(ui::ResString::kTypeCode));
        s->SetString(ui::kPropText, text);
    }
    int firstBitmapId = 0;
    for (int i = 0; i < 2; ++i) {
        auto bitmap = ui::OwnedCast<ui::ResBitmap>(ui::CreateByClassName("ui::ResBitmap"));
        for (int k = 0; k < ui::ResBitmap::kImageCount; ++k)
            bitmap->SetString(ui::ResBitmap::kPropFirstImage + k, "img/b" + std::to_string(i) + "_" + std::to_string(k) + ".bmp");
        bitmap->SetString(ui::ResBitmap::kPropResource, "spec " + std::to_string(i));
        // The id must be read before the bitmap is moved into the folder, after which the local
        // pointer is null.
        if (i == 0) firstBitmapId = bitmap->Id();
        p.BitmapsFolder()->AddChild(std::move(bitmap));
    }
    for (int i = 0; i < 2; ++i) {
        auto* form = dynamic_cast<PALM::Form*>(
            p.FormsFolder()->AddChild(ui::OwnedCast<PALM::Form>(ui::CreateByClassName("PALM::Form"))));
        form->SetString(PALM::kPropSource, "form" + std::to_string(i) + ".qc");
        FillForm(*form, i, firstBitmapId);
    }
    // The help text of the first form is the last string, which already exists because strings are
    // made before forms.
    p.FormsFolder()->Children().front()->SetInt(PALM::kPropHelp, p.StringsFolder()->Children().back()->Id());
    // The node is kept because the application refers to its language file by id, set in the last
    // step.
    ui::Defined* german = p.AddFile("lang/german & more.txt", project::kLanguageFile);
    p.AddFile("lang/french.txt", project::kLanguageFile);
    p.AddFile("main.qc", project::kSourceFile);
    p.AddFile("src/util & tools.qc", project::kSourceFile);
    p.AddFile("gadgets/meter.qc", project::kGadgetFile);
    // Points at the first of the two language files, so a link that slipped to the other one would
    // show.
    app.SetInt(ui::AppRes::kPropLanguageFile, german->Id());
}

namespace {

void RefreshTree(ui::Defined& node) {
    // Children are refreshed before their parent, so a parent refreshes with its subtree already
    // up to date.
    for (auto& child : node.Children()) RefreshTree(*child);
    node.Refresh();
}

void CollectIds(const ui::Defined& node, std::vector<int>& ids) {
    // Only the forms folder's own id is left out; the walk still goes down into its forms.
    if (!dynamic_cast<const ui::Forms*>(&node)) ids.push_back(node.Id());
    for (const auto& child : node.Children()) CollectIds(*child, ids);
}

}  // namespace

std::string ModelText(project& p) {
    // Both trees are refreshed before either is turned into text. This changes the project's
    // objects, so the call is more than a read.
    RefreshTree(p.ResourceRoot());
    RefreshTree(p.FileRoot());
    return p.ResourceRoot().ToXml() + p.FileRoot().ToXml();
}

std::vector<int> LiveIds(project& p) {
    // A list and not a set, so that an id held twice appears twice and callers can detect it by
    // comparing sizes.
    std::vector<int> ids;
    CollectIds(p.ResourceRoot(), ids);
    CollectIds(p.FileRoot(), ids);
    return ids;
}

std::set<int> UsedIdsOfRange(int first, int last) {
    std::set<int> used;
    // Starts with every id presumed used and strikes out those the pool still gives. With 1000 to
    // 1004 and only 1001 taken, the draws remove 1000, 1002, 1003 and 1004, leaving {1001}.
    for (int id = first; id <= last; ++id) used.insert(id);
    // The first id alone selects the allocator, so callers pass the bounds of one of the pool's
    // two ranges; any other start is treated as the file range.
    const bool control = first == ui::kFirstControlId;
    for (;;) {
        const int id = control ? ui::NewControlId() : ui::NewFileId();
        // An exhausted range answers kNoId, which ends the loop. Nothing drawn is given back, so a
        // second call for the same range would report all of it as used.
        if (id == ui::kNoId) break;
        used.erase(id);
    }
    return used;
}

}  // namespace recordtest
