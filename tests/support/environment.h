// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Environment variables read and set the way the engine reads them: on Windows through the process's
// own (wide) environment, which the C library's getenv does not follow.
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "engine/file_access.h"
#else
#include <cstdlib>
#endif

namespace tv::test {

// The variable that names the user's data folder, where backups and the journal go.
#ifdef _WIN32
inline constexpr const char* kDataFolderVariable = "LOCALAPPDATA";
#else
inline constexpr const char* kDataFolderVariable = "XDG_DATA_HOME";
#endif

#ifdef _WIN32
inline std::wstring wideName(const char* name) {
    return files::nativePath(name).native();
}

inline std::optional<std::string> environmentVariable(const char* name) {
    const std::wstring wide = wideName(name);
    const DWORD size = ::GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring value(size, L'\0');
    value.resize(::GetEnvironmentVariableW(wide.c_str(), value.data(), size));
    return files::utf8Path(value);
}

// nullopt removes the variable.
inline void setEnvironmentVariable(const char* name, const std::optional<std::string>& value) {
    ::SetEnvironmentVariableW(wideName(name).c_str(), value ? files::nativePath(*value).c_str() : nullptr);
}
#else
inline std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// nullopt removes the variable.
inline void setEnvironmentVariable(const char* name, const std::optional<std::string>& value) {
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}
#endif

}  // namespace tv::test
