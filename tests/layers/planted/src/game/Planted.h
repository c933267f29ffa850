#pragma once
// A planted fault for the layer check's own test: the game drawing through SDL.
#include <SDL.h>
#include "../platform/core/Node.h"
