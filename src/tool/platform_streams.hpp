#pragma once

namespace tarnwick {

/// Sets up the standard streams before a program writes anything. Standard
/// output stays text: on Windows each line feed of the report becomes CR LF,
/// as on every DOS-descended system. Standard error, the console, carries
/// messages with their own line ends (LF CR, CR LF), so on Windows it is put
/// in binary mode, which writes them byte for byte. A file grown past the
/// process's size limit makes a write fail rather than end the program.
void set_up_standard_streams();

}  // namespace tarnwick
