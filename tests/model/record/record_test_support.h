// Shared fixtures of the record conversion tests: a fresh id pool, a host that keeps the log,
// and a project holding one of everything the record carries.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/model_host.h"

class project;
struct PalmProject;

namespace PALM {
class Form;
}

namespace recordtest {

// Keeps the log; the folders of `current`, when set, feed the choice lists.
class LogHost : public ui::ModelHost {
public:
    void Log(const std::string& line) override { lines.push_back(line); }
    ui::Defined* GetPtr(int id) override;
    ui::Defined* ProjectStrings() override;
    ui::Defined* ProjectBitmaps() override;
    ui::Defined* ProjectGadgetFiles() override;
    ui::Defined* ProjectLanguageFiles() override;

    std::vector<std::string> lines;
    project* current = nullptr;
};

// Every test starts from an empty id pool with the log captured.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    LogHost host;
};

// A new object of the type code as the class the test needs; fails the test when it cannot be made.
template <class T>
std::unique_ptr<T> Make(int typeCode) {
    auto made = ui::OwnedCast<T>(ui::CreateByTypeCode(typeCode));
    EXPECT_NE(made, nullptr) << "type code " << typeCode;
    return made;
}

// Makes a control of the kind on the form and returns it.
ui::Defined* AddControl(PALM::Form& form, int typeCode);

// Fills a default project with every kind the record carries: all fourteen control kinds with
// values off their defaults, a menu bar with separators and shortcuts, strings with line feeds
// and ampersands, bitmaps, gadget, source and language files, locked, hidden, standalone,
// debug and a language file. Objects are made in the order the record is read back, so that
// the ids the pool hands out match on both sides.
void FillRichProject(project& p);

// The model's text form of both trees, after refreshing every object so that choice lists and
// hidden bits are those of the finished trees.
std::string ModelText(project& p);

// Every id of the two trees, the forms folder's 0 excepted.
std::vector<int> LiveIds(project& p);

// The ids of the range that the pool holds as used, found by drawing every free id of the range.
// Leaves the whole range used.
std::set<int> UsedIdsOfRange(int first, int last);

}  // namespace recordtest
