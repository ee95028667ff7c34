#pragma once
// A parasol that is pressed rather than tapped: from touch-down to release the pressed picture
// stands in for the open one, with a soft sound, whatever the input block; the item that closes
// it is used at touch-down instead.

#include <functional>

#include "engine/ui/Widget.h"

namespace ParasolPress {

constexpr float CUSHION_VOLUME = 0.5f;

// Binds the parasol's own touch handler: at touch-down `use` runs when `canUse` holds, else
// `open` gives way to `pressed`; release or cancel brings `open` back.
void bind(engine::ui::Widget* parasol, engine::ui::Widget* open, engine::ui::Widget* pressed,
          std::function<bool()> canUse, std::function<void()> use);

}  // namespace ParasolPress
