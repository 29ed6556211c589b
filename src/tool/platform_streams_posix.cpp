#include "tool/platform_streams.hpp"
#include "tool/shared_folder.hpp"

namespace tarnwick {

// Both streams are binary already: the report's line feeds and the
// console's own line ends go out as they are.
void set_up_standard_streams() {
    // Standard output (or a packet) grown past the process's file size limit
    // is a write error the run reports, like a full disk.
    make_file_size_limit_a_write_error();
}

}  // namespace tarnwick
