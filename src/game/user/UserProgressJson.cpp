/*
 * Converts the player's record to JSON text and back, leaving the form of each map entry to
 * MapSaveDataJson. ToText builds one object in a single chain of writes. FromText parses the text,
 * insists on an object and reads the same member names into a fresh record; the single reads are
 * not checked one by one, since the reader is asked once at the end whether it failed. Rules
 * between values, such as a map's position matching its MapID, are not tested here but in
 * UserProgressCheck.
 */
#include "game/user/UserProgressJson.h"

#include "game/user/MapSaveDataJson.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWriter.h"

namespace Helpers::User {

namespace {

using Platform::JsonReader;
using Platform::JsonWriter;

// Lets each refusal be a single return statement; a caller that passes no place for the reason
// simply does not get it.
std::optional<UserProgress> Fail(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
}

}  // namespace

std::string UserProgressJson::ToText(const UserProgress& progress) {
    // The camera's place is a nested object, so it needs a writer of its own, filled before it is
    // handed to the outer one. A position of (1, 2, 3) becomes a cameraPos member with x 1, y 2
    // and z 3.
    JsonWriter camera;
    camera.Write("x", progress.CameraPos.x).Write("y", progress.CameraPos.y).Write("z", progress.CameraPos.z);
    JsonWriter out;
    // Every name here needs a Read with the same spelling in FromText: a field that is written but
    // not read would return to its default at each load. currentMapID stays last, the order
    // UserProgress describes for the stored form.
    out.Write("user_id", progress.UserId)
        .Write("advertisement_id", progress.AdvertisementId)
        .Write("apps_flyer_id", progress.AppsflyerId)
        .Write("last_asked_version", progress.LastAskedAppVersion)
        .Write("incrementalRewardedFirstLogin", progress.IncrementalRewardedFirstLogin)
        .Write("airPlaneButtonLevel", progress.AirPlaneButtonLevel)
        .Write("destinationButtonLevel", progress.DestinationButtonLevel)
        .Write("incomeButtonLevel", progress.IncomeButtonLevel)
        .Write("mergeButtonLevel", progress.MergeButtonLevel)
        .Write("airPlaneOnlyLimit", progress.AirPlaneOnlyLimit)
        .Write("mergeCameraChangedAmount", progress.MergeCameraChangedAmount)
        .WriteArray("mapDatabase", progress.MapSaveDatas, MapSaveDataJson::Write)
        .Write("level", progress.Level)
        .Write("coin", progress.CoinAmount)
        .Write("cameraPos", camera)
        .Write("isDarkMode", progress.IsDarkMode)
        .Write("leaderBoardTutorial", progress.LeaderBoardTutorial)
        .Write("username", progress.UserName)
        .Write("speedOfferFirstLoginShowPopup", progress.SpeedOfferFirstLoginShowPopup)
        .Write("specialJetOfferFirstLoginShowPopup", progress.SpecialJetOfferFirstLoginShowPopup)
        .Write("incomeOfferFirstLoginShowPopup", progress.IncomeOfferFirstLoginShowPopup)
        .Write("autoClickSpeedOfferFirstLoginShowPopup", progress.AutoClickSpeedOfferFirstLoginShowPopup)
        .Write("isMergeAfterNoThanks", progress.IsMergeAfterNoThanks)
        .Write("currentMapID", progress.CurrentMapID);
    return out.ToText();
}

// On success problem is left untouched, so a caller must judge by the returned optional and not by
// whether the text is empty.
std::optional<UserProgress> UserProgressJson::FromText(std::string_view text, std::string* problem) {
    if (text.empty()) return Fail(problem, "the text is empty");
    std::string why;
    const auto value = Platform::JsonText::Parse(text, &why);
    if (!value) return Fail(problem, "the JSON is malformed: " + why);
    // A bare null is valid JSON and gets through the parser. The object test below would refuse it
    // as well; testing it first gives a more exact reason.
    if (value->is_null()) return Fail(problem, "the JSON is null");
    if (!value->is_object()) return Fail(problem, "the JSON is not an object");

    // Begins with the defaults declared in UserProgress, so a field that no read fills still has a
    // defined value.
    UserProgress progress;
    // SettingsData reads in the reader's default mode and never asks about failures; here the mode
    // is Exact and the reader's verdict decides whether there is a record at all.
    JsonReader in(*value, JsonReader::Mode::Exact);
    in.Read("user_id", progress.UserId);
    in.Read("advertisement_id", progress.AdvertisementId);
    in.Read("apps_flyer_id", progress.AppsflyerId);
    in.Read("last_asked_version", progress.LastAskedAppVersion);
    in.Read("incrementalRewardedFirstLogin", progress.IncrementalRewardedFirstLogin);
    in.Read("airPlaneButtonLevel", progress.AirPlaneButtonLevel);
    in.Read("destinationButtonLevel", progress.DestinationButtonLevel);
    in.Read("incomeButtonLevel", progress.IncomeButtonLevel);
    in.Read("mergeButtonLevel", progress.MergeButtonLevel);
    in.Read("airPlaneOnlyLimit", progress.AirPlaneOnlyLimit);
    in.Read("mergeCameraChangedAmount", progress.MergeCameraChangedAmount);
    // MapSaveDataJson::Read must mirror the Write that ToText passes. The order of the entries
    // matters, because CurrentMapID is used as an index into this list.
    in.ReadArray("mapDatabase", progress.MapSaveDatas, MapSaveDataJson::Read);
    in.Read("level", progress.Level);
    in.Read("coin", progress.CoinAmount);
    // The coordinates are looked up inside the nested object, so they go through the reader passed
    // to the lambda and not through the outer one.
    in.ReadObject("cameraPos", [&](JsonReader& camera) {
        camera.Read("x", progress.CameraPos.x);
        camera.Read("y", progress.CameraPos.y);
        camera.Read("z", progress.CameraPos.z);
    });
    in.Read("isDarkMode", progress.IsDarkMode);
    in.Read("leaderBoardTutorial", progress.LeaderBoardTutorial);
    in.Read("username", progress.UserName);
    in.Read("speedOfferFirstLoginShowPopup", progress.SpeedOfferFirstLoginShowPopup);
    in.Read("specialJetOfferFirstLoginShowPopup", progress.SpecialJetOfferFirstLoginShowPopup);
    in.Read("incomeOfferFirstLoginShowPopup", progress.IncomeOfferFirstLoginShowPopup);
    in.Read("autoClickSpeedOfferFirstLoginShowPopup", progress.AutoClickSpeedOfferFirstLoginShowPopup);
    in.Read("isMergeAfterNoThanks", progress.IsMergeAfterNoThanks);
    in.Read("currentMapID", progress.CurrentMapID);
    // Has to follow the last read, or trouble in a later member would go unnoticed. On failure the
    // partly filled record is dropped and the caller gets only the reason.
    if (in.Failed()) return Fail(problem, in.Problem());
    return progress;
}

}  // namespace Helpers::User
