// Checks that the input box asks on OK, beyond its restriction pattern.
#pragma once

#include <string>

class CInputCheck {
public:
    virtual ~CInputCheck() = default;
    // True accepts the value; false refuses it with the reason in error.
    virtual bool Check(const std::string& value, std::string& error) = 0;
};

// The name of a new form: not taken by another form, and no source file of that name in the
// project folder yet. Accepting the name creates the form's empty source file.
class CInputCheck_AddForm : public CInputCheck {
public:
    // The folder, ending in "/", where the form's source file is made.
    void SetProjectFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& GetProjectFolder() const { return folder_; }

    bool Check(const std::string& name, std::string& error) override;

private:
    std::string folder_;
};
