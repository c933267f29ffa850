#pragma once
// A planted fault for the layer check's own test: the engine reaching up into the game.
#include "game/user/MoneyText.h"
#include "platform/storage/Storage.h"
