#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

// The host-bridge object: the one way screens reach the host's red dots,
// red-dot data flags, analytics events and custom-photo state. It reads the
// host's version once, when it is built, and every wrapper checks that
// version against its own.
class hostbind {
public:
    // The version every wrapper checks the host's against.
    static constexpr std::string_view kOwnVersion = "1.0.0.0";

    struct RedDotData {
        bool ok = true;  // always true
        bool value = false;
    };

    // Reads the host's version from the installed host.
    hostbind();

    // The maximal runs of characters other than `separator`, in order; no
    // empty parts.
    static std::vector<std::string> split(std::string_view text, char separator);

    // True when the host's version is not lower than `version`. Parts are
    // compared as text, byte by byte (so "9" > "10"); a different number of
    // parts gives false.
    bool version_check(std::string_view version) const;

    // Reaches the host only when the check passes.
    void track_event(const std::string& name, const std::string& label = "") const;
    // These always reach the host and give the check's result.
    bool addRedDot(int type, std::shared_ptr<engine::Node> dot) const;
    bool removeRedDot(int type) const;
    bool setRedDotStatus(int type, bool shown) const;
    bool set_reddot_data(int flag, bool value) const;
    bool setzidingphoto(const std::string& state) const;
    // Always reaches the host; `value` is the flag.
    RedDotData get_reddot_data(int flag) const;
    // True when the host was asked (the check passed).
    bool loadownpic(std::int64_t userId) const;

    const std::string& hostVersion() const { return hostVersion_; }

private:
    bool ownVersionSupported() const { return version_check(kOwnVersion); }

    std::string hostVersion_;
};

// The program's host-bridge object, built on first use from the installed host.
hostbind& HostBind();
// Builds it afresh from the installed host; for tests and for the simulator,
// which install a new host.
hostbind& rebuildHostBind();
