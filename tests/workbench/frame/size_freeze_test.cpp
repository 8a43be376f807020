// The main frame's size handler in a real window: a size reaches what lays the window out once,
// with the window frozen, unless it leaves the client area no room at all, as the toolkit's first
// allocations of a new window do.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/frame.h>

#include "kovra/workbench/frame/size_freeze.h"
#include "tests/gui_support/gui_test.h"

namespace {

TEST(SizeFreeze, LaysTheWindowOutFrozenAtEverySizeThatLeavesItsClientAreaRoom) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "sizes", wxPoint(50, 50), wxSize(300, 200));
    // What the window's wxAuiManager would do: lay out at each size that reaches it.
    std::vector<bool> laidOutFrozen;
    frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
        event.Skip();
        laidOutFrozen.push_back(frame->IsFrozen());
    });
    workbench::SizeFreeze freeze(frame);
    frame->PushEventHandler(&freeze);
    // The handler leaves the window, and the window goes, however the test ends.
    const std::unique_ptr<wxFrame, void (*)(wxFrame*)> closing(frame, [](wxFrame* window) {
        window->PopEventHandler();
        window->Destroy();
        guitest::Pump();
    });
    ASSERT_TRUE(guitest::ShowAndActivate(frame));

    const struct {
        wxSize client;
        bool laidOut;
    } cases[] = {
        {{250, 150}, true}, {{250, 1}, false}, {{1, 150}, false}, {{2, 2}, true}, {{260, 160}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.x << "x" << c.client.y);
        frame->SetClientSize(c.client);
        ASSERT_TRUE(guitest::WaitFor([&] { return frame->GetClientSize() == c.client; }))
            << frame->GetClientSize().x << "x" << frame->GetClientSize().y;
        laidOutFrozen.clear();
        frame->SendSizeEvent();
        ASSERT_EQ(laidOutFrozen.size(), c.laidOut ? 1u : 0u);
        if (c.laidOut) EXPECT_TRUE(laidOutFrozen.front());
        EXPECT_FALSE(frame->IsFrozen());
    }
}

}  // namespace
