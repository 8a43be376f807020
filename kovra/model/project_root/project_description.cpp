// The project description text: the application's source file, standalone and debug switches,
// language file and the source file of each form, as a small XML text that the compiler
// library's project record carries beside the resource records.
//
// The text is written and read with an XML library, so that names and paths holding characters
// that XML reserves (an ampersand in a folder name) or lying outside ASCII come back unchanged;
// it is UTF-8 like every text of the model. Both directions look objects up in this project,
// not in the current one, since a project is read before it becomes current (undo and redo
// rebuild projects from records).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <sstream>

#include <pugixml.hpp>

#include "kovra/model/core/model_host.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"

namespace {

using ui::AppRes;

constexpr int kFormSource = 209;  // a form's source file

std::string StringOf(const ui::Defined& object, int id) {
    if (!object.HasProp(id)) return {};
    const ui::prop& p = object.GetProp(id);
    return p.Type() == ui::kTypeString ? p.GetString() : std::string();
}

bool BoolOf(const ui::Defined& object, int id) {
    if (!object.HasProp(id)) return false;
    const ui::prop& p = object.GetProp(id);
    return p.Type() == ui::kTypeBool && p.GetBool();
}

int IntOf(const ui::Defined& object, int id) {
    if (!object.HasProp(id)) return 0;
    const ui::prop& p = object.GetProp(id);
    return p.Type() == ui::kTypeInt ? p.GetInt() : 0;
}

void AppendText(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

// The 1-based line of a character offset into the text.
int LineAt(const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// The text of a child element; empty when the element or its text is absent.
std::string ChildText(const pugi::xml_node& parent, const char* name) { return parent.child(name).text().get(); }

}  // namespace

void project::WriteProjectXml() {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("PROJECT");
    AppendText(root, "FILE", StringOf(appRes_, AppRes::kPropSource));
    AppendText(root, "STANDALONE", BoolOf(appRes_, AppRes::kPropStandalone) ? "1" : "0");
    std::string languageFile;
    if (const int id = IntOf(appRes_, AppRes::kPropLanguageFile); id > 0) {
        if (const ui::Defined* file = FindObject(id)) languageFile = StringOf(*file, ui::kPropName);
    }
    AppendText(root, "LANGUAGEFILE", languageFile);
    AppendText(root, "DEBUG", BoolOf(appRes_, AppRes::kPropDebug) ? "1" : "0");
    pugi::xml_node forms = root.append_child("FORMS");
    for (const auto& form : forms_->Children()) {
        pugi::xml_node entry = forms.append_child("FORM");
        AppendText(entry, "NAME", StringOf(*form, ui::kPropName));
        AppendText(entry, "FILE", StringOf(*form, kFormSource));
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
             pugi::encoding_utf8);
    description_ = out.str();
}

void project::ReadProjectXml() {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(description_.data(), description_.size(), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node root = doc.document_element();
    if (!parsed || !root) {
        char line[64];
        std::snprintf(line, sizeof line, "Parsing error at line %d", LineAt(description_, parsed.offset));
        ui::GetModelHost().Log(line);
        description_.clear();
        return;
    }

    appRes_.SetString(AppRes::kPropSource, ChildText(root, "FILE"));

    try {
        if (const std::string standalone = ChildText(root, "STANDALONE"); !standalone.empty())
            appRes_.SetBool(AppRes::kPropStandalone, standalone[0] == '1');
        if (const std::string debug = ChildText(root, "DEBUG"); !debug.empty())
            appRes_.SetBool(AppRes::kPropDebug, debug[0] == '1');
        if (const std::string languageFile = ChildText(root, "LANGUAGEFILE"); !languageFile.empty()) {
            int id = 0;
            if (appFile_.FindIdByName(languageFile, &id) && appFile_.FindById(id))
                appRes_.SetInt(AppRes::kPropLanguageFile, id);
        }
    } catch (const std::exception&) {
        appRes_.SetBool(AppRes::kPropStandalone, false);
        appRes_.SetBool(AppRes::kPropDebug, false);
        appRes_.SetInt(AppRes::kPropLanguageFile, 0);
    }

    for (const pugi::xml_node entry : root.child("FORMS").children("FORM")) {
        try {
            if (ui::Defined* form = forms_->FindChildByName(ChildText(entry, "NAME")))
                form->SetString(kFormSource, ChildText(entry, "FILE"));
        } catch (const std::exception&) {
            // A form whose properties are not as expected keeps its source; the others are read.
        }
    }

    description_.clear();
}
