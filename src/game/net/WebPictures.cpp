/*
 * Turns downloaded or cached bytes into regions for the screens. A cached picture is looked up on
 * disk first; a miss goes through `fetch`, is written to disk and then handed over. A bad response
 * and undecodable bytes both end as an empty optional.
 */
#include "game/net/WebPictures.h"

#include "engine/core/Files.h"
#include "engine/net/HttpClient.h"
#include "game/Settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Picture;

constexpr const char* CACHE_ROOT = ".rizodudud_cache";
constexpr int JPEG_QUALITY = 90;

bool isPlainFileName(std::string_view name) {
    // The name becomes part of a path, so "a/b.png" is refused. Letters are compared unsigned
    // because the bytes of a UTF-8 name such as "ä.png" could otherwise be negative and count as
    // control characters.
    const auto odd = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, odd);
}

Region toRegion(Picture picture) {
    picture.premultiply();
    return Region::whole(engine::Texture::fromPicture(std::move(picture)));
}

void fetch(Scope& scope, const std::string& url, std::function<void(std::optional<Picture>)> done) {
    engine::HttpClient::getInstance().get(scope, url, [done = std::move(done)](const engine::HttpResponse& response) {
        done(response.ok() ? engine::decodePicture(response.body) : std::nullopt);
    });
}

/// A failure only costs another download.
void store(const fs::path& file, const Picture& picture, PictureCache::Format format) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const bool png = format == PictureCache::Format::Png;
    engine::replaceFile(file, png ? engine::encodePng(picture) : engine::encodeJpeg(picture, JPEG_QUALITY));
}

}  // namespace

void downloadPicture(Scope& scope, const std::string& url, OnPicture arrived, std::function<void()> failed) {
    fetch(scope, url, [arrived = std::move(arrived), failed = std::move(failed)](std::optional<Picture> picture) {
        // `failed` is called without a check, so it must not be empty.
        picture ? arrived(toRegion(std::move(*picture))) : failed();
    });
}

void loadCachedPicture(Scope& scope, const PictureCache& cache, const std::string& webFolder, const std::string& name,
                       OnPicture arrived) {
    if (!isPlainFileName(name)) return;
    // Prefix and name are joined as text: a prefix "a/" makes a folder, "a_" only a longer file
    // name.
    const fs::path file = Settings::getInstance().cacheDir / CACHE_ROOT / (std::string(cache.prefix) + name);
    if (const auto cached = engine::readFile(file)) {
        // A cached picture arrives during this call, a downloaded one only later.
        if (auto picture = engine::decodePicture(*cached)) arrived(toRegion(std::move(*picture)));
        return;
    }
    fetch(scope, webFolder + engine::percentEncode(name),
          [file, format = cache.format, arrived = std::move(arrived)](std::optional<Picture> picture) {
              if (!picture) return;
              // Stored before `toRegion` takes the pixels and premultiplies them, so the file
              // holds them as they were decoded.
              store(file, *picture, format);
              arrived(toRegion(std::move(*picture)));
          });
}

void shrinkToFit(Image& image, Size box) {
    const Size size = image.region().size;
    // A picture of 200 x 100 in a box of 100 x 100 gets min(1, 0.5, 1) = 0.5. The 1.0 keeps small
    // ones from being enlarged.
    image.setScale(std::min({1.0, box.width / size.width, box.height / size.height}));
}

}  // namespace game
