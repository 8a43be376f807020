/*
 * Builds the test node with an id from the control pool and a count of live objects, and registers
 * the test classes with the factories.
 */
#include "test_classes.h"

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"

namespace coretest {
namespace {
int liveNodes = 0;
}

Node::Node() {
    // The id is set first because the default name below is made from it.
    SetId(ui::NewControlId());
    AddProp(ui::kPropName, ui::prop(ui::DefaultObjectName("node", Id())), 0);
    AddProp(ui::kPropText, ui::prop("text"), ui::kAttrLongText);
    AddProp(ui::kPropX, ui::prop(0), 0);
    ++liveNodes;
}

Node::~Node() { --liveNodes; }

int LiveNodes() { return liveNodes; }

void RegisterTestClasses() {
    // The static initialiser runs once, so fixtures may call this repeatedly without registering
    // twice.
    static const bool done = [] {
        ui::Registry().Add<Node>("coretest::Node", 9001);
        ui::Registry().Add<Box>("coretest::Box");
        return true;
    }();
    (void)done;
}

}  // namespace coretest
