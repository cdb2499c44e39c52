#pragma once

#include "platform/runtime/ITextEntry.h"

namespace platform {

/// An on-screen keyboard and a clipboard that tests can look at and fill.
struct RecordingTextEntry final : ITextEntry {
    bool isBegun = false;
    std::string clipboard;

    void begin(const Rectangle&) override { isBegun = true; }
    void end() override { isBegun = false; }
    std::string clipboardText() override { return clipboard; }
};

} // namespace platform
