#include "kovra/workbench/output/find_pane_results.h"

#include "kovra/workbench/output/output_sink.h"

namespace workbench {
namespace {

class FindPaneSink : public FindResultSink {
public:
    void Clear() override { FindSink().Clear(); }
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
