/*
 * Passes a plain call on to the listeners of myEvent.
 */
#include "devtools/ZuEventTrigger.h"

namespace Zu::Utility {

void ZuEventTrigger::Raise() { myEvent.Invoke(); }

}  // namespace Zu::Utility
