// The object an undo step changed, found between the snapshots on either side of it.
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/project/step_change.h"
#include "qencompiler/records.h"

namespace {

constexpr int kForm = 1000;
constexpr int kLabel = 1001;
constexpr int kButton = 1002;
constexpr int kField = 1003;
constexpr int kBar = 1010;
constexpr int kOpenItem = 2001;
constexpr int kQuitItem = 2002;

ControlRecord Control(int id, const std::string& name) {
    ControlRecord control;
    control.id = id;
    control.name = name;
    return control;
}

MenuRecord Menu(const std::string& name, std::vector<MenuItemRecord> items) {
    MenuRecord menu;
    menu.name = name;
    menu.title = name;
    menu.items = std::move(items);
    return menu;
}

// A form of three controls and a menu bar of two menus, the first holding two items.
PalmProject Base() {
    PalmProject project;
    FormRecord& form = project.forms.emplace_back();
    form.id = kForm;
    form.name = "mainForm";
    form.menuBarId = kBar;
    form.controls = {Control(kLabel, "label"), Control(kButton, "button"), Control(kField, "field")};
    MenuBarRecord& bar = form.menuBars.emplace_back();
    bar.id = kBar;
    bar.name = "menuBar";
    bar.menus = {Menu("file", {MenuItemRecord{"open", "Open", 0, kOpenItem}, MenuItemRecord{"quit", "Quit", 0, kQuitItem}}),
                 Menu("edit", {})};
    return project;
}

ObjectPlace Id(int id) { return ObjectPlace{id}; }
ObjectPlace Item(int id) { return ObjectPlace{id, -1, true}; }
ObjectPlace MenuAt(long at) { return ObjectPlace{kBar, at}; }

struct Case {
    const char* what;
    std::function<void(PalmProject&)> step;
    std::optional<ObjectPlace> from;  // where the changed object is before the step
    std::optional<ObjectPlace> to;    // and after it
};

FormRecord& Form(PalmProject& p) { return p.forms.front(); }
MenuBarRecord& Bar(PalmProject& p) { return Form(p).menuBars.front(); }

class StepChangeCases : public testing::TestWithParam<Case> {};

// Undoing a step compares the snapshots the other way round: the sides swap.
TEST_P(StepChangeCases, NamesTheObjectOnTheSidesThatHoldItEitherWay) {
    const Case& c = GetParam();
    const PalmProject before = Base();
    PalmProject after = Base();
    c.step(after);
    const auto done = FirstChangedObject(before, after);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->from, c.from);
    EXPECT_EQ(done->to, c.to);
    const auto undone = FirstChangedObject(after, before);
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(undone->from, c.to);
    EXPECT_EQ(undone->to, c.from);
}

INSTANTIATE_TEST_SUITE_P(
    UndoSteps, StepChangeCases,
    testing::Values(
        Case{"control moved", [](PalmProject& p) { Form(p).controls[1].x += 2; }, Id(kButton), Id(kButton)},
        Case{"control added", [](PalmProject& p) { Form(p).controls.push_back(Control(1004, "check")); }, std::nullopt, Id(1004)},
        Case{"control deleted", [](PalmProject& p) { Form(p).controls.erase(Form(p).controls.begin() + 1); }, Id(kButton),
             std::nullopt},
        // The form's own fields change too (its default button): the control is what the step was about.
        Case{"default button deleted",
             [](PalmProject& p) {
                 Form(p).defaultButtonId = 0;
                 Form(p).controls.erase(Form(p).controls.begin() + 1);
             },
             Id(kButton), std::nullopt},
        Case{"form's title", [](PalmProject& p) { Form(p).text = "Hello"; }, Id(kForm), Id(kForm)},
        Case{"form added", [](PalmProject& p) { p.forms.emplace_back().id = 1100; }, std::nullopt, Id(1100)},
        Case{"menu bar deleted",
             [](PalmProject& p) {
                 Form(p).menuBarId = 0;
                 Form(p).menuBars.clear();
             },
             Id(kBar), std::nullopt},
        Case{"menu bar renamed", [](PalmProject& p) { Bar(p).name = "bar"; }, Id(kBar), Id(kBar)},
        Case{"menu inserted before another", [](PalmProject& p) { Bar(p).menus.insert(Bar(p).menus.begin() + 1, Menu("view", {})); },
             std::nullopt, MenuAt(1)},
        Case{"first menu deleted", [](PalmProject& p) { Bar(p).menus.erase(Bar(p).menus.begin()); }, MenuAt(0), std::nullopt},
        Case{"menu's title", [](PalmProject& p) { Bar(p).menus[1].title = "Edit"; }, MenuAt(1), MenuAt(1)},
        Case{"menu item added", [](PalmProject& p) { Bar(p).menus[1].items.push_back(MenuItemRecord{"cut", "Cut", 'X', 2003}); },
             std::nullopt, Item(2003)},
        Case{"menu item's text", [](PalmProject& p) { Bar(p).menus[0].items[1].text = "Exit"; }, Item(kQuitItem), Item(kQuitItem)},
        Case{"menu item deleted", [](PalmProject& p) { Bar(p).menus[0].items.erase(Bar(p).menus[0].items.begin()); },
             Item(kOpenItem), std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A step that only changes the order of objects names no one of them (two neighbours that swap
// places could be either one moved), nor does one outside the forms.
TEST(UndoStepChange, NamesNothingForAnOrderOrAChangeOutsideTheForms) {
    const PalmProject before = Base();
    const std::pair<const char*, std::function<void(PalmProject&)>> steps[] = {
        {"controls swapped", [](PalmProject& p) { std::swap(Form(p).controls[0], Form(p).controls[1]); }},
        {"menus swapped", [](PalmProject& p) { std::swap(Bar(p).menus[0], Bar(p).menus[1]); }},
        {"items swapped", [](PalmProject& p) { std::swap(Bar(p).menus[0].items[0], Bar(p).menus[0].items[1]); }},
        {"string added", [](PalmProject& p) { p.strings.push_back(StringRecord{"hi", "string1", 1200}); }},
        {"nothing", [](PalmProject&) {}},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        PalmProject after = Base();
        step(after);
        EXPECT_FALSE(FirstChangedObject(before, after).has_value());
    }
    PalmProject twoForms = Base();
    twoForms.forms.emplace_back().id = 1100;
    PalmProject swapped = twoForms;
    std::swap(swapped.forms[0], swapped.forms[1]);
    EXPECT_FALSE(FirstChangedObject(twoForms, swapped).has_value());
}

// Among several changes, the first in the forms' order: a menu of a second form is behind every
// control of the first.
TEST(UndoStepChange, NamesTheFirstChangeInTheOrderOfTheForms) {
    PalmProject before = Base();
    FormRecord second = before.forms.front();
    second.id = 1100;
    second.menuBars.front().id = 1110;
    for (ControlRecord& control : second.controls) control.id += 100;
    before.forms.push_back(second);
    PalmProject after = before;
    after.forms[1].menuBars.front().menus.pop_back();
    after.forms[1].controls[2].y = 40;
    after.forms[0].controls[2].y = 40;
    const auto change = FirstChangedObject(before, after);
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->to, Id(kField));
}

}  // namespace
