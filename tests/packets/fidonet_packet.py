"""A reader of FidoNet type 2+ packets, for the tests: the 58-byte header of
FSC-0048, the packed messages of FTS-0001 and the two-byte terminator, every
integer little-endian. It checks what it reads and raises PacketError on
anything out of shape, so that a test that parses a packet also checks it."""

import re
import struct

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
DATE = re.compile(rb"^(\d\d) (%s) (\d\d)  (\d\d):(\d\d):(\d\d)$" % "|".join(MONTHS).encode())
HEADER_FIELDS = (
    "orig_node dest_node year month day hour minute second baud packet_type orig_net "
    "dest_net product_low revision_major password qm_orig_zone qm_dest_zone aux_net "
    "capability_copy product_high revision_minor capability_word orig_zone dest_zone "
    "orig_point dest_point product_data"
).split()
HEADER = struct.Struct("<12H2B8s4H2B5HI")
MESSAGE_HEADER = struct.Struct("<7H")


class PacketError(Exception):
    pass


def _cstring(data, at, room, what):
    end = data.find(b"\0", at, at + room + 1)
    if end < 0:
        raise PacketError("%s at %d has no NUL within %d bytes" % (what, at, room + 1))
    return data[at:end], end + 1


def parse_header(data):
    if len(data) < HEADER.size:
        raise PacketError("header cut short")
    header = dict(zip(HEADER_FIELDS, HEADER.unpack_from(data)))
    if header["packet_type"] != 2:
        raise PacketError("packet type %d" % header["packet_type"])
    if header["capability_word"] != 1 or header["capability_copy"] != 0x0100:
        raise PacketError("not a type 2+ packet")
    return header


def parse_message(data, at):
    fields = MESSAGE_HEADER.unpack_from(data, at)
    if fields[0] != 2:
        raise PacketError("packed message type %d at %d" % (fields[0], at))
    message = dict(zip("orig_node dest_node orig_net dest_net attribute cost".split(), fields[1:]))
    at += MESSAGE_HEADER.size
    date = data[at:at + 20]
    if len(date) != 20 or date[19] != 0 or not DATE.match(date[:19]):
        raise PacketError("date field %r" % date)
    message["date"] = date[:19].decode("ascii")
    at += 20
    message["to_name"], at = _cstring(data, at, 35, "to name")
    message["from_name"], at = _cstring(data, at, 35, "from name")
    message["subject"], at = _cstring(data, at, 71, "subject")
    message["text"], at = _cstring(data, at, len(data), "text")
    return message, at


def parse_packet(data):
    """The header and the messages of a whole packet; PacketError when any
    byte is out of place, the terminator included."""
    header = parse_header(data)
    messages = []
    at = HEADER.size
    while True:
        if at + 2 > len(data):
            raise PacketError("no terminator")
        if data[at:at + 2] == b"\0\0":
            if at + 2 != len(data):
                raise PacketError("%d bytes after the terminator" % (len(data) - at - 2))
            return header, messages
        message, at = parse_message(data, at)
        messages.append(message)


def split_text(text):
    """An echomail text in its parts: the AREA tag, the leading kludges (name
    to value), the body (CR line ends kept), the tear line, the origin line,
    the SEEN-BY lines and the PATH kludges. Netmail has no AREA, tear or origin."""
    lines = text.split(b"\r")
    if lines and lines[-1] == b"":
        lines.pop()
    parts = {"area": None, "kludges": [], "tear": None, "origin": None, "seen_by": [], "path": []}
    if lines and lines[0].startswith(b"AREA:"):
        parts["area"] = lines.pop(0)[5:]
    while lines and lines[0].startswith(b"\x01"):
        kludge = lines.pop(0)[1:]
        name, _, value = kludge.partition(b" ")
        parts["kludges"].append((name.rstrip(b":"), value))
    while lines and lines[-1].startswith(b"\x01PATH: "):
        parts["path"].insert(0, lines.pop()[7:])
    while lines and lines[-1].startswith(b"SEEN-BY: "):
        parts["seen_by"].insert(0, lines.pop()[9:])
    if parts["area"] is not None:
        if len(lines) < 2 or not lines[-1].startswith(b" * Origin: ") or not lines[-2].startswith(b"---"):
            raise PacketError("no tear line and origin line")
        parts["origin"] = lines.pop()
        parts["tear"] = lines.pop()
    parts["body"] = b"".join(line + b"\r" for line in lines)
    return parts


def kludge(parts, name):
    values = [value for key, value in parts["kludges"] if key == name]
    if len(values) != 1:
        raise PacketError("%d %s kludges" % (len(values), name.decode()))
    return values[0]
