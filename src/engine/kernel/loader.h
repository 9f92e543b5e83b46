// Builds the kernel's tables from the answers of a project source. Nothing that the source says is taken on trust.
#pragma once

#include <optional>

#include "engine/api/loader_records.h"
#include "engine/kernel/engine_settings.h"
#include "engine/kernel/kernel_host.h"
#include "engine/kernel/kernel_tables.h"

namespace qv {

// None after a box, or without one when the project fails its own check or a variable has an empty range. Sets the
// project id.
std::optional<KernelTables> LoadKernelTables(ProjectSource& source, EngineSettings& settings, KernelHost& host);

// One rule block over the variables of `tables`, compiled. None after a box.
std::optional<KtRuleBlock> LoadRuleBlock(ProjectSource& source, const RuleBlockQuery& query, int number,
                                         const KernelTables& tables, const EngineSettings& settings,
                                         BoxReporter& reporter);

}  // namespace qv
