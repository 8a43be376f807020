#include "kovra/workbench/frame/escape_event.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The notice is told apart by its event type alone; its reason rides along.
TEST(EscapeNotice, TheEventTypeIsTheMessageAndCarriesItsReason) {
    wxEvtHandler frame;
    std::vector<workbench::EscapeReason> heard;
    frame.Bind(KOVRA_NOTIFY_ESCAPE, [&](workbench::EscapeNotifyEvent& event) { heard.push_back(event.GetReason()); });
    // Another custom event with the same numbers does not reach the handler.
    wxCommandEvent other(wxEVT_MENU, 0);
    frame.ProcessEvent(other);

    workbench::EscapeNotifyEvent dropped(KOVRA_NOTIFY_ESCAPE, workbench::EscapeReason::ToolDropped);
    frame.ProcessEvent(dropped);
    std::unique_ptr<wxEvent> copy(workbench::EscapeNotifyEvent(KOVRA_NOTIFY_ESCAPE, workbench::EscapeReason::EscapeKey).Clone());
    frame.ProcessEvent(*copy);
    EXPECT_EQ(heard, (std::vector{workbench::EscapeReason::ToolDropped, workbench::EscapeReason::EscapeKey}));
}

}  // namespace
