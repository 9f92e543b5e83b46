// The maker's pages, on the product CD and on the web.
#pragma once

#include <optional>
#include <string>

namespace qv {

// The first CD-ROM drive as letter and colon.
std::optional<std::string> FindCdDrive();

// IDM_LOCALSUPPORT or IDM_LOCALINDEX.
void ShowLocalPage(int command);

// IDM_WEBHOME to IDM_WEBDEMOS.
void ShowWebPage(int command);

}  // namespace qv
