#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}
namespace Platform {
class AudioOutput;
}

namespace Game::Flow {

// The feedback services of the run, made by the opening scene on nodes kept across scene loads.

// The info text: a hidden message over every screen, with its warning vibration.
void InstallInfoText(Helpers::OrvoScenes::Composition& composition);
// The audio manager on the output, with the game's sounds, its catalogue and the background music;
// it follows the player's music and effects switches and the advertisements. Both groups start
// silent until the boot applies the switches, so a player who turned music off never hears it.
void InstallAudio(Helpers::OrvoScenes::Composition& composition, Platform::AudioOutput& output);
// The notification service, which the notification switch reaches.
void InstallNotifications(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Flow
