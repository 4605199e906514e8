#pragma once
#include <memory>
#include <vector>

#include "board/LevelData.h"
#include "board/MatchData.h"
#include "board/TaskData.h"
#include "board/WinGameRewardData.h"
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

// Holds the data assets of the run; lives with the managers and is
// initialised once by the hub.
class DataManager : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;

    ::MatchData* GetMatchData() const { return MatchData.get(); }
    ::WinGameRewardData* GetWinGameRewardData() const { return WinGameRewardData.get(); }
    // The level for the stored "Level" (0 when absent), wrapping around the
    // list. LevelDatas is not empty.
    ::LevelData* GetLevelData() const;

    std::shared_ptr<::MatchData> MatchData;
    std::shared_ptr<::TaskData> TaskData;
    std::shared_ptr<::WinGameRewardData> WinGameRewardData;
    std::vector<std::shared_ptr<::LevelData>> LevelDatas;
};
