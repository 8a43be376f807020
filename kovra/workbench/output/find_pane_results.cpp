#include "kovra/workbench/output/find_pane_results.h"

#include "kovra/workbench/output/output_sink.h"

namespace workbench {
namespace {

class FindPaneSink : public FindResultSink {
public:
    // The pane is emptied on the screen before the search starts: the search's batches keep the
    // event queue busy, and a clear left to the queue would show only with the new total, with
    // the previous search's lines on screen all the while.
    void Clear() override {
        FindSink().Clear();
        FindSink().ShowNow();
    }
    void AppendLines(std::vector<std::string> lines) override {
        std::string text;
        for (const std::string& line : lines) text.append(line).push_back('\n');
        FindSink().Append(text);
    }
};

}  // namespace

FindResultSink& FindPaneResults() {
    static FindPaneSink sink;
    return sink;
}

}  // namespace workbench
