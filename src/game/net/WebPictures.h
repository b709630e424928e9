#pragma once

#include "game/Prelude.h"

// Pictures that the web service names. A damaged one counts as one that never came, and nothing is reported once the
// scope has ended.

namespace game {

/// A folder of pictures kept on shared storage. What is in it is never fetched again.
struct PictureCache {
    enum class Format { Png, Jpeg };

    /// What stands before a picture's name in its path, below the root of the caches.
    std::string_view prefix;
    Format format;
};

using OnPicture = std::function<void(const Region&)>;

void downloadPicture(Scope& scope, const std::string& url, OnPicture arrived, std::function<void()> failed);
/// From the cache, or else from `webFolder` + `name` and into the cache. Only a plain file name is ever loaded.
void loadCachedPicture(Scope& scope, const PictureCache& cache, const std::string& webFolder, const std::string& name,
                       OnPicture arrived);

/// Scales `image` down, if need be, so that it fits into `box`.
void shrinkToFit(Image& image, Size box);

}  // namespace game
