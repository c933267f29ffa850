#pragma once

namespace Helpers::Audio {

// The player's two sound switches, as the audio manager follows them. Both are on for a new player.
struct AudioSwitches {
    bool Music = true;
    bool Effects = true;

    friend bool operator==(const AudioSwitches&, const AudioSwitches&) = default;
};

}  // namespace Helpers::Audio
