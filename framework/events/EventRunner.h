#pragma once

namespace Zu::Managers::Events {

class Vector3Args;

// Raises the common events with their records on the hub's bus.
class EventRunner {
public:
    // LevelStart carries the stored "Level" (0 when absent).
    static void LevelStart();
    static void LevelFail();
    static void LevelSuccess();
    static void LevelRestart();
    static void LevelFinish();
    static void ChangeVibMode(bool vibModeOn);
    static void EarnCurrency(int currencyId, int amount, bool addIncrementally);
    // Raises CurrencySpent only when the currency holds at least amount; the
    // currency table subtracts in its reaction. Returns whether it raised.
    static bool SpendCurrency(int currencyId, int amount, bool incremental);
    static void LoadSceneStart(bool levelFinish);
    // Leaves the level for the main menu: the next load is the main menu,
    // then the loading screen starts as for a restart (nothing is won).
    static void LoadMainMenu();
    static void LoadSceneFinish();
    // Calls the on-stationary list directly, not the table's OnStationary.
    static void Stationary(Vector3Args* args);
    static void HoldStart(Vector3Args* args);
    static void HoldFinish(Vector3Args* args);
};

}  // namespace Zu::Managers::Events
