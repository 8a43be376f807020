// Printing the active source file: Print (with the print dialog), direct print, Print Preview
// (in a window of its own, so the frame's layout stays as it is) and Print Setup.
#include <filesystem>
#include <memory>

#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/editor/source_printing.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

void AddPrintCommands(CMainFrame& frame) {
    // One printer for the frame's life, so that the page setup chosen is kept.
    const auto printing = std::make_shared<SourcePrinting>(&frame);
    const auto print = [&frame, printing](SourcePrinting::Mode mode) {
        const wxStyledTextCtrl* editor = frame.Documents().ActiveEditor();
        if (!editor) return;
        printing->Print(*editor, std::filesystem::path(frame.Documents().ActivePath()).filename().string(), mode);
    };
    frame.AddCommand(cmd::kFilePrint, [print] { print(SourcePrinting::Mode::Dialog); });
    frame.AddCommand(cmd::kFilePrintDirect, [print] { print(SourcePrinting::Mode::Direct); });
    frame.AddCommand(cmd::kFilePrintPreview, [print] { print(SourcePrinting::Mode::Preview); });
    frame.AddCommand(cmd::kFilePrintSetup, [printing] { printing->PageSetup(); });
}

}  // namespace workbench
