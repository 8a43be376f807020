#pragma once
// The folders of a project's source files and of its gadget declaration files. A gadget file
// is a kind of source file, and so its folder is a kind of source folder.
#include "kovra/model/core/interfaces.h"

namespace ui {

class SourceFiles : public Interactable {
public:
    static constexpr int kImage = 4;
    static constexpr int kActionAddSourceFile = 20024;

    SourceFiles();
};

class GadgetFiles : public SourceFiles {
public:
    static constexpr int kImage = 35;
    static constexpr int kActionAddGadgetFile = 20023;

    // Keeps the one id taken as a source folder.
    GadgetFiles();
};

}  // namespace ui
