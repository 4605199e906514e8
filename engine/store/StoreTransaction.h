#pragma once
#include "engine/store/PlayerStore.h"

namespace Engine {

// Makes the changes written to a store during its life one commit: after a
// crash the store holds all of them or none. Transactions nest; the
// outermost one commits when it goes.
//
//     {
//         Engine::StoreTransaction transaction(store);
//         store.SetInt("Level", 10);
//         store.SetString("LevelList", "{\"levels\":[3,4]}");
//     }  // both stored here, together
class StoreTransaction {
public:
    explicit StoreTransaction(PlayerStore& store) : store_(store) { store_.BeginGroup(); }
    ~StoreTransaction() { store_.EndGroup(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    PlayerStore& store_;
};

}  // namespace Engine
