/*
 * Converts the list of open files to XML text and back, without touching the disk. MakeText
 * shortens paths below the project folder, while ParseText returns them as stored, so the caller
 * must join relative ones to the folder again.
 */
#include "kovra/project/user_settings.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

namespace user_settings {
namespace {

// The path as stored: relative when it lies below the project folder.
std::string StoredPath(const std::string& path, const std::filesystem::path& projectFolder) {
    std::string folder = projectFolder.string();
    if (folder.empty()) return path;
    // Without the slash, folder "/p/app" would also match "/p/app2/a.c". With it, "/p/app/src/a.c"
    // becomes "src/a.c" and the other path stays whole.
    if (folder.back() != '/') folder += '/';
    if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) return path.substr(folder.size());
    return path;
}

}  // namespace

std::string MakeText(const std::vector<std::string>& openFiles, const std::filesystem::path& projectFolder) {
    pugi::xml_document doc;
    pugi::xml_node files = doc.append_child("SETTING").append_child("LASTOPENFILES");
    for (const std::string& path : openFiles)
        files.append_child("FILE").append_child("PATH").text().set(StoredPath(path, projectFolder).c_str());
    std::ostringstream out;
    // Written out in full even when no editor is open: "<LASTOPENFILES></LASTOPENFILES>".
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
             pugi::encoding_utf8);
    return out.str();
}

std::optional<std::vector<std::string>> ParseText(const std::string& text, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        // The line of the failure, for the log.
        const auto offset = static_cast<std::size_t>(result.offset);
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n');
        error = "Parsing error at line " + std::to_string(line);
        return std::nullopt;
    }
    std::vector<std::string> paths;
    // Missing elements give null nodes in pugixml, so an absent LASTOPENFILES yields an empty
    // list, and a FILE without PATH yields an empty string that the caller must skip.
    for (pugi::xml_node file : doc.document_element().child("LASTOPENFILES").children("FILE"))
        paths.emplace_back(file.child("PATH").text().get());
    return paths;
}

}  // namespace user_settings
