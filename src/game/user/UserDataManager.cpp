/*
 * Books credits, payments and purchases into Progress, announces the balance and writes the
 * record. The purchases that take an isRewarded flag run one course: Pay settles the price, the
 * counters and the current map's record change, the balance is announced again and SaveUserData
 * comes last. Saving at the end puts the payment and the thing bought into the file together.
 * Zones and maps have no such flag and use Debit directly.
 */
#include "game/user/UserDataManager.h"

#include "framework/logging/LogManager.h"
#include "game/user/SaturatingMath.h"

namespace Helpers::User {

using Helpers::Logging::LogManager;

namespace {

constexpr int32_t kX2SpeedOffer = 0;
constexpr int32_t kSpecialJetOffer = 1;
constexpr int32_t kX2IncomeOffer = 2;
constexpr int32_t kAutoClickSpeedOffer = 3;

}  // namespace

UserDataManager::UserDataManager(Platform::Engine& engine) : UserDataManagerBase(engine) {}

void UserDataManager::AnnounceBalance() {
    CoinAmountChanged.SafeInvoke(Progress.CoinAmount);
    CoinChanged.SafeInvoke();
}

void UserDataManager::ChangedCoinAmount() { AnnounceBalance(); }

void UserDataManager::Save() {
    AnnounceBalance();
    SaveUserData();
}

void UserDataManager::AskedToUpdate(const std::string& targetVersion) {
    Progress.LastAskedAppVersion = targetVersion;
    SaveUserData();
}

void UserDataManager::CoinEarned(int64_t amount) {
    // Zero and negative amounts are dropped without an announcement, so a credit cannot lower the
    // balance.
    if (amount <= 0) return;
    Progress.CoinAmount = AddSaturating(Progress.CoinAmount, amount);
    AnnounceBalance();
}

void UserDataManager::CoinEarnedAirPlane(int32_t amount) {
    if (amount <= 0) return;
    // Widened to 64 bits before the doubling: 2,000,000,000 doubled is 4,000,000,000, which an
    // int32_t cannot hold.
    int64_t earned = amount;
    if (Income2X && Income2X()) earned *= 2;
    Progress.CoinAmount = AddSaturating(Progress.CoinAmount, earned);
    AnnounceBalance();
}

void UserDataManager::CoinSpent(int64_t amount) {
    if (amount <= 0) return;
    Debit(amount);
    AnnounceBalance();
}

// Lowers the balance silently; the caller has to announce it afterwards. The amount is not
// compared with the balance here.
void UserDataManager::Debit(int64_t amount) { Progress.CoinAmount = SubtractSaturating(Progress.CoinAmount, amount); }

void UserDataManager::LevelPassed() { Progress.Level = AddSaturating(Progress.Level, 1); }

// Clearing the flag through the reference makes one advertisement cover one purchase: a second
// call with the same variable takes the price. A price of zero or less moves no coins and is not
// announced here.
void UserDataManager::Pay(int64_t price, bool& isRewarded) {
    if (isRewarded) {
        isRewarded = false;
        return;
    }
    if (price <= 0) return;
    Debit(price);
    AnnounceBalance();
}

// Matches by MapID, whereas CurrentMapData goes by position in the list. With no match nothing
// happens and nothing is logged; if two entries shared the id, both would be changed.
template <class Change>
void UserDataManager::ForEachCurrentMap(Change&& change) {
    for (MapSaveData& map : Progress.MapSaveDatas)
        if (map.MapID == Progress.CurrentMapID) change(map);
}

void UserDataManager::AirPlaneEarned(int64_t price, bool& isRewarded) {
    Pay(price, isRewarded);
    Progress.AirPlaneButtonLevel = AddSaturating(Progress.AirPlaneButtonLevel, 1);
    // DestinationEarned sets this back to 0, so it counts the airplane purchases made since the
    // last destination.
    Progress.AirPlaneOnlyLimit = AddSaturating(Progress.AirPlaneOnlyLimit, 1);
    ForEachCurrentMap([](MapSaveData& map) { map.BuyAirPlane(); });
    AnnounceBalance();
    SaveUserData();
}

// Changes memory only: without an announcement or a save of its own, the airplane reaches the file
// with the next save.
void UserDataManager::CustomLevelAirPlaneEarned(int32_t level) {
    ForEachCurrentMap([&](MapSaveData& map) { map.BuyCustomLevelAirPlane(level); });
}

void UserDataManager::DestinationEarned(int64_t price, bool& isRewarded) {
    Pay(price, isRewarded);
    Progress.DestinationButtonLevel = AddSaturating(Progress.DestinationButtonLevel, 1);
    Progress.AirPlaneOnlyLimit = 0;
    // Listeners that read Progress at this point still find the old Level and destination count;
    // the announcement further down comes after both have changed.
    AnnounceBalance();
    Progress.Level = AddSaturating(Progress.Level, 1);
    if (ReportLevelCompleted) ReportLevelCompleted(Progress.Level);
    if (ReportLevelStarted) ReportLevelStarted(Progress.Level);
    // A missing map record skips only this count: the price and the levels above stay booked and
    // are saved below.
    if (MapSaveData* map = Progress.CurrentMapData())
        map->PurchasedDestinationCount = AddSaturating(map->PurchasedDestinationCount, 1);
    else
        LogManager::Error("The current map " + std::to_string(Progress.CurrentMapID) + " has no save record");
    AnnounceBalance();
    SaveUserData();
}

void UserDataManager::IncomeEarned(int64_t price, bool& isRewarded) {
    Pay(price, isRewarded);
    Progress.IncomeButtonLevel = AddSaturating(Progress.IncomeButtonLevel, 1);
    AnnounceBalance();
    SaveUserData();
}

void UserDataManager::MergeEarned(int64_t price, bool& isRewarded) {
    Pay(price, isRewarded);
    Progress.MergeCameraChangedAmount = AddSaturating(Progress.MergeCameraChangedAmount, 1);
    Progress.MergeButtonLevel = AddSaturating(Progress.MergeButtonLevel, 1);
    // The price and both counters are already booked and do not depend on this test, so
    // MergeActive() is the question to ask before calling.
    ForEachCurrentMap([](MapSaveData& map) {
        if (map.MergeActive()) map.MergeMapAirPlane();
    });
    AnnounceBalance();
    SaveUserData();
}

// Also false when the current map has no record.
bool UserDataManager::MergeActive() const {
    const MapSaveData* map = Progress.CurrentMapData();
    return map && map->MergeActive();
}

void UserDataManager::ZoneEarned(int64_t zonePrice) {
    // A price of zero or less makes the zone free; the zone number goes up either way.
    if (zonePrice > 0) {
        Debit(zonePrice);
        AnnounceBalance();
    }
    if (MapSaveData* map = Progress.CurrentMapData())
        map->CurrentMapZoneID = AddSaturating(map->CurrentMapZoneID, 1);
    else
        LogManager::Error("The current map " + std::to_string(Progress.CurrentMapID) + " has no save record");
    AnnounceBalance();
    SaveUserData();
}

void UserDataManager::MapEarned(int32_t mapID, int64_t mapPrice) {
    // The button prices start over on the new map.
    Progress.AirPlaneButtonLevel = 0;
    // Starts at 1, as in a fresh UserProgress, where the other button levels start at 0.
    Progress.DestinationButtonLevel = 1;
    Progress.IncomeButtonLevel = 0;
    Progress.MergeButtonLevel = 0;
    // The new record goes to the end of a list that is indexed by MapID, so mapID must equal the
    // number of maps already owned: with maps 0 and 1 in the list it has to be 2. Any other id
    // would make CurrentMapData return another map's record or null, and UserProgressCheck would
    // refuse the record.
    Progress.MapSaveDatas.push_back(MapSaveData{}.Initialize(mapID));
    Progress.CurrentMapID = mapID;
    if (mapPrice > 0) {
        // The map has already been switched, so listeners hearing of this payment see the new
        // CurrentMapID and the restarted button levels.
        Debit(mapPrice);
        AnnounceBalance();
    }
    AnnounceBalance();
    SaveUserData();
}

void UserDataManager::OfferFirstLoginShowPopupEarned(int32_t offerType) {
    switch (offerType) {
        case kX2SpeedOffer: Progress.SpeedOfferFirstLoginShowPopup = true; break;
        case kSpecialJetOffer: Progress.SpecialJetOfferFirstLoginShowPopup = true; break;
        case kX2IncomeOffer: Progress.IncomeOfferFirstLoginShowPopup = true; break;
        case kAutoClickSpeedOffer: Progress.AutoClickSpeedOfferFirstLoginShowPopup = true; break;
        // An unlisted type sets no flag, yet the balance is still announced and the record saved.
        default: break;
    }
    AnnounceBalance();
    SaveUserData();
}

void UserDataManager::LeaderBoardTutorialEarned() {
    Progress.LeaderBoardTutorial = AddSaturating(Progress.LeaderBoardTutorial, 1);
    AnnounceBalance();
    SaveUserData();
}

void UserDataManager::ChangeUserName(const std::string& userName) {
    Progress.UserName = userName;
    AnnounceBalance();
    SaveUserData();
}

// Not saved here; the next save carries it to the file.
void UserDataManager::ActiveDarkMode(bool value) { Progress.IsDarkMode = value; }

}  // namespace Helpers::User
