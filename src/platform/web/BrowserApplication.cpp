// SPDX-License-Identifier: MIT
// Sharing through the browser's asynchronous clipboard.
#include "platform/web/BrowserApplication.h"

#include <emscripten.h>
#include <emscripten/console.h>

#include "platform/Log.h"

// clang-format off
// The click that shared is still the page's user activation, which the clipboard asks for.
EM_JS(int, sg_copy_to_clipboard, (const char* textPointer), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    const text = UTF8ToString(textPointer);
    navigator.clipboard.writeText(text).catch((error) => console.warn("SHARE: the link was not copied (" + error + ")"));
    return 1;
});
// clang-format on

namespace sg {

void BrowserApplication::Share(const std::string& text) {
    if (!sg_copy_to_clipboard(text.c_str())) {
        // Browsers give the clipboard only to pages served over https or from localhost.
        const std::string warning = "SHARE: the link was not copied: this page has no clipboard";
        if (log_) {
            log_->Warning(warning);
        } else {
            emscripten_console_warn(warning.c_str());
        }
        return;
    }
    desktop_.Share(text);
}

}  // namespace sg
