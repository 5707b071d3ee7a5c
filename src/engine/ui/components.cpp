/*
 * Adds the interface's component types to a registry and names the shorthand fields of three of
 * them.
 */
#include "engine/ui/components.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/fade_on_close.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/look.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vantoria {

// A new interface component needs its header included above and its type added to one of these
// lists.
void RegisterUiComponents(Registry& registry) {
    registry.Add<Canvas, CanvasGroup, Mask, DesktopOnly, FadeOnClose, RectTransform, Image, Text, Look>();
    registry.Add<RowLayout, ColumnLayout, GridLayout>();
    registry.Add<Button, Toggle, Slider, Dropdown, InputField, ScrollView>();

    // Components and fields are named by plain strings here, which the compiler does not check
    // against the classes, so renaming one means changing it here as well.
    registry.Shorthand("RectTransform", {"anchor", "offset", "size", "margin", "pivot", "flex", "ignoreLayout"});
    registry.Shorthand("Image", {"sprite", "tint"});
    registry.Shorthand("Text", {"text", "term", "fontSize", "color", "align", "bold", "capitals", "wrap"});
}

}  // namespace vantoria
