#pragma once

#include <cstdint>
#include <cstdio>
#include <istream>

#include "app/StateDump.h"

namespace App {

class GameSession;
class ScriptWords;

// Plays a scenario script on a booted game, one command per line (see `flyways --help`). State
// lines go to `out`; the first line that cannot be carried out stops the run with one line on
// standard error naming its number.
class ScriptRunner {
public:
    static constexpr int kScriptErrorExitCode = 2;
    // A "save" line whose save failed.
    static constexpr int kSaveFailedExitCode = 3;

    ScriptRunner(GameSession& session, std::FILE* out) : _session(session), _out(out) {}

    // 0 when the script ran to its end or to `quit`, kScriptErrorExitCode when a line failed,
    // kSaveFailedExitCode when a "save" line's save failed.
    int Run(std::istream& script);
    // Carries out one line; false after `quit`. Throws ScriptError.
    bool Execute(const ScriptWords& words);

private:
    void Tap(const ScriptWords& words);
    void Touch(const ScriptWords& words);
    void Ads(const ScriptWords& words);
    void Ad(const ScriptWords& words);
    void CopySave(const ScriptWords& words);
    // Ends the level as won or lost, or shows the title view (a test aid).
    void Level(const ScriptWords& words);
    // Presents a popup through the popup controller, as the game's callers do (a test aid).
    void Popup(const ScriptWords& words);
    // `type TEXT` and `key enter|escape|backspace`: the keyboard, into the focused text field.
    void TextEntry(const ScriptWords& words);
    // `tutorial TYPE X Y [X2 Y2]` shows the tutorial hand at screen points; `tutorial hide`.
    void TutorialHand(const ScriptWords& words);
    void Advance(int64_t frames);

    GameSession& _session;
    std::FILE* _out;
    StateDump _dump;
    bool _saveFailed = false;
};

}  // namespace App
