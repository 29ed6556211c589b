#include "tool/platform_streams.hpp"

#include <cstdio>

#include "tool/shared_folder.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace tarnwick {

void set_up_standard_streams() {
    // Standard output (or a packet) grown past the process's file size limit
    // is a write error the run reports, like a full disk.
    make_file_size_limit_a_write_error();
#ifdef _WIN32
    // In text mode the C runtime would write "\n\r" as "\r\n\r".
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace tarnwick
