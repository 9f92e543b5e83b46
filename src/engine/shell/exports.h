// The exports as declarations, so that the compiler holds their definitions to the list.
#pragma once

#include "engine/api/executer.h"

namespace qv::exports {

#define QV_DECLARE_EXPORT(ordinal, name, result, parameters) extern "C" result name parameters;
QV_EXECUTER_EXPORTS(QV_DECLARE_EXPORT)
#undef QV_DECLARE_EXPORT

}  // namespace qv::exports
