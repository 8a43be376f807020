#pragma once
// A model host for tests: objects by id from a given root, the language files folder, paths
// resolved against a fixed folder, and the log lines kept.
#include <memory>
#include <string>
#include <vector>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/model_host.h"

namespace nodetest {

// Appends a new object of class T to the parent and gives it back typed.
template <class T>
T* AddNew(ui::Defined& parent) {
    auto node = std::make_unique<T>();
    T* kept = node.get();
    parent.AddChild(std::move(node));
    return kept;
}

class FakeHost : public ui::ModelHost {
public:
    FakeHost() { ui::SetModelHost(this); }
    ~FakeHost() override { ui::SetModelHost(nullptr); }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    ui::Defined* GetPtr(int id) override { return root ? root->FindById(id) : nullptr; }
    void Log(const std::string& line) override { log.push_back(line); }
    ui::Defined* ProjectLanguageFiles() override { return languageFiles; }
    void ResolveSourcePath(std::string& path) override {
        if (!path.empty() && path[0] != '/') path = "/projects/demo/" + path;
    }

    ui::Defined* root = nullptr;
    ui::Defined* languageFiles = nullptr;
    std::vector<std::string> log;
};

}  // namespace nodetest
