// The documentation generator is not built yet.
#include "docgen/documentation.h"

namespace qv {

void DocLoadSettings() {}

void DocShowDialog(HWND) {}

void DocFreeResources() {}

}  // namespace qv
