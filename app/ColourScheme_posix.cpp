#include "app/ColourScheme.h"

// The platform theme has already given Qt the desktop's palette.
void FollowSystemColourScheme() {}
