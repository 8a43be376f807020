/*
 * Checks the pools that hand out resource ids and the factory that builds model objects from type
 * codes or class names. The pools are shared by the whole process and constructors such as the
 * test node's take ids from them, so the fixture resets them before and after its tests; the
 * expected first ids 1000 and 8000 depend on that. Objects made by the factory are identified by
 * their run-time type name. Using up the pool drives the factory into its failure path, where it
 * must return null and leave no object alive.
 */
#include <map>

#include <gtest/gtest.h>

#include "kovra/model/core/clipbrd_item.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/core/wizard_inputs.h"
#include "test_classes.h"

namespace {

class IdPool : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }
    void TearDown() override { ui::ResetIds(); }
};

void UseAllControlIds() {
    // Both ends of the range are included; leaving out the last id would let NewControlId succeed
    // once more.
    for (int id = ui::kFirstControlId; id <= ui::kLastControlId; ++id) ui::MarkIdUsed(id);
}

TEST_F(IdPool, LowestFreeFirstAndReuse) {
    EXPECT_EQ(ui::NewControlId(), 1000);
    EXPECT_EQ(ui::NewControlId(), 1001);
    EXPECT_EQ(ui::NewControlId(), 1002);
    // Released ids are reused before untouched higher ones: the next call gives 1000 again, and
    // only then comes 1003.
    ui::ReleaseId(1000);
    EXPECT_EQ(ui::NewControlId(), 1000);
    EXPECT_EQ(ui::NewControlId(), 1003);
    EXPECT_EQ(ui::NewFileId(), 8000);
    // Marking reserves an id without handing it out, so file ids go from 8000 straight to 8002.
    ui::MarkIdUsed(8001);
    EXPECT_EQ(ui::NewFileId(), 8002);
}

TEST_F(IdPool, Exhaustion) {
    UseAllControlIds();
    EXPECT_EQ(ui::NewControlId(), -1);
    // Control and file ids come from separate ranges, so running out of one leaves the other at
    // its start.
    EXPECT_EQ(ui::NewFileId(), 8000);
    for (int id = ui::kFirstFileId; id <= ui::kLastFileId; ++id) ui::MarkIdUsed(id);
    EXPECT_EQ(ui::NewFileId(), -1);
    // A single release in the middle of a full range is found again, wherever it lies.
    ui::ReleaseId(4321);
    EXPECT_EQ(ui::NewControlId(), 4321);
}

TEST_F(IdPool, IdsOutsideThePoolAreIgnored) {
    // Negative numbers, 0 and values from 20000 up must neither throw nor disturb the ids that can
    // be handed out, so the first control id is still 1000 afterwards.
    for (int id : {-1, 0, 20000, 123456, -5}) {
        EXPECT_NO_THROW(ui::ReleaseId(id)) << id;
        EXPECT_NO_THROW(ui::MarkIdUsed(id)) << id;
    }
    EXPECT_EQ(ui::NewControlId(), 1000);
    ui::ResetIds();
    ui::ReleaseId(0);  // id 0 is never handed out, so it stays used
    UseAllControlIds();
    EXPECT_EQ(ui::NewControlId(), -1);
}

TEST_F(IdPool, ResetFreesEverything) {
    ui::NewControlId();
    ui::NewFileId();
    ui::ResetIds();
    EXPECT_EQ(ui::NewControlId(), 1000);
    EXPECT_EQ(ui::NewFileId(), 8000);
}

// The classes that the type codes and class names stand for.
const std::map<int, std::string> kClassOfCode = {
    {0, "PALM::Form"},     {1, "PALM::Label"},    {2, "PALM::Field"},        {3, "PALM::Button"},
    {4, "PALM::PushButton"}, {5, "PALM::RepeatButton"}, {6, "PALM::CheckBox"}, {7, "PALM::Popup"},
    {8, "PALM::List"},     {9, "PALM::Selector"}, {10, "PALM::Bitmap"},      {11, "PALM::Graffiti"},
    {12, "PALM::Scroll"},  {13, "PALM::Gadget"},  {14, "ui::Menu"},          {15, "ui::AppRes"},
    {16, "ui::ResString"}, {17, "ui::MenuItem"},  {18, "ui::Icon"},          {19, "ui::MenuBar"},
    {20, "PALM::Slider"},  {100, "ui::Symbol"},   {101, "ui::ClipbrdItem"},  {102, "ui::WizardInputs"},
};

TEST_F(IdPool, FactoryByEveryRegisteredCode) {
    // The codes are read from the registry, so classes registered by other tests can turn up here
    // too. Only 100, 101 and 102 must be present; the rest of the table is checked for those codes
    // that are registered.
    const std::vector<int> codes = ui::Registry().TypeCodes();
    for (int code : {100, 101, 102}) EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    for (int code : codes) {
        auto it = kClassOfCode.find(code);
        if (it == kClassOfCode.end()) continue;  // a test's own class
        std::unique_ptr<ui::Unknown> made = ui::CreateByTypeCode(code);
        ASSERT_NE(made, nullptr) << code;
        EXPECT_EQ(ui::TypeName(made.get()), "class " + it->second) << code;
    }
    // These codes lie just outside the two blocks of the table, 0 to 20 and 100 to 102.
    for (int code : {-1, 21, 99, 103}) EXPECT_EQ(ui::CreateByTypeCode(code), nullptr) << code;
}

TEST_F(IdPool, FactoryByEveryRegisteredName) {
    const std::vector<std::string> names = ui::Registry().ClassNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "ui::ClipbrdItem"), names.end());
    for (const std::string& name : names) {
        std::unique_ptr<ui::Unknown> plain = ui::CreateByClassName(name);
        ASSERT_NE(plain, nullptr) << name;
        EXPECT_EQ(ui::TypeName(plain.get()), "class " + name);
        // The prefixed form is what TypeName returns, so a type name can be passed back to the
        // factory as it is.
        std::unique_ptr<ui::Unknown> prefixed = ui::CreateByClassName("class " + name);
        ASSERT_NE(prefixed, nullptr) << name;
        EXPECT_EQ(ui::TypeName(prefixed.get()), "class " + name);
    }
    // Symbols and wizard inputs never come from a class name.
    EXPECT_EQ(ui::CreateByClassName("ui::Symbol"), nullptr);
    EXPECT_EQ(ui::CreateByClassName("ui::WizardInputs"), nullptr);
    // Class names are matched by letter case, and the bare word "class" names nothing.
    EXPECT_EQ(ui::CreateByClassName("ui::clipbrditem"), nullptr);
    EXPECT_EQ(ui::CreateByClassName("class"), nullptr);
    EXPECT_EQ(ui::CreateByClassName(""), nullptr);
}

TEST_F(IdPool, FactoryTakesIdsAndFailsCleanlyWhenExhausted) {
    // Code 9001 is unknown to the factory until this has run.
    coretest::RegisterTestClasses();
    auto node = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(9001));
    ASSERT_NE(node, nullptr);
    // The node's constructor takes the first id of the freshly reset pool and builds the name from
    // it.
    EXPECT_EQ(node->Id(), 1000);
    EXPECT_EQ(node->Name(), "node1000");
    EXPECT_EQ(ui::TypeName(node.get()), "class coretest::Node");

    UseAllControlIds();
    // Taken while node is alive, so that object is part of the baseline. A higher number after the
    // two failed calls would mean that one of them left an object behind.
    const int live = coretest::LiveNodes();
    EXPECT_EQ(ui::CreateByTypeCode(9001), nullptr);
    EXPECT_EQ(ui::CreateByClassName("coretest::Node"), nullptr);
    EXPECT_EQ(coretest::LiveNodes(), live);
}

TEST(Factory, CoreClassesAndCasts) {
    auto symbol = ui::OwnedCast<ui::Symbol>(ui::CreateByTypeCode(100));
    EXPECT_NE(symbol, nullptr);
    EXPECT_NE(ui::OwnedCast<ui::ClipbrdItem>(ui::CreateByTypeCode(101)), nullptr);
    EXPECT_NE(ui::OwnedCast<ui::WizardInputs>(ui::CreateByTypeCode(102)), nullptr);
    EXPECT_EQ(ui::OwnedCast<ui::IDrawable>(ui::CreateByTypeCode(101)), nullptr);  // destroyed, not leaked
    ui::Destroy(nullptr);
    // Destroy takes over a raw pointer, so the unique pointer has to give up ownership first or
    // the object would be deleted twice.
    ui::Destroy(ui::CreateByTypeCode(101).release());
    EXPECT_EQ(ui::DefaultObjectName("button", 1000), "button1000");
}

}  // namespace
