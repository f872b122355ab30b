#include "engine/data/quennick.h"

#include "base/bytes.h"

std::optional<std::vector<uint16_t>> CAL_QuennickExpand(std::span<const uint8_t> source,
                                                        size_t words) {
    std::vector<uint16_t> out(words, 0);
    ByteReader reader(source);
    size_t position = 0;
    while (position < words) {
        uint16_t token = reader.U16();
        uint8_t count = static_cast<uint8_t>(token);
        uint8_t tag = static_cast<uint8_t>(token >> 8);
        if (tag != QNEARCOPY && tag != QFARCOPY) {
            if (reader.Failed())
                return std::nullopt;
            out[position++] = token;
            continue;
        }
        if (count == 0) {
            uint8_t low = reader.U8();
            if (reader.Failed())
                return std::nullopt;
            out[position++] = static_cast<uint16_t>(tag << 8 | low);
            continue;
        }
        size_t from = tag == QNEARCOPY ? position - reader.U8() : reader.U16();
        // A copy that would overrun the expected size ends the expansion, writing none of it.
        if (count > words - position)
            break;
        // Copies read only words already written; a near copy's distance wraps below zero.
        if (reader.Failed() || from >= position)
            return std::nullopt;
        for (uint8_t i = 0; i < count; ++i)
            out[position++] = out[from++];
    }
    return out;
}
