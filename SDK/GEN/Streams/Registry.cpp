// The resource registry: a second load of one file with the same options finds the object of the first.
#include "SDK/GEN/Streams/Registry.h"

#include <bit>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Platform/Text.h"
#include "SDK/GEN/Streams/Stream.h"

namespace {

struct sResourceKey {
    std::string path;  // normalised, in lower case
    u32 key1, key2;
    std::type_index type;

    bool operator==(const sResourceKey&) const = default;
};

struct res_key_hash {
    size_t operator()(const sResourceKey& key) const
    {
        return std::rotl(std::rotl(std::hash<std::string>{}(key.path), 1) ^ key.key1, 1) ^ key.key2;
    }
};

struct sRegistry {
    std::unordered_map<sResourceKey, std::vector<void*>, res_key_hash> objects;  // the newest last
    std::unordered_multimap<const void*, sResourceKey> keys;
};

std::optional<sRegistry> registry;

std::optional<sResourceKey> make_key(const sResourceName& name, const std::type_info& type)
{
    if (!registry)
        return fail(ERR_NOT_STARTED);
    const std::optional<std::string> path = files_normalise(path_join(name.directory, name.name));
    if (!path)
        return fail(FILE_ERR_BAD_PATH);
    return sResourceKey{lower_case(*path), name.key1, name.key2, type};
}

}  // namespace

bool res_init()
{
    if (!registry)
        registry.emplace();
    return true;
}

void res_tidyup()
{
    registry.reset();
}

bool res_register(const sResourceName& name, const std::type_info& type, void* object)
{
    const std::optional<sResourceKey> key = make_key(name, type);
    if (!key)
        return false;
    registry->objects[*key].push_back(object);
    registry->keys.emplace(object, *key);
    return true;
}

void* res_find(const sResourceName& name, const std::type_info& type)
{
    const std::optional<sResourceKey> key = make_key(name, type);
    if (!key)
        return nullptr;
    const auto found = registry->objects.find(*key);
    return found == registry->objects.end() ? nullptr : found->second.back();
}

bool res_unregister(const void* object)
{
    if (!registry)
        return false;
    const auto [first, last] = registry->keys.equal_range(object);
    for (auto entry = first; entry != last; ++entry) {
        std::vector<void*>& objects = registry->objects[entry->second];
        std::erase(objects, object);
        if (objects.empty())
            registry->objects.erase(entry->second);
    }
    return registry->keys.erase(object) > 0;
}
