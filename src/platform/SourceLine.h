// The source line of the input element being read, so a host can place messages in a file.
#pragma once

#include <cstdint>

namespace kelvarin {

// Per thread. 0 means "not reading a file". The package reader sets it as it enters each
// element; hosts read it when a message box is shown.
void setCurrentSourceLine(int32_t line) noexcept;
int32_t currentSourceLine() noexcept;

}  // namespace kelvarin
