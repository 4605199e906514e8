#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/IInitializable.h"
#include "framework/services/DictionaryData.h"

namespace Engine {
class Material;
class Sprite;
class Texture;
struct Template;
}  // namespace Engine

namespace Zu::Managers {

// A registry of authored graphics and object templates by key, so code can
// fetch them by name (the game panel's "CurrencyUI" template, for one). The
// assets themselves belong to the engine; the manager only indexes them.
class AssetManager : public IInitializable {
public:
    // Indexes the authored pairs, once per run; keys are unique per kind.
    void Initialize() override;

    // The asset under key (compared exactly), or null.
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view key) const;
    const Engine::Template* GetPrefab(std::string_view key) const;
    std::shared_ptr<Engine::Material> GetMaterial(std::string_view key) const;
    std::shared_ptr<Engine::Texture> GetTexture2D(std::string_view key) const;

    // Authored pairs.
    std::vector<Zu::Data::DictionaryData<std::shared_ptr<Engine::Sprite>>> spriteData;
    std::vector<Zu::Data::DictionaryData<const Engine::Template*>> prefabData;
    std::vector<Zu::Data::DictionaryData<std::shared_ptr<Engine::Material>>> materialData;
    std::vector<Zu::Data::DictionaryData<std::shared_ptr<Engine::Texture>>> textureData;

private:
    template <typename T>
    using Index = std::map<std::string, T, std::less<>>;

    template <typename T>
    static void Fill(Index<T>& index, const std::vector<Zu::Data::DictionaryData<T>>& pairs);
    template <typename T>
    static T Find(const Index<T>& index, std::string_view key);

    Index<std::shared_ptr<Engine::Sprite>> sprites;
    Index<const Engine::Template*> gameObjects;
    Index<std::shared_ptr<Engine::Material>> materials;
    Index<std::shared_ptr<Engine::Texture>> textures;
};

}  // namespace Zu::Managers
