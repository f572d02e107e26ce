// Modal message boxes: text, buttons, icon and title in; the user's answer out.
#pragma once

#include <cstdint>
#include <optional>

#include "automation/Text.h"

namespace kelvarin {

enum class MsgButtons { Ok, OkCancel };
enum class MsgIcon { None, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel };

struct MessageBoxRequest {
    Text text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    Text title;  // always filled: a box given no title carries kDefaultTitle
    // The line of the input element being read when the box came up, so a host can place the
    // message in the file; 0 when no file is being read.
    int32_t sourceLine = 0;
};

// The component's name, the title of every box that is given none of its own.
inline constexpr char16_t kDefaultTitle[] = u"Kelvarin";

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Escape or the close box answers Cancel (an OK-only box answers Ok whatever the user does).
    virtual MsgAnswer show(const MessageBoxRequest& request) = 0;
};

// Shows a box through the current thread's service; no title means kDefaultTitle.
MsgAnswer showMessage(const Text& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None, std::optional<Text> title = std::nullopt);

}  // namespace kelvarin
