#pragma once
// Small model classes of the tests' own, registered with the program's factories.
#include "kovra/model/core/interfaces.h"

namespace coretest {

// A node that takes a resource id and a default name, like the resource classes do.
class Node : public ui::Interactable, public ui::Deletable {
public:
    Node();
    ~Node() override;
};

// A drawable with a fixed default size.
class Box : public ui::IDrawable, public ui::Interactable {
public:
    void Draw(ui::Canvas*) override {}
    int GetHandleMask() const override { return 0xFF; }
    ui::Defined* OwnerForm() override { return Parent(); }
    ui::Size DefaultSize() const override { return {40, 12}; }
};

// Registers the classes above under "coretest::Node" (type code 9001) and "coretest::Box".
void RegisterTestClasses();

// Live Node objects, to show that nothing is left behind.
int LiveNodes();

}  // namespace coretest
