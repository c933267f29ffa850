#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/leaderboard/LeaderB_FakeRankCreator.h"

namespace Game::LeaderBoard {

// The stored leaderboard asset ("LeaderBoard/LeaderBFakeData"): the count settings, the shuffled
// names and the generated table, as one JSON text. Reading refuses malformed JSON and out-of-range
// numbers; missing members keep their defaults.
class LeaderBFakeDataJson {
public:
    static constexpr std::string_view kResourcePath = "LeaderBoard/LeaderBFakeData";

    static std::string ToText(const LeaderB_FakeRankCreator& table);
    [[nodiscard]] static std::optional<LeaderB_FakeRankCreator> FromText(std::string_view text,
                                                                         std::string* problem = nullptr);
};

}  // namespace Game::LeaderBoard
