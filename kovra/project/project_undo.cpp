#include "kovra/project/project_undo.h"

CProjectUndo::CProjectUndo(int depth) : depth_(depth) {}

CProjectUndo::~CProjectUndo() = default;

// The lists themselves come with the snapshot store; until then a checkpoint keeps nothing.
void CProjectUndo::CheckPoint(int /*key*/) {}

void CProjectUndo::Reset() {}
