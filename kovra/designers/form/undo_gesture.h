// One gesture of several model changes, recorded as one undo step: checkpoints are suspended
// while it lasts, and when it ends (also by an exception) recording resumes and one
// checkpoint is taken.
#pragma once

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_services.h"

namespace designers {

class UndoGesture {
public:
    UndoGesture() : studio_(ide::GetStudio()) {
        if (studio_) studio_->SuspendUndo();
    }
    ~UndoGesture() {
        if (!studio_) return;
        studio_->ResumeUndo();
        studio_->CheckPoint(0);
    }
    UndoGesture(const UndoGesture&) = delete;
    UndoGesture& operator=(const UndoGesture&) = delete;

private:
    CDevStudio* studio_;
};

// A checkpoint of the project service, when there is one.
inline void TakeCheckPoint(int key) {
    if (CDevStudio* studio = ide::GetStudio()) studio->CheckPoint(key);
}

}  // namespace designers
