// Batch mode computes a whole data file of inputs into a data file of results.
#pragma once

namespace qv {

// Asks for the two files and runs the batch on the loaded kernel. A debug run around it keeps its inputs.
void BatchRun();

}  // namespace qv
