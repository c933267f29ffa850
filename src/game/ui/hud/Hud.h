#pragma once

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Game::UI {

class Button_AirPlane;
class Button_Destination;
class Button_Income;
class Button_Merge;
class CoinDisplay;
class IncrementalInfo;
class NewMapButton;
class Button_UnlockZoneButton;
class Button_LightDarkMode;
}  // namespace Game::UI
namespace Helpers::UI {
class ButtonBase;
}
namespace Game::UI {

// The play screen's heads-up display as built: the coin counter, the four purchase buttons and
// the airplane and destination counters, the zone and new map offers on one screen canvas.
struct Hud {
    Platform::Node* root = nullptr;
    // The panels under the root: the counters, the offers, the purchase row.
    Platform::Node* topPanel = nullptr;
    Platform::Node* middlePanel = nullptr;
    Platform::Node* bottomPanel = nullptr;
    CoinDisplay* coins = nullptr;
    IncrementalInfo* info = nullptr;
    Button_AirPlane* airPlane = nullptr;
    Button_Destination* destination = nullptr;
    Button_Income* income = nullptr;
    Button_Merge* merge = nullptr;
    Button_UnlockZoneButton* unlockZone = nullptr;
    NewMapButton* newMap = nullptr;
    // Opens the settings popup; the play screen's only way to it.
    Helpers::UI::ButtonBase* settings = nullptr;
    Button_LightDarkMode* lightDark = nullptr;
};

}  // namespace Game::UI
