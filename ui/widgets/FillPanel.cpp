/*
 * Hands the fraction to the image as given, without clamping it.
 */
#include "ui/widgets/FillPanel.h"

#include "engine/ui/Image.h"

namespace Zu::Utility {

void FillPanel::SetFill(float fillAmount) { fillImage->SetFillAmount(fillAmount); }

}  // namespace Zu::Utility
