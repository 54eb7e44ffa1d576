// A picture file of any bytes under the extension of one kind (QUORVANE_FUZZ_SUFFIX), as a
// player may choose for the card back or an effect: it loads as an opaque picture of a size the
// table can hold, or not at all.
#include "FuzzSupport.h"
#include "GuiFuzzStart.h"
#include "table/Pictures.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = QString::fromStdString(
        fuzz::WriteScratchFile("picture." QUORVANE_FUZZ_SUFFIX, fuzz::Text(data, size)));
    // As the effects load it (its own size) and as the card back does (the card's cell).
    if (const auto own = LoadPicture(path)) {
        FUZZ_EXPECT(!own->isNull());
        FUZZ_EXPECT(own->format() == QImage::Format_RGB32);
    }
    if (const auto cell = LoadPicture(path, QSize(71, 96))) {
        FUZZ_EXPECT(cell->size() == QSize(71, 96));
        FUZZ_EXPECT(cell->format() == QImage::Format_RGB32);
    }
    return 0;
}
