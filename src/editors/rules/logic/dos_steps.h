// The scroll bar of the degree-of-support dialog, in thousandths.
#pragma once

#include <optional>

namespace qv {

constexpr int kDosScrollRange = 1000;

// The bar's position for a degree of support: cut, not rounded.
int DosDlgScrollPosition(double dos);

// The degree of support, before the engine puts it on its grid, that a scroll code makes of `dos`; nothing for a
// code that does not move the bar.
std::optional<double> DosDlgScroll(double dos, int code, int thumb);

}  // namespace qv
