/*
 * Copies the authored pairs into one sorted map per asset kind, which the typed getters then
 * search through a shared lookup. Until Initialize has run the maps are empty and each getter
 * answers null.
 */
#include "framework/services/AssetManager.h"

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Zu::Managers {

void AssetManager::Initialize() {
    Fill(sprites, spriteData);
    Fill(gameObjects, prefabData);
    Fill(materials, materialData);
    Fill(textures, textureData);
}

std::shared_ptr<Engine::Sprite> AssetManager::GetSprite(std::string_view key) const { return Find(sprites, key); }

const Engine::Template* AssetManager::GetPrefab(std::string_view key) const { return Find(gameObjects, key); }

std::shared_ptr<Engine::Material> AssetManager::GetMaterial(std::string_view key) const {
    return Find(materials, key);
}

std::shared_ptr<Engine::Texture> AssetManager::GetTexture2D(std::string_view key) const {
    return Find(textures, key);
}

template <typename T>
void AssetManager::Fill(Index<T>& index, const std::vector<Zu::Data::DictionaryData<T>>& pairs) {
    // emplace leaves an existing entry alone, so the first pair under a repeated key wins and a
    // second run does not replace values.
    for (const auto& pair : pairs) index.emplace(pair.key, pair.value);
}

template <typename T>
T AssetManager::Find(const Index<T>& index, std::string_view key) {
    // The maps' transparent comparator lets a string_view be searched without building a
    // std::string; a missing key yields T{}, a null pointer for these kinds.
    const auto found = index.find(key);
    return found == index.end() ? T{} : found->second;
}

}  // namespace Zu::Managers
