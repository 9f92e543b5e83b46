// Strings of the online nodes of the project tree.
#pragma once

#define IDS_TREE_CONNECT_TO     71
#define IDS_TREE_TARGET         72
#define IDS_TREE_NO_ONLINE_CODE 509
