// The DDE service "QVWIN": the topic "System", and during a debug run a topic of values named after the project.
#pragma once

#include <string>

namespace qv {

// Call it after RcuInitServer: of two servers with one name, the one registered last answers on "System".
void DdeInitServer();
void DdeUninitServer();

// The items "Edition" and "File" of the topic "System". Clients with a hot link are told.
void DdeSetEditionItem(const std::string& text);
void DdeSetFileItem(const std::string& path);

}  // namespace qv
