// The lines of the worksheet: one wherever an object produces a variable that another one uses.
#pragma once

#include <vector>

#include "model/records/project.h"

namespace qv {

struct ConnectionEnd {
    ProjectObject object;
    int slot = 0;  // which output or input of a rule block; 0 for an interface

    bool operator==(const ConnectionEnd&) const = default;
};

struct WsConnection {
    ConnectionEnd from;
    ConnectionEnd to;

    bool operator==(const WsConnection&) const = default;
};

// Interfaces are never joined with one another, nor a rule block with itself.
std::vector<WsConnection> WsListConnections(const Project& project);

}  // namespace qv
