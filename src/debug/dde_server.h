// The DDE service "QVWIN": the topic "System", and during a debug run a topic of values named after the project.
#pragma once

#include <string>

namespace qv {

struct IoValue;

// Call it after RcuInitServer: of two servers with one name, the one registered last answers on "System".
void DdeInitServer();
void DdeUninitServer();

// The items "Edition" and "File" of the topic "System". Clients with a hot link are told.
void DdeSetEditionItem(const std::string& text);
void DdeSetFileItem(const std::string& path);

// The topic whose items are the inputs and outputs of the running project, named as in the debug window.
void DdeSetValueTopic(const std::string& name);
void DdeClearValueTopic();

// Tells the clients with hot links of the values that have changed since they were last told.
void DdePostValueAdvises();

// Takes an input value from another program: keeps it within its range and hands it to the kernel.
// Returns whether it differed from the present one.
bool DdeApplyPokedValue(const IoValue& target, double value);

}  // namespace qv
