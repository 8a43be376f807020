#pragma once
// What the model needs of the subsystems built on it (the project service, the log). The
// program installs its host at start-up; tests install a fake. Every method has a harmless
// default, so a host overrides only what it provides.
#include <string>

namespace ui {

class Defined;

class ModelHost {
public:
    virtual ~ModelHost() = default;
    // The object of that id in the current project (resource tree first, then file tree).
    virtual Defined* GetPtr(int id) { return nullptr; }
    // One line for the diagnostic log.
    virtual void Log(const std::string& line) {}
    // Folders of the current project whose items feed choice lists; null while no project is
    // open.
    virtual Defined* ProjectStrings() { return nullptr; }
    virtual Defined* ProjectBitmaps() { return nullptr; }
    virtual Defined* ProjectGadgetFiles() { return nullptr; }
    virtual Defined* ProjectLanguageFiles() { return nullptr; }
    // Parses the file node of that id again for its symbols; its symbol children are up to
    // date when the call returns.
    virtual void PostTagFile(int fileId) {}
    // Enters the resources' symbols into the symbol database again.
    virtual void RefreshResourceSymbols() {}
    // Makes a project-relative path absolute against the project folder; an absolute path and
    // any path while no project is open stay as they are.
    virtual void ResolveSourcePath(std::string& path) {}
};

// Not owned; null puts back the default host, which does nothing.
void SetModelHost(ModelHost* host);
ModelHost& GetModelHost();

}  // namespace ui
