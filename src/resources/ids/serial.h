#pragma once

// The serial link's status texts.
#define IDS_SERIAL_READING 600
#define IDS_SERIAL_SENDING 601
#define IDS_SERIAL_WAITING 608

// The port's settings page.
#define IDS_SERIAL_DESCRIPTION 609  // port, baud, data bits, parity text, stop bits
#define IDS_SERIAL_NO_PARITY   610
#define IDS_SERIAL_EVEN_PARITY 611
#define IDS_SERIAL_ODD_PARITY  612

#define IDC_SERIAL_PORT      3601
#define IDC_SERIAL_BAUD      3602
#define IDC_SERIAL_DATA_BITS 3603
#define IDC_SERIAL_PARITY    3604
#define IDC_SERIAL_STOP_BITS 3605
#define IDC_SERIAL_SUMMARY   3606

#define HELP_SERIAL_PORT 991
