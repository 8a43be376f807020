/*
 * Builds a bottom-tabbed notebook with one page for each of the two program-wide sinks, and sends
 * the bar's commands to the page in front. Redirected stream text goes into the build sink, and
 * the page or pane attached to that sink fetches it, so no code here moves text. Copying looks
 * only at a pane that already exists, whereas BuildPane and FindPane make theirs on demand.
 */
#include "kovra/workbench/output/output_bar.h"

#include <iostream>

#include <wx/notebook.h>
#include <wx/sizer.h>

#include "kovra/res/string_table.h"
#include "kovra/workbench/output/line_stream_buf.h"
#include "kovra/workbench/output/output_page.h"
#include "kovra/workbench/output/output_pane.h"
#include "kovra/workbench/output/output_sink.h"

namespace workbench {
namespace {
constexpr int kTextBuildTab = 12005;
constexpr int kTextFindTab = 12211;

}  // namespace

COutputBar::COutputBar(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    tabs_ = new wxNotebook(this, 101, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    buildPage_ = new OutputPage(tabs_, BuildSink());
    findPage_ = new OutputPage(tabs_, FindSink());
    // The order of these two calls must match the Tab enum, whose values serve as page indices:
    // the find page comes second, so kFindTab is 1.
    tabs_->AddPage(buildPage_, wxString::FromUTF8(res::LoadString(kTextBuildTab)), true);
    tabs_->AddPage(findPage_, wxString::FromUTF8(res::LoadString(kTextFindTab)), false);
    tabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        event.Skip();
        MakeShownWindows();
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tabs_, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        tabs_->SetFocus();
        event.Skip();
    });
    // Done after the pages exist, as their constructors set the sinks' wake-ups.
    redirect_ = std::make_unique<StreamRedirect>(BuildSink());
}

COutputBar::~COutputBar() { RestoreStreams(); }

void COutputBar::RestoreStreams() {
    // Null once the streams are given back, so the destructor may follow an earlier call.
    if (!redirect_) return;
    // Flushed while the redirect still stands, so that buffered text ends up in the build sink.
    std::cout.flush();
    std::wcout.flush();
    redirect_.reset();
}

OutputPane* COutputBar::BuildPane() { return buildPage_->Pane(); }

OutputPane* COutputBar::FindPane() { return findPage_->Pane(); }

// Any selection but kFindTab, even the notebook's -1 for none, means the build page.
void COutputBar::MakeShownWindows() { (ActiveTab() == kFindTab ? findPage_ : buildPage_)->MakeShownWindows(); }

void COutputBar::ShowTab(Tab tab) { tabs_->SetSelection(tab); }

int COutputBar::ActiveTab() const { return tabs_->GetSelection(); }

OutputPane* COutputBar::ActivePane() const { return (ActiveTab() == kFindTab ? findPage_ : buildPage_)->MadePane(); }

void COutputBar::Copy() {
    if (CanCopy()) ActivePane()->Copy();
}

bool COutputBar::CanCopy() const { return ActivePane() && ActivePane()->HasSelection(); }

void ClearBuildOutput() { BuildSink().Clear(); }

}  // namespace workbench
