/*
 * Keeps the shown attachment as an index stored as a double among the slot's other channel values,
 * so that tracks can key it like a colour. Names are translated to and from that index here.
 */
#include "engine/skeleton/Slot.h"

namespace engine {

bool Slot::setAttachment(std::string_view name) {
    const auto index = indexOfName(_data->attachments, name);
    _resting[Channel::Attachment] = index ? static_cast<double>(*index) : SlotLook::NOTHING;
    return index.has_value();
}

std::string_view Slot::attachment() const {
    const auto index = attachmentIn(_resting);
    return index ? _data->attachments[*index].name : std::string_view();
}

std::optional<size_t> Slot::attachmentIn(const SlotLook& look) const {
    const double index = look[Channel::Attachment];
    // Negative values, `NOTHING` among them, and indices past the end both mean an empty slot.
    if (index < 0 || index >= static_cast<double>(_data->attachments.size())) return std::nullopt;
    return static_cast<size_t>(index);
}

}  // namespace engine
