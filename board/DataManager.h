#pragma once
#include <memory>
#include <vector>

#include "board/LevelData.h"
#include "board/MatchData.h"
#include "board/TaskData.h"
#include "board/WinGameRewardData.h"
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"
#include "framework/scenes/LevelListCache.h"

// Holds the data assets of the run; lives with the managers and is
// initialised once by the hub.
class DataManager : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;

    ::MatchData* GetMatchData() const { return MatchData.get(); }
    ::WinGameRewardData* GetWinGameRewardData() const { return WinGameRewardData.get(); }
    // The level the stored progress plays: the one the level manager loads
    // for the stored "Level" (0 when absent) through the stored "LevelList",
    // so in the loop too it is the level of the scene being played.
    // LevelDatas is not empty and in the level manager's scene order.
    ::LevelData* GetLevelData() const;

    std::shared_ptr<::MatchData> MatchData;
    std::shared_ptr<::TaskData> TaskData;
    std::shared_ptr<::WinGameRewardData> WinGameRewardData;
    std::vector<std::shared_ptr<::LevelData>> LevelDatas;

private:
    mutable Zu::Managers::Scene::LevelListCache levelOrder;
};
