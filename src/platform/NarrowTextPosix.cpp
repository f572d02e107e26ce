// POSIX half of the narrow text conversion: narrow text is UTF-8 here.
#include "platform/NarrowText.h"

namespace kelvarin {

Text fromNarrow(std::string_view bytes) {
    return fromUtf8(bytes);
}

}  // namespace kelvarin
