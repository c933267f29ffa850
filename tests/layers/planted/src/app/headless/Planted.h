#pragma once
// A planted fault for the layer check's own test: the headless program needing the window.
#include "app/window/WindowGame.h"
