// Strings of Pendrel's resource library.
#pragma once

#define IDS_PENDREL_NO_TEXTS 125
#define IDS_PENDREL_ERROR    132
