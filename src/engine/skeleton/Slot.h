#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A place on a bone that shows one of its attachments, or none. What is set here stays until an animation keys it.
class Slot {
public:
    explicit Slot(const SlotData& data) : _data(&data), _resting(data.setup) {}

    const SlotData& data() const { return *_data; }

    /// Shows the attachment of that name; if the slot has none such, it is emptied and the result is false.
    bool setAttachment(std::string_view name);
    void clearAttachment() { _resting[Channel::Attachment] = SlotLook::NOTHING; }
    /// The name of what the slot shows while no animation keys it; empty for nothing.
    std::string_view attachment() const;

    void setAlpha(double alpha) { _resting[Channel::Alpha] = alpha; }
    double alpha() const { return _resting[Channel::Alpha]; }

    void setToSetupPose() { _resting = _data->setup; }

private:
    friend class Skeleton;

    std::optional<size_t> attachmentIn(const SlotLook& look) const;

    const SlotData* _data;
    SlotLook _resting;
};

}  // namespace engine
