#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Ref.h"

namespace Zu::Utility {

// The name of the object a singleton creates for itself: the type's full
// name with its namespaces joined by dots, then " (Singleton)", for example
// "Zu.Managers.MainManager (Singleton)".
std::string SingletonObjectName(const std::type_info& type);

// A component reached through T::Instance(). The first access finds the
// active T in the loaded scenes or, if there is none, creates a bare one on
// a new object of the active scene. Once any T was destroyed or the
// application quit, every access searches the scenes again; only a fresh
// creation ends that.
//
// T derives from MonoSingleton<T>; if it overrides OnDestroy or
// OnApplicationQuit it calls these first.
template <typename T>
class MonoSingleton : public Engine::Behaviour {
public:
    static T* Instance();

    void OnDestroy() override { m_ShuttingDown = true; }
    void OnApplicationQuit() override { m_ShuttingDown = true; }

private:
    // Per thread, like the current world: a simulator runs one world on each
    // of its worker threads, and each world has its own singletons.
    static inline thread_local bool m_ShuttingDown = false;
    // Weak, so an instance that died with its scene or world reads as none.
    static inline thread_local Engine::Ref<T> m_Instance;
};

template <typename T>
T* MonoSingleton<T>::Instance() {
    if (!m_Instance || m_ShuttingDown) m_Instance = Engine::FindObjectOfType<T>();
    if (!m_Instance) {
        Engine::GameObject* object = Engine::GameObject::Create(SingletonObjectName(typeid(T)));
        m_Instance = object->AddComponent<T>();
        m_ShuttingDown = false;
    }
    return m_Instance.Get();
}

}  // namespace Zu::Utility
