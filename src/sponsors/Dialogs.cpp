/*
 * Shows alerts as modal pages and toasts as short-lived sprites on a layer of their own. An alert
 * lives in a Page, whose scope holds its button connections, while a toast is timed by the scope
 * inside the Toast object.
 */
#include "sponsors/Dialogs.h"

#include "engine/platform/Platform.h"
#include "sponsors/Page.h"

namespace sponsors {
namespace {

constexpr double ALERT_VEIL = 0.6;
constexpr double CHOICE_PITCH = 136;
constexpr double CHOICE_Y = 48;

constexpr double TOAST_Y = 292;
constexpr engine::Seconds TOAST_TIME = 2.5s;
constexpr engine::Seconds TOAST_FADE = 0.3s;

}  // namespace

void showAlert(const engine::Alert& alert) {
    Page& page = Page::open("alert", ALERT_VEIL);
    addPicture(page, "alert");
    addLabel(page, {-140, -72, 280, 30}, 19, alert.title, 0xFFC933);
    addLabel(page, {-138, -34, 276, 48}, 15, alert.message);
    // Centres the row: two choices sit at -68 and 68, three at -136, 0 and 136. The count becomes
    // a double before 1 is taken off, so an empty list cannot wrap round.
    double x = -CHOICE_PITCH * (static_cast<double>(alert.choices.size()) - 1) / 2;
    for (const engine::Alert::Choice& choice : alert.choices) {
        engine::Button& button = addButton(page, "alertBtn", {x, CHOICE_Y});
        addLabel(button, {8, 6, 104, 26}, 17, choice.label);
        button.onTrigger.connect(page.scope(), [&page, action = choice.action] {
            page.close();
            if (action) action();
        });
        x += CHOICE_PITCH;
    }
}

void Toast::show(std::string_view text) {
    Sprite& layer = Surface::getInstance().layer(Surface::Layer::Toasts);
    // Drops the previous toast's timers first; otherwise its removal, due 2.8 seconds after it
    // appeared, would take the new toast away early.
    _fading.clear();
    layer.removeChildren();
    Sprite& toast = *layer.place<Sprite>({Surface::centre().x, TOAST_Y});
    toast.setTouchable(false);
    addPicture(toast, "toast");
    addLabel(toast, {-136, -12, 272, 24}, 14, text);
    _fading.tween(toast, TOAST_FADE).delay(TOAST_TIME).alpha(0);
    _fading.after(TOAST_TIME + TOAST_FADE, [&layer] { layer.removeChildren(); });
}

}  // namespace sponsors
