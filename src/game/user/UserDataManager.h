#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "framework/events/OrvoEvent.h"
#include "game/user/UserDataManagerBase.h"

namespace Helpers::User {

// The single place where coins are credited and spent and purchases are booked into the record.
// Purchases write the save file; coin credits from flights change only memory until the next save.
//
// To announce the balance is to raise CoinAmountChanged with the new CoinAmount, then CoinChanged.
class UserDataManager : public Helpers::UserData::UserDataManagerBase {
public:
    explicit UserDataManager(Platform::Engine& engine);

    Helpers::OrvoEvents::OrvoEvent<int64_t> CoinAmountChanged;
    Helpers::OrvoEvents::OrvoEvent<> CoinChanged;

    // Whether the double-income offer runs (the offer's Income2X flag); set when the offer is wired.
    // Unset: never.
    std::function<bool()> Income2X;
    // Analytics of a bought destination, which counts as a level completed and the next started.
    std::function<void(int32_t level)> ReportLevelCompleted;
    std::function<void(int32_t level)> ReportLevelStarted;

    // Announces the balance, then writes the save file.
    void Save();
    void AskedToUpdate(const std::string& targetVersion);

    void CoinEarned(int64_t amount);
    // The earnings of one flight, doubled while the double-income offer runs.
    void CoinEarnedAirPlane(int32_t amount);
    // Not checked against the balance: callers check that the player can pay.
    void CoinSpent(int64_t amount);
    void LevelPassed();

    // The purchases. A purchase paid by a rewarded advertisement comes with isRewarded set: it costs
    // nothing and the flag is cleared.
    void AirPlaneEarned(int64_t price, bool& isRewarded);
    void CustomLevelAirPlaneEarned(int32_t level);
    void DestinationEarned(int64_t price, bool& isRewarded);
    void IncomeEarned(int64_t price, bool& isRewarded);
    void MergeEarned(int64_t price, bool& isRewarded);
    bool MergeActive() const;
    void ZoneEarned(int64_t zonePrice);
    void MapEarned(int32_t mapID, int64_t mapPrice);

    // Marks an offer's first popup as shown. The offer types by number: 0 double speed, 1 special
    // jet, 2 double income, 3 auto-click speed; the others set nothing.
    void OfferFirstLoginShowPopupEarned(int32_t offerType);
    template <class OfferType>
        requires std::is_enum_v<OfferType>
    void OfferFirstLoginShowPopupEarned(OfferType offerType) {
        OfferFirstLoginShowPopupEarned(static_cast<int32_t>(offerType));
    }
    void LeaderBoardTutorialEarned();
    void ChangeUserName(const std::string& userName);
    void ActiveDarkMode(bool value);
    // Announces the balance.
    void ChangedCoinAmount();

private:
    void AnnounceBalance();
    void Pay(int64_t price, bool& isRewarded);
    void Debit(int64_t amount);
    template <class Change>
    void ForEachCurrentMap(Change&& change);
};

}  // namespace Helpers::User
