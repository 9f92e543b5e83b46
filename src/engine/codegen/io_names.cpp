#include "engine/codegen/io_names.h"

#include <map>

#include "base/text.h"
#include "resources/ids/codegen.h"
#include "resources/ids/engine.h"

namespace qv {

bool GenCheckDistinctNames(const GenContext& context, std::span<const GenIoValue> values, const GenNameOf& nameOf,
                           NameCase nameCase) {
    std::map<std::string, const GenIoValue*> named;
    for (const GenIoValue& value : values) {
        const std::string name = nameOf(value);
        const auto [place, isNew] = named.emplace(nameCase == NameCase::Ignored ? ToUpper(name) : name, &value);
        if (!isNew) {
            context.host.ShowBox({IDS_CAPTION_GENERATOR,
                                  IDS_GEN_NAME_TWICE,
                                  {place->second->Name("."), value.Name("."), nameOf(*place->second)}});
            return false;
        }
    }
    return true;
}

}  // namespace qv
