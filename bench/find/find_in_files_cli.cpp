// Runs one search in files from the command line, as the worker would, and prints its lines:
//   find_in_files_cli [-r] [-c] <text> <types> <folder>
// -r: regular expression, -c: match case. Used by find_vs_grep.sh.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "kovra/workbench/find/file_search.h"

namespace {

class StdoutOutput : public workbench::FindOutput {
public:
    void WriteLine(std::string line) override {
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    workbench::FindRequest request;
    request.flags = workbench::FindRequest::kSubFolders;
    int arg = 1;
    for (; arg < argc && argv[arg][0] == '-'; ++arg) {
        if (std::strcmp(argv[arg], "-r") == 0) request.flags |= workbench::FindRequest::kRegularExpression;
        if (std::strcmp(argv[arg], "-c") == 0) request.flags |= workbench::FindRequest::kMatchCase;
    }
    if (argc - arg != 3) {
        std::fprintf(stderr, "usage: %s [-r] [-c] <text> <types> <folder>\n", argv[0]);
        return 2;
    }
    request.text = argv[arg];
    request.types = argv[arg + 1];
    request.folder = argv[arg + 2];
    std::atomic<bool> cancel{false};
    StdoutOutput output;
    workbench::FileSearch search(request, cancel, output);
    search.Run();
    return 0;
}
