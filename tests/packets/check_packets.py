#!/usr/bin/env python3
"""The post library's packets, read back with the tests' own reader: every
header field, every message header field, the date, the kludges and the
terminator, on packets of one, two and many parts, then the round trip of
generated report texts, charsets and area tags (fixed seed).

usage: check_packets.py MKPACKET"""

import datetime
import os
import random
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fidonet_packet import MONTHS, kludge, parse_packet, split_text  # noqa: E402

MKPACKET = None
CHRS = {"latin1": b"LATIN-1 2", "cp437": b"CP437 2", "cp850": b"CP850 2", "cp866": b"CP866 2",
        "koi8-r": b"KOI8-R 2", "utf-8": b"UTF-8 4"}
MOMENT = 1766025773  # 2025-12-18 02:42:53 UTC
REPORT = b"\n * Tarnwick v1.05 EchoMail Flow Report *\n\nArea TECH.TALK\n  BYTES IN :      400\n"


def make_packet(report, hub="2:250/100", charset="latin1", part_size=60000, moment=MOMENT,
                serial=0x12345678, area="HUB.STATS", netmail_to=()):
    with tempfile.TemporaryDirectory() as folder:
        report_path = os.path.join(folder, "report")
        packet_path = os.path.join(folder, "out.pkt")
        with open(report_path, "wb") as out:
            out.write(report)
        subprocess.run([MKPACKET, report_path, packet_path, hub, charset, str(part_size),
                        str(moment), str(serial), area or "-", *netmail_to], check=True)
        with open(packet_path, "rb") as packet:
            return parse_packet(packet.read())


def fidonet(report):
    """The report as its messages' bodies carry it: CR line ends, and a CR
    after a last line that had none."""
    text = report.replace(b"\n", b"\r")
    return text + b"\r" if text and not text.endswith(b"\r") else text


class HeaderFields(unittest.TestCase):
    def test_every_field_of_a_node_hubs_packet(self):
        header, _ = make_packet(REPORT)
        self.assertEqual(header, {
            "orig_node": 100, "dest_node": 100, "year": 2025, "month": 11, "day": 18,
            "hour": 2, "minute": 42, "second": 53, "baud": 0, "packet_type": 2,
            "orig_net": 250, "dest_net": 250, "product_low": 0xFE, "revision_major": 1,
            "password": b"\0" * 8, "qm_orig_zone": 2, "qm_dest_zone": 2, "aux_net": 0,
            "capability_copy": 0x0100, "product_high": 0, "revision_minor": 5,
            "capability_word": 1, "orig_zone": 2, "dest_zone": 2, "orig_point": 0,
            "dest_point": 0, "product_data": 0})

    def test_a_point_hub_writes_net_ffff_and_its_net_in_the_auxiliary_net(self):
        header, _ = make_packet(REPORT, hub="21:4/1.65535")
        self.assertEqual((header["orig_net"], header["aux_net"], header["orig_point"],
                          header["dest_net"], header["dest_point"], header["orig_zone"]),
                         (0xFFFF, 4, 65535, 4, 65535, 21))


class MessageFields(unittest.TestCase):
    def test_every_field_of_one_echomail_message(self):
        _, messages = make_packet(REPORT)
        self.assertEqual(len(messages), 1)
        message = messages[0]
        self.assertEqual({k: v for k, v in message.items() if k != "text"}, {
            "orig_node": 100, "dest_node": 100, "orig_net": 250, "dest_net": 250,
            "attribute": 0, "cost": 0, "date": "18 Dec 25  02:42:53", "to_name": b"All",
            "from_name": b"Tarnwick", "subject": b"EchoMail Flow Report"})
        self.assertEqual(message["text"],
                         b"AREA:HUB.STATS\r\x01MSGID: 2:250/100 12345678\r\x01TZUTC: 0000\r"
                         b"\x01CHRS: LATIN-1 2\r\x01PID: Tarnwick 1.05\r" + fidonet(REPORT) +
                         b"---\r * Origin: Tarnwick (2:250/100)\rSEEN-BY: 250/100\r"
                         b"\x01PATH: 250/100\r")

    def test_a_netmail_to_a_point_from_a_point(self):
        _, messages = make_packet(b"BILL\n", hub="2:250/100.1", area=None,
                                  netmail_to=["2:251/7.3", "2:252/9"])
        self.assertEqual([(m["dest_net"], m["dest_node"], m["orig_net"], m["orig_node"],
                           m["attribute"], m["to_name"]) for m in messages],
                         [(251, 7, 250, 100, 1, b"Sysop"), (252, 9, 250, 100, 1, b"Sysop")])
        first = split_text(messages[0]["text"])
        self.assertEqual(first["kludges"][:3], [(b"INTL", b"2:251/7 2:250/100"), (b"FMPT", b"1"),
                                                (b"TOPT", b"3")])
        self.assertEqual(kludge(first, b"MSGID"), b"2:250/100.1 12345678")
        self.assertEqual(first["body"], b"BILL\r")
        self.assertIsNone(first["area"])
        second = split_text(messages[1]["text"])
        self.assertNotIn(b"TOPT", [name for name, _ in second["kludges"]])
        self.assertEqual(kludge(second, b"MSGID"), b"2:250/100.1 12345679")

    def test_the_date_field_of_moments_around_calendar_edges(self):
        moments = [0, 951782400, 951868799, 1709164800, 4107542399, 4107542400, 2147483647,
                   MOMENT]
        for moment in moments:
            _, messages = make_packet(REPORT, moment=moment)
            when = datetime.datetime.fromtimestamp(moment, datetime.timezone.utc)
            expected = "%02d %s %02d  %02d:%02d:%02d" % (
                when.day, MONTHS[when.month - 1], when.year % 100, when.hour, when.minute,
                when.second)
            self.assertEqual(messages[0]["date"], expected, moment)


class Parts(unittest.TestCase):
    def parts(self, report, part_size):
        _, messages = make_packet(report, part_size=part_size)
        return messages, [split_text(m["text"]) for m in messages]

    def test_one_part_has_no_part_number(self):
        messages, _ = self.parts(REPORT, len(REPORT))
        self.assertEqual([m["subject"] for m in messages], [b"EchoMail Flow Report"])

    def test_two_parts_split_at_a_line_end(self):
        messages, texts = self.parts(b"aaaa\nbbbb\ncc\n", 10)
        self.assertEqual([m["subject"] for m in messages],
                         [b"EchoMail Flow Report (1/2)", b"EchoMail Flow Report (2/2)"])
        self.assertEqual([t["body"] for t in texts], [b"aaaa\rbbbb\r", b"cc\r"])
        self.assertEqual([kludge(t, b"MSGID") for t in texts],
                         [b"2:250/100 12345678", b"2:250/100 12345679"])

    def test_many_parts_each_within_the_size_and_whole_again(self):
        lines = [b"line %d %s\n" % (i, b"x" * (i % 37)) for i in range(400)]
        report = b"".join(lines)
        messages, texts = self.parts(report, 1000)
        self.assertGreater(len(messages), 10)
        count = len(messages)
        for number, (message, text) in enumerate(zip(messages, texts), 1):
            self.assertEqual(message["subject"],
                             b"EchoMail Flow Report (%d/%d)" % (number, count))
            self.assertLessEqual(len(text["body"]), 1000)
            self.assertEqual(text["area"], b"HUB.STATS")
        self.assertEqual(b"".join(t["body"] for t in texts), fidonet(report))

    def test_a_line_longer_than_a_part_goes_alone(self):
        _, texts = self.parts(b"ab\n" + b"y" * 50 + b"\ncd\n", 10)
        self.assertEqual([t["body"] for t in texts], [b"ab\r", b"y" * 50 + b"\r", b"cd\r"])


AREA_CHARACTERS = bytes(range(0x21, 0x7F)).decode("ascii")


def random_report(rng):
    """Report text of any bytes but NUL. No line of it begins with ^A: every
    reader takes such a line for a control line, whatever the writer meant."""
    lines = []
    for _ in range(rng.randrange(0, 40)):
        line = bytes(rng.choice([rng.randrange(1, 256), 0x20, 0x41, 0x0D]) for _ in
                     range(rng.randrange(0, 120))).replace(b"\n", b"")
        lines.append(line.replace(b"\r\x01", b"\r ").lstrip(b"\x01"))
    return b"\n".join(lines) + (b"\n" if rng.random() < 0.8 else b"")


class RoundTrip(unittest.TestCase):
    def test_any_report_charset_and_area_read_back_whole(self):
        rng = random.Random(30)
        for attempt in range(150):
            report = random_report(rng)
            charset = rng.choice(sorted(CHRS))
            area = "".join(rng.choice(AREA_CHARACTERS) for _ in range(rng.randrange(1, 61)))
            part_size = rng.choice([1, 7, 100, 800, 60000])
            _, messages = make_packet(report, charset=charset, area=area, part_size=part_size,
                                      serial=rng.randrange(0, 2**32))
            texts = [split_text(m["text"]) for m in messages]
            case = (attempt, report, charset, area, part_size)
            self.assertEqual(b"".join(t["body"] for t in texts), fidonet(report), case)
            for text in texts:
                self.assertEqual(text["area"], area.encode(), case)
                self.assertEqual(kludge(text, b"CHRS"), CHRS[charset], case)


if __name__ == "__main__":
    MKPACKET = sys.argv.pop(1)
    unittest.main(verbosity=1)
