#pragma once
// A source file or gadget declaration file of the project, named by its path as the project
// stores it (absolute, or relative to the project folder). Its symbols are its children.
#include "kovra/model/core/interfaces.h"

namespace ui {

// Property 213: the file's symbols must be parsed again. Set when the node is made; the quick
// parse clears it.
inline constexpr int kPropDirty = 213;

class SourceFile : public Deletable, public Interactable {
public:
    static constexpr int kImage = 1;

    SourceFile();
};

class GadgetFile : public SourceFile {
public:
    static constexpr int kImage = 32;

    // Keeps the one id taken as a source file.
    GadgetFile();
};

}  // namespace ui
