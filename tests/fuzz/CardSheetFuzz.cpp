// A card sheet of any bytes in the program folder's place (a damaged or replaced file): it loads
// as a sheet of the card size's cells, or not at all, and a sheet that did not load keeps none.
#include "FuzzSupport.h"
#include "GuiFuzzStart.h"
#include "table/CardSheet.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path
        = QString::fromStdString(fuzz::WriteScratchFile("Regular.png", fuzz::Text(data, size)));
    CardSheet sheet;
    const bool loaded = sheet.Load(path, 71, 1);
    FUZZ_EXPECT(loaded == sheet.Loaded());
    if (loaded) {
        FUZZ_EXPECT(sheet.CardWidth() > 0 && sheet.CardHeight() > 0);
        FUZZ_EXPECT(sheet.Image().width() >= sheet.CardWidth());
    }
    FUZZ_EXPECT(CardSheet::ReadPicture(path, 71).has_value() == loaded);
    return 0;
}
