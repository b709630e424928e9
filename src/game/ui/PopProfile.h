#pragma once

#include "engine/display/TextInput.h"
#include "game/objects/SmallPopup.h"

namespace game {

/// The popup in which a new player types a nickname; its OK asks the service for an account.
class PopProfile : public SmallPopup {
public:
    PopProfile();

    /// Opens it with an empty field.
    void init();
    /// Leaves it on screen but takes no more input.
    void disarm();

private:
    void send();

    std::shared_ptr<engine::TextInput> _inputTxt;
    std::shared_ptr<Button> _inputBtn, _okBtn;
    Scope _armed;
};

}  // namespace game
