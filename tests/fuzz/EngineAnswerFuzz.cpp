// A line an outside engine writes, any bytes: read strictly as JSON or refused with a reason;
// what is read writes out and reads back the same, and an action read from it does too.
#include "EngineProtocol.h"
#include "FuzzSupport.h"
#include "Json.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sim::JsonParse parsed = sim::ParseJson(fuzz::Text(data, size));
    FUZZ_EXPECT(parsed.value.has_value() != !parsed.error.empty());
    if (!parsed.value)
        return 0;
    const std::string written = parsed.value->Dump();
    const sim::JsonParse again = sim::ParseJson(written);
    FUZZ_EXPECT(again.value && again.value->Dump() == written);
    const sim::ParsedAction action = sim::ParseAction(*parsed.value);
    FUZZ_EXPECT(action.action.has_value() != !action.error.empty());
    if (action.action) {
        const sim::Json json = sim::ActionJson(*action.action);
        const sim::ParsedAction back = sim::ParseAction(json);
        FUZZ_EXPECT(back.action && sim::ActionJson(*back.action).Dump() == json.Dump());
    }
    return 0;
}
