// The emulator-control calls the upload makes, behind an interface so that the upload can be
// pointed at an emulator on other ports (tests run a fake one on free loopback ports).
#pragma once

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
};

// Through the exported functions of libsimgate.so, on the emulator's own ports.
class SimgateCalls : public EmulatorCalls {
public:
    bool IsEmulatorRunning() override;
    void StartAppLauncher() override;
    bool HasDatabase(const std::string& name) override;
    bool InstallFile(const std::string& hostPath) override;
    void LaunchApp(const std::string& name) override;
    int RuntimeVersion() override;
};

// The same commands on ports of the caller's choice.
class PortCalls : public EmulatorCalls {
public:
    explicit PortCalls(simgate::EmulatorPorts ports) : ports_(ports) {}
    bool IsEmulatorRunning() override;
    void StartAppLauncher() override;
    bool HasDatabase(const std::string& name) override;
    bool InstallFile(const std::string& hostPath) override;
    void LaunchApp(const std::string& name) override;
    int RuntimeVersion() override;

private:
    simgate::EmulatorPorts ports_;
};

}  // namespace upload
