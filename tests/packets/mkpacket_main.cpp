// tarnwick-mkpacket: the post library's packet for a report text, with the
// clock and the serial given, so that the packet reader's tests can hold
// every byte of it.
//
// usage: tarnwick-mkpacket REPORT PACKET FROM CHARSET PART_SIZE UNIX_SECONDS SERIAL
//                          [AREA|-] [NETMAIL_TO...]
// REPORT is read as bytes and posted in AREA (none for "-"), and also sent
// as a netmail to each NETMAIL_TO; PACKET is written.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/address_parser.hpp"
#include "post/messages.hpp"
#include "post/packet.hpp"

namespace {

tarnwick::NodeAddress address(const char* text) {
    tarnwick::NodeAddress parsed;
    tarnwick::parse_address(text, parsed);
    return parsed;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarnwick;
    if (argc < 8) {
        std::fputs(
            "usage: tarnwick-mkpacket REPORT PACKET FROM CHARSET PART_SIZE UNIX_SECONDS "
            "SERIAL [AREA|-] [NETMAIL_TO...]\n",
            stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string report((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    const auto charset = charset_named(argv[4]);
    if (!in || !charset) return 2;
    Poster poster;
    poster.hub = address(argv[3]);
    poster.charset = *charset;
    PostStamp stamp{packet_time(std::strtoll(argv[6], nullptr, 10)),
                    static_cast<std::uint32_t>(std::strtoul(argv[7], nullptr, 10))};
    std::vector<PackedMessage> messages;
    if (argc > 8 && std::string(argv[8]) != "-") {
        messages = echomail_parts(poster, argv[8], default_subject, report,
                                  std::strtoul(argv[5], nullptr, 10), stamp);
    }
    for (int i = 9; i < argc; ++i) {
        messages.push_back(netmail(poster, address(argv[i]), default_subject, report, stamp));
    }
    const std::string bytes = packet_bytes({poster.hub, poster.hub, stamp.time}, messages);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out.good() ? 0 : 1;
}
