#pragma once
// The object-id pool: ids 0 to 19999, one flag each, shared by the whole program.

namespace ui {

class Defined;

inline constexpr int kIdPoolSize = 20000;
inline constexpr int kFirstControlId = 1000;  // ids that enter the compiler record
inline constexpr int kLastControlId = 7999;
inline constexpr int kFirstFileId = 8000;  // every other object
inline constexpr int kLastFileId = 8999;
inline constexpr int kNoId = -1;  // what the pool gives when a range is exhausted

// The lowest free id of the range, now marked used; kNoId when the range is exhausted.
int NewControlId();
int NewFileId();
// Marks the id free. Id 0 and ids outside the pool are ignored.
void ReleaseId(int id);
// Marks the id used. Ids outside the pool are ignored.
void MarkIdUsed(int id);
// Marks free the id of each object of the subtree that has an integer id.
void ReleaseIdsOfTree(const Defined& root);
// Frees every id, then marks id 0 used.
void ResetIds();
// How many requests for a new id found their range exhausted since the program started; a
// reader compares it before and after to learn whether an object it made went without an id.
int RefusedIdRequests();

}  // namespace ui
