// The texts of the windows a player opens read whole: no caption, button, label or list row is cut
// to "..." in the fonts the game draws them in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/scenery_tool.h"
#include "gfx/game_text.h"
#include "gfx/text_codes.h"
#include "gfx/text_draw.h"
#include "support/game_data.h"
#include "ui/options_window.h"
#include "ui/park_game_fixture.h"
#include "ui/shortcuts.h"
#include "ui/toolbars.h"
#include "ui/tooltip.h"

namespace {

constexpr uint16_t TextShift = 701;     // "SHIFT + "

// A text with arguments takes its words from the window's state; only fixed texts are measured.
bool IsFixedText(const char* text) {
    for (const char* c = text; *c != 0; c++)
        if (uint8_t(*c) >= TextCodeFirstFormat && uint8_t(*c) <= TextCodeLastFormat) return false;
    return true;
}

int32_t WidthInFontB(const char* text) {
    FontBase = FontBaseB;
    return MeasureTextWidth(text);
}

// The room a widget gives its text, as its drawing clips it; -1 for widgets without a text.
int32_t TextRoom(const WidgetRecord* widgets, int index) {
    const WidgetRecord& widget = widgets[index];
    const int32_t width = widget.right - widget.left;
    switch (widget.type) {
    case WidgetType::TextButton:
    case WidgetType::TextButtonPressedText:
    case WidgetType::CentredText: return width - 2;
    case WidgetType::LabelBox:
    case WidgetType::DropdownBox: return width - 2;
    case WidgetType::GroupBox: return width - 6;
    case WidgetType::CheckBox:
    case WidgetType::CheckBoxLabel: return width - 14;
    case WidgetType::Caption: {
        int32_t room = width - 4;
        if (widgets[index + 1].type == WidgetType::CloseBox) {
            room -= 10;
            if (widgets[index + 2].type == WidgetType::CloseBox) room -= 10;
        }
        return room;
    }
    default: return -1;
    }
}

void ExpectTextsFit(WindowClass windowClass, const char* name) {
    const WindowRecord* w = WindowFind(windowClass);
    ASSERT_NE(w, nullptr) << name << " is not open";
    for (int i = 0; w->widgets[i].type != WidgetType::End; i++) {
        const int32_t room = TextRoom(w->widgets, i);
        const uint32_t content = w->widgets[i].content;
        if (room < 0 || content == WidgetContentNone || content == WidgetContentBorder) continue;
        const char* text = GameTextGet(uint16_t(content));
        if (text == nullptr || !IsFixedText(text)) continue;
        EXPECT_LE(WidthInFontB(text), room) << name << " widget " << i << " \"" << text << "\"";
    }
}

} // namespace

TEST_F(ParkGame, EveryWindowsCaptionButtonsAndLabelsFitTheirWidgets) {
    struct Opened {
        int button;
        WindowClass windowClass;
        const char* name;
    };
    for (const Opened& tool : {Opened{TopToolbarFootpath, WindowClassFootpath, "footpath window"},
                               Opened{TopToolbarLand, WindowClassLand, "land window"},
                               Opened{TopToolbarWater, WindowClassWater, "water window"},
                               Opened{TopToolbarMap, WindowClassMap, "map window"},
                               Opened{TopToolbarScenery, WindowClassScenery, "scenery window"},
                               Opened{TopToolbarNewRide, WindowClassNewRide, "new ride window"}}) {
        Button(tool.button);
        ExpectTextsFit(tool.windowClass, tool.name);
    }
    OptionsWindowOpen();
    game.RunFrames(1);
    ExpectTextsFit(WindowClassOptions, "options window");
    ShortcutKeysWindow();
    game.RunFrames(1);
    ExpectTextsFit(WindowClassKeyboardShortcuts, "shortcut window");
}

// A checked row shows its text with a mark before it, and must still fit the menu.
TEST_F(ParkGame, EveryViewOptionReadsWholeWhenChecked) {
    Button(TopToolbarViewOptions);
    const WindowRecord* list = WindowFind(WindowClassDropdown);
    ASSERT_NE(list, nullptr);
    const int32_t room = list->width - 5;
    for (int row = 0; row < DropdownItems.count; row++) {
        if (DropdownItems.texts[row] == 0) continue;
        uint16_t shown;
        std::memcpy(&shown, DropdownItems.arguments[row], sizeof shown);
        const std::string checked = std::string(GameTextGet(DropdownTextArgumentChecked)).substr(0, 2) +
                                    GameTextGet(shown);
        EXPECT_LE(WidthInFontB(checked.c_str()), room) << checked;
    }
}

// Every action's name ends before the key column, and the widest key with "SHIFT + " ends in the row.
TEST(ShortcutList, EveryNameAndEveryShiftedKeyFitsItsColumn) {
    LoadGameDataForTest();
    for (int action = 0; action < ShortcutActionCount; action++) {
        const std::string name = std::string(GameTextGet(uint16_t(ShortcutActionNameFirst + action))) + ":";
        EXPECT_LT(WidthInFontB(name.c_str()), ShortcutsKeyColumn) << name;
    }
    const int32_t shift = WidthInFontB(GameTextGet(TextShift));
    for (int key = 0; key < 256; key++) {
        const char* keyName = GameTextGet(uint16_t(ShortcutKeyNameFirst + key));
        if (keyName == nullptr) continue;
        EXPECT_LE(ShortcutsKeyColumn + shift + WidthInFontB(keyName), ShortcutsRowRight + 1) << keyName;
    }
}
