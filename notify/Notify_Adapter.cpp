/*
 * Hands out the one relay of the process, built on the first call.
 */
#include "Notify_Adapter.h"

Notify_Adapter* Notify_Adapter::GetInstance()
{
    static Notify_Adapter instance;
    return &instance;
}
