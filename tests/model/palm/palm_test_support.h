#pragma once
// Shared set-up of the Palm model tests: a fake host that holds a small project, and making
// objects through the factory as the program does.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/model_host.h"

namespace palmtest {

// The project folders the choice lists read, and a record of the calls the model makes.
class FakeHost : public ui::ModelHost {
public:
    FakeHost();
    ~FakeHost() override;

    ui::Defined* ProjectStrings() override { return strings.get(); }
    ui::Defined* ProjectBitmaps() override { return bitmaps.get(); }
    ui::Defined* ProjectGadgetFiles() override { return gadgetFiles.get(); }
    ui::Defined* ProjectLanguageFiles() override { return languageFiles.get(); }
    void PostTagFile(int fileId) override { taggedFiles.push_back(fileId); }
    void RefreshResourceSymbols() override { ++symbolRefreshes; }

    std::unique_ptr<ui::Defined> strings;
    std::unique_ptr<ui::Defined> bitmaps;
    std::unique_ptr<ui::Defined> gadgetFiles;
    std::unique_ptr<ui::Defined> languageFiles;
    std::vector<int> taggedFiles;
    int symbolRefreshes = 0;
};

// A new object of the class name as `T`; fails the test when the factory cannot make one.
template <class T>
std::unique_ptr<T> Make(const std::string& className) {
    auto object = ui::OwnedCast<T>(ui::CreateByClassName(className));
    EXPECT_NE(object, nullptr) << className;
    return object;
}

// Adds a new object of the class name to `parent` and returns it as `T`.
template <class T>
T* AddNew(ui::Defined& parent, const std::string& className) {
    auto object = Make<ui::Defined>(className);
    if (!object) return nullptr;
    return dynamic_cast<T*>(parent.AddChild(std::move(object)));
}

// Every test starts from a fresh id pool.
class PalmTest : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }
};

}  // namespace palmtest
