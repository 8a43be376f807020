/*
 * Takes controls through the clipboard's text form: CopyText writes them, ReadClipboardContainer
 * builds new objects from the text under a container, and PasteControls takes over that container
 * and returns the ids of the controls it put into the form. The tests check positions, names,
 * which controls are refused and what happens to their ids. A container that is read but not
 * pasted is handed to DiscardTree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kovra/designers/form/clipboard_text.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/xml_form.h"
#include "tracker_scene.h"

namespace designers::test {
namespace {

// A resolver that finds no object for an id, for scenes that stand outside a project.
ObjectResolver NoProject() {
    return [](int) -> ui::Defined* { return nullptr; };
}

TEST(ClipboardText, CopiesTheObjectsWithoutMovingThem) {
    TrackerScene scene;
    const int a = scene.Add("PALM::Button", {10, 20, 50, 32});
    const int b = scene.Add("PALM::Label", {60, 20, 90, 31});
    const std::string text = CopyText({scene.Object(a), scene.Object(b)});
    // Both originals must still be children of the form; the copies live only in the text until it
    // is read.
    EXPECT_EQ(scene.form->Children().size(), 2u);
    EXPECT_EQ(scene.Object(a)->Parent(), scene.form.get());
    auto container = ReadClipboardContainer(text);
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->Children().size(), 2u);
    EXPECT_EQ(dynamic_cast<ui::IDrawable&>(*container->Children()[0]).GetRect(), (ui::Rect{10, 20, 50, 32}));
    DiscardTree(std::move(container), NoProject());
}

// The copy's corner (10, 20) is held by its original and (15, 25) by the label, so it lands on
// (20, 30). Its size of 40 by 12 stays, which gives the right and bottom edges 60 and 42.
TEST(ClipboardText, PastedControlsMoveOffTakenPoints) {
    TrackerScene scene;
    const int a = scene.Add("PALM::Button", {10, 20, 50, 32});
    scene.Add("PALM::Label", {15, 25, 40, 36});
    const std::string text = CopyText({scene.Object(a)});
    const std::vector<int> pasted = PasteControls(ReadClipboardContainer(text), *scene.form, NoProject());
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(scene.RectOf(pasted[0]), (ui::Rect{20, 30, 60, 42}));
    EXPECT_EQ(scene.form->Children().size(), 3u);
}

// Pastes the text into the form as the form designer does; the pasted controls' names in order.
std::vector<std::string> PastedNames(const std::string& text, TrackerScene& scene) {
    // Reading fills in the names written in the text, and PasteControls needs them to give them
    // back; the other tests paste without them.
    ui::WrittenNames names;
    auto container = ReadClipboardContainer(text, &names);
    std::vector<std::string> pasted;
    for (int id : PasteControls(std::move(container), *scene.form, NoProject(), names))
        pasted.push_back(scene.Object(id)->Name());
    return pasted;
}

// Each case names controls, copies them, removes some from the form and then pastes. In "two cut,
// one copied" the title is still in the form, so only its copy gets a new name; with "twin" twice,
// the first paste takes the name and the second finds it held.
TEST(ClipboardText, APastedControlTakesBackItsCopiedNameOnlyWhereNoObjectHoldsIt) {
    // A new default name of the kind: its prefix, then the new id.
    const auto fresh = [](const char* prefix) { return std::string(prefix) + "*"; };
    const struct {
        const char* what;
        std::vector<std::string> copied;  // the names of the controls copied, in order
        std::vector<std::string> cut;     // those of them gone from the form before the paste
        // A trailing * stands for a new default name, of which only the prefix is known
        // beforehand.
        std::vector<std::string> expected;
    } cases[] = {
        {"cut: the name is free again", {"okButton"}, {"okButton"}, {"okButton"}},
        {"copied: the original still holds it", {"okButton"}, {}, {fresh("button")}},
        {"two cut, one copied", {"okButton", "title", "note"}, {"okButton", "note"}, {"okButton", fresh("label"), "note"}},
        {"a name that is none", {"9lives"}, {"9lives"}, {fresh("button")}},
        {"one name twice in the text", {"twin", "twin"}, {"twin", "twin"}, {"twin", fresh("label")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that names left by one case cannot be taken in the next.
        TrackerScene scene;
        std::vector<const ui::Defined*> copied;
        for (std::size_t i = 0; i < c.copied.size(); ++i) {
            const int top = 20 + 15 * static_cast<int>(i);
            // Even positions become buttons and odd ones labels, which decides the prefix expected
            // for a new name. Tops of 20, 35 and 50 with a height of 12 keep the controls apart.
            const int id = scene.Add(i % 2 == 0 ? "PALM::Button" : "PALM::Label", {10, top, 50, top + 12});
            scene.Object(id)->SetString(ui::kPropName, c.copied[i]);
            copied.push_back(scene.Object(id));
        }
        // The text is made before the cut, while the pointers in copied still refer to living
        // objects.
        const std::string text = CopyText(copied);
        for (const std::string& name : c.cut) {
            // One object is removed per pass, so listing "twin" twice takes out both holders of
            // the name.
            ui::Defined* gone = scene.form->FindChildByName(name);
            ASSERT_NE(gone, nullptr);
            DiscardTree(scene.form->DetachChild(gone), NoProject());
        }
        const std::vector<std::string> pasted = PastedNames(text, scene);
        ASSERT_EQ(pasted.size(), c.expected.size());
        for (std::size_t i = 0; i < pasted.size(); ++i) {
            const std::string& want = c.expected[i];
            if (want.back() != '*') {
                EXPECT_EQ(pasted[i], want);
                continue;
            }
            // A new name of the kind's own, none of the copied ones.
            EXPECT_EQ(pasted[i].rfind(want.substr(0, want.size() - 1), 0), 0u) << pasted[i];
            EXPECT_EQ(std::count(c.copied.begin(), c.copied.end(), pasted[i]), 0) << pasted[i];
        }
    }
}

// Four objects are copied and one arrives: the second button has a child, the third lies at x
// 5000, and the last is the form itself.
TEST(ClipboardText, OnlyControlsWithoutChildrenAndSaneValuesArePasted) {
    TrackerScene scene;
    TrackerScene other;
    const int good = other.Add("PALM::Button", {1, 2, 30, 12});
    const int parent = other.Add("PALM::Button", {40, 2, 60, 12});
    other.Add("PALM::Label", {41, 3, 50, 10}, other.Object(parent));
    const int far = other.Add("PALM::Button", {1, 2, 30, 12});
    other.Object(far)->SetInt(ui::kPropX, 5000);
    const std::string text = CopyText({other.Object(good), other.Object(parent), other.Object(far), other.form.get()});
    const std::vector<int> pasted = PasteControls(ReadClipboardContainer(text), *scene.form, NoProject());
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(scene.form->Children().size(), 1u);
    EXPECT_EQ(scene.RectOf(pasted[0]), (ui::Rect{1, 2, 30, 12}));
}

TEST(ClipboardText, WhatIsNotPastedGivesItsIdsBack) {
    TrackerScene scene;
    TrackerScene other;
    const int parent = other.Add("PALM::Button", {40, 2, 60, 12});
    other.Add("PALM::Label", {41, 3, 50, 10}, other.Object(parent));
    const std::string text = CopyText({other.Object(parent)});
    // Taking an id and releasing it at once shows which id will be handed out next.
    const int next = ui::NewControlId();
    ui::ReleaseId(next);
    auto container = ReadClipboardContainer(text);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Children().front()->Id(), next);  // the read objects took fresh ids
    EXPECT_TRUE(PasteControls(std::move(container), *scene.form, NoProject()).empty());
    // The same number comes out again, so the refused button no longer holds it.
    EXPECT_EQ(ui::NewControlId(), next);
}

TEST(ClipboardText, TextThatIsNoClipboardContainerPastesNothing) {
    EXPECT_EQ(ReadClipboardContainer("hello"), nullptr);
    // Markup that breaks off in the middle of a tag gives null as well.
    EXPECT_EQ(ReadClipboardContainer("<Defined type=\"nonsense\""), nullptr);
    TrackerScene scene;
    const std::string formText = scene.form->ToXml();  // a form, not a container
    EXPECT_EQ(ReadClipboardContainer(formText), nullptr);
    // A null container is accepted, so a failed read can be passed straight on.
    EXPECT_TRUE(PasteControls(nullptr, *scene.form, NoProject()).empty());
}

}  // namespace
}  // namespace designers::test
