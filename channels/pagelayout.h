#pragma once

// Where a channel page puts its content frame across its stacked widget, given the width the
// stack has beyond the frame: near the middle once there is room, at x 5 otherwise.
inline int contentFrameX(int spare)
{
    if (spare > 30)
        return spare / 2 + 20;
    if (spare > 10)
        return spare / 2 + 5;
    return 5;
}
