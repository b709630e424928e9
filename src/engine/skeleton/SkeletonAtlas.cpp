/*
 * Makes skeletons that share one atlas and, per entry, one parsed `SkeletonData`. Parsing happens
 * in `make` on first use, or earlier on a worker that fills a map of its own, which the next
 * `make` takes over.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include "engine/core/Embedded.h"

namespace engine {
namespace {

std::shared_ptr<const SkeletonData> readSkeleton(std::string_view entry) {
    return std::make_shared<SkeletonData>(SkeletonData::fromJson(embedded(entry)));
}

}  // namespace

SkeletonAtlas::SkeletonAtlas(std::string_view layout, std::string_view page)
    : _atlas(Texture::fromBaked(embedded(page)), embedded(layout)) {}

std::shared_ptr<SkeletonAnimation> SkeletonAtlas::make(std::string_view skeleton) {
    // `get` waits for the worker if it is still parsing and leaves the future invalid, so each
    // result is merged once. An exception from the worker surfaces here.
    if (_reading.valid()) _skeletons.merge(_reading.get());
    auto& data = _skeletons[std::string(skeleton)];
    if (!data) data = readSkeleton(skeleton);
    return std::make_shared<SkeletonAnimation>(data, _atlas);
}

void SkeletonAtlas::readAhead(std::vector<std::string> skeletons) {
    std::erase_if(skeletons, [this](const std::string& entry) { return _skeletons.contains(entry); });
    _reading = std::async(std::launch::async, [entries = std::move(skeletons)] {
        Skeletons read;
        for (const std::string& entry : entries) read[entry] = readSkeleton(entry);
        return read;
    });
}

}  // namespace engine
