/*
 * Gives the id of the string that titles the value log.
 */
#pragma once

#define IDS_VALUE_LOG_TITLE 174
