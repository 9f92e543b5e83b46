// Batch mode computes a whole data file of inputs into a data file of results.
#pragma once

namespace qv {

// Asks for the two files and runs the batch on the loaded kernel. Returns whether it got as far as computing, which
// leaves other inputs in the kernel.
bool BatchRun();

}  // namespace qv
