#pragma once

namespace Zu::Managers {

// Placeholder data asset for a shop this game does not have.
struct ShopManager {};

}  // namespace Zu::Managers
