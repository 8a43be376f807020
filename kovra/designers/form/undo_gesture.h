// The designers' undo steps: a gesture of several changes is one step (UndoGesture on the
// project service), a single change takes its own checkpoint.
#pragma once

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_services.h"

namespace designers {

// A checkpoint of the project service, when there is one.
inline void TakeCheckPoint(int key) {
    if (CDevStudio* studio = ide::GetStudio()) studio->CheckPoint(key);
}

}  // namespace designers
