// Until the text formatter joins the game, texts are drawn as they stand in the text table:
// a weak definition, so the formatter's own FormatText takes its place without further change.
#include <algorithm>
#include <cstring>

#include "gfx/game_text.h"
#include "gfx/text_draw.h"

[[gnu::weak]] char* FormatText(uint16_t textId, const uint8_t**, char* output) {
    const char* text = GameTextGet(textId);
    const size_t length = std::min<size_t>(std::strlen(text), TextBufferSize - 1);
    std::memcpy(output, text, length);
    output[length] = 0;
    return output + length;
}
