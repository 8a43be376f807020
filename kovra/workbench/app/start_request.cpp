/*
 * Sorts the arguments into one of three outcomes, tried in order: a project, an existing file,
 * then the test token. The first two look at the first argument only, and a match returns at once,
 * so at most one field of the request is set.
 */
#include "kovra/workbench/app/start_request.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "kovra/support/text_case.h"

namespace workbench {

StartRequest ParseCommandLine(const std::vector<std::string>& args, const std::string& currentFolder) {
    StartRequest request;
    if (args.empty()) return request;
    const std::filesystem::path first(args.front());
    if (EqualsNoCase(first.extension().string(), ".qen")) {
        // The project need not exist: "../a.qen" started from "/home/u" gives "/home/a.qen".
        request.projectPath =
            first.is_absolute() ? first.string() : (std::filesystem::path(currentFolder) / first).lexically_normal().string();
        return request;
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(first, ec)) {
        request.filePath = std::filesystem::absolute(first, ec).string();
        return request;
    }
    request.runTests = std::any_of(args.begin(), args.end(), [](const std::string& token) { return EqualsNoCase(token, "bvt"); });
    return request;
}

}  // namespace workbench
