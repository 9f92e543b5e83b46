// A message box that window-free code asks for.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The ids are those of resources/ids/engine.h. Every placeholder of these texts is %s.
struct EngineBox {
    int captionId = 0;
    int textId = 0;
    std::vector<std::string> arguments = {};
    bool isError = true;  // otherwise it only informs

    bool operator==(const EngineBox&) const = default;
};

class BoxReporter {
public:
    virtual ~BoxReporter() = default;
    virtual void ShowBox(const EngineBox& box) = 0;
};

}  // namespace qv
