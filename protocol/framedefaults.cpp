#include "qorvframe.h"

namespace {

// Factory values of display modes 1 to 7: speed threshold, minimum, middle, maximum and
// blinking display speeds, the trigger speeds of messages 1 to 5, relay speed threshold.
const QorvFrame::ModeDefaults kModeDefaults[7] = {
    {31, 8, 5, 89, 35, {8, 31, 51, 71, 91}, 199},
    {51, 8, 5, 99, 55, {8, 51, 71, 91, 111}, 199},
    {71, 8, 5, 119, 75, {8, 71, 91, 111, 131}, 199},
    {51, 8, 5, 99, 55, {8, 51, 71, 91, 111}, 199},
    {31, 8, 5, 89, 35, {8, 31, 51, 71, 91}, 199},
    {91, 8, 5, 130, 95, {8, 91, 101, 111, 121}, 199},
    {111, 8, 5, 140, 115, {8, 111, 121, 131, 141}, 199},
};

} // namespace

const QorvFrame::ModeDefaults *QorvFrame::modeDefaults(int mode)
{
    if (mode < 1 || mode > 7)
        return nullptr;
    return &kModeDefaults[mode - 1];
}

void QorvFrame::defaultModeRange(unsigned short profile, int *first, int *last)
{
    if (profile == 0) {
        *first = 1;
        *last = 7;
    } else if (profile == 4) {
        *first = 4;
        *last = 7;
    } else {
        *first = 1;
        *last = 3;
    }
}
