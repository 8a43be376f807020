// The application's own commands: opening a source file, Exit, About and the hidden command
// that starts the verification suite.
#include <wx/aboutdlg.h>
#include <wx/filedlg.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/controls/kovra_art.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/window_messages.h"

namespace workbench {

// Registers one handler per command. Handlers that need the frame hold it by reference, so it must
// outlive them.
void AddAppCommands(CMainFrame& frame) {
    frame.AddCommand(cmd::kAppExit, [&frame] { frame.CloseFrame(false); });
    frame.AddCommand(cmd::kFileOpen, [&frame] {
        Profile& profile = GetProfile();
        wxFileDialog dialog(&frame, "Open Source File", wxString::FromUTF8(profile.ReadString("APPWIZ", "LastDirectory", "")),
                            wxEmptyString, "Source Files (*.qc)|*.qc|Text Files (*.txt)|*.txt|All Files|*",
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        // Cancelling returns before the profile is touched, so the remembered directory stays as
        // it was.
        if (dialog.ShowModal() != wxID_OK) return;
        // Stored before the file is opened, so the next dialog starts here whatever becomes of the
        // opening. Paths cross between wxString and the profile as UTF-8 in both directions.
        profile.WriteString("APPWIZ", "LastDirectory", dialog.GetDirectory().utf8_string());
        frame.Documents().Open(dialog.GetPath().utf8_string());
    });
    frame.AddCommand(cmd::kAppAbout, [&frame] {
        wxAboutDialogInfo info;
        info.SetName("Kovra");
        info.SetDescription("An integrated development environment for Palm OS handheld applications.");
        // The art has to be installed before the icon is requested by its id on the next line.
        controls::InstallKovraArt();
        info.SetIcon(wxArtProvider::GetIcon(controls::kArtKovraApp, wxART_OTHER, wxSize(64, 64)));
        wxAboutBox(info, &frame);
    });
    // The handler only posts an event and captures nothing; the suite is started by whoever
    // handles that event.
    frame.AddCommand(cmd::kRunTests, [] { PostToFrame(FrameMessageEvent(EVT_KOVRA_RUNUNITTESTS)); });
}

}  // namespace workbench
