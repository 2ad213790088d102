#pragma once

namespace corvane {

/// Lets the two popups that follow a battle take turns: news that arrives while the other popup is shown is parked
/// here until that one's OK. The room screen keeps it as `gameResultInfo`.
struct GameResultInfoSetting {
    void ShowOrParkRankUp(int before, int after);
    void ShowOrParkKeys(int count);
    /// For when the shown popup has closed.
    void ShowParked();

    bool acquisition = false;
    int keyValue = 0;
    bool rankUp = false;
    int beforeRank = 0;
    int afterRank = 0;
};

} // namespace corvane
