// The quick parse of a project file and the jump to a definition.
#include <filesystem>

#include "kovra/model/nodes/source_file.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/support/file_read.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/editor/completion_rules.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/quick_parse.h"
#include "kovra/workbench/editor/source_documents_impl.h"
#include "kovra/workbench/editor/text_rules.h"

namespace workbench {

void SourceDocumentsImpl::TagFile(int fileId) { QuickParseFile(fileId); }

// Refreshes a source node from a quick parse. The text comes from the open page if there is one,
// so unsaved edits count, and otherwise from disk. A null node, a node that is no source file, a
// missing file or a failed read ends the call before anything is applied.
void SourceDocumentsImpl::QuickParseFile(int fileId) {
    CDevStudio* studio = ide::GetStudio();
    if (!studio) return;
    ui::Defined* node = studio->GetPtr(fileId);
    if (!dynamic_cast<ui::SourceFile*>(node)) return;
    // The unresolved name is kept beside the resolved path: the path finds the file and its page,
    // while ApplyQuickParse gets the name as the node holds it.
    const std::string file = node->GetProp(0).GetString();
    std::string path = file;
    studio->ResolveSourcePath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        GetLog().Write("File %s is not found", path.c_str());
        return;
    }
    GetLog().Write("User Wants to Refresh File %s", path.c_str());
    const Page* page = FindPage(path);
    // The shortcut needs a file without an open page whose node has the dirty property set to
    // false. A node lacking the property is parsed, and so is an open page, whatever the flag
    // says.
    if (!page && node->HasProp(ui::kPropDirty) && !node->GetProp(ui::kPropDirty).GetBool()) {
        GetLog().Write("No modification to already parsed source %s", path.c_str());
        return;
    }
    std::string text;
    if (page) {
        text = EncodeFileText(page->ctrl->Utf8Text(), page->ctrl->Encoding());
    } else {
        FileReadResult read = ReadRegularFile(path, kMaxSourceFileBytes);
        if (!read.ok) {
            GetLog().Write("Fail to load source %s: %s", path.c_str(), read.error.c_str());
            return;
        }
        text = std::move(read.bytes);
    }
    QuickParseInfo info;
    studio->GetCompiler().QuickParse(text.c_str(), false, info);
    GetLog().Write("QuickParse File %s", path.c_str());
    ApplyQuickParse(*node, std::move(info), file);
}

void SourceDocumentsImpl::FindDefinition() {
    if (Page* page = ActivePage()) FindDefinitionAt(*page->ctrl);
}

void SourceDocumentsImpl::FindDefinitionAt(CKovraEditCtrl& ctrl) {
    const std::string utf8 = ctrl.Utf8Text();
    const int caret = std::min(ctrl.GetCurrentPos(), static_cast<int>(utf8.size()));
    // The parser is handed the encoded text, so the caret must count that text's bytes. In a
    // Windows-1252 file, a caret after "é=" is 3 in the UTF-8 text and 2 here.
    const int offset = FileOffsetOf(utf8, caret, ctrl.Encoding());
    std::string file;
    int line = 0;
    if (!QenSymParser().FindDef(ctrl.FilePath(), EncodeFileText(utf8, ctrl.Encoding()), offset, file, line)) {
        StatusText(res::LoadString(IDS_DEFINITION_NOT_FOUND));
        return;
    }
    CDevStudio* studio = ide::GetStudio();
    // For the project file the word at the caret serves as the form's name. It is looked up with
    // caret, not offset, because the search runs over the UTF-8 text.
    if (!studio || file != studio->GetProjectPath()) {
        OpenAt(file, line, 0);
        return;
    }
    // A resource of the project (a form): shown in its designer.
    studio->ShowFormByName(TrimBlanks(WordAtOffset(utf8, caret)));
}

}  // namespace workbench
