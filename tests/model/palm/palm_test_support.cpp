/*
 * Building the fake host registers it as the model's host, and destroying it sets that host back
 * to null.
 */
#include "palm_test_support.h"

namespace palmtest {

FakeHost::FakeHost()
    : strings(std::make_unique<ui::Defined>()),
      bitmaps(std::make_unique<ui::Defined>()),
      gadgetFiles(std::make_unique<ui::Defined>()),
      languageFiles(std::make_unique<ui::Defined>()) {
    ui::SetModelHost(this);
}

FakeHost::~FakeHost() { ui::SetModelHost(nullptr); }

}  // namespace palmtest
