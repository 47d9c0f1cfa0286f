/*
 * Each flag is a function-local static built at its first call, so even code running before main()
 * finds it initialized.
 */
#include "modeflags.h"

std::atomic_bool &QORV_DEBUGMODE()
{
    static std::atomic_bool flag{false};
    return flag;
}

std::atomic_bool &QORV_RECORDMODE()
{
    static std::atomic_bool flag{false};
    return flag;
}

std::atomic_bool &QORV_VERBOSEMODE()
{
    static std::atomic_bool flag{false};
    return flag;
}

std::atomic_bool &QORV_HIGHSPEEDMODE()
{
    static std::atomic_bool flag{true};
    return flag;
}
