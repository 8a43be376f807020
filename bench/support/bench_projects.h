#pragma once
// What several benchmarks build their work from: a large project record, source text of a
// given length, and a scratch folder that is gone again when the run ends.
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "qencompiler/records.h"

namespace benchsupport {

// A project of `forms` forms of `controls` controls each; labels, fields and buttons in turn,
// so that every pass meets more than one kind.
inline PalmProject LargeProjectRecord(int forms = 50, int controls = 40) {
    PalmProject p;
    p.appName = "large";
    p.dbName = "LargeDB";
    p.creatorId = "LrGe";
    p.version = "1.0";
    p.outputFile = "large.prc";
    static constexpr struct {
        int kind;
        const char* typeName;
        const char* prefix;
    } kKinds[] = {{1, "UILabel", "label"}, {2, "UIField", "field"}, {3, "UIButton", "button"}};
    int id = 1000;
    for (int f = 0; f < forms; ++f) {
        FormRecord form;
        form.name = "form" + std::to_string(f);
        form.typeName = "UIForm";
        form.id = id++;
        form.width = 160;
        form.height = 160;
        form.text = "Form " + std::to_string(f);
        for (int c = 0; c < controls; ++c) {
            const auto& kind = kKinds[c % 3];
            ControlRecord control;
            control.kind = kind.kind;
            control.typeName = kind.typeName;
            control.id = id++;
            control.name = kind.prefix + std::to_string(control.id);
            control.x = (c % 4) * 40;
            control.y = (c / 4) * 14;
            control.width = 36;
            control.height = 12;
            control.text = "C" + std::to_string(c);
            form.controls.push_back(control);
        }
        p.forms.push_back(std::move(form));
        p.sourceFiles.push_back("form" + std::to_string(f) + ".qc");
    }
    return p;
}

// About `lines` lines of source: structures, globals, member functions and handlers.
inline std::string SourceText(int lines, int seed) {
    std::string text;
    for (int block = 0, written = 0; written < lines; ++block, written += 21) {
        const std::string n = std::to_string(seed) + "_" + std::to_string(block);
        text += "struct Item" + n + " {\n    int value;\n    string label;\n    void update(int v);\n};\n";
        text += "int counter" + n + " = 0;\n";
        text += "void Item" + n + ".update(int v) {\n    value = v;\n    if (v > 10) {\n        label = \"big\";\n    }\n}\n";
        text += "handler Form" + n + ".onopen() {\n    Item" + n + " item;\n    item.update(counter" + n + ");\n}\n";
        text += "int compute" + n + "(int a, int b) {\n    // add them\n    return a + b * 2;\n}\n";
    }
    return text;
}

// A folder of its own under the temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // A project service may have made the folder the working folder.
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace benchsupport
