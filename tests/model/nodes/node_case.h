#pragma once
// The expected make-up of one model class as its constructor builds it, and the check of an
// object against it; shared by the tests of the project nodes and of the menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"

namespace nodetest {

enum class IdRange { kNone, kControl, kFile };

struct PropRow {
    int id;
    int attr;
    std::string value;  // as ToString gives it; "$" stands for the object's id
};

struct CommandRow {
    int textId;
    int flags;
    int action;
};

struct EventRow {
    std::string name;
    int descriptionId;
};

struct NodeCase {
    std::string className;
    int typeCode;        // ui::ClassRegistry::kNoTypeCode when made by class name only
    std::string name;    // what Name answers; "$" stands for the object's id
    int image;
    IdRange range;
    std::vector<PropRow> props;  // every property, ascending by id
    std::vector<ui::Category> categories;
    std::vector<EventRow> events;
    std::string sourceTypeName;
    std::vector<CommandRow> commands;
    bool canCopy;
    bool canPaste;
};

inline std::string WithId(std::string text, int id) {
    if (auto at = text.find('$'); at != std::string::npos) text.replace(at, 1, std::to_string(id));
    return text;
}

inline void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.className; }

inline void ExpectMatches(const NodeCase& expected, ui::Defined& object) {
    EXPECT_EQ(ui::TypeName(&object), "class " + expected.className);
    const int id = object.Id();
    switch (expected.range) {
        case IdRange::kNone: EXPECT_EQ(id, 0); break;
        case IdRange::kControl: EXPECT_TRUE(id >= ui::kFirstControlId && id <= ui::kLastControlId) << id; break;
        case IdRange::kFile: EXPECT_TRUE(id >= ui::kFirstFileId && id <= ui::kLastFileId) << id; break;
    }
    EXPECT_EQ(object.Name(), WithId(expected.name, id));

    std::vector<int> ids;
    for (const auto& [key, p] : object.Props()) ids.push_back(key);
    std::vector<int> expectedIds;
    for (const PropRow& row : expected.props) expectedIds.push_back(row.id);
    EXPECT_EQ(ids, expectedIds);
    for (const PropRow& row : expected.props) {
        if (!object.HasProp(row.id)) continue;
        const ui::prop& p = object.GetProp(row.id);
        EXPECT_EQ(p.Attributes(), row.attr) << "property " << row.id;
        EXPECT_EQ(p.ToString(), WithId(row.value, id)) << "property " << row.id;
        EXPECT_EQ(p.Id(), row.id);
    }

    ASSERT_EQ(object.Categories().size(), expected.categories.size());
    for (size_t i = 0; i < expected.categories.size(); ++i) {
        EXPECT_EQ(object.Categories()[i].name, expected.categories[i].name);
        EXPECT_EQ(object.Categories()[i].propIds, expected.categories[i].propIds) << expected.categories[i].name;
    }

    auto* programmable = dynamic_cast<ui::Programmable*>(&object);
    if (programmable) {
        EXPECT_EQ(programmable->SourceTypeName(), expected.sourceTypeName);
        ASSERT_EQ(programmable->Events().size(), expected.events.size());
        for (size_t i = 0; i < expected.events.size(); ++i) {
            EXPECT_EQ(programmable->Events()[i].name, expected.events[i].name);
            EXPECT_EQ(programmable->Events()[i].descriptionId, expected.events[i].descriptionId);
        }
        EXPECT_TRUE(programmable->MoreEvents().empty());
    } else {
        EXPECT_TRUE(expected.events.empty());
        EXPECT_TRUE(expected.sourceTypeName.empty());
    }

    auto* node = dynamic_cast<ui::Interactable*>(&object);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->ImageIndex(), expected.image);
    EXPECT_EQ(node->CanCopy(), expected.canCopy);
    EXPECT_EQ(node->CanPaste(), expected.canPaste);
    ASSERT_EQ(node->Commands().size(), expected.commands.size());
    for (size_t i = 0; i < expected.commands.size(); ++i) {
        const ui::MenuCommand& c = node->Commands()[i];
        EXPECT_EQ(c.textId, expected.commands[i].textId) << "command " << i;
        EXPECT_EQ(c.flags, expected.commands[i].flags) << "command " << i;
        EXPECT_EQ(c.commandId, expected.commands[i].action) << "command " << i;
        // Every command but a separator shows a text from the string table.
        EXPECT_EQ(c.text.empty(), c.flags == ui::MenuCommand::kSeparator) << "command " << i;
    }
}

// Makes the class by name and, when it has one, by type code; both must give the expected object.
inline void ExpectFactoriesMake(const NodeCase& expected) {
    ui::ResetIds();
    std::unique_ptr<ui::Defined> byName = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(expected.className));
    ASSERT_NE(byName, nullptr) << expected.className;
    ExpectMatches(expected, *byName);
    if (expected.typeCode != ui::ClassRegistry::kNoTypeCode) {
        std::unique_ptr<ui::Defined> byCode = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(expected.typeCode));
        ASSERT_NE(byCode, nullptr) << expected.typeCode;
        ExpectMatches(expected, *byCode);
    }
}

inline const CommandRow kSeparator{0, ui::MenuCommand::kSeparator, 0};

}  // namespace nodetest
