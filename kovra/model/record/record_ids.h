// How objects read from a compiler record take their ids.
//
// Record ids come from a file, so they may be out of range or shared by several objects. While
// an IdSession is active (a whole project being filled), each valid id goes to its first holder
// in reading order; a later holder, or a holder of an id outside 1000-7999, is left with id 0
// until the session settles the ids of the finished trees. Without a session (a single object
// read on its own) an invalid id leaves the object with the id it took when made.
#pragma once

#include <set>
#include <vector>

namespace ui {
class Defined;
}

namespace record {

class IdSession {
public:
    IdSession();
    ~IdSession();
    IdSession(const IdSession&) = delete;
    IdSession& operator=(const IdSession&) = delete;

    // The session of this thread, or null.
    static IdSession* Active();

    // Whether the id was already taken by an earlier object of this session; takes it if not.
    bool Claim(int id);

    // Gives every object of the trees a sound id: each id unique and within its object's range,
    // the first holder (in tree order) keeping a contested one, and fresh ids for the rest.
    // The pool then holds exactly the ids of these trees.
    void Settle(const std::vector<ui::Defined*>& roots);

private:
    std::set<int> claimed_;
    IdSession* outer_;
};

// The object gives back the id it took when made and takes the record's id (see above).
void AdoptRecordId(ui::Defined& obj, int recordId);

// Whether the object's id is one that enters the compiler record (1000-7999) rather than one
// of the project's own nodes (8000-8999).
bool HasRecordId(const ui::Defined& obj);

}  // namespace record
