#ifndef FILTERRESPONSE_HANDLEREGISTRY_H
#define FILTERRESPONSE_HANDLEREGISTRY_H

#include <mutex>
#include <unordered_set>

namespace filterresponse {

// The addresses of the handles that are alive. A caller may hand us a pointer it has already
// destroyed; it must never be dereferenced, so every entry point looks the address up here
// first. Only the address is compared, never the memory behind it.
class HandleRegistry
{
public:
    // False when the registry cannot take the entry (out of memory).
    bool add(const void *handle);
    // True when the handle was alive; it is not any more.
    bool remove(const void *handle);
    bool contains(const void *handle) const;

private:
    mutable std::mutex mutex_;
    std::unordered_set<const void *> live_;
};

} // namespace filterresponse

#endif
