// The texts for people that go with a runtime image.
#pragma once

#include <string>

#include "engine/codegen/gen_context.h"
#include "engine/image/runtime_image.h"

namespace qv {

// The numbers, names and ranges of the i/o values. `title` is the name of the runtime-table file.
std::string GenIoDoc(const GenContext& context, const std::string& title);

enum class ListingAddresses { Bytes, Elements };

// A dump of the image's tables.
std::string GenMemListing(const GenContext& context, TableList list, const RuntimeImage& image,
                          ListingAddresses addresses);

}  // namespace qv
