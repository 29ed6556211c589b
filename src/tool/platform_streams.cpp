#include "tool/platform_streams.hpp"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace tarnwick {

void set_up_standard_streams() {
#ifdef _WIN32
    // In text mode the C runtime would write "\n\r" as "\r\n\r".
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace tarnwick
