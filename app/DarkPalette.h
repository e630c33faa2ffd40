#pragma once
// The palette of Ostryx's dark scheme, for the Fusion style: every role Qt's widgets and Fusion's bevels use, in the
// Active, Inactive and Disabled groups. Enabled text is readable (4.5:1) on each background it is drawn on; disabled
// text is plainly fainter.

#include <QPalette>

QPalette DarkPalette();
