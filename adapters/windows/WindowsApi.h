// The Windows and automation headers in the order they need (windows.h first); the rest of
// the Windows code includes this instead of the system headers.
#pragma once

// clang-format off
#include <windows.h>
#include <commdlg.h>
#include <oleauto.h>
#include <olectl.h>
#include <unknwn.h>
// clang-format on
