#!/usr/bin/env python3
"""The program's packets: the echomail holds the report that standard output
would have had, each payer's netmail its line of the bill, the console says
what was written, bad input stops the run before anything is written, and
no area name or title makes a line that a tosser would act on.

usage: post_report.py TARNWICK HUB_FOLDER MKSTAT NAMES_FOLDER
HUB_FOLDER holds tarnwick.cfg and the statistics files it names; NAMES_FOLDER
holds tarnwick.cfg and hub.dat.statdesc, which MKSTAT makes hub.dat of."""

import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fidonet_packet import kludge, parse_packet, split_text  # noqa: E402

TARNWICK = None
MKSTAT = None
HUB = None
NAMES = None
BILL = ["--bill=120.00", "--bill-exclude=2:250/200"]
POST = ["--post=HUB.STATS", "--from=2:250/100"]
PACKET_NAME = re.compile(r"^[0-9a-f]{8}\.pkt$")
SERIAL_FILE = "tarnwick.msgid"
TRY_HELP = "Try 'tarnwick --help' for more information.\n"


class Hub(unittest.TestCase):
    hub = property(lambda self: HUB)

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        shutil.copytree(self.hub, os.path.join(self.folder, "hub"))
        self.inbound = os.path.join(self.folder, "inbound")
        os.mkdir(self.inbound)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def command(self, *args):
        return [TARNWICK, "-C", os.path.join(self.folder, "hub"), *args, "tarnwick.cfg"]

    def run_tarnwick(self, *args, limit=None):
        def limited():
            # As a shell starts it: a file grown past the limit would end
            # the run by SIGXFSZ, unless the program itself sees to it.
            signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        return subprocess.run(self.command(*args), capture_output=True,
                              preexec_fn=limited if limit else None)

    def packets(self):
        """The packets in the inbound; anything else there but the serial
        file fails the test."""
        names = sorted(os.listdir(self.inbound))
        self.assertEqual([n for n in names if not PACKET_NAME.match(n) and n != SERIAL_FILE], [])
        return [name for name in names if name != SERIAL_FILE]

    def messages_of_every_packet(self):
        messages = []
        for name in self.packets():
            with open(os.path.join(self.inbound, name), "rb") as packet:
                messages += parse_packet(packet.read())[1]
        return messages

    def only_packet(self):
        names = self.packets()
        self.assertEqual(len(names), 1, names)
        self.assertRegex(names[0], PACKET_NAME)
        with open(os.path.join(self.inbound, names[0]), "rb") as packet:
            return names[0], parse_packet(packet.read())


class Posting(Hub):
    def test_the_echomail_holds_the_report_and_each_payer_its_bill(self):
        printed = self.run_tarnwick(*BILL)
        posted = self.run_tarnwick(*BILL, "--packet=" + self.inbound, *POST, "--bill-netmail")
        self.assertEqual((posted.returncode, posted.stdout), (0, b""))
        name, (header, messages) = self.only_packet()
        wrote = "Wrote %s/%s: 1 echomail message, 5 netmail messages\n" % (self.inbound, name)
        self.assertIn(wrote.encode(), posted.stderr)
        self.assertEqual(posted.stderr.replace(wrote.encode(), b""), printed.stderr)
        echomail = split_text(messages[0]["text"])
        self.assertEqual(echomail["body"], printed.stdout.replace(b"\n", b"\r"))
        self.assertEqual(kludge(echomail, b"CHRS"), b"LATIN-1 2")
        bill = printed.stdout[printed.stdout.index(b"\nBILL:"):]
        payer_lines = re.findall(rb"^   (2:\S+) +\S+% +\S+$", bill, re.M)
        self.assertEqual(len(payer_lines), 5)
        for payer, message in zip(payer_lines, messages[1:]):
            text = split_text(message["text"])
            self.assertEqual(kludge(text, b"INTL").split()[0], payer.split(b".")[0])
            self.assertEqual(message["to_name"], b"Sysop")
            line = re.search(rb"^   %s .*$" % re.escape(payer), bill, re.M).group(0)
            body = text["body"].replace(b"\r", b"\n")
            for wanted in (line, b"   TOTAL                        120.00",
                           b"   Split by %Bytes; excluded: 2:250/200"):
                self.assertIn(wanted, body)
            others = [p for p in payer_lines if p != payer]
            self.assertFalse([p for p in others if re.search(rb"^   %s " % re.escape(p), body, re.M)])
        self.assertEqual(header["orig_node"], 100)

    def test_a_long_report_goes_in_parts_and_quiet_says_nothing(self):
        printed = self.run_tarnwick(*BILL).stdout.replace(b"\n", b"\r")
        posted = self.run_tarnwick("--quiet", "--packet", self.inbound, *POST, *BILL,
                                   "--part-size=700")
        self.assertEqual((posted.returncode, posted.stdout, posted.stderr), (0, b"", b""))
        _, (_, messages) = self.only_packet()
        self.assertGreater(len(messages), 3)
        bodies = [split_text(m["text"])["body"] for m in messages]
        self.assertTrue(all(len(body) <= 700 for body in bodies))
        # The first part holds the title and NODE TOTALS; each later part
        # opens with an area's heading, its own or "(continued)".
        areas, totals = printed.index(b"\rArea "), printed.index(b"\rNODE TOTALS:")
        self.assertTrue(bodies[0].startswith(printed[:areas] + b"\rNODE TOTALS:\r"))
        first_area = next(n for n, body in enumerate(bodies) if body.startswith(b"\rArea "))
        self.assertTrue(all(body.startswith(b"\rArea ") for body in bodies[first_area:]))
        # Without the continued headings the parts are the printed report,
        # its NODE TOTALS and bill first.
        continued = re.compile(rb"^\r(Area [^\r]*|NODE TOTALS|BILL) \(continued\):?\r\r[^\r]*\r[^\r]*\r")
        self.assertEqual(b"".join(continued.sub(b"", body) for body in bodies),
                         printed[:areas] + printed[totals:] + printed[areas:totals])
        # Every area that fits a part stands whole in one.
        sections = re.findall(rb"\rArea .*?(?=\rArea |\rNODE TOTALS:)", printed, re.S)
        self.assertGreater(len(sections), 3)
        for section in sections:
            self.assertTrue(any(section in body for body in bodies), section)

    def test_every_part_has_the_title_as_subject_and_a_35_byte_name_whole(self):
        name = "Hub Robot of the Example Hub, 2:250"
        self.assertEqual(len(name), 35)
        posted = self.run_tarnwick("--quiet", "--packet", self.inbound, *POST, "--part-size=700",
                                   "--title=Week 50", "--from-name=" + name)
        self.assertEqual(posted.returncode, 0, posted.stderr)
        _, (_, messages) = self.only_packet()
        count = len(messages)
        self.assertGreater(count, 3)
        self.assertEqual([m["subject"] for m in messages],
                         [b"Week 50 (%d/%d)" % (n, count) for n in range(1, count + 1)])
        self.assertEqual({m["from_name"] for m in messages}, {name.encode()})

    def test_runs_one_after_another_never_repeat_a_name_or_a_serial(self):
        for _ in range(3):
            self.assertEqual(self.run_tarnwick("--quiet", "--packet=" + self.inbound, *POST,
                                               "--part-size=2000").returncode, 0)
        self.assertEqual(len(self.packets()), 3)
        serials = [kludge(split_text(m["text"]), b"MSGID") for m in self.messages_of_every_packet()]
        self.assertEqual(len(set(serials)), len(serials))

    def test_simultaneous_runs_lose_no_packet_and_share_no_name_or_serial(self):
        command = self.command("--quiet", "--packet=" + self.inbound, *POST, *BILL,
                               "--bill-netmail", "--part-size=2000")
        for _ in range(20):
            pair = [subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                    for _ in range(2)]
            for run in pair:
                _, stderr = run.communicate()
                self.assertEqual((run.returncode, stderr), (0, b""))
        self.assertEqual(len(self.packets()), 40)
        messages = self.messages_of_every_packet()
        serials = [kludge(split_text(m["text"]), b"MSGID") for m in messages]
        self.assertEqual(len(messages) % 40, 0)
        self.assertEqual(len(set(serials)), len(serials))

    def test_ten_thousand_netmails_take_serials_without_waiting(self):
        # Each payer gets a netmail with a serial of its own. The old way of
        # numbering waited a sixteenth of a second a serial: over ten minutes.
        description = os.path.join(self.folder, "hub", "many.sta.statdesc")
        with open(description, "w") as out:
            out.write("area BIG.AREA 1 100\n")
            for i in range(10000):
                out.write("node 2:%d/%d 1 100\n" % (5000 + i // 1000, i % 1000 + 1))
        subprocess.run([MKSTAT, description, os.path.join(self.folder, "hub", "many.sta")],
                       check=True)
        with open(os.path.join(self.folder, "hub", "tarnwick.cfg"), "w") as config:
            config.write("statfile many.sta\n")
        result = subprocess.run(self.command("--quiet", "--packet=" + self.inbound,
                                             "--from=2:250/100", "--bill=100000",
                                             "--bill-netmail"),
                                capture_output=True, timeout=120)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        messages = self.messages_of_every_packet()
        serials = {kludge(split_text(m["text"]), b"MSGID") for m in messages}
        self.assertEqual((len(messages), len(serials)), (10000, 10000))

    # Per charset, text it holds: title, sender name and origin are typed in
    # UTF-8 and the packet carries them in the charset its CHRS names.
    TYPED = [("latin1", "latin-1", "H\u00fcb W\u00f6che 50"),
             ("cp437", "cp437", "H\u00fcb \u2591\u00df"),
             ("cp850", "cp850", "H\u00fcb \u00f8\u00d5"),
             ("cp866", "cp866", "\u0423\u0437\u0435\u043b \u041d"),
             ("koi8-r", "koi8-r", "\u0423\u0437\u0435\u043b \u041d"),
             ("utf-8", "utf-8", "H\u00fcb \u20ac \u0423\u0437\u0435\u043b \U0001F600")]

    def test_typed_text_is_written_in_the_charset(self):
        for charset, codec, text in self.TYPED:
            with self.subTest(charset=charset):
                typed = ["--title=" + text, "--from-name=" + text, "--origin=" + text,
                         "--charset=" + charset]
                printed = self.run_tarnwick(typed[0], typed[3])
                posted = self.run_tarnwick("--quiet", "--packet=" + self.inbound, *POST, *typed)
                self.assertEqual((posted.returncode, posted.stderr), (0, b""))
                name, (_, messages) = self.only_packet()
                os.remove(os.path.join(self.inbound, name))
                message = messages[0]
                self.assertEqual([message[field].decode(codec) for field in ("subject", "from_name")],
                                 [text, text])
                parts = split_text(message["text"])
                self.assertEqual(parts["origin"].decode(codec), " * Origin: %s (2:250/100)" % text)
                # The body is the printed report with its title line written in the charset.
                title = (" * %s *\n" % text).encode()
                self.assertIn(title, printed.stdout)
                self.assertEqual(parts["body"], printed.stdout.replace(
                    title, title.decode().encode(codec)).replace(b"\n", b"\r"))

    def test_a_long_subject_is_cut_at_a_character_and_the_console_says_so(self):
        # 42 bytes, then two-byte letters past the 71 bytes a subject has.
        words = "Wochenbericht \u00fcber den Echomail-Verkehr: "
        posted = self.run_tarnwick("--packet=" + self.inbound, *POST, "--charset=utf-8",
                                   "--title=" + words + "\u0416" * 20)
        self.assertEqual(posted.returncode, 0)
        _, (_, messages) = self.only_packet()
        subject = messages[0]["subject"]
        self.assertEqual(subject.decode("utf-8"), words + "\u0416" * 14)
        self.assertIn(b"Cut the subject to fit its 71 bytes: %s\n" % subject, posted.stderr)
        quiet = self.run_tarnwick("--quiet", "--packet=" + self.inbound, *POST,
                                  "--title=" + words + "x" * 40)
        self.assertEqual((quiet.returncode, quiet.stderr), (0, b""))

    def test_the_charset_names_the_chrs_kludge(self):
        self.run_tarnwick("--quiet", "--packet=" + self.inbound, *POST, "--charset=cp866")
        _, (_, messages) = self.only_packet()
        self.assertEqual(kludge(split_text(messages[0]["text"]), b"CHRS"), b"CP866 2")


NODELIST = (b";A nodelist of the example hub's nets\r\n"
            b"Zone,2,Europe,Somewhere,Zed_Two,-Unpublished-,300,CM\r\n"
            b"Host,250,Net_250,Amsterdam,Hans_Host,31-20-0000,9600,CM\r\n"
            b"Hub,100,The_Hub,Amsterdam,Huib_Hub,31-20-1000,9600,CM\r\n"
            b",101,Node,Amsterdam,Ann_Plain,31-20-1010,9600,CM\r\n"
            b"Pvt,102,Node,Amsterdam,A_Sysop_Whose_Name_Is_Much_Too_Long_For_The_Field,"
            b"-Unpublished-,300\r\n"
            b"Host,251,Net_251,Rotterdam,Rita_Host,31-10-0000,9600,CM\r\n"
            b"Down,7,Node,Rotterdam,Bell\x07_Ringer,31-10-0070,300\r\n"
            b"this line is not a nodelist line\r\n"
            b"\x1a")
POINTLIST = (b";The hub's own points\r\n"
             b"Boss,2:250/100\r\n"
             b",1,Home,Amsterdam,Pim_Point,-Unpublished-,300\r\n")


class Bills(Hub):
    def write_lists(self):
        lists = []
        for name, text in (("NODELIST.352", NODELIST), ("POINTS.352", POINTLIST)):
            lists.append(os.path.join(self.folder, name))
            with open(lists[-1], "wb") as out:
                out.write(text)
        return ["--nodelist=" + name for name in lists]

    def test_each_bill_goes_to_the_sysop_the_nodelist_names(self):
        nodelists = self.write_lists()
        posted = self.run_tarnwick(*BILL, "--packet=" + self.inbound, "--from=2:250/100",
                                   "--bill-netmail", *nodelists)
        plain = self.run_tarnwick(*BILL)
        self.assertEqual(posted.returncode, 0)
        # Nothing on the console about the list: a default run says what it always has.
        name = self.packets()[0]
        wrote = "Wrote %s/%s: 5 netmail messages\n" % (self.inbound, name)
        self.assertEqual(posted.stderr.replace(wrote.encode(), b""), plain.stderr)
        _, (_, messages) = self.only_packet()
        self.assertEqual([(kludge(split_text(m["text"]), b"INTL").split()[0], m["to_name"])
                          for m in messages],
                         [(b"2:250/100", b"Pim Point"), (b"2:251/7", b"Bell? Ringer"),
                          (b"2:250/105", b"Sysop"),
                          (b"2:250/102", b"A Sysop Whose Name Is Much Too Long"),
                          (b"2:250/101", b"Ann Plain")])

    def test_a_check_names_the_line_not_read_and_the_payer_not_listed(self):
        nodelists = self.write_lists()
        checked = self.run_tarnwick("--check", *BILL, "--packet=" + self.inbound,
                                    "--from=2:250/100", "--bill-netmail", *nodelists)
        nodelist = os.path.join(self.folder, "NODELIST.352")
        self.assertEqual((checked.returncode, checked.stdout, checked.stderr.decode()), (
            1, b"",
            "%s:9: warning: nodelist line not read: too few fields for a sysop name "
            "[nodelist-line]\n"
            "%s: warning: payer 2:250/105.1 is in no --nodelist file: its bill goes to 'Sysop' "
            "[payer-not-in-nodelist]\n"
            "tarnwick.cfg: 0 errors, 2 warnings\n" % (nodelist, nodelist)))
        self.assertEqual(self.packets(), [])

    def test_a_payer_whose_share_is_nothing_gets_no_bill(self):
        posted = self.run_tarnwick("--bill=0.02", "--bill-exclude=2:250/200",
                                   "--packet=" + self.inbound, *POST, "--bill-netmail")
        self.assertEqual(posted.returncode, 0)
        name, (_, messages) = self.only_packet()
        self.assertIn(("Wrote %s/%s: 1 echomail message, 2 netmail messages "
                       "(3 payers of 0.00 skipped)\n" % (self.inbound, name)).encode(),
                      posted.stderr)
        self.assertEqual([kludge(split_text(m["text"]), b"INTL").split()[0] for m in messages[1:]],
                         [b"2:251/7", b"2:250/102"])

    def test_a_bill_without_bill_netmail_posts_the_echomail_only(self):
        posted = self.run_tarnwick(*BILL, "--packet=" + self.inbound, *POST)
        self.assertEqual(posted.returncode, 0)
        name, (_, messages) = self.only_packet()
        self.assertIn(("Wrote %s/%s: 1 echomail message\n" % (self.inbound, name)).encode(),
                      posted.stderr)
        self.assertEqual([m["to_name"] for m in messages], [b"All"])
        self.assertIn(b"\rBILL:\r", messages[0]["text"])

    def test_every_netmail_carries_fmpt_exactly_when_the_hub_is_a_point(self):
        for hub, fmpt in (("2:250/100", None), ("2:250/100.9", b"9")):
            with self.subTest(hub=hub):
                self.run_tarnwick("--quiet", *BILL, "--packet=" + self.inbound, "--from=" + hub,
                                  "--bill-netmail")
                name, (_, messages) = self.only_packet()
                os.remove(os.path.join(self.inbound, name))
                # The payers, in NODE TOTALS order: 2:250/100.1, 2:251/7,
                # 2:250/105.1, 2:250/102 and 2:250/101.
                points = []
                for message in messages:
                    text = split_text(message["text"])
                    values = lambda name: [v for k, v in text["kludges"] if k == name]
                    self.assertEqual(values(b"FMPT"), [fmpt] if fmpt else [])
                    points.append(values(b"TOPT"))
                self.assertEqual(points, [[b"1"], [], [b"1"], [], []])


class ControlLines(Hub):
    """Area names whose CR, LF and SOH would start kludge, SEEN-BY, PATH,
    tear and origin lines, C0, DEL and C1 bytes, and a title that makes an
    origin line: the packet holds our control lines only."""
    hub = property(lambda self: NAMES)
    LINE_STARTS = (b"\x01", b"SEEN-BY:", b" * Origin:", b"---", b"AREA:")

    def setUp(self):
        super().setUp()
        hub = os.path.join(self.folder, "hub")
        subprocess.run([MKSTAT, os.path.join(hub, "hub.dat.statdesc"),
                        os.path.join(hub, "hub.dat")], check=True)

    def posted(self, *args):
        result = self.run_tarnwick("--quiet", "--packet=" + self.inbound, *POST, *args)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        _, (_, messages) = self.only_packet()
        os.remove(os.path.join(self.inbound, self.packets()[0]))
        self.assertEqual(len(messages), 1)
        return split_text(messages[0]["text"])

    def test_only_our_control_lines_whatever_the_names(self):
        for charset, kept in (("latin1", b""), ("cp866", b"\x8d\x85"), ("utf-8", b"")):
            with self.subTest(charset=charset):
                args = ("--title=Origin: x", "--charset=" + charset)
                printed = self.run_tarnwick(*args).stdout
                text = self.posted(*args)
                self.assertEqual([name for name, _ in text["kludges"]],
                                 [b"MSGID", b"TZUTC", b"CHRS", b"PID"])
                self.assertEqual((text["seen_by"], text["path"]), ([b"250/100"], [b"250/100"]))
                self.assertEqual(text["origin"], b" * Origin: Tarnwick (2:250/100)")
                lines = text["body"].split(b"\r")
                self.assertEqual([line for line in lines if line.startswith(self.LINE_STARTS)], [])
                self.assertIn(b"  * Origin: x *", lines)
                controls = set(range(0x20)) - {0x0D} | {0x7F}
                if charset == "latin1":
                    controls |= set(range(0x80, 0xA0))
                self.assertEqual(sorted(set(text["body"]) & controls), [])
                self.assertTrue(set(kept) <= set(text["body"]))
                # Byte for byte, but for the space before the title's line.
                self.assertEqual(len(text["body"]), len(printed) + 1)

    def test_standard_output_keeps_the_names_as_read(self):
        printed = self.run_tarnwick().stdout
        for line in (b"Area X\rSEEN-BY: 250/101\n", b"Area X\n\x01PATH: 1/1\n",
                     b"Area SOFT\x8dCR\x85NEL\n"):
            self.assertIn(line, printed)


class BadInput(Hub):
    # The arguments, and what the console says; every row exits 1 and writes
    # nothing. INBOUND stands for the packet folder.
    ROWS = [
        (["--packet=INBOUND/none", *POST],
         "tarnwick: cannot write a packet into 'INBOUND/none': no such folder\n"),
        (["--packet=INBOUND", "--post=HUB STATS", "--from=2:250/100"],
         "tarnwick: invalid area 'HUB STATS' (1 to 60 printable ASCII characters, no space)\n"
         + TRY_HELP),
        (["--packet=INBOUND", "--post=HUB\tSTATS", "--from=2:250/100"],
         "tarnwick: invalid area 'HUB\tSTATS' (1 to 60 printable ASCII characters, no space)\n"
         + TRY_HELP),
        (["--packet=INBOUND", "--post=" + "A" * 61, "--from=2:250/100"],
         "tarnwick: invalid area '%s' (1 to 60 printable ASCII characters, no space)\n" % ("A" * 61)
         + TRY_HELP),
        (["--packet=INBOUND", "--post=HUB.STATS", "--from=250/100"],
         "tarnwick: invalid --from address '250/100' (the hub's full address: zone:net/node or "
         "zone:net/node.point)\n" + TRY_HELP),
        (["--packet=INBOUND", *POST, "--origin=" + "O" * 57],
         "tarnwick: the origin line would be 80 columns wide (at most 79)\n" + TRY_HELP),
        ([*POST], "tarnwick: --post needs --packet\n" + TRY_HELP),
        ([*BILL, "--bill-netmail"], "tarnwick: --bill-netmail needs --packet\n" + TRY_HELP),
        (["--packet=INBOUND", *POST, "--bill-netmail"],
         "tarnwick: --bill-netmail needs --bill\n" + TRY_HELP),
        (["--packet=INBOUND", "--post=HUB.STATS"],
         "tarnwick: --packet needs --from=ADDRESS, the hub's full address\n" + TRY_HELP),
        (["--packet=INBOUND", "--from=2:250/100"],
         "tarnwick: --packet needs --post=AREA or --bill-netmail: nothing to put in it\n"
         + TRY_HELP),
        (["--packet=INBOUND", *POST, "--format=json"],
         "tarnwick: --packet carries the text report: it cannot go with --format=json\n"
         + TRY_HELP),
        (["--packet=INBOUND", "--post=HUB.STATS", "--from=0:250/100"],
         "tarnwick: invalid --from address '0:250/100' (a packet needs a zone from 1 and a net "
         "below 65535)\n" + TRY_HELP),
        (["--packet=INBOUND", "--post=HUB.STATS", "--from=2:65535/1"],
         "tarnwick: invalid --from address '2:65535/1' (a packet needs a zone from 1 and a net "
         "below 65535)\n" + TRY_HELP),
        (["--packet=INBOUND", *POST, "--nodelist=NODELIST.352"],
         "tarnwick: --nodelist needs --bill-netmail\n" + TRY_HELP),
        (["--packet=INBOUND", *POST, *BILL, "--bill-netmail", "--nodelist=INBOUND/NODELIST.352"],
         "tarnwick: cannot open the --nodelist file 'INBOUND/NODELIST.352': "
         "No such file or directory\n"),
        (["--check", "--packet=INBOUND", *POST, *BILL, "--bill-netmail", "--nodelist=INBOUND"],
         "tarnwick: cannot open the --nodelist file 'INBOUND': Is a directory\n"),
        (["--packet=INBOUND", *POST, "--part-size=0"],
         "tarnwick: invalid part size '0' (use a whole number of bytes from 382, an area's headings and a row)\n" + TRY_HELP),
        (["--check", "--packet=INBOUND", "--post=A B", "--from=2:250/100"],
         "tarnwick: invalid area 'A B' (1 to 60 printable ASCII characters, no space)\n"
         + TRY_HELP),
        (["--check", "--packet=INBOUND/none", *POST],
         "tarnwick: cannot write a packet into 'INBOUND/none': no such folder\n"),
    ]

    def test_each_row_stops_before_anything_is_written(self):
        for args, message in self.ROWS:
            args = [arg.replace("INBOUND", self.inbound) for arg in args]
            with self.subTest(args=args):
                result = self.run_tarnwick(*args)
                self.assertEqual((result.returncode, result.stdout, result.stderr.decode()),
                                 (1, b"", message.replace("INBOUND", self.inbound)))
                self.assertEqual(self.packets(), [])

    def test_a_run_that_could_read_no_statistics_file_posts_nothing(self):
        with open(os.path.join(self.folder, "hub", "tarnwick.cfg"), "w") as config:
            config.write("statfile week/missing.sta\n")
        result = self.run_tarnwick("--quiet", "--packet=" + self.inbound, *POST)
        self.assertEqual((result.returncode, result.stdout, result.stderr.decode()), (
            1, b"", " ! Unable to open statistics file (week/missing.sta) for read!\n\r"
            "tarnwick: no packet written: no statistics file could be read\n"))
        self.assertEqual(os.listdir(self.inbound), [])

    def test_a_folder_that_cannot_be_written(self):
        if os.geteuid() == 0:
            self.skipTest("root writes in any folder")
        os.chmod(self.inbound, 0o555)
        result = self.run_tarnwick("--packet=" + self.inbound, *POST)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"cannot write a packet into", result.stderr)

    def test_a_disk_that_fills_up_halfway_leaves_no_packet(self):
        printed = self.run_tarnwick(*BILL)
        result = self.run_tarnwick(*BILL, "--packet=" + self.inbound, *POST, "--bill-netmail",
                                   limit=len(printed.stdout) + 100)
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertTrue(result.stderr.decode().endswith(
            "tarnwick: cannot write a packet into '%s': File too large\n" % self.inbound),
            result.stderr)
        self.assertEqual(self.packets(), [])


class Signals(Hub):
    """A run ended from outside leaves nothing in the inbound: it is held
    reading a FIFO when the signal comes."""

    def test_a_signal_mid_run_leaves_nothing(self):
        fifo = os.path.join(self.folder, "hub", "week", "held.sta")
        os.mkfifo(fifo)
        with open(os.path.join(self.folder, "hub", "tarnwick.cfg"), "a") as config:
            config.write("statfile week/held.sta\n")
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=number):
                run = subprocess.Popen(self.command("--quiet", "--packet=" + self.inbound, *POST),
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       restore_signals=True)
                with open(fifo, "wb") as writer:  # opens once the run reads it
                    writer.write(b"\2\0")
                    writer.flush()
                    run.send_signal(number)
                    run.communicate()
                self.assertEqual(run.returncode, -number)
                self.assertEqual(os.listdir(self.inbound), [])


if __name__ == "__main__":
    TARNWICK, HUB, MKSTAT, NAMES = (sys.argv.pop(1) for _ in range(4))
    unittest.main(verbosity=1)
