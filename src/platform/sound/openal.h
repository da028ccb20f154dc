#pragma once

// OpenAL with the extensions of OpenAL Soft, which is the implementation linked on every system.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
