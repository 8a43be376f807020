// The emulator-control calls the upload makes, behind an interface so that the upload can be
// pointed at an emulator on other ports (tests run a fake one on free loopback ports).
#pragma once

#include <atomic>
#include <string>

#include "simgate/emulator_ports.h"

namespace upload {

class EmulatorCalls {
public:
    virtual ~EmulatorCalls() = default;
    virtual bool IsEmulatorRunning() = 0;
    virtual void StartAppLauncher() = 0;
    virtual bool HasDatabase(const std::string& name) = 0;
    virtual bool InstallFile(const std::string& hostPath) = 0;
    virtual void LaunchApp(const std::string& name) = 0;
    // The version of the runtime database on the handheld; 0 when it cannot be read.
    virtual int RuntimeVersion() = 0;
    // Ends the call under way at once and fails every later one; any thread may call it (the
    // program is closing and must not wait for an emulator that does not answer).
    virtual void Abandon() = 0;
};

// The commands of the emulator-control library on the given ports (by default the emulator's
// own, 2000 and 6415). Unlike the library's exported functions, these calls can be abandoned.
class PortCalls : public EmulatorCalls {
public:
    explicit PortCalls(simgate::EmulatorPorts ports = {}) : ports_(ports) { ports_.abandon = &abandoned_; }
    bool IsEmulatorRunning() override;
    void StartAppLauncher() override;
    bool HasDatabase(const std::string& name) override;
    bool InstallFile(const std::string& hostPath) override;
    void LaunchApp(const std::string& name) override;
    int RuntimeVersion() override;
    void Abandon() override { abandoned_ = true; }

private:
    std::atomic<bool> abandoned_ = false;
    simgate::EmulatorPorts ports_;
};

}  // namespace upload
