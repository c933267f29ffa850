/*
 * Registers WAV sounds with the output and wraps each in a clip that remembers its name and
 * length; Load reads the file and passes its bytes on to Add, and a failure at either stage gives
 * null.
 */
#include "framework/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/WavFile.h"
#include "platform/resources/Resources.h"
#include "platform/storage/RegularFile.h"

namespace Helpers::Audio {

std::shared_ptr<AudioClip> AudioClip::Add(Platform::AudioOutput& output, const std::string& name,
                                          std::vector<uint8_t> wav) {
    // Described first, because the bytes are moved into the output on the next line.
    const auto format = Platform::WavFile::Describe(wav);
    if (!format || !output.AddSound(name, std::move(wav))) return nullptr;
    // "Sounds/claim" gives "claim"; without a slash npos + 1 wraps to 0 and the whole name is
    // kept.
    const std::string shortName = name.substr(name.find_last_of('/') + 1);
    return std::make_shared<AudioClip>(shortName, name, format->Seconds());
}

std::shared_ptr<AudioClip> AudioClip::Load(const Platform::Resources& resources, Platform::AudioOutput& output,
                                           std::string_view path) {
    const auto file = resources.FindFile(path, {".wav"});
    if (!file) return nullptr;
    const Platform::FileRead read = Platform::RegularFile::Read(*file, kMaxFileBytes);
    if (!read) return nullptr;
    std::vector<uint8_t> bytes(read.bytes.begin(), read.bytes.end());
    return Add(output, std::string(path), std::move(bytes));
}

}  // namespace Helpers::Audio
