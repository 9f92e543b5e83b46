// The one engine of the library, for the code that stands between it and Windows.
#pragma once

#include "engine/bus/engine_core.h"
#include "engine/image/runtime_table.h"
#include "engine/online/online_link.h"

namespace qv {

// TheEngine().kernel().tables() and .settings() are what a generator works from.
EngineCore& TheEngine();

// Shows the image builders' boxes, asks for the password and has the frame save the project text.
ImageHost& DesktopImageHost();

// What the online link uses of the engine.
OnlineHost& DesktopOnlineHost();

}  // namespace qv
