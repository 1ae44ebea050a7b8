// SPDX-License-Identifier: MIT
#include "abrupt_exit.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace output {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<QByteArray> files;
    std::vector<QByteArray> folders;
};

void RemoveAll();

Registry& TheRegistry() {
    static Registry registry;
    // After the registry is made, so that the handler runs before it is destroyed.
    static const bool handled = std::atexit(RemoveAll) == 0;
    (void)handled;
    return registry;
}

void RemoveAll() {
    RemoveStagedNow();
}

} // namespace

void RemoveStagedNow() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    for (const QByteArray& file : registry.files) {
        unlink(file.constData());
    }
    // The deepest last made, first removed.
    for (auto folder = registry.folders.rbegin(); folder != registry.folders.rend(); ++folder) {
        rmdir(folder->constData());
    }
    registry.files.clear();
    registry.folders.clear();
}

namespace {

void Forget(std::vector<QByteArray>& paths, const QByteArray& path) {
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}

} // namespace

void RemoveAtExit(const QByteArray& file) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.files.push_back(file);
}

void RemoveFolderAtExit(const QByteArray& folder) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.folders.push_back(folder);
}

void KeepAtExit(const QByteArray& path) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    Forget(registry.files, path);
    Forget(registry.folders, path);
}

} // namespace output
