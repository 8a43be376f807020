#include "kovra/workbench/output/output_bar.h"

#include <iostream>

#include <wx/notebook.h>
#include <wx/sizer.h>

#include "kovra/res/string_table.h"
#include "kovra/workbench/output/line_stream_buf.h"
#include "kovra/workbench/output/output_pane.h"
#include "kovra/workbench/output/output_sink.h"

namespace workbench {
namespace {
constexpr int kTextBuildTab = 12005;
constexpr int kTextFindTab = 12211;
}  // namespace

COutputBar::COutputBar(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    tabs_ = new wxNotebook(this, 101, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    build_ = new OutputPane(tabs_, BuildSink());
    // The Find In Files pane is made when its tab is first shown or the pane is asked for:
    // until a search, its text waits in its sink, and the program starts without it.
    findPage_ = new wxPanel(tabs_);
    findPage_->SetSizer(new wxBoxSizer(wxVERTICAL));
    tabs_->AddPage(build_, wxString::FromUTF8(res::LoadString(kTextBuildTab)), true);
    tabs_->AddPage(findPage_, wxString::FromUTF8(res::LoadString(kTextFindTab)), false);
    tabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        event.Skip();
        if (event.GetSelection() == kFindTab) FindPane();
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tabs_, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        tabs_->SetFocus();
        event.Skip();
    });
    redirect_ = std::make_unique<StreamRedirect>(BuildSink());
}

COutputBar::~COutputBar() { RestoreStreams(); }

void COutputBar::RestoreStreams() {
    if (!redirect_) return;
    std::cout.flush();
    std::wcout.flush();
    redirect_.reset();
}

OutputPane* COutputBar::FindPane() {
    if (!find_) {
        find_ = new OutputPane(findPage_, FindSink());
        findPage_->GetSizer()->Add(find_, 1, wxEXPAND);
        findPage_->Layout();
    }
    return find_;
}

void COutputBar::ShowTab(Tab tab) { tabs_->SetSelection(tab); }

int COutputBar::ActiveTab() const { return tabs_->GetSelection(); }

OutputPane* COutputBar::ActivePane() const { return ActiveTab() == kFindTab ? find_ : build_; }

void COutputBar::Copy() {
    if (CanCopy()) ActivePane()->Copy();
}

bool COutputBar::CanCopy() const { return ActivePane() && ActivePane()->HasSelection(); }

void ClearBuildOutput() { BuildSink().Clear(); }

}  // namespace workbench
