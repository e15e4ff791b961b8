/*
 * Records live handle addresses in one set guarded by one mutex. Each method rejects null first
 * and then locks, so add, remove and contains may be called from several threads.
 */
#include "filterresponse/handleregistry.h"

#include <new>

namespace filterresponse {

bool HandleRegistry::add(const void *handle)
{
    if (!handle)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // Running out of memory in insert yields false rather than an exception.
    try {
        return live_.insert(handle).second;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

bool HandleRegistry::remove(const void *handle)
{
    if (!handle)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.erase(handle) != 0;
}

bool HandleRegistry::contains(const void *handle) const
{
    if (!handle)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.find(handle) != live_.end();
}

} // namespace filterresponse
