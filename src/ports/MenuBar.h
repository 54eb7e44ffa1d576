// The window's menus as the engine changes them: one item's state at a time.
#pragma once

#include "core/Menus.h"

namespace quorvane {

class MenuBar {
public:
    virtual ~MenuBar() = default;
    // Shows the item (or a menu of the bar) in this state: enabled, visible, checked, caption.
    virtual void ApplyItemState(MenuItem item, const MenuItemState& state) = 0;
};

} // namespace quorvane
