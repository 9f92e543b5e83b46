// Remote control and the partner system.
#pragma once

// The Help item of the remote-control server: the two texts one after the other.
#define IDS_RCU_HELP_FIRST  795
#define IDS_RCU_HELP_SECOND 796

#define IDS_PARTNER_POKE_FAILED 797
