// Ties the window-free model to the running program.
#pragma once

namespace qv {

class EngineLimits;
class Project;
class Prompter;

// What the program's Project is made with: real message boxes, and the bound engine library.
Prompter& UserPrompter();
const EngineLimits& ExecuterLimits();

// While connected, changes of the project reach the Undo command, the commands that start debugging and the time plots.
void ConnectModel(Project& project);
void DisconnectModel(Project& project);

}  // namespace qv
