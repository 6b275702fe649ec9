/*
 * Collects encoded images into one block of bytes and an index that says where each image starts
 * and how it is read. Put encodes a canvas and PutData takes bytes as they are; both go through
 * Store, which keeps equal bytes once. FormFor picks a form for callers that have no preference.
 */
#include "datagen.h"

uint32_t ImageWriter::Store(const std::vector<uint8_t>& bytes) {
    std::string key(bytes.begin(), bytes.end());
    auto found = stored.find(key);
    if (found != stored.end()) return found->second;
    // The offset is the size before the bytes are appended, so it must be taken first.
    const uint32_t offset = static_cast<uint32_t>(data.size());
    data.insert(data.end(), bytes.begin(), bytes.end());
    stored.emplace(std::move(key), offset);
    return offset;
}

void ImageWriter::Put(uint32_t image, const Canvas& canvas, PixelForm form, int16_t xOffset, int16_t yOffset,
                      uint16_t extraFlags) {
    // A canvas that the wanted form cannot hold is stored plain.
    if (!FormFits(canvas, form)) form = PixelForm::Plain;
    uint16_t formFlag = 0;
    const std::vector<uint8_t> bytes = EncodeImage(canvas, form, &formFlag);
    // Equal bytes may be shared across forms: the index says how each image reads them.
    const uint32_t offset = Store(bytes);
    index[image] = {offset,
                    static_cast<uint16_t>(canvas.width),
                    static_cast<uint16_t>(canvas.height),
                    xOffset,
                    yOffset,
                    static_cast<uint16_t>(formFlag | extraFlags),
                    0};
}

void ImageWriter::PutData(uint32_t image, const std::vector<uint8_t>& bytes, uint16_t width, uint16_t height,
                          int16_t xOffset) {
    index[image] = {Store(bytes), width, height, xOffset, 0, 0, 0};
}

PixelForm FormFor(uint32_t image, const Canvas& canvas) {
    static constexpr PixelForm Forms[] = {PixelForm::RowRuns, PixelForm::Compressed, PixelForm::Plain};
    // The number decides, so 7 tries Compressed (7 % 3 = 1) on each run.
    const PixelForm form = Forms[image % 3];
    return FormFits(canvas, form) ? form : PixelForm::Plain;
}
