#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace tarnwick::testing {

/// Everything `write` puts on the stream it is handed, byte for byte.
std::string capture(const std::function<void(std::FILE*)>& write);

/// A temporary stream holding `content`, positioned at its start; closed by the caller.
std::FILE* stream_with(const std::string& content);

}  // namespace tarnwick::testing
