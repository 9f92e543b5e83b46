/* The generated controllers, with their inputs as an array of codes. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void InitControllers(void);
unsigned RunSmall(const unsigned short* inputs);
unsigned RunLarge(const unsigned short* inputs);

#ifdef __cplusplus
}
#endif
