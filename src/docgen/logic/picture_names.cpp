/*
 * Derives the picture folder from the document's path and each picture's file name from project
 * name and index, by text alone, without touching the disk.
 */
#include "docgen/logic/picture_names.h"

#include "base/text.h"

namespace qv {
namespace {

constexpr size_t kShortName = 8;

}  // namespace

std::string DocPictureFolder(std::string_view documentPath) {
    const size_t nameStart = documentPath.find_last_of("\\/");
    const size_t dot = documentPath.rfind('.');
    // In C:\DOCS.V1\PLANT the last dot belongs to the folder, so the result is
    // C:\DOCS.V1\PLANT_BMP.
    const bool dotInName =
        dot != std::string_view::npos && dot > 0 && (nameStart == std::string_view::npos || dot > nameStart + 1);
    if (!dotInName)
        return std::string(documentPath) + "_BMP";
    return std::string(documentPath.substr(0, dot));
}

std::string DocPictureFileName(std::string_view projectName, int index) {
    std::string name(projectName);
    if (index != 0) {
        const std::string suffix = Format("_%d", index);
        // PLANTNAME with index 12 becomes PLANT_12.BMP; the inner test keeps the unsigned
        // subtraction from wrapping.
        if (name.size() + suffix.size() > kShortName)
            name.resize(kShortName > suffix.size() ? kShortName - suffix.size() : 0);
        name += suffix;
    }
    return name + ".BMP";
}

}  // namespace qv
