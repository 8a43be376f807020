/*
 * Finds wizard folders, reads each one's wizard.xml into a WizardInfo and keeps the list and the
 * selected index. DiscoverWizards drives the reading: it sets workingFolder_, then LoadWizardXml
 * reads the bytes and ReadWizardText parses them, calling LoadForm for each page, which puts
 * workingFolder_ before the page's path. Paths of the small icon, the template files and the pages
 * have their backslashes turned into slashes and must pass IsContainedRelativePath, or the whole
 * wizard is left out. The selection is an index into wizards_, checked by GetWizard when it is
 * used, so it may be stale or -1 in between.
 */
#include "kovra/project/project_wizard.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

#include <pugixml.hpp>

#include "kovra/project/studio_ui.h"
#include "kovra/res/string_table.h"
#include "kovra/support/file_read.h"
#include "kovra/support/log_file.h"
#include "kovra/support/text_case.h"

namespace {

constexpr int kTextWizardsFolder = 12020;
constexpr int kTextNoWizard = 12057;

// The leading decimal integer of a text, 0 when it has none; saturates instead of overflowing.
int LeadingInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    // Leading blanks are not skipped, so "12px" gives 12 but " 12" gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap keeps the next multiplication by ten far from overflow and is one above the
        // largest int, so that "-2147483648" still comes out exact while "3000000000" is clamped
        // to 2147483647 below.
        if (value > 2147483648LL) value = 2147483648LL;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, -2147483648LL, 2147483647LL));
}

// All the character data below an element, in document order: a comment or a nested element
// inside a value does not cut it short. Walked without recursion, so that a description nested
// ever so deep cannot exhaust the stack.
std::string TextContent(const pugi::xml_node& node) {
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) text += current.value();
        // Goes down into an element that has children; from any other node the loop below climbs
        // until a next sibling exists or the start node is reached, which ends the walk. For
        // "a<b>c</b>d" the text is gathered as a, c, d.
        if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        if (current == node) break;
        current = current.next_sibling();
    }
    return text;
}

// A missing child is a null node in pugixml, whose text comes out empty, so an absent element
// reads like an empty one.
std::string ChildText(const pugi::xml_node& node, const char* name) { return TextContent(node.child(name)); }

// Description files written elsewhere separate a relative path's folders with backslashes; here
// they are slashes, or "src\main.qc" would name a file of that name in the top folder.
std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

// Judges the path by its text alone, without looking at the disk. Only a whole ".." component
// counts, so "a..b" passes, while "a/../b" is refused even though it would end up inside. An empty
// path passes; callers decide whether they accept one.
bool IsContainedRelativePath(const std::string& path) {
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    // A backslash still in the path would be a folder separator elsewhere.
    return path.find("\\..") == std::string::npos && path.rfind("..\\", 0) != 0 && path.rfind('\\', 0) != 0;
}

CProjectWizard::no_projectwizard::no_projectwizard() : text_(res::LoadString(kTextNoWizard)) {}

CProjectWizard::CProjectWizard(std::filesystem::path baseFolder) : baseFolder_(std::move(baseFolder)) {}

void CProjectWizard::DiscoverWizards() {
    wizards_.clear();
    const std::filesystem::path root = baseFolder_ / res::LoadString(kTextWizardsFolder);
    GetLog().Write("Discover Project Wizards at %s", root.c_str());
    std::error_code ec;
    // A folder that cannot be opened sets ec and ends the loop at once, so it leads to the same
    // exception as a folder without wizards.
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (!it->is_directory(kindError)) continue;
        const std::string folder = it->path().string();
        GetLog().Write("Found Wizard at %s", folder.c_str());
        CountedPointer<WizardInfo> info(new WizardInfo);
        info->folder = folder;
        workingFolder_ = folder + "/";
        if (LoadWizardXml(it->path() / "wizard.xml", *info)) wizards_.push_back(info);
    }
    workingFolder_.clear();
    if (wizards_.empty()) {
        selected_ = -1;
        GetLog().Write("%s", res::LoadString(kTextNoWizard).c_str());
        throw no_projectwizard();
    }
    // Directory order is unspecified, so index 0 is simply the first folder met whose description
    // was accepted.
    selected_ = 0;
}

void CProjectWizard::ClearWizards() { wizards_.clear(); }

bool CProjectWizard::LoadWizardXml(const std::filesystem::path& path, WizardInfo& info) {
    const FileReadResult read = ReadRegularFile(path.string(), kMaxSettingsFileBytes);
    if (!read.ok) {
        GetLog().Write("Failed to load XML file %s: %s", path.c_str(), read.error.c_str());
        return false;
    }
    GetLog().Write("Load XML file %s", path.c_str());
    return ReadWizardText(read.bytes, info);
}

bool CProjectWizard::ReadWizardText(const std::string& text, WizardInfo& info) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        // A broken description still lists the wizard, with empty texts.
        const auto offset = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        GetLog().Write("Parsing error at line %d", static_cast<int>(line));
        return true;
    }
    const pugi::xml_node root = doc.document_element();
    info.category = ChildText(root, "Category");
    GetLog().Write("Load Wizard Category %s", info.category.c_str());
    info.name = ChildText(root, "Name");
    GetLog().Write("Load Wizard Name %s", info.name.c_str());
    info.description = ChildText(root, "Description");
    GetLog().Write("Load Wizard Description %s", info.description.c_str());
    info.smallIcon = WithSlashes(TextContent(root.child("Icon").child("small")));
    GetLog().Write("Load Wizard Small Icon %s", info.smallIcon.c_str());
    // An icon may be absent, a template path may not: an empty one would name the project folder
    // itself.
    if (!info.smallIcon.empty() && !IsContainedRelativePath(info.smallIcon)) {
        GetLog().Write("Wizard icon leaves the wizard folder: %s", info.smallIcon.c_str());
        return false;
    }
    for (const pugi::xml_node file : root.child("Templates").children("File")) {
        std::string relative = WithSlashes(TextContent(file));
        GetLog().Write("Load Wizard Template File Path %s", relative.c_str());
        // The files are rewritten in place: none may lie outside the new project's folder.
        if (relative.empty() || !IsContainedRelativePath(relative)) {
            GetLog().Write("Wizard template file leaves the project folder: %s", relative.c_str());
            return false;
        }
        info.templateFiles.push_back(std::move(relative));
    }
    for (const pugi::xml_node form : root.child("Forms").children("Form")) {
        // Checked here while still relative: LoadForm puts the wizard folder in front, and an
        // absolute result would fail the test even for a page inside that folder.
        const std::string url = WithSlashes(ChildText(form, "URL"));
        if (!url.empty() && !IsContainedRelativePath(url)) {
            GetLog().Write("Wizard page leaves the wizard folder: %s", url.c_str());
            return false;
        }
        info.forms.push_back(LoadForm(form));
    }
    return true;
}

CountedPointer<WizardForm> CProjectWizard::LoadForm(const pugi::xml_node& formNode) {
    CountedPointer<WizardForm> form(new WizardForm);
    form->description = ChildText(formNode, "Description");
    form->sideImage = ChildText(formNode, "SideImage");
    form->url = workingFolder_ + WithSlashes(ChildText(formNode, "URL"));
    int nextId = 1;
    for (const pugi::xml_node input : formNode.children("Input")) {
        const std::string name = ChildText(input, "Name");
        const std::string value = ChildText(input, "Value");
        const std::string description = ChildText(input, "Description");
        const std::string type = ChildText(input, "Type");
        const std::string filter = ChildText(input, "Filter");
        // Type names must match exactly, and case counts for the value too: only "TRUE" makes a
        // BOOL true, "true" gives false.
        ui::prop property;
        if (type == "STRING")
            property = ui::prop(value);
        else if (type == "NUMBER")
            property = ui::prop(LeadingInt(value));
        else if (type == "BOOL")
            property = ui::prop(value == "TRUE");
        else {
            GetLog().Write("Skip Wizard Form Input of unknown Type [%s] Name [%s]", type.c_str(), name.c_str());
            continue;
        }
        property.Name() = name;
        property.SetDescription(description);
        property.Filter() = filter;
        if (type != "BOOL") property.FilterHelp() = ChildText(input, "FilterHelp");
        // An id of its own: no input replaces another one or the set's "ID".
        while (form->defaultInputs.HasProp(nextId)) ++nextId;
        property.SetId(nextId);
        form->defaultInputs.Props().emplace(nextId, std::move(property));
        ++nextId;
        GetLog().Write("Load Wizard Form Input Type [%s] Name [%s] Default Value [%s] Description %s Filter %s",
                       type.c_str(), name.c_str(), value.c_str(), description.c_str(), filter.c_str());
    }
    // inputs starts out from the finished defaults, so this must stay after the loop.
    form->inputs = form->defaultInputs;
    return form;
}

int CProjectWizard::SelectWizardByName(const std::string& name) {
    for (std::size_t i = 0; i < wizards_.size(); ++i) {
        if (EqualsNoCase(wizards_[i]->name, name)) {
            selected_ = static_cast<int>(i);
            return selected_;
        }
    }
    // 0 is also the index of the first wizard, so the result alone does not show whether a name
    // was found.
    return 0;
}

void CProjectWizard::SelectWizard(int index) {
    // Throws before selected_ changes, so a bad index leaves the previous choice in place.
    GetWizard(index);  // range check
    selected_ = index;
}

CountedPointer<WizardInfo> CProjectWizard::GetWizard(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. selected_ holds
    // -1 when nothing was discovered, so asking for the selected wizard then throws.
    if (index < 0 || static_cast<std::size_t>(index) >= wizards_.size())
        throw std::out_of_range("no project wizard at index " + std::to_string(index));
    return wizards_[static_cast<std::size_t>(index)];
}

void CProjectWizard::ShowFileError(const std::string& text) const {
    if (prompts_) prompts_->Show(text, studio::MessageKind::Error);
}
