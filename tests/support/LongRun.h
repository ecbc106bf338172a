#pragma once

#include <QtGlobal>

/// The randomised tests are short and seeded. ZENDRAL_RUN_LENGTH and ZENDRAL_RUN_SEED make other runs.
namespace LongRun {

inline int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

inline int length(int usual)
{
    return setting("ZENDRAL_RUN_LENGTH", usual);
}

inline int seed()
{
    return setting("ZENDRAL_RUN_SEED", 1);
}

} // namespace LongRun
