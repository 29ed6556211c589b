#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tool/platform_streams.hpp"
#include "tool/shared_folder.hpp"

namespace tarnwick {

void set_up_standard_streams() {
    make_file_size_limit_a_write_error();
    // In text mode the C runtime would write "\n\r" as "\r\n\r".
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace tarnwick
