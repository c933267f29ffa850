/*
 * Plays a script against a game session, one command per line. Run splits each line into words and
 * passes them to Execute, which checks the arguments and acts itself or calls the method for that
 * command. The advance, frames and tap commands step the game through Advance, while the touch
 * commands only queue input for frames stepped later. A command that cannot be carried out throws
 * ScriptError, which Run turns into a message and an exit code. Game parts are looked up anew by
 * each command, and a part that does not exist yet is an error of that line.
 */
#include "app/headless/ScriptRunner.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/headless/CommandLine.h"
#include "app/headless/ElementFinder.h"
#include "app/headless/GameSession.h"
#include "app/headless/ProgressReport.h"
#include "app/headless/SceneComponents.h"
#include "app/headless/ScriptError.h"
#include "app/headless/ScriptWords.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "game/flow/GameStateManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/user/PrefsManager.h"
#include "game/user/UserDataManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Storage.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextInput.h"

namespace App {

namespace {

using Helpers::Ads::ScriptedAdProvider;

// Whole seconds for the text of the error message; the range check itself uses kMaxPlaySeconds.
constexpr int64_t kMaxSeconds = static_cast<int64_t>(CommandLine::kMaxPlaySeconds);

// Turns a missing provider into a script error, so callers can use the reference without a check
// of their own.
Helpers::Ads::ScriptedAdProvider& AdsOf(GameSession& session) {
    ScriptedAdProvider* ads = session.Ads();
    if (!ads) throw ScriptError("the game has no advertisements yet");
    return *ads;
}

Helpers::User::UserDataManager& UserOf(GameSession& session) {
    auto* user = session.User();
    if (!user) throw ScriptError("the game has no player data yet");
    return *user;
}

// A name that stays inside the data folder and is not one of the game's own files there.
bool IsCopyName(const std::string& name) {
    // The prefix test refuses the save file itself and also any name that merely adds a suffix to
    // it. The leading dot rules out hidden names as well as "." and "..".
    if (name.empty() || name.front() == '.' || name.starts_with(Helpers::UserData::PrefsManager::kSaveFile))
        return false;
    for (const char* own :
         {Platform::Storage::kKeyValueFile, Platform::Device::kIdentifierFile,
          Helpers::Analytics::AnalyticsJournal::kFileName, ProgressReport::kCsvFileName, "report.png"})
        if (name == own) return false;
    if (name.ends_with(".tmp")) return false;
    // No path separator passes this test, so the name cannot lead into another folder. The cast is
    // needed because isalnum is undefined for negative char values.
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

// Returns 0 when the script ends or quits, and stops at the first line that fails. The counter
// sits in the loop header so that skipped lines count too, and the number in a message matches the
// line in the script.
int ScriptRunner::Run(std::istream& script) {
    std::string line;
    for (int64_t number = 1; std::getline(script, line); ++number) {
        try {
            const ScriptWords words(line);
            // Blank lines and lines holding only a comment leave no words.
            if (words.Empty()) continue;
            if (!Execute(words)) break;
        } catch (const ScriptError& error) {
            // Pushes out the output of earlier commands first, so it comes before the error
            // message when both streams go to the same place.
            std::fflush(_out);
            std::fprintf(stderr, "flyways: script line %lld: %s\n", static_cast<long long>(number), error.what());
            // The save command sets _saveFailed just before it throws, which gives a failed save
            // an exit code of its own.
            return _saveFailed ? kSaveFailedExitCode : kScriptErrorExitCode;
        }
    }
    std::fflush(_out);
    return 0;
}

// Returns false only for quit, which ends the run without an error. Expect comes before the
// arguments are read, and argument 0 is the first word after the command.
bool ScriptRunner::Execute(const ScriptWords& words) {
    const std::string& command = words.Command();
    if (command == "advance") {
        words.Expect(1, "SECONDS");
        const double seconds = words.Number(0);
        // Checked before the conversion to frames, so FramesFor gets only values from 0 to the
        // limit.
        if (seconds < 0.0 || seconds > CommandLine::kMaxPlaySeconds)
            throw ScriptError("\"advance\" needs seconds from 0 to " + std::to_string(kMaxSeconds) + ", not \"" +
                              words.Word(0) + "\"");
        Advance(GameSession::FramesFor(seconds));
    } else if (command == "frames") {
        words.Expect(1, "N");
        const int64_t frames = words.WholeNumber(0, 0);
        // The same limit as for advance, expressed in frames.
        if (frames > GameSession::FramesFor(CommandLine::kMaxPlaySeconds))
            throw ScriptError("\"frames\" needs at most " +
                              std::to_string(GameSession::FramesFor(CommandLine::kMaxPlaySeconds)) + " frames, not \"" +
                              words.Word(0) + "\"");
        Advance(frames);
    } else if (command == "tap" || command == "tap-screen" || command == "tap-world") {
        Tap(words);
    } else if (command == "touch-down" || command == "touch-move" || command == "touch-up") {
        Touch(words);
    } else if (command == "ads") {
        Ads(words);
    } else if (command == "ad") {
        Ad(words);
    } else if (command == "focus") {
        words.Expect(1, "lost|gained");
        // Choice returns the position in the list, so 1 stands for gained. The usage texts of some
        // commands list the words in another order than the call to Choice does; the call is what
        // counts.
        const bool gained = words.Choice(0, {"lost", "gained"}) == 1;
        _session.engine().application().focusChanged.Emit(gained);
    } else if (command == "low-memory") {
        words.Expect(0, "no arguments");
        _session.engine().application().lowMemory.Emit();
    } else if (command == "coins") {
        words.Expect(1, "N");
        UserOf(_session).CoinEarned(words.WholeNumber(0, 0));
    } else if (command == "level") {
        Level(words);
    } else if (command == "popup") {
        Popup(words);
    } else if (command == "offer-popup") {
        words.Expect(1, "busy|free");
        _session.SetOfferPopupBusy(words.Choice(0, {"free", "busy"}) == 1);
    } else if (command == "tutorial") {
        TutorialHand(words);
    } else if (command == "type" || command == "key") {
        TextEntry(words);
    } else if (command == "copy-save") {
        CopySave(words);
    } else if (command == "save") {
        words.Expect(0, "no arguments");
        auto& user = UserOf(_session);
        user.Save();
        // A save still pending after Save has returned is taken as failed.
        if (user.SavePending()) {
            _saveFailed = true;
            throw ScriptError("the save failed: " + user.LastSaveProblem());
        }
    } else if (command == "restart") {
        words.Expect(0, "no arguments");
        _session.Restart();
    } else if (command == "state") {
        words.Expect(0, "no arguments");
        std::fprintf(_out, "%s\n", _dump.Line(_session).c_str());
        // Flushed after each line so that a program reading the output through a pipe can react
        // before it sends the next command.
        std::fflush(_out);
    } else if (command == "quit") {
        words.Expect(0, "no arguments");
        return false;
    } else {
        throw ScriptError("unknown command \"" + command + "\"");
    }
    return true;
}

void ScriptRunner::Advance(int64_t frames) { _session.Frames(frames); }

// Takes one argument to hide the hand, three for a type with one point, or five for a type with a
// start and an end point.
void ScriptRunner::TutorialHand(const ScriptWords& words) {
    auto* hand = _session.engine().FindComponent<Game::Tutorial::TutorialManager>();
    if (!hand) throw ScriptError("the game has no tutorial hand yet");
    if (words.Count() == 1 && words.Word(0) == "hide") return hand->Hide();
    if (words.Count() != 3 && words.Count() != 5) throw ScriptError("\"tutorial\" needs TYPE X Y [X2 Y2] or hide");
    // A type by its name, or by any number (a number past the last type shows nothing).
    std::optional<Game::Tutorial::TutorialType> type = Game::Tutorial::TutorialTypeNamed(words.Word(0));
    // Reached only when the word is no known name; a word that is not a whole number either makes
    // WholeNumber throw.
    if (!type) type = static_cast<Game::Tutorial::TutorialType>(words.WholeNumber(0, 0));
    const glm::vec2 start{static_cast<float>(words.Number(1)), static_cast<float>(words.Number(2))};
    std::optional<glm::vec2> end;
    // Stays empty in the three-argument form, so Show receives no end point.
    if (words.Count() == 5) end = glm::vec2(static_cast<float>(words.Number(3)), static_cast<float>(words.Number(4)));
    hand->Show(*type, start, end);
}

void ScriptRunner::Level(const ScriptWords& words) {
    words.Expect(1, "success|fail|title");
    // The word is checked before the scene, so a misspelt choice is reported as such even where
    // there is no state machine.
    const size_t choice = words.Choice(0, {"success", "fail", "title"});
    Game::Flow::GameStateManager* states = _session.States();
    if (!states) throw ScriptError("\"level\" needs the play scene");
    // The state machine's own operations, so each refuses outside the state it belongs to.
    if (choice == 0)
        states->LevelSuccess();
    else if (choice == 1)
        states->LevelFail();
    else
        states->ChangeState(Game::Flow::GameState::GameView);
}

void ScriptRunner::Popup(const ScriptWords& words) {
    words.Expect(1, "settings|rateus");
    const auto type = words.Choice(0, {"settings", "rateus"}) == 0 ? Game::PopupSystem::PopupType::Settings
                                                                   : Game::PopupSystem::PopupType::RateUs;
    // Inactive objects are included, so a controller on a hidden node is found too.
    auto controllers = SceneComponents::All<Game::PopupSystem::PopupController>(_session.engine(), true);
    if (controllers.empty()) throw ScriptError("\"popup\" needs the play scene");
    controllers.front()->Present(std::make_shared<Game::PopupSystem::PopupRequest>(type), true);
}

// Sends text or an editing key to the field the event system has selected. A missing event system,
// no selection, a selected node without a text field and a field without focus all end in the same
// error.
void ScriptRunner::TextEntry(const ScriptWords& words) {
    const auto* events = _session.engine().FindComponent<Platform::EventSystem>();
    Platform::Node* selected = events ? events->Selected() : nullptr;
    auto* input = selected ? selected->GetComponent<Platform::TextInput>() : nullptr;
    if (!input || !input->IsFocused()) throw ScriptError("no text field has the focus");
    if (words.Command() == "key") {
        words.Expect(1, "enter|escape|backspace");
        switch (words.Choice(0, {"enter", "escape", "backspace"})) {
            case 0: input->Submit(); break;
            case 1: input->CancelEdit(); break;
            default: input->DeleteBackward(); break;
        }
        return;
    }
    if (words.Count() == 0) throw ScriptError("\"type\" needs TEXT");
    // The words as typed with one space between them, as a keyboard would send them.
    std::string text;
    // Rebuilt from the split words, so runs of blanks shrink to one: "type a   b" sends "a b".
    // Anything from a # onwards was cut when the line was split.
    for (size_t i = 0; i < words.Count(); ++i) text += (i ? " " : "") + words.Word(i);
    input->Type(text);
}

// Each of the three commands is first reduced to a screen point: tap looks up a named element,
// tap-screen takes the coordinates as given, and tap-world converts them through the main camera.
// The tap is then played to its end before the next script line runs.
void ScriptRunner::Tap(const ScriptWords& words) {
    const std::string& command = words.Command();
    glm::vec2 point{0.0f};
    if (command == "tap") {
        words.Expect(1, "NAME");
        const auto found = ElementFinder::ScreenPoint(_session.engine(), words.Word(0));
        if (!found) throw ScriptError("unknown element \"" + words.Word(0) + "\"");
        point = *found;
    } else {
        words.Expect(2, "X Y");
        const glm::vec2 given(static_cast<float>(words.Number(0)), static_cast<float>(words.Number(1)));
        if (command == "tap-screen") {
            point = given;
        } else {
            const auto screen = ElementFinder::WorldToScreen(_session.engine(), given);
            if (!screen) throw ScriptError("there is no main camera to show the world point");
            point = *screen;
        }
    }
    _session.QueueTap(point);
    // The touch begins in one frame and ends in the next.
    Advance(2);
}

// Queues one phase of a touch and steps no frames, so a script can set up several fingers and then
// let them act with advance or frames.
void ScriptRunner::Touch(const ScriptWords& words) {
    words.Expect(3, "ID X Y");
    const auto finger = static_cast<int>(words.WholeNumber(0, 0));
    if (finger > 255) throw ScriptError("finger ids go from 0 to 255, not " + words.Word(0));
    const glm::vec2 point(static_cast<float>(words.Number(1)), static_cast<float>(words.Number(2)));
    const std::string& command = words.Command();
    // The session's record of the finger guards the order: a touch must go down before it can move
    // or lift, and cannot go down twice.
    const bool down = _session.IsFingerDown(finger);
    if (command == "touch-down") {
        if (down) throw ScriptError("finger " + words.Word(0) + " is down already");
        _session.QueueTouch(finger, point, Platform::TouchPhase::Began);
        return;
    }
    if (!down) throw ScriptError("finger " + words.Word(0) + " is not down");
    // touch-down has returned above, so whatever is not a move here is touch-up.
    _session.QueueTouch(finger, point,
                        command == "touch-move" ? Platform::TouchPhase::Moved : Platform::TouchPhase::Ended);
}

void ScriptRunner::Ads(const ScriptWords& words) {
    words.Expect(2, "available on|off, or answer complete|skip|fail|manual");
    ScriptedAdProvider& ads = AdsOf(_session);
    if (words.Choice(0, {"available", "answer"}) == 0) {
        // Rewarded and interstitial advertisements are switched together.
        const bool on = words.Choice(1, {"on", "off"}) == 0;
        ads.SetRewardedAvailable(on);
        ads.SetInterstitialAvailable(on);
        return;
    }
    const size_t answer = words.Choice(1, {"complete", "skip", "fail", "manual"});
    // Manual is a timing and not an answer, so it must leave before the cast below.
    if (answer == 3) {
        ads.SetTiming(ScriptedAdProvider::Timing::Manual);
        return;
    }
    // The position in the list is cast directly, so complete, skip and fail must stay in the order
    // of the Answer enumerators; Ad relies on the same order.
    ads.SetAnswer(static_cast<ScriptedAdProvider::Answer>(answer));
    // Choosing a fixed answer also ends manual timing.
    ads.SetTiming(ScriptedAdProvider::Timing::NextFrame);
}

void ScriptRunner::Ad(const ScriptWords& words) {
    words.Expect(1, "complete|skip|fail");
    const auto answer = static_cast<ScriptedAdProvider::Answer>(words.Choice(0, {"complete", "skip", "fail"}));
    ScriptedAdProvider& ads = AdsOf(_session);
    if (ads.CurrentTiming() != ScriptedAdProvider::Timing::Manual)
        throw ScriptError("\"ad\" answers by hand only after \"ads answer manual\"");
    // Release reports whether an advertisement was waiting; a script that answers too early stops
    // here.
    if (!ads.Release(answer)) throw ScriptError("no advertisement is waiting for an answer");
}

// Copies the save file under a new name within the data folder. The checks run from the name to
// the folder, the source and the target, so the first thing wrong is the one reported.
void ScriptRunner::CopySave(const ScriptWords& words) {
    words.Expect(1, "NAME");
    const std::string& name = words.Word(0);
    if (!IsCopyName(name))
        throw ScriptError("\"copy-save\" needs a plain file name (letters, digits, . - _), not \"" + name + "\"");
    const std::filesystem::path& folder = _session.DataFolder();
    if (folder.empty()) throw ScriptError("\"copy-save\" needs the data folder given with --data-dir");
    const std::filesystem::path source = folder / Helpers::UserData::PrefsManager::kSaveFile;
    // The filesystem calls report through this code instead of throwing, because Run catches only
    // ScriptError.
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) throw ScriptError("there is no save file to copy yet");
    // Only a new name: a copy never replaces a file of the data folder.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / name, error)))
        throw ScriptError("\"copy-save\" needs a new name, and \"" + name + "\" is there already");
    // With no copy options an existing target is an error, so even a file that appeared after the
    // check above is not overwritten.
    std::filesystem::copy_file(source, folder / name, std::filesystem::copy_options::none, error);
    if (error) throw ScriptError("cannot copy the save file to \"" + name + "\": " + error.message());
}

}  // namespace App
