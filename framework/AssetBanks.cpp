/*
 * Holds the asset banks' module-wide switches and shared objects, and the string helpers that turn
 * names and paths into lookup keys.
 */
#include "framework/AssetBanks.h"

#include "framework/TGameChannel.h"
#include "framework/TGameImage.h"
#include "framework/TTrimDataMap.h"

int FatalMissingAssets = 1;
int PrecacheImages = 0;
std::shared_ptr<TGameImage> PointerSparkleImage;
std::shared_ptr<TGameChannel> GameChannel;
TTrimDataMap TrimDataMap;

std::string AssetKey(const std::string& name) {
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

std::string AssetBaseName(const std::string& path) {
    // Both separators are searched, so "img/a.png" and "img\\a.png" both give "a".
    auto slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last extension goes, so "x.tar.gz" gives "x.tar".
    auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

bool AssetHasExtension(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    auto dot = path.rfind('.');
    // A dot before the last separator belongs to a folder, so "dir.v2/file" has no extension.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
